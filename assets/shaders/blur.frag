// One direction of a blur with a bright core and a long tail. Each tap lies between two texels and reads both.

uniform sampler2D source;
uniform vec2 stride;  // One texel along the direction.

in vec2 uv;
out vec4 result;

vec4 Pair(float texels) { return texture(source, uv - stride * texels) + texture(source, uv + stride * texels); }

void main() {
  result = texture(source, uv) * 0.26 + Pair(1.35) * 0.255 + Pair(3.35) * 0.085 + Pair(5.35) * 0.03;
}
