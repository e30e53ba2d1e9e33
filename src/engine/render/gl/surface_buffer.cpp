/*
 * Packs a draw list into one vertex buffer and one index buffer. Every vertex carries the style of
 * its run, so runs of different looks can share a draw call. The constructor records the vertex
 * layout once; Fill then rebuilds both arrays in memory and uploads them, and Draw submits a range
 * of the uploaded indices. The list's own indices come first, followed by second copies of those
 * of blooming runs, so Fill has to come before any drawing.
 */
#include "engine/render/gl/surface_buffer.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace kavit {
namespace {

/// The same bits as in surface.vert.
enum Flag {
  kRepeatX = 1,
  kRepeatY = 2,
  kLinear = 4,
  kLit = 8,
  kAdditive = 16,
  kHideOutside = 32,
  kHideInside = 64,
};

// Glow and emission are divided by these to fit into a byte: a glow of 1 goes into `ToBytes` as
// 0.5.
constexpr float kMaxGlow = 2, kMaxEmission = 4;

// The slack keeps a rounding error at the border from counting as a repeat: 1.00005 is still
// inside, 1.001 is not.
bool LeavesPicture(float uv) { return uv < -1e-4f || uv > 1 + 1e-4f; }

}  // namespace

SurfaceBuffer::SurfaceBuffer() {
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  // The vertex array remembers this binding, so binding the array later brings its indices along.
  // It does not remember GL_ARRAY_BUFFER, which `Fill` therefore binds again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);

  GLuint location = 0;
  // `location` goes up with each call, so the order of the calls below is what numbers the
  // shader's inputs. Normalised bytes reach the shader as 0 to 1, the others as whole numbers: 255
  // arrives as 1.0 or as 255.0.
  const auto input = [&](GLint count, GLenum type, bool normalised, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, count, type, normalised, sizeof(GlVertex), reinterpret_cast<void*>(offset));
  };
  input(2, GL_FLOAT, false, offsetof(GlVertex, position));
  input(2, GL_FLOAT, false, offsetof(GlVertex, texel));
  input(4, GL_UNSIGNED_BYTE, true, offsetof(GlVertex, color));
  input(4, GL_UNSIGNED_SHORT, false, offsetof(GlVertex, rect));
  input(4, GL_UNSIGNED_BYTE, false, offsetof(GlVertex, pages));
  input(4, GL_UNSIGNED_BYTE, true, offsetof(GlVertex, effects));
  input(4, GL_UNSIGNED_BYTE, false, offsetof(GlVertex, extra));
  input(4, GL_UNSIGNED_SHORT, false, offsetof(GlVertex, glowRect));
  input(4, GL_UNSIGNED_SHORT, false, offsetof(GlVertex, maskRect));
  input(2, GL_FLOAT, false, offsetof(GlVertex, maskTexel));
}

SurfaceBuffer::~SurfaceBuffer() {
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteBuffers(1, &indexBuffer);
}

void SurfaceBuffer::Fill(const DrawList& list, bool listBlooming) {
  // Room for all at once: the first picture of a large scene, such as a save's icon, would otherwise copy and fault in
  // megabytes of fresh memory each time its vertices outgrew their room.
  size_t vertexCount = 0, indexCount = 0;
  list.ForEachRun([&](const DrawList::Run& run) {
    vertexCount += list.VerticesOf(run).size();
    indexCount += list.IndicesOf(run).size() * (listBlooming && run.style.Blooms() ? 2 : 1);
  });
  vertices.clear();
  vertices.reserve(vertexCount);
  list.ForEachRun([&](const DrawList::Run& run) { AddRun(run.style, list.VerticesOf(run), list.PlacementOf(run)); });

  indices.clear();
  indices.reserve(indexCount);
  // The indices are copied without an offset, so they must already count from the first vertex of
  // the whole list, and the vertices above must be added in the same order of runs.
  list.ForEachRun([&](const DrawList::Run& run) {
    const std::span own = list.IndicesOf(run);
    indices.insert(indices.end(), own.begin(), own.end());
  });
  // With 600 indices of the list's own, 60 blooming without effects and 30 with them, the ranges
  // are {600, 60} and {660, 30}. Without `listBlooming` both are empty, which also clears those of
  // the previous fill.
  for (const bool effects : {false, true}) {
    const auto first = uint32_t(indices.size());
    list.ForEachRun([&](const DrawList::Run& run) {
      if (!listBlooming || !run.style.Blooms() || run.style.NeedsEffects() != effects) return;
      const std::span own = list.IndicesOf(run);
      indices.insert(indices.end(), own.begin(), own.end());
    });
    blooming[effects] = {first, uint32_t(indices.size()) - first};
  }

  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STREAM_DRAW);
}

