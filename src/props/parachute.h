#pragma once

#include <array>

#include "engine/scene/object.h"

namespace kavit {

class AudioSource;
class Body;
class LineRenderer;
class Properties;

/// Draws a canopy as a curve below its object, with four ropes down to the load. It grows as its object rises.
class ParachuteRender final : public Component {
 public:
  std::array<Ref<Object>, 4> ropes;  ///< Where each is tied to the load, from left to right.
  std::array<Ref<LineRenderer>, 4> ropeRenderers;
  Ref<LineRenderer> linerenderer;
  int vertexCount = 7;  ///< Steps of the curve.

 private:
  void LateUpdate() override;
  void DrawRopes() const;
};

/// Opens by itself when the thing that it is a child of falls fast, and lets it down gently. Water closes it, and fire
/// ruins it.
class Parachute final : public Component {
 public:
  Ref<LineRenderer> clothRenderer;
  Ref<AudioSource> openAudioSource;
  Ref<Object> cloth;  ///< Has the `ParachuteRender`, and rises as it opens.
  Ref<Object> part;   ///< Holds the cloth; it unfolds, and leans against the drift.
  Ref<Object> part2;  ///< The harness, which leans with it.

  bool IsOpen() const { return isOpenned; }

 private:
  void OnStart() override;
  void Step() override;

  void Smoulder(const Properties& load);
  void Brake(Body& body);
  void MoveCanopy() const;

  bool isOpenned = false;
  bool isBurning = false;
  int burntSteps = 0;
};

}  // namespace kavit
