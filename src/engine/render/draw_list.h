#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "engine/math/pose.h"
#include "engine/math/rect.h"
#include "engine/render/atlas.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/unfilled.h"
#include "engine/render/vertex.h"

namespace kavit {

/// Collects one pass of coloured, textured triangles, back to front. Choose a picture with `Use`, then add shapes.
/// Changing picture, material, transform or mask is cheap and costs no draw call; changing the clip costs one.
class DrawList {
 public:
  /// What the pass shows: a box in the world, or the screen in pixels with y up.
  const Rect& View() const { return view; }
  /// Pixels of the target to one unit of the view, for choosing the size of glyphs.
  float PixelsPerUnit() const { return float(targetSize.y) / view.Size().y; }

  /// The picture for the shapes that follow; it must outlive the frame. An empty sprite is plain white. The material's
  /// values are read now. Each renderer starts with plain white in its own material.
  void Use(const Sprite& sprite, const Material* material = nullptr);
  void Use(const Texture& texture, const Material* material = nullptr);
  void UseWhite(const Material* material = nullptr);

  /// Until the next `Use`, the picture fades out over one pixel at its edges along that axis, instead of repeating: the
  /// shapes should then reach half a pixel further. False if it cannot, as it tiles or scrolls that way or is smooth.
  bool SmoothEdges(int axis) {
    SettleWhite();
    const Style& style = open.style;
    edgesAsked[axis] = !style.linear && style.tiling[axis] == 1 && style.offset[axis] == 0;
    edgesUnsettled = EdgesDiffer(edgesAsked, style.smoothEdges);
    return edgesAsked[axis];
  }

  /// Applied to the shapes and clips that follow. Each renderer starts with none.
  void SetTransform(const Pose& toView);

  /// `corners` go round the quad.
  void Quad(const Vertex (&corners)[4]);
  void Quad(const Rect& box, Color32 color, const Rect& uv = {{0, 0}, {1, 1}});
  /// Many at once: every four corners go round a quad.
  void Quads(std::span<const Vertex> corners);
  /// The same for `count` quads whose corners `layOut` writes where they are kept, which spares a copy of each: a
  /// blaze has thousands of particles.
  template <class LayOut>
  void Quads(size_t count, const LayOut& layOut) {
    SettlePicture();
    const size_t stored = vertices.size();
    vertices.resize(stored + count * 4);
    layOut(std::span<Vertex>(vertices).subspan(stored));
    AddQuadsFrom(stored);
  }
  /// Every three indices are a triangle.
  void Triangles(std::span<const Vertex> corners, std::span<const uint32_t> triangles);
  /// The same for triangles that `WholeTriangles` has checked, with the area that it gave: a mesh that keeps its shape
  /// need not be checked again in every frame.
  void CheckedTriangles(std::span<const Vertex> corners, std::span<const uint32_t> triangles, float area);
  /// Checked triangles as a list last numbered them, kept by their owner, who clears it when they change: a mesh tends
  /// to land at the same place in the list in every frame, and then they need not be numbered again.
  struct Numbering {
    std::vector<uint32_t> indices;
    uint32_t first = 0;
    /// The list and the frame of it that reads them in place, where they must stay as they are.
    const DrawList* lentTo = nullptr;
    uint64_t lentInFrame = 0;
  };
  /// The same for corners that their owner keeps as they are until the list is begun again, as a mesh does: the list
  /// reads them and the numbering where they lie, and they are placed by the transform only as they are painted, so
  /// that a moving mesh is not copied into every frame.
  void KeptTriangles(std::span<const Vertex> corners, std::span<const uint32_t> triangles, float area,
                     Numbering& numbering);
  /// Keeps in `whole` the triangles whose corners all exist, and gives the area that they cover.
  static float WholeTriangles(std::span<const Vertex> corners, std::span<const uint32_t> triangles,
                              std::vector<uint32_t>& whole);
  /// Fills `box` with the sprite in use, whose borders are drawn at `unitsPerTexel` and shrink if they do not fit.
  void Sliced(const Rect& box, const Sprite& sprite, float unitsPerTexel, Color32 color);

  /// Until the matching pop, shapes show only inside `box` (its upright bounds, if turned) and the clips before it.
  void PushClip(const Rect& box);
  void PopClip();

  // The rest is for the renderer that fills and draws the list.

  /// What a run of shapes is drawn with.
  struct Style {
    AtlasArea picture, glowMap, mask;
    Pose maskToView;  ///< From 0..1 across the mask.
    Color tint;
    Vec2 tiling, offset;
    float glow, frost, burn, appear, seed, emission;
    bool linear, lit, additive;
    std::array<bool, 2> smoothEdges;
    bool hideOutside = false, hideInside = false;

