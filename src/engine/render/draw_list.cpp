#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/renderer.h"

namespace kavit {
namespace {

/// The shader for effects is several times dearer per pixel than the plain one, and a draw call has its price too. So
/// plain shapes ride along in a batch with effects only until they cover this share of the view.
constexpr float kPlainShareOfEffectsBatch = 0.2f;

const Material kPlainMaterial;

float TwiceArea(Vec2 a, Vec2 b) { return std::abs(Cross(a, b)); }

/// Appends `from` with `offset` added to each. Every index of every mesh and of every canvas played back passes through
/// here in each frame, so it goes four at a time, which the compiler would not do for a loop of unknown length.
template <class Indices>
void AppendRaised(Indices& to, std::span<const uint32_t> from, uint32_t offset) {
  using Four = uint32_t __attribute__((vector_size(4 * sizeof(uint32_t))));
  const size_t start = to.size(), count = from.size();
  to.resize(start + count);
  if (count > 0) std::memcpy(to.data() + start, from.data(), from.size_bytes());
  uint32_t* const raised = to.data() + start;
  size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    Four four;
    std::memcpy(&four, raised + i, sizeof four);
    four += offset;
    std::memcpy(raised + i, &four, sizeof four);
  }
  for (; i < count; ++i) raised[i] += offset;
}

/// Two triangles for each of `count` quads whose corners are numbered from `first`, two quads, twelve indices, at a
/// time: a blaze draws thousands of particles.
void AddQuadIndices(uint32_t* out, size_t count, uint32_t first) {
  using Four = uint32_t __attribute__((vector_size(4 * sizeof(uint32_t))));
  constexpr Four kPairs[3] = {{0, 1, 2, 0}, {2, 3, 4, 5}, {6, 4, 6, 7}};
  size_t quad = 0;
  for (; quad + 2 <= count; quad += 2, out += 12, first += 8) {
    for (int i = 0; i < 3; ++i) {
      const Four four = kPairs[i] + first;
      std::memcpy(out + i * 4, &four, sizeof four);
    }
  }
  if (quad < count) {
    const uint32_t a = first;
    out[0] = a, out[1] = a + 1, out[2] = a + 2, out[3] = a, out[4] = a + 2, out[5] = a + 3;
  }
}

}  // namespace

void DrawList::Begin(const Rect& newView, Vec2i newTargetSize) {
  view = newView;
  targetSize = newTargetSize;
  ++frameNumber;
  vertices.clear();
  lentCount = 0;
  indices.clear();
  lentIndexCount = 0;
  runs.clear();
  lentRuns.clear();
  placements.clear();
  batches.clear();
  blooms = false;
  open = {};
  hiddenBands = {};
  ResetState();
  UseWhite();
}

void DrawList::ResetState() {
  // The transform was applied as shapes were added, so the run goes on unless clips or a mask end it.
  if (!clips.empty() || open.style.hideOutside || open.style.hideInside) CloseRun();
  transformed = false;
  clips.clear();
  open.style.hideOutside = open.style.hideInside = false;
}

void DrawList::StartRenderer(const Material* material) {
  ResetState();
  whiteLater = material;
}

void DrawList::End() { CloseRun(); }

void DrawList::Use(const Sprite& sprite, const Material* material) {
  if (!sprite) return UseWhite(material);
  UsePicture(*sprite.texture, sprite.rect, material);
}

void DrawList::Use(const Texture& texture, const Material* material) { UsePicture(texture, texture.Area(), material); }

void DrawList::UseWhite(const Material* material) { Use(white, material); }

