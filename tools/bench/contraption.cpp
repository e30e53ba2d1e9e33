#include "bench/game_bench.h"
#include "content/things/breakables/breakables.h"
#include "content/things/machines/simple_machines.h"
#include "core/global_setting.h"
#include "input/joints/constraint_controller.h"
#include "machines/wiring/mechanic.h"

namespace kavit {
namespace {

void Join(JointKind kind, Object& first, Object* second) {
  GlobalSetting::Instance().defaultConstraintController->AddConstraint(
      {.kind = kind, .first = first, .second = second});
}

/// Ten machines welded to a plank that is pinned in the air, about which it swings and spins. Returns their switch.
Mechanic& BuildRig(Vec2 place) {
  const std::pair<const Template*, Vec2> kMachines[] = {
      {&kSwitch, {0, 0.3f}},      {&kMotorWheel, {-0.7f, -0.56f}}, {&kMotorWheel, {0.7f, -0.56f}},
      {&kPiston, {-0.5f, 0.45f}}, {&kPiston, {0.5f, 0.45f}},       {&kGyroscope, {0, -0.4f}},
      {&kThruster, {-1.3f, 0}},   {&kPropeller, {1.4f, 0.4f}},     {&kRangeFinder, {0, -0.9f}},
      {&kLogicChip, {0, 0.8f}},
  };
  Object& plank = Instantiate(kPlank, {.position = place});
  Join(JointKind::Pin, plank, nullptr);
  Object* sender = nullptr;
  for (const auto& [kind, offset] : kMachines) {
    Object& machine = Instantiate(*kind, {.position = place + offset});
    Join(JointKind::Weld, machine, &plank);
    if (sender) Join(JointKind::Wire, *sender, &machine);
    if (!sender) sender = &machine;
  }
  return sender->Require<Mechanic>();
}

/// 200 wired and welded machines in view, which rest only long enough for the pistons to turn back.
void contraption(benchmark::State& state) {
  constexpr int kRigs = 20, kColumns = 5;
  Player player;
  player.Open("Default");
  player.Look({22, 11}, 13);
  std::vector<Mechanic*> switches;
  for (int i = 0; i < kRigs; ++i) switches.push_back(&BuildRig({10 + i % kColumns * 6, 3 + i / kColumns * 5.5f}));
  player.Wait(Duration(0.2));
  MeasurePlay(state, player, [&] {
    for (int turn = 0; turn < 10; ++turn) {
      for (Mechanic* sender : switches) sender->Active();
      player.Wait(Duration(turn % 2 == 0 ? 1.5 : 0.3));
    }
  });
}
GAME_BENCHMARK(contraption);

}  // namespace
}  // namespace kavit
