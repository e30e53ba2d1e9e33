#pragma once

#include <functional>

#include "mods/packing/decoded_mod.h"

namespace kavit {

/// Decodes and checks a mod one picture at a time, so that a large one can be spread over frames.
class ModDecoder {
 public:
  /// What the player is told of a piece of the work.
  struct Stage {
    std::string_view progress;
    std::string_view failure;
  };

  /// `record` must outlive it.
  ModDecoder(const ModObjectN& record, std::string_view fileName);
  ModDecoder(const ModDecoder&) = delete;

  bool Done() const { return next == steps.size(); }
  const Stage& NextStage() const { return steps[next].stage; }
  /// Throws `ModError` or `JsonError`, and then stays at that stage.
  void DecodeNext();
  /// A measure of the time taken so far.
  size_t PixelsDecoded() const { return pixelsDecoded; }
  /// Does whatever is left.
  DecodedMod Finish();

 private:
  struct Step {
    Stage stage;
    std::function<void()> run;
  };

  void PlanPart(size_t index);
  void CheckCounts() const;
  Sprite Picture(std::span<const uint8_t> png, float pixelsPerUnit);
  void DecodeProperties(const ModPart& source, DecodedMod::Part& part);
  void DecodeFace();
  void DecodeFirearm();

  const ModObjectN& record;
  const size_t partsOfBase;
  DecodedMod mod;
  std::vector<Step> steps;
  size_t next = 0, pixelsDecoded = 0;
};

/// Empty if the picture cannot be decoded.
Sprite DecodeModIcon(const ModHeader& mod);

}  // namespace kavit