void DrawList::UsePicture(const Texture& texture, PixelRect part, const Material* material) {
  whiteLater.reset();
  edgesAsked = {};
  const Material& look = material ? *material : kPlainMaterial;
  const Texture& glowMap = look.glow > 0 && look.glowMap ? *look.glowMap : white;
  const Texture* const usedGlowMap = look.glow > 0 ? &glowMap : nullptr;
  // A blaze is thousands of particle systems in a few pictures, one after another: each need not be a run of its own.
  if (Continues(texture, part, usedGlowMap, look)) {
    edgesUnsettled = EdgesDiffer(open.style.smoothEdges, edgesAsked);
    return;
  }
  edgesUnsettled = false;

  CloseRun();
  const auto picture = atlas.Place(texture, part);
  pictureMissing = !picture;
  openPicture = &texture;
  openPart = part;
  openGlowMap = usedGlowMap;

  Style& style = open.style;
  style.picture = picture.value_or(AtlasArea{});
  if (look.glow > 0) style.glowMap = atlas.Place(glowMap, glowMap.Area()).value_or(style.picture);
  style.tint = look.color;
  style.tiling = look.tiling;
  style.offset = look.offset;
  style.glow = look.glow;
  style.frost = look.frost;
  style.burn = look.burn;
  style.appear = look.appear;
  style.seed = look.seed;
  style.emission = look.emission;
  style.linear = texture.filter == TextureFilter::Linear;
  style.lit = look.lit && !look.additive;
  style.additive = look.additive;
  style.smoothEdges = {};
}

bool DrawList::Continues(const Texture& texture, PixelRect part, const Texture* glowMap, const Material& look) const {
  // Within a frame, a picture stays where the atlas first put it.
  const Style& style = open.style;
  return !pictureMissing && &texture == openPicture && part == openPart && glowMap == openGlowMap &&
         style.tint == look.color && style.tiling == look.tiling && style.offset == look.offset &&
         style.glow == look.glow && style.frost == look.frost && style.burn == look.burn &&
         style.appear == look.appear && style.seed == look.seed && style.emission == look.emission &&
         style.linear == (texture.filter == TextureFilter::Linear) && style.lit == (look.lit && !look.additive) &&
         style.additive == look.additive;
}

void DrawList::SettleEdges() {
  CloseRun();
  open.style.smoothEdges = edgesAsked;
  edgesUnsettled = false;
}

void DrawList::SetMask(const Sprite& shape, const Pose& unitToView, bool inside) {
  CloseRun();
  if (recording) recording->whole = false;
  open.style.mask = atlas.Place(*shape.texture, shape.rect).value_or(AtlasArea{});
  open.style.maskToView = unitToView;
  open.style.hideOutside = inside;
  open.style.hideInside = !inside;
}

void DrawList::SetTransform(const Pose& toView) {
  transform = toView;
  transformed = true;
}

void DrawList::Quad(const Vertex (&corners)[4]) {
  SettlePicture();
  const uint32_t first = NextVertex();
  const size_t stored = vertices.size();
  vertices.insert(vertices.end(), corners, corners + 4);
  Vertex* added = &vertices[stored];
  if (transformed) {
    for (int i = 0; i < 4; ++i) added[i].position = transform.TransformPoint(added[i].position);
  }
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  openArea += TwiceArea(added[2].position - added[0].position, added[3].position - added[1].position) / 2;
}

void DrawList::Quads(std::span<const Vertex> corners) {
  Quads(corners.size() / 4,
        [&](std::span<Vertex> room) { std::ranges::copy(corners.first(room.size()), room.begin()); });
}

void DrawList::AddQuadsFrom(size_t stored) {
  const uint32_t first = uint32_t(stored) + lentCount;
  const size_t count = (vertices.size() - stored) / 4;
  Vertex* const added = vertices.data() + stored;
  if (transformed) {
    for (size_t i = 0; i < count * 4; ++i) added[i].position = transform.TransformPoint(added[i].position);
  }
  const size_t start = indices.size();
  indices.resize(start + count * 6);
  AddQuadIndices(indices.data() + start, count, first);
  // Summed in a local, as the indices written could otherwise be taken to change it.
  float area = openArea;
  for (const Vertex* corner = added; corner != added + count * 4; corner += 4)
    area += TwiceArea(corner[2].position - corner[0].position, corner[3].position - corner[1].position) / 2;
  openArea = area;
}

void DrawList::Quad(const Rect& box, Color32 color, const Rect& uv) {
  if (!hiddenBands.empty() && QuadAroundHidden(box, color, uv)) return;
  Quad({{box.min, uv.min, color},
        {{box.max.x, box.min.y}, {uv.max.x, uv.min.y}, color},
        {box.max, uv.max, color},
        {{box.min.x, box.max.y}, {uv.min.x, uv.max.y}, color}});
}