    bool NeedsEffects() const { return glow > 0 || frost > 0 || burn > 0 || appear < 1 || hideOutside || hideInside; }
    bool Blooms() const { return emission > 0 || glow > 0; }
  };
  struct Range {
    uint32_t first = 0, count = 0;
  };
  struct Run {
    Style style;
    /// The vertices are numbered across the whole list, as the indices count them, whether or not they lie in it.
    Range vertices, indices;
    /// Where the vertices and indices lie instead, for a recording played back or kept triangles: they are read in
    /// place, not copied.
    const Vertex* lent = nullptr;
    const uint32_t* lentIndices = nullptr;
    /// For lent vertices that are not placed yet, one more than the number of the pose that places them in the view.
    uint32_t toView = 0;
    uint32_t stored = 0, storedIndices = 0;  ///< Otherwise, where the first of each lies in the list's own.
  };
  /// One draw call.
  struct Batch {
    Range indices;
    Rect clip;
    bool effects = false;
    float plainArea = 0;  ///< Covered by shapes that need no effects.
  };

  /// Shapes that one renderer added, kept so that a later frame of the same pass can add them again without working
  /// them out anew. Their pictures are placed afresh, and must still be alive then.
  class Recording {
   public:
    // Moved but never copied, as what it plays back points into it.
    Recording() = default;
    Recording(Recording&&) = default;
    Recording& operator=(Recording&&) = default;

    /// It can be played back. A list that plays it back reads its vertices where they lie, so it must stay as it is
    /// until that list is begun again.
    bool Whole() const { return whole; }

   private:
    friend class DrawList;
    enum class Kind : uint8_t { Shapes, PushClip, PopClip };
    struct Piece {
      Kind kind = Kind::Shapes;
      Run run{};  ///< Its ranges are into the recording.
      const Texture* picture = nullptr;
      PixelRect part;
      const Texture* glowMap = nullptr;
      float area = 0;
      Rect clip;
    };

    const DrawList* list = nullptr;
    bool whole = false;
    std::vector<Piece> pieces;
    /// Where the pictures of the pieces lay when last played back, two for each, and the atlas layout they lay in.
    std::vector<AtlasArea> areas;
    std::shared_ptr<const void> areasLayout;
    /// The indices as the last playback numbered them, from its first vertex, lent to the list that it played into.
    /// Most start where the last one did.
    std::vector<uint32_t> raised;
    uint32_t raisedFrom = 0;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    // What the last playback added, ready to be added again in one piece by the next that starts at the same place in
    // a list of the same view, as most do: a canvas is over a hundred runs, and most frames change none.
    /// A run for each piece of shapes, numbered and placed as the list holds them, and the area that each covers.
    std::vector<Run> played;
    std::vector<float> playedAreas;
    /// How the runs fall into draw calls when they start one of their own, if none of them needs effects: then only a
    /// change of clip ends one, wherever they start.
    std::vector<Batch> playedBatches;
    uint32_t firstBatchRuns = 0;  ///< The runs in the first of them.
    bool plain = false, blooms = false;
    std::vector<Rect> clipsAtFirst, clipsAfter;  ///< Those in force at its first run, and after its last piece.
    const Piece* lastShapes = nullptr;
    /// Where the runs were numbered from and the view they were batched in. None while they must be made afresh.
    std::optional<std::tuple<uint32_t, uint32_t, Rect>> playedAt;
    /// The pictures and glow maps of the pieces, each once.
    std::vector<const Texture*> textures;
  };

  explicit DrawList(Atlas& atlas) : atlas(atlas) {}

  /// Keeps what is added from now on in `recording`, until `StopRecording`. Only what starts free of clips and masks
  /// can be played back.
  void StartRecording(Recording& recording);
  /// Whether all went in.
  bool StopRecording();
  /// Adds the shapes again, where `StartRecording` could have been called; false, adding nothing, if it cannot.
  bool Replay(Recording& recording);

  void Begin(const Rect& newView, Vec2i newTargetSize);
  /// Until changed, an upright box (`Quad` of a `Rect`) that does not bloom leaves out the heights of the view between
  /// each pair, lowest first: something opaque that is drawn later covers them from side to side. A background hidden
  /// behind a floor or a wall then costs no pixels. The span must last until it is changed.
  void HideBands(std::span<const Vec2> bands) { hiddenBands = bands; }
  /// Drops the transform, clips and mask that the last renderer left.
  void ResetState();
  /// Gives the next renderer its start: `ResetState`, and plain white in `material`. The white is only looked up if
  /// the renderer adds a shape before choosing a picture of its own, as most sprites do.
  void StartRenderer(const Material* material);
  /// Shapes show only where `shape` is opaque, or only where it is not. `unitToView` places its corners, 0..1.
  void SetMask(const Sprite& shape, const Pose& unitToView, bool inside);
  void End();

