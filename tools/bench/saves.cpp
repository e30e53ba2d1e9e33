#include "core/global_setting.h"
#include "core/spawn/object_catalogue.h"
#include "core/spawn/self_destroy_on_enable.h"
#include "engine/scene/template.h"
#include "game_bench.h"
#include "input/joints/constraint_controller.h"
#include "saves/format/save_files.h"
#include "saves/scene/save_system.h"
#include "ui/spawn/spawn_buttons_list.h"

namespace kavit {
namespace {

/// Crates, each tied to the one before; the first to the world.
void BuildChain(int length) {
  const ObjectCatalogue& catalogue = ObjectCatalogue::Instance();
  Object* last = nullptr;
  for (int i = 0; i < length; ++i) {
    Object& crate = Instantiate(*catalogue.Find(1), {.position = Vec2(i % 100, 1 + i / 100 * 0.8f)});
    catalogue.Mark(crate);
    Service<ConstraintController>().AddConstraint({JointKind::Rope, crate, std::exchange(last, &crate)});
  }
}

bool SaveScene() { return GlobalSetting::Instance().saveSystem->SaveScene(); }

/// A save leaves the scene as it was (each writes the same file), so unlike the rest this one is measured five times
/// over, the first included, and reports the mean: a single save is too short to tell from the machine's noise.
void SaveJointedThings(benchmark::State& state) {
  Player player;
  player.Open("Default");
  BuildChain(1);
  SaveScene();  // The first picture starts the graphics driver, which a window has done long before.
  BuildChain(int(state.range()) - 1);
  for (auto _ : state)
    if (!SaveScene()) state.SkipWithError("nothing was saved");
}
BENCHMARK(SaveJointedThings)->Iterations(5)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(4000);

void LoadJointedThings(benchmark::State& state) {
  Player player;
  player.Open("Default");
  BuildChain(int(state.range()));
  SaveScene();
  player.Restart();
  player.Open("Default");
  for (auto _ : state) ReleaseLoadedGroup(*GlobalSetting::Instance().saveSystem->Load(SaveFileName(kAutoSaveName)));
}
GAME_BENCHMARK(LoadJointedThings)->Arg(1000)->Arg(4000);

/// What 500 saves of 100 things each add to the start of a map.
void ListSaves(benchmark::State& state) {
  Player player;
  player.Open("Default");
  BuildChain(100);
  SaveScene();
  for (int i = 0; i < 500; ++i)
    std::filesystem::copy_file(SavePath(SaveFileName(kAutoSaveName)), SavePath(SaveFileName(std::to_string(i))));
  for (auto _ : state) state.counters["saves"] = double(SaveSystem::ListSaves().size());
}
GAME_BENCHMARK(ListSaves);

}  // namespace
}  // namespace kavit