bool DrawList::QuadAroundHidden(const Rect& box, Color32 color, const Rect& uv) {
  const Pose& pose = transform;
  if (recording || (transformed && (pose.right != Vec2(1, 0) || pose.scale.y == 0))) return false;
  SettlePicture();
  // What blooms is drawn again for its halo, which shows through whatever covers it.
  if (open.style.Blooms()) return false;
  const auto toView = [&](float y) { return transformed ? pose.position.y + y * pose.scale.y : y; };
  const bool flipped = toView(box.max.y) < toView(box.min.y);
  const float low = toView(flipped ? box.max.y : box.min.y), high = toView(flipped ? box.min.y : box.max.y);
  const auto hidesSome = [&](Vec2 band) { return band.y > low && band.x < high; };
  if (!(box.Height() > 0) || std::ranges::none_of(hiddenBands, hidesSome)) return false;

  // Each piece keeps the part of the picture that lay there, so what shows is unchanged. The box's own edges are kept
  // exactly.
  const auto toBox = [&](float y) {
    if (y == low) return flipped ? box.max.y : box.min.y;
    if (y == high) return flipped ? box.min.y : box.max.y;
    return transformed ? (y - pose.position.y) / pose.scale.y : y;
  };
  const auto v = [&](float y) {
    return y == box.max.y ? uv.max.y : uv.min.y + (y - box.min.y) / box.Height() * (uv.max.y - uv.min.y);
  };
  const auto piece = [&](float from, float to) {
    const float bottom = std::min(toBox(from), toBox(to)), top = std::max(toBox(from), toBox(to));
    Quad({{{box.min.x, bottom}, {uv.min.x, v(bottom)}, color},
          {{box.max.x, bottom}, {uv.max.x, v(bottom)}, color},
          {{box.max.x, top}, {uv.max.x, v(top)}, color},
          {{box.min.x, top}, {uv.min.x, v(top)}, color}});
  };
  float shown = low;
  for (const Vec2 band : hiddenBands) {
    if (!hidesSome(band)) continue;
    if (band.x > shown) piece(shown, band.x);
    shown = std::max(shown, band.y);
  }
  if (shown < high) piece(shown, high);
  return true;
}

void DrawList::Triangles(std::span<const Vertex> corners, std::span<const uint32_t> triangles) {
  SettlePicture();
  const uint32_t first = NextVertex();
  const auto count = uint32_t(corners.size());
  Vertex* const added = Append(vertices, corners);
  if (transformed) {
    for (uint32_t i = 0; i < count; ++i) added[i].position = transform.TransformPoint(added[i].position);
  }
  // Copied whole, then rewritten in place and cut back to the triangles that were whole: meshes are large, and this
  // runs every frame.
  const size_t start = indices.size();
  const size_t given = triangles.size() / 3 * 3;
  Append(indices, triangles.first(given));
  uint32_t* const in = indices.data() + start;
  uint32_t* out = in;
  for (size_t i = 0; i < given; i += 3) {
    const uint32_t a = in[i], b = in[i + 1], c = in[i + 2];
    if (a >= count || b >= count || c >= count) continue;
    out[0] = first + a;
    out[1] = first + b;
    out[2] = first + c;
    out += 3;
    openArea += TwiceArea(added[b].position - added[a].position, added[c].position - added[a].position) / 2;
  }
  indices.resize(size_t(out - indices.data()));
}

void DrawList::CheckedTriangles(std::span<const Vertex> corners, std::span<const uint32_t> triangles, float area) {
  SettlePicture();
  const uint32_t first = NextVertex();
  AddCheckedCorners(corners, area);
  AppendRaised(indices, triangles, first);
}

