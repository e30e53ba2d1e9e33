/*
 * Gives a scene its shared settings, with helpers for the joint view, weather, single sounds and
 * debug marks. The constructor ties three references to LastingSettings, so that what is written
 * through them is still there for the next scene's instance, and then binds the object as a scene
 * service.
 */
#include "core/global_setting.h"

#include "engine/audio/mixer.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/light_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "ui/windows/window_type.h"

namespace kavit {

// References can't be tied later, so the LastingSettings service must exist before a scene builds
// this.
GlobalSetting::GlobalSetting()
    : ropeViewMode(Service<LastingSettings>().ropeViewMode),
      spawnedObjects(Service<LastingSettings>().spawnedObjects),
      saveName(Service<LastingSettings>().saveName) {
  SceneServices().Bind(*this);
}

GlobalSetting::~GlobalSetting() = default;

void GlobalSetting::OnCreate() {
  isFoolDay = FormatLocalDate(Service<WallClock>().Now(), "%m-%d") == "04-01";
  for (MixerGroup group : {MixerGroup::Effects, MixerGroup::Ambient})
    Service<Mixer>().Group(group).lowPassHz = Mixer::kOpenHz;
}

void GlobalSetting::ChangeViewMode(int mode) {
  if (mode >= int(RopeViewMode::All) && mode <= int(RopeViewMode::None)) ropeViewMode = RopeViewMode(mode);
  onRopeViewModeChanged.Raise();
}

void GlobalSetting::ChangeWeather(int mode) {
  if (mode < 0 || mode >= int(ambientClips.size())) return;
  weatherID = mode;
  ambientSource->clip = ambientClips[mode];
  ambientSource->Play();
  // A mode above the named ones may have a clip too. It changes weatherID and the sound, and
  // leaves the containers and the light as they are.
  if (mode > kRain) return;
  // Clear weather also gets here, which switches both containers off and sets the light back to 1.
  snowContainer->SetActive(mode == kSnow);
  rainContainer->SetActive(mode == kRain);
  globalLight->intensity = mode == kRain ? 0.9f : 1;
}

void GlobalSetting::PlaySound(const ClipPtr& clip, float volume, Object* parent, Vec2 position) {
  if (!clip) return;
  auto& source = Instantiate(*Instance().soundEmmiter, {.parent = parent, .position = position}).Require<AudioSource>();
  source.clip = clip;
  source.volume = volume;
  source.Play();
}

void GlobalSetting::DrawDebugPoint(Vec2 point) {
  Object& cross = CurrentScene().Create("DebugPoint");
  for (Vec2 arm : {Vec2(0.2f, 0), Vec2(0, 0.2f)}) {
    auto& line = cross.Add<LineRenderer>();
    line.points = {point - arm, point + arm};
    line.widthMultiplier = 0.01f;
    line.sortingLayer = SortingLayer::Interface;
  }
  cross.DestroyAfter(10);
}

}  // namespace kavit
