#pragma once

#include "engine/scene/object.h"

namespace kavit {

class Image;
class Text;
class UISmoothSlide;

/// Has all mods loaded anew when its scene starts, and shows how that goes.
class ModLoaderPanel final : public Component {
 public:
  Ref<UISmoothSlide> logsMenu;  ///< Open while there is something to show.
  Ref<Text> logText;            ///< The file's name.
  Ref<Image> icon;
  Ref<Text> olderLine, newerLine;

 private:
  void OnStart() override;
  void Update() override;

  float secondsToStay = 0;
};

}  // namespace kavit