void DrawList::KeptTriangles(std::span<const Vertex> corners, std::span<const uint32_t> triangles, float area,
                             Numbering& numbering) {
  SettlePicture();
  // A recording keeps what it plays back, so it is given copies.
  if (recording) return CheckedTriangles(corners, triangles, area);
  CloseRun();
  if (pictureMissing || triangles.empty()) return;
  const uint32_t first = NextVertex();
  const bool renumber = numbering.first != first || numbering.indices.size() != triangles.size();
  // The list may already read these numbers for an earlier copy of the same triangles, which keeps them.
  if (renumber && numbering.lentTo == this && numbering.lentInFrame == frameNumber)
    return CheckedTriangles(corners, triangles, area);
  if (renumber) {
    numbering.indices.clear();
    AppendRaised(numbering.indices, triangles, first);
    numbering.first = first;
  }
  numbering.lentTo = this;
  numbering.lentInFrame = frameNumber;
  Run& run = runs.emplace_back(open);
  run.vertices = {first, uint32_t(corners.size())};
  run.indices = {NextIndex(), uint32_t(triangles.size())};
  run.lent = corners.data();
  run.lentIndices = numbering.indices.data();
  if (transformed) {
    placements.push_back(transform);
    run.toView = uint32_t(placements.size());
  }
  openArea = transformed ? area * std::abs(transform.scale.x * transform.scale.y) : area;
  AddToBatch(run);
  blooms |= run.style.Blooms();
  lentCount += run.vertices.count;
  lentIndexCount += run.indices.count;
  open.vertices.first = NextVertex();
  open.indices.first = NextIndex();
  openArea = 0;
}

void DrawList::AddCheckedCorners(std::span<const Vertex> corners, float area) {
  Vertex* const added = Append(vertices, corners);
  if (transformed) {
    // A copy, which the compiler knows that the corners cannot overwrite, so it stays at hand: a lamp's fan is placed
    // in every frame.
    const Pose pose = transform;
    for (Vertex& corner : std::span(added, corners.size())) corner.position = pose.TransformPoint(corner.position);
    area *= std::abs(transform.scale.x * transform.scale.y);
  }
  openArea += area;
}

float DrawList::WholeTriangles(std::span<const Vertex> corners, std::span<const uint32_t> triangles,
                               std::vector<uint32_t>& whole) {
  whole.clear();
  float area = 0;
  const size_t count = corners.size();
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    if (a >= count || b >= count || c >= count) continue;
    whole.push_back(a);
    whole.push_back(b);
    whole.push_back(c);
    area += TwiceArea(corners[b].position - corners[a].position, corners[c].position - corners[a].position) / 2;
  }
  return area;
}

