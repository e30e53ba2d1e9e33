// Bloom and vignette in one pass, blended over the finished world: the colour is added, and alpha is how much of the
// world is kept. So the world needs no target of its own.

uniform float vignette;
#ifdef BLOOM
uniform sampler2D source;
uniform float bloom;
#endif

in vec2 uv;
out vec4 result;

void main() {
  vec2 fromCentre = uv * 2.0 - 1.0;
  float edge = dot(fromCentre, fromCentre) * 0.5;
  result = vec4(0.0, 0.0, 0.0, 1.0 - vignette * edge * edge * (2.0 - edge));
#ifdef BLOOM
  vec3 halo = textureLod(source, uv, 0.0).rgb * bloom;
  halo /= 1.0 + max(halo.r, max(halo.g, halo.b)) * 1.5;
  // Dimming what is behind lets a halo keep its colour against a bright sky.
  result = vec4(halo, result.a * (1.0 - 0.6 * max(halo.r, max(halo.g, halo.b))));
#endif
}
