// See surface.vert. Pages hold premultiplied colour.

uniform sampler2DArray pages;

in vec2 texel;
in vec4 color;
flat in vec4 rect;
flat in vec4 sampling;
flat in vec2 edges;
flat in vec4 light;
#ifdef LIGHTS
uniform sampler2D lightMap;
uniform float lampGain;
#define FULL_LAMP 0.5  // What a lamp of intensity 1 leaves in the map: RenderFrame::kLightMapScale.
in vec2 screenUv;
#endif
#ifdef EMISSION
flat in float emission;
#endif

out vec4 result;

// The point `at` of the picture that lies at `area` on a page. It never strays into a neighbour.
vec4 Sample(vec2 at, vec4 area, float page) {
  return textureLod(pages, vec3((area.xy + clamp(at, vec2(0.5), area.zw - 0.5)) / PAGE_SIZE, page), 0.0);
}

// Makes the linear filter draw square texels, blending only over the one screen pixel in which two of them meet. So
// pixel art stays even at any zoom and angle.
vec2 Sharpen(vec2 at, float leastWidth) {
  vec2 width = clamp(max(abs(dFdx(at)), abs(dFdy(at))), leastWidth, 1.0);
  vec2 seam = floor(at + 0.5);
  return seam + clamp((at - seam) / width, -0.5, 0.5);
}

#ifdef EFFECTS
// r: soft patches; g: grain; b: 0 on the cracks between cells; a: one shade for each cell.
uniform sampler2D pattern;

in vec2 maskTexel;
flat in vec4 effects;
flat in vec4 glowRect;
flat in vec4 maskRect;
flat in vec4 extra;
flat in vec2 maskRule;

float Luma(vec3 rgb) { return dot(rgb, vec3(0.3, 0.55, 0.15)); }

float Within(vec2 at, vec2 size) {
  vec2 inside = step(vec2(0.0), at) * step(at, size);
  return inside.x * inside.y;
}

// How far char has eaten into this texel: below 0 not at all, from 1 on right through.
float CharDepth(float burn, vec4 noise) { return (burn * 1.5 - noise.r * 0.85 - noise.g * 0.15) * 2.0; }

// Browns first, then blackens into cracked charcoal flecked with ash.
vec3 Char(vec3 rgb, float burn, float depth, vec4 noise) {
  float luma = Luma(rgb);
  vec3 scorched = mix(rgb, vec3(luma), 0.4) * vec3(0.66, 0.46, 0.3);
  vec3 coal = vec3(0.2, 0.185, 0.18) * (0.3 + 1.25 * luma + 0.3 * noise.a) * (0.45 + 0.55 * noise.b);
  coal += 0.13 * step(0.95, noise.g) * noise.b;
  rgb = mix(rgb, scorched, clamp(depth * 2.2 + burn * 0.8, 0.0, 1.0));
  return mix(rgb, coal, clamp(depth * 1.6 - 0.45, 0.0, 1.0));
}

// A cold cast, then facets of ice with pale veins, and rime along the top edge.
vec3 Frost(vec3 rgb, float frost, float topEdge, vec4 noise) {
  float luma = Luma(rgb);
  vec3 ice = mix(vec3(0.16, 0.33, 0.62), vec3(0.78, 0.94, 1.0), clamp(luma * 1.1 + noise.a * 0.22, 0.0, 1.0));
  float cover = clamp((frost * 1.3 - noise.r) * 3.0, 0.0, 1.0);
  rgb = mix(rgb, ice, frost * 0.45 + cover * 0.35);
  float rime = cover * ((1.0 - noise.b) * 0.28 + step(0.975, noise.g) * 0.7) + topEdge * frost * (0.6 + 0.4 * noise.g);
  return mix(rgb, vec3(0.94, 0.99, 1.0), min(rime, 1.0));
}

// Red, orange, yellow, white.
vec3 Incandescence(float heat) {
  return clamp(vec3(0.35 + heat * 1.3, heat * 0.78 - 0.2, max(heat * 1.3 - 1.25, 0.05)), 0.0, 1.0);
}

float MaskCover() {
  float alpha = Sample(Sharpen(maskTexel, 1e-4), maskRect, extra.w).a * Within(maskTexel, maskRect.zw);
  return mix(maskRule.x, maskRule.y, min(alpha * 1.1, 1.0));
}
#endif

void main() {
  vec2 unwrapped = Sharpen(texel, sampling.z);
  vec2 at = unwrapped - floor(unwrapped * sampling.xy) * rect.zw;
  vec4 picture = Sample(at, rect, sampling.w);

  vec2 within = clamp(min(at, rect.zw - at) + edges, 0.0, 1.0);
  picture *= within.x * within.y;

  vec3 lighting = light.rgb;
#ifdef LIGHTS
  // Lamps that overlap level off and keep their hue, where their plain sum would burn a pale wall out to white.
  vec3 lamps = textureLod(lightMap, screenUv, 0.0).rgb;
  float peak = max(lamps.r, max(lamps.g, lamps.b));
  lighting += lamps * (lampGain * light.a / max(peak / FULL_LAMP, 1.0));
#endif
#ifdef EMISSION
  lighting = vec3(emission);
#endif

#ifdef EFFECTS
  vec4 noise = texelFetch(pattern, ivec2(floor(texel) + extra.xy) & (PATTERN_SIZE - 1), 0);
  // The tint goes on first: a blue crate chars black, and frosts white.
  float opacity = max(color.a, max(color.r, max(color.g, color.b)));
  vec3 rgb = picture.rgb * color.rgb / max(picture.a * opacity, 1e-4);
  float luma = Luma(rgb);

  float depth = CharDepth(effects.z, noise);
  rgb = Char(rgb, effects.z, depth, noise);
  vec2 above = at + vec2(0.0, 1.0);
  float covered = sampling.y > 0.0 ? 1.0 : clamp(rect.w + 0.5 - above.y, 0.0, 1.0);
  covered *= Sample(above, rect, sampling.w).a;
  rgb = Frost(rgb, effects.y, 1.0 - covered, noise);

  vec3 map = Sample(at / rect.zw * glowRect.zw, glowRect, extra.z).rgb;
  float heat = effects.x * max(map.r, max(map.g, map.b)) * (0.5 + 0.8 * luma + 0.16 * noise.r);
  heat *= mix(1.0, 1.3 - 1.08 * noise.b, clamp(depth, 0.0, 1.0));  // Charcoal glows in its cracks.
  float hot = min(heat * 1.7, 1.0);
  rgb = rgb * lighting * (1.0 - hot * 0.85) + Incandescence(heat) * hot * min(0.55 + 0.9 * luma, 1.0);

  float solid = clamp((1.0 - effects.w) * 5.0 - (noise.r * 0.7 + noise.g * 0.3) * 4.0, 0.0, 1.0);
  result = vec4(rgb * opacity, color.a) * (picture.a * solid * MaskCover());
#else
  result = picture * color * vec4(lighting, 1.0);
#endif
#ifdef EMISSION
  result.rgb *= 0.25;  // Room for the strongest; shrink.frag makes up for it.
#endif
}