void DrawList::Sliced(const Rect& box, const Sprite& sprite, float unitsPerTexel, Color32 color) {
  const Vec2 low{sprite.border.left, sprite.border.bottom}, high{sprite.border.right, sprite.border.top};
  const Vec2 scale = glm::min(Vec2(unitsPerTexel), box.Size() / glm::max(low + high, Vec2(1e-6f)));
  const Vec2 cuts[4] = {box.min, box.min + low * scale, box.max - high * scale, box.max};
  const Vec2 uvs[4] = {{0, 0}, low / sprite.PixelSize(), 1.f - high / sprite.PixelSize(), {1, 1}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (cuts[x].x >= cuts[x + 1].x || cuts[y].y >= cuts[y + 1].y) continue;
      Quad({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, color,
           {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
    }
  }
}

void DrawList::PushClip(const Rect& box) {
  CloseRun();
  const Rect bounds = transformed ? BoundsOf(box, transform) : box;
  const Vec2 min = glm::max(bounds.min, Clip().min);
  clips.push_back({min, glm::max(min, glm::min(bounds.max, Clip().max))});
  Record(Recording::Kind::PushClip);
}

void DrawList::PopClip() {
  CloseRun();
  if (clips.empty()) return;
  clips.pop_back();
  Record(Recording::Kind::PopClip);
}

void DrawList::CloseFullRun() {
  open.vertices.count = NextVertex() - open.vertices.first;
  open.indices.count = NextIndex() - open.indices.first;
  // The open run is never lent, so its vertices and indices are the last that the list holds.
  open.stored = open.vertices.first - lentCount;
  open.storedIndices = open.indices.first - lentIndexCount;
  if (pictureMissing || open.indices.count == 0) {
    vertices.resize(open.stored);
    indices.resize(open.storedIndices);
    if (recording) recording->whole = false;
  } else {
    if (recording) Record(Recording::Kind::Shapes);
    runs.push_back(open);
    AddToBatch(open);
    blooms |= open.style.Blooms();
  }
  open.vertices.first = NextVertex();
  open.indices.first = NextIndex();
  openArea = 0;
}

void DrawList::StartRecording(Recording& into) {
  CloseRun();
  // Cleared rather than replaced, which keeps what they have allocated.
  into.pieces.clear();
  into.vertices.clear();
  into.indices.clear();
  into.areas.clear();
  into.areasLayout.reset();
  into.raised.clear();
  into.playedAt.reset();
  into.textures.clear();
  into.list = this;
  into.whole = clips.empty() && !open.style.hideOutside && !open.style.hideInside;
  recording = &into;
}

bool DrawList::StopRecording() {
  CloseRun();
  const bool whole = recording && recording->whole;
  recording = nullptr;
  return whole;
}

void DrawList::Record(Recording::Kind kind) {
  if (!recording) return;
  Recording::Piece& piece = recording->pieces.emplace_back();
  piece.kind = kind;
  if (kind != Recording::Kind::Shapes) {
    piece.clip = Clip();
    return;
  }
  const auto vertexBase = uint32_t(recording->vertices.size());
  piece.run = {
      open.style, {vertexBase, open.vertices.count}, {uint32_t(recording->indices.size()), open.indices.count}};
  piece.picture = openPicture;
  piece.part = openPart;
  piece.glowMap = openGlowMap;
  piece.area = openArea;
  const auto from = vertices.begin() + open.stored;
  recording->vertices.insert(recording->vertices.end(), from, from + open.vertices.count);
  for (uint32_t i = 0; i < open.indices.count; ++i) {
    recording->indices.push_back(indices[open.storedIndices + i] - open.vertices.first + vertexBase);
  }
}

std::vector<DrawList::Run> DrawList::Runs() const {
  std::vector<Run> all;
  ForEachRun([&](const Run& run) { all.push_back(run); });
  return all;
}

bool DrawList::Replay(Recording& played) {
  if (played.list != this || !played.whole || recording) return false;
  if (!clips.empty() || open.style.hideOutside || open.style.hideInside) return false;
  if (!PlacePictures(played)) return false;

  whiteLater.reset();
  CloseRun();
  // The vertices are lent, not copied: a canvas's are most of the interface's, and would be copied in every frame.
  const uint32_t vertexBase = NextVertex();
  const uint32_t indexBase = NextIndex();
  if (played.playedAt != std::tuple(vertexBase, indexBase, view)) PreparePlayback(played, vertexBase, indexBase);
  lentCount += uint32_t(played.vertices.size());
  lentIndexCount += uint32_t(played.raised.size());
  if (!played.played.empty()) lentRuns.emplace_back(runs.size(), &played.played);
  BatchPlayback(played);
  blooms |= played.blooms;

  // The list goes on in the style of the last shapes, as it would have after adding them anew.
  if (const Recording::Piece* last = played.lastShapes) {
    open.style = played.played.back().style;
    edgesAsked = open.style.smoothEdges;
    edgesUnsettled = false;
    openPicture = last->picture;
    openPart = last->part;
    openGlowMap = last->glowMap;
  }
  pictureMissing = false;
  open.vertices.first = NextVertex();
  open.indices.first = NextIndex();
  openArea = 0;
  return true;
}

bool DrawList::PlacePictures(Recording& played) {
  // If one no longer fits, the shapes are worked out anew, which leaves it out alone. While the atlas keeps its
  // layout, they lie where they did, and need only be marked as drawn.
  const auto keep = [&](const Texture* texture) { return atlas.Keep(*texture); };
  if (played.areasLayout == atlas.Layout() && std::ranges::all_of(played.textures, keep)) return true;
  played.areas.clear();
  played.areasLayout.reset();
  played.textures.clear();
  played.playedAt.reset();
  for (const Recording::Piece& piece : played.pieces) {
    if (piece.kind != Recording::Kind::Shapes) continue;
    const auto picture = atlas.Place(*piece.picture, piece.part);
    if (!picture) return false;
    played.areas.push_back(*picture);
    played.areas.push_back(piece.glowMap ? atlas.Place(*piece.glowMap, piece.glowMap->Area()).value_or(*picture)
                                         : piece.run.style.glowMap);
    for (const Texture* texture : {piece.picture, piece.glowMap}) {
      if (texture && std::ranges::find(played.textures, texture) == played.textures.end())
        played.textures.push_back(texture);
    }
  }
  played.areasLayout = atlas.Layout();
  return true;
}

void DrawList::PreparePlayback(Recording& played, uint32_t vertexBase, uint32_t indexBase) {
  if (played.raised.size() != played.indices.size() || played.raisedFrom != vertexBase) {
    played.raised.clear();
    AppendRaised(played.raised, played.indices, vertexBase);
    played.raisedFrom = vertexBase;
  }
  played.played.clear();
  played.playedAreas.clear();
  played.playedBatches.clear();
  played.firstBatchRuns = 0;
  played.plain = true;
  played.blooms = false;
  played.clipsAtFirst.clear();
  played.lastShapes = nullptr;
  std::vector<Rect>& shownClips = played.clipsAfter;
  shownClips.clear();
  const AtlasArea* area = played.areas.data();
  for (const Recording::Piece& piece : played.pieces) {
    if (piece.kind == Recording::Kind::PushClip) {
      shownClips.push_back(piece.clip);
      continue;
    }
    if (piece.kind == Recording::Kind::PopClip) {
      shownClips.pop_back();
      continue;
    }
    Run& run = played.played.emplace_back(piece.run);
    run.lent = played.vertices.data() + run.vertices.first;
    run.lentIndices = played.raised.data() + run.indices.first;
    run.vertices.first += vertexBase;
    run.indices.first += indexBase;
    run.style.picture = *area++;
    run.style.glowMap = *area++;
    played.playedAreas.push_back(piece.area);
    played.plain &= !run.style.NeedsEffects();
    played.blooms |= run.style.Blooms();
    played.lastShapes = &piece;

    // Plain runs share a draw call for as long as the clip stays the same.
    const Rect& clip = shownClips.empty() ? view : shownClips.back();
    if (played.playedBatches.empty()) played.clipsAtFirst = shownClips;
    if (played.playedBatches.empty() || played.playedBatches.back().clip != clip) {
      played.playedBatches.push_back({{run.indices.first, 0}, clip});
    }
    Batch& batch = played.playedBatches.back();
    batch.indices.count += run.indices.count;
    batch.plainArea += piece.area;
    played.firstBatchRuns += played.playedBatches.size() == 1;
  }
  played.playedAt = std::tuple(vertexBase, indexBase, view);
}

void DrawList::BatchPlayback(const Recording& played) {
  const std::span<const Run> added = played.played;
  size_t batched = 0;
  if (played.plain && !added.empty()) {
    // The first may join the draw call before it, which decides whether the rest can follow as they did.
    clips = played.clipsAtFirst;
    openArea = played.playedAreas[0];
    AddToBatch(added[0]);
    batched = 1;
    if (!batches.back().effects) {
      Batch& joined = batches.back();
      for (; batched < played.firstBatchRuns; ++batched) {
        joined.indices.count += added[batched].indices.count;
        joined.plainArea += played.playedAreas[batched];
      }
      batches.insert(batches.end(), played.playedBatches.begin() + 1, played.playedBatches.end());
      clips = played.clipsAfter;
      return;
    }
    clips.clear();
  }
  size_t next = 0;
  for (const Recording::Piece& piece : played.pieces) {
    if (piece.kind == Recording::Kind::PushClip) {
      clips.push_back(piece.clip);
    } else if (piece.kind == Recording::Kind::PopClip) {
      clips.pop_back();
    } else if (next++ >= batched) {
      openArea = played.playedAreas[next - 1];
      AddToBatch(added[next - 1]);
    }
  }
}

void DrawList::AddToBatch(const Run& run) {
  const bool effects = run.style.NeedsEffects();
  const float plainArea = effects ? 0 : openArea;
  const auto fits = [&](const Batch& batch) {
    if (batch.clip != Clip()) return false;
    if (!effects && !batch.effects) return true;
    return batch.plainArea + plainArea <= kPlainShareOfEffectsBatch * view.Size().x * view.Size().y;
  };
  if (batches.empty() || !fits(batches.back())) batches.push_back({{run.indices.first, 0}, Clip()});
  Batch& batch = batches.back();
  batch.indices.count += run.indices.count;
  batch.effects |= effects;
  batch.plainArea += plainArea;
}

}  // namespace kavit