  Vec2i TargetSize() const { return targetSize; }
  /// The vertices of a run of this list, wherever they lie, still to be placed by `PlacementOf` if it has one.
  std::span<const Vertex> VerticesOf(const Run& run) const {
    return {run.lent ? run.lent : vertices.data() + run.stored, run.vertices.count};
  }
  /// What places the vertices of a run in the view, or none if they are placed.
  const Pose* PlacementOf(const Run& run) const { return run.toView ? &placements[run.toView - 1] : nullptr; }
  /// The indices of a run of this list, wherever they lie. The runs hold all, in order.
  std::span<const uint32_t> IndicesOf(const Run& run) const {
    return {run.lentIndices ? run.lentIndices : indices.data() + run.storedIndices, run.indices.count};
  }
  uint32_t IndexCount() const { return NextIndex(); }
  /// Each run, in order: the list's own, and those that a playback lent where it played them.
  template <class Visit>
  void ForEachRun(Visit&& visit) const {
    size_t own = 0;
    for (const auto& [before, played] : lentRuns) {
      for (; own < before; ++own) visit(runs[own]);
      for (const Run& run : *played) visit(run);
    }
    for (; own < runs.size(); ++own) visit(runs[own]);
  }
  /// The same, gathered in one place.
  std::vector<Run> Runs() const;
  std::span<const Batch> Batches() const { return batches; }
  bool Blooms() const { return blooms; }

 private:
  void UsePicture(const Texture& texture, PixelRect part, const Material* material);
  /// Whether the open run already shows that picture so.
  bool Continues(const Texture& texture, PixelRect part, const Texture* glowMap, const Material& look) const;
  /// Chooses the white that `StartRenderer` put off, before a shape or a question needs the picture.
  void SettleWhite() {
    if (whiteLater) UsePicture(white, white.Area(), *whiteLater);
  }
  /// Before each shape. The open run may hold the shapes of an earlier renderer in the same picture, which keep their
  /// edges: one that asks for others starts a run of its own.
  void SettlePicture() {
    SettleWhite();
    if (edgesUnsettled) SettleEdges();
  }
  void SettleEdges();
  /// Two flags, compared in place: the library compares a pair of them with a call.
  static bool EdgesDiffer(const std::array<bool, 2>& a, const std::array<bool, 2>& b) {
    return a[0] != b[0] || a[1] != b[1];
  }
  /// Ends the open run if it holds any shapes. Most changes of picture come before the first shape of a renderer.
  void CloseRun() {
    if (NextVertex() != open.vertices.first) CloseFullRun();
  }
  void CloseFullRun();
  /// Adds the corners of checked triangles, placed by the transform, and the area that they cover.
  void AddCheckedCorners(std::span<const Vertex> corners, float area);
  /// Numbers the quads whose corners were stored from `stored` on, placed by the transform.
  void AddQuadsFrom(size_t stored);
  /// The number that the next vertex added gets.
  uint32_t NextVertex() const { return uint32_t(vertices.size()) + lentCount; }
  uint32_t NextIndex() const { return uint32_t(indices.size()) + lentIndexCount; }
  void Record(Recording::Kind kind);
  /// Places the pictures of a recording where the atlas has them; false if one no longer fits.
  bool PlacePictures(Recording& played);
  /// Makes the runs of a recording for a playback that numbers its first vertex and index so.
  void PreparePlayback(Recording& played, uint32_t vertexBase, uint32_t indexBase);
  /// Adds the runs of a playback to the batches.
  void BatchPlayback(const Recording& played);
  void AddToBatch(const Run& run);
  const Rect& Clip() const { return clips.empty() ? view : clips.back(); }
  /// Adds what the hidden bands leave of an upright box; false if they hide none of it.
  bool QuadAroundHidden(const Rect& box, Color32 color, const Rect& uv);

  Atlas& atlas;
  Texture white{1, 1, {255, 255, 255, 255}};
  Rect view;
  Vec2i targetSize{1, 1};
  uint64_t frameNumber = 0;  ///< Counts the times that the list was begun.

  /// Those of the runs that are not lent. Room for them is made unfilled, as `Quads` lays them out in place.
  UnfilledVector<Vertex> vertices;
  uint32_t lentCount = 0;            ///< The vertices of lent runs, which are numbered as if they lay among the others.
  UnfilledVector<uint32_t> indices;  ///< Those of the runs that are not lent, likewise.
  uint32_t lentIndexCount = 0;
  std::vector<Run> runs;  ///< Its own.
  /// The runs of each playback, lent as its vertices are, after as many of the list's own: a canvas is over a hundred
  /// runs, which would be copied in every frame.
  std::vector<std::pair<size_t, const std::vector<Run>*>> lentRuns;
  std::vector<Pose> placements;  ///< Those that `PlacementOf` gives, apart from the runs, as few runs have one.
  std::vector<Batch> batches;
  bool blooms = false;

  Run open{};
  float openArea = 0;
  bool pictureMissing = false;
  std::optional<const Material*> whiteLater;  ///< Set while the white of `StartRenderer` is put off.
  std::array<bool, 2> edgesAsked{};           ///< What `SmoothEdges` gave since the picture was chosen.
  bool edgesUnsettled = false;                ///< They are not those of the open run.
  Pose transform;
  bool transformed = false;
  std::vector<Rect> clips;
  std::span<const Vec2> hiddenBands;

  // What the open run was last given to `UsePicture`, for a recording.
  const Texture* openPicture = nullptr;
  PixelRect openPart;
  const Texture* openGlowMap = nullptr;
  Recording* recording = nullptr;
};

}  // namespace kavit
