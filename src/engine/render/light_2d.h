#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace kavit {

class DrawList;

enum class LightKind : uint8_t {
  Global,  ///< Lights everything evenly. A scene without one is in full daylight.
  Point,
  Spot,  ///< A cone along the object's x axis, which mirrors with the object.
};

/// Lights every lit surface within its reach, and casts no shadows. Lamps show less in daylight than at night.
class Light2D final : public Component {
 public:
  LightKind kind = LightKind::Point;
  Color color;
  float intensity = 1;                     ///< 1 shows a surface in its own colours; more only widens that.
  float innerRadius = 0, outerRadius = 3;  ///< It fades between the two. In world units, whatever the scale.
  float innerAngle = 25, outerAngle = 60;  ///< The same for a spot's cone, from side to side.

  /// Adds a point or spot light to the light map, in a picture of its choosing.
  void Draw(DrawList& lamps) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kavit