void SurfaceBuffer::AddRun(const DrawList::Style& style, std::span<const Vertex> corners, const Pose* toView) {
  const AtlasArea &picture = style.picture, &glowMap = style.glowMap, &mask = style.mask;
  // Whole turns of a scroll are dropped, or the texels of one that has run for long would lose their precision.
  const Vec2 offset = glm::fract(style.offset);
  const auto uvOf = [&](const Vertex& corner) { return corner.uv * style.tiling + offset; };

  int flags = style.linear * kLinear | style.lit * kLit | style.additive * kAdditive |
              style.hideOutside * kHideOutside | style.hideInside * kHideInside;
  // An axis repeats once any corner lies outside the picture, as with a tiling of 2. A smooth axis
  // is exempt, since its corners may lie outside on purpose, like the margin that `DrawRibbon`
  // adds.
  const auto repeats = [&](int axis) {
    return !style.smoothEdges[axis] &&
           std::ranges::any_of(corners, [&](const Vertex& corner) { return LeavesPicture(uvOf(corner)[axis]); });
  };
  flags |= repeats(0) * kRepeatX | repeats(1) * kRepeatY;

  // The product wraps at 32 bits and carries the seed's low bits up into the two top bytes, the
  // ones that are kept.
  const uint32_t scatter = std::bit_cast<uint32_t>(style.seed) * 0x9E3779B1u;
  // What the whole run shares is filled in once. The loop below changes only the position, texel,
  // colour and mask texel, then stores a copy.
  GlVertex vertex{
      .rect = {picture.x, picture.y, picture.width, picture.height},
      .pages = {picture.page, glowMap.page, mask.page, uint8_t(flags)},
      .effects = Color{style.glow / kMaxGlow, style.frost, style.burn, 1 - style.appear}.ToBytes(),
      .extra = {uint8_t(scatter >> 24), uint8_t(scatter >> 16), Color{style.emission / kMaxEmission}.ToBytes().r,
                uint8_t(style.smoothEdges[0] | style.smoothEdges[1] << 1)},
      .glowRect = {glowMap.x, glowMap.y, glowMap.width, glowMap.height},
      .maskRect = {mask.x, mask.y, mask.width, mask.height},
  };
  const bool tinted = style.tint != kWhite;
  const bool masked = style.hideOutside || style.hideInside;
  // Lent corners are placed here, where each is rewritten anyway.
  const bool placed = toView == nullptr;
  const Pose pose = placed ? Pose{} : *toView;
  for (const Vertex& corner : corners) {
    vertex.position = placed ? corner.position : pose.TransformPoint(corner.position);
    // Texels count from the picture's own corner: a uv of 0.5 in a picture 64 wide gives 32.
    vertex.texel = uvOf(corner) * Vec2(picture.width, picture.height);
    vertex.color = tinted ? (Color::From(corner.color) * style.tint).ToBytes() : corner.color;
    // This reads the placed position, so it has to come after that is set.
    if (masked)
      vertex.maskTexel = style.maskToView.InverseTransformPoint(vertex.position) * Vec2(mask.width, mask.height);
    vertices.push_back(vertex);
  }
}

void SurfaceBuffer::Draw(DrawList::Range range) const {
  glBindVertexArray(vertexArray);
  // With an index buffer bound, the last argument is an offset in bytes: a range that starts at
  // index 600 starts at byte 2400.
  glDrawElements(GL_TRIANGLES, GLsizei(range.count), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(range.first * sizeof(uint32_t)));
}

}  // namespace kavit
