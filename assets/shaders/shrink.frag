// Gathers 4 x 4 texels into one, so that a thin beam does not flicker as it moves. The source is at quarter strength.

uniform sampler2D source;
uniform vec2 stride;  // One texel of the source.

in vec2 uv;
out vec4 result;

void main() {
  vec2 across = vec2(stride.x, -stride.y);
  result = texture(source, uv - stride) + texture(source, uv + stride) + texture(source, uv - across) +
           texture(source, uv + across);
}
