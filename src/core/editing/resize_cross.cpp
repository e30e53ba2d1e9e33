/*
 * Keeps the resize cross over its targets and turns drags on its knobs into a new local scale. The
 * cross opens and closes by tweening its own scale, and closes itself once no target exists. A
 * knob takes hold in OnBeginDrag, rescales from the starting size in OnDrag and lets go in
 * EndStretch, which also runs when the knob is disabled. A selection is gathered under one
 * container for the length of the drag, so that a single scale acts on all of it.
 */
#include "core/editing/resize_cross.h"

#include "core/body/auto_mass.h"
#include "core/body/properties.h"
#include "core/editing/object_group.h"
#include "core/global_setting.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"

namespace kavit {
namespace {

constexpr float kSmallestScale = 0.1f, kLargestScale = 30;
constexpr float kCornerSlowness = 6;  ///< Canvas units of drag that count as one unit of a bar.
constexpr float kUnseenScale = 0.01f;

const Camera& MainCamera() { return *GlobalSetting::Instance().mainCamera; }

// With an orthographicSize of 10, a bar drawn out by 5 units adds 10 * 5 / 50 = 1 to the scale.
float ScaleChange(float barChange) { return MainCamera().orthographicSize * barChange / 50; }

// The list must not be empty, since the sum is divided by its size; both callers test that first.
Vec2 MeanPosition(const std::vector<Object*>& objects) {
  Vec2 sum{0};
  for (const Object* object : objects) sum += object->Position();
  return sum / float(objects.size());
}

}  // namespace

std::vector<Object*> SetUIObjectPos::Targets() const {
  return trgObjects ? Existing(*trgObjects) : Existing({&trgObject, 1});
}

void SetUIObjectPos::OnStart() {
  Owner().SetLocalScale(Vec2(kUnseenScale));
  // Close may come before the start. Opening then would stop the shrinking tween, and with it the
  // destruction that waits at its end.
  if (!isDetroying) GrowTo(openScale);
}

void SetUIObjectPos::Close() {
  // LateUpdate calls this each frame while no target is left. Without the early return, each call
  // would restart the tween.
  if (std::exchange(isDetroying, true)) return;
  GrowTo(kUnseenScale, [this] { Owner().Destroy(); });
}

void SetUIObjectPos::GrowTo(float scale, std::function<void()> onDone) {
  StopTweens();
  Tween({.seconds = lerpTime, .ease = Ease::Smooth, .time = TimeBase::Real, .onDone = std::move(onDone)},
        [this, from = Owner().LocalScale().x, scale](float t) { Owner().SetLocalScale(Vec2(Lerp(from, scale, t))); });
}

void SetUIObjectPos::LateUpdate() {
  const std::vector<Object*> targets = Targets();
  if (targets.empty()) return Close();
  Owner().Require<RectTransform>().SetScreenPosition(MainCamera().WorldToScreen(MeanPosition(targets)));
  Owner().Child(0)->SetLocalAngle(trgObjects ? 0 : trgObject->Angle());
}

void SizerStretch::OnBeginDrag(const PointerEvent&) {
  const std::vector<Object*> targets = setUIObjectPos->Targets();
  if (targets.empty() || stretched) return;
  StopTweens();
  isGroup = setUIObjectPos->trgObjects != nullptr;
  stretched = isGroup ? &GatherGroup(targets, MeanPosition(targets)) : targets.front();
  // The floor keeps SizeByCorner from dividing by zero when the thing has been scaled flat.
  startSize = glm::max(glm::abs(stretched->LocalScale()), 1e-3f);
}

void SizerStretch::OnDrag(const PointerEvent& event) {
  if (!stretched) return;
  const Vec2 size = glm::clamp(bothSides ? SizeByCorner(event) : SizeByBar(event), kSmallestScale, kLargestScale);
  stretched->SetLocalScale({Sign(stretched->LocalScale().x) * size.x, size.y});
  ResizePropertiesColliders(*stretched);
}

Vec2 SizerStretch::SizeByCorner(const PointerEvent& event) const {
  const Vec2 drag =
      mainObjectRectTransform->ScreenPose().InverseTransformDirection(event.position - event.pressPosition) /
      mainObjectRectTransform->RootCanvas()->ScaleFactor();
  // One factor for both axes keeps the proportions: a startSize of (2, 4) and a change of 1 give a
  // factor of 1.5 and so (3, 6). OnDrag then clamps each axis by itself.
  return startSize * (1 + ScaleChange((drag.x + drag.y) / 2 / kCornerSlowness) / startSize.x);
}

Vec2 SizerStretch::SizeByBar(const PointerEvent& event) {
  const int axis = vertical ? 1 : 0;
  // The change of scale is read back from the clamped bar, so one drag can add or take away at
  // most 45 bar units, from 70 to 115 or to 25.
  SetBarLength(Clamp(mainObjectRectTransform->ScreenToLocal(event.position)[axis], kShortest, kLongest));
  Vec2 size = startSize;
  size[axis] += ScaleChange(BarLength() - kRestLength);
  return isGroup ? Vec2(size[axis]) : size;
}

float SizerStretch::BarLength() const { return mainRect->size[vertical ? kAxisY : kAxisX]; }

void SizerStretch::SetBarLength(float length) { mainRect->size.SetAt(vertical ? kAxisY : kAxisX, length); }

void SizerStretch::EndStretch() {
  if (stretched) {
    // The members are listed before DissolveGroup, because they are found through the container.
    const std::vector<Object*> things = isGroup ? stretched->Children() : std::vector{stretched.Ptr()};
    if (isGroup) DissolveGroup(*stretched);
    for (const Object* thing : things)
      if (auto* autoMass = thing->Get<AutoMass>()) autoMass->CalculateMass();
    // Clearing this lets OnBeginDrag accept the next drag, and keeps a second call, as from
    // OnDisable, from working out the masses again.
    stretched = nullptr;
  }
  if (bothSides || !Running()) return;
  Tween({.seconds = lerpTime, .ease = Ease::Smooth, .time = TimeBase::Real},
        [this, from = BarLength()](float t) { SetBarLength(Lerp(from, kRestLength, t)); });
}

}  // namespace kavit
