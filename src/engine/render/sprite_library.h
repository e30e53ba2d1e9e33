#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace kavit {

/// The app's cache of pictures, behind `LoadSprite`.
class SpriteLibrary {
 public:
  SpriteLibrary();

  /// Never null: a picture that cannot be read is logged once and replaced by a chequer.
  const TexturePtr& Load(std::string_view name, TextureFilter filter);
  bool Has(std::string_view name) const;

  const TexturePtr& White() const { return white; }
  const TexturePtr& SoftDisc() const { return softDisc; }

 private:
  using Cache = std::map<std::string, TexturePtr, std::less<>>;

  Cache pointFiltered, linearFiltered;
  TexturePtr white, softDisc;
};

}  // namespace kavit
