// Everything in the world and on the screen is drawn with this and surface.frag. The variants are
//   EFFECTS   glow, frost, char, dissolving and masks
//   LIGHTS    reads the light map
//   EMISSION  draws only what blooms

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texelIn;  // From the picture's corner.
layout(location = 2) in vec4 colorIn;
layout(location = 3) in vec4 rectIn;   // Corner and size on the page.
layout(location = 4) in vec4 pagesIn;  // Of the picture, the glow map and the mask; then the flags.
layout(location = 5) in vec4 effectsIn;
layout(location = 6) in vec4 extraIn;  // Offset into the noise, emission, and a bit for each axis with smooth edges.
layout(location = 7) in vec4 glowRectIn;
layout(location = 8) in vec4 maskRectIn;
layout(location = 9) in vec2 maskTexelIn;

uniform vec4 view;  // Its centre, and the scale to clip space.
uniform vec3 ambient;

out vec2 texel;
out vec4 color;
flat out vec4 rect;
flat out vec4 sampling;  // Repeats per texel in x and y, least width of a texel's edge, page.
flat out vec2 edges;     // Half a texel on an axis with smooth edges, else far more.
flat out vec4 light;     // The light without lamps, and the share of the lamps.
#ifdef LIGHTS
out vec2 screenUv;
#endif
#ifdef EFFECTS
out vec2 maskTexel;
flat out vec4 effects;  // Glow, frost, char, dissolved.
flat out vec4 glowRect;
flat out vec4 maskRect;
flat out vec4 extra;     // Offset into the noise, pages of the glow map and the mask.
flat out vec2 maskRule;  // What shows outside the mask, and inside.
#endif
#ifdef EMISSION
flat out float emission;
#endif

// The same bits as in gl/surface_buffer.cpp.
const int kRepeatX = 1, kRepeatY = 2, kLinear = 4, kLit = 8, kAdditive = 16, kHideOutside = 32, kHideInside = 64;

float Flag(int bit) { return (int(pagesIn.w) & bit) != 0 ? 1.0 : 0.0; }

void main() {
  vec2 clip = (position - view.xy) * view.zw;
  gl_Position = vec4(clip, 0.0, 1.0);
  texel = texelIn;
  // Blending is premultiplied, so a colour without alpha adds.
  color = vec4(colorIn.rgb * colorIn.a, colorIn.a * (1.0 - Flag(kAdditive)));
  rect = rectIn;
  sampling = vec4(vec2(Flag(kRepeatX), Flag(kRepeatY)) / rectIn.zw, max(Flag(kLinear), 1e-4), pagesIn.x);
  edges = mix(vec2(1e9), vec2(0.5), notEqual(ivec2(extraIn.w) & ivec2(1, 2), ivec2(0)));
  light = mix(vec4(1.0, 1.0, 1.0, 0.0), vec4(ambient, 1.0), Flag(kLit));
#ifdef LIGHTS
  screenUv = clip * 0.5 + 0.5;
#endif
#ifdef EFFECTS
  maskTexel = maskTexelIn;
  effects = effectsIn * vec4(2.0, 1.0, 1.0, 1.0);
  glowRect = glowRectIn;
  maskRect = maskRectIn;
  extra = vec4(extraIn.xy, pagesIn.yz);
  maskRule = 1.0 - vec2(Flag(kHideOutside), Flag(kHideInside));
#endif
#ifdef EMISSION
  emission = extraIn.z * (4.0 / 255.0);
#endif
}
