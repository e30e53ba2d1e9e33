/*
 * Builds the group of effect tools: four sprays and a blast. The tools share one EffectsStorage,
 * which is made in the current scene and given the effect types, and each tool gets a behaviour of
 * its own that plays from it.
 */
#include "content/tools/effect_tools.h"

#include "content/effects/tool_effects.h"
#include "core/tags.h"
#include "engine/scene/scene.h"
#include "input/tools/effects/effect_commands.h"
#include "input/tools/effects/pooled_effects.h"
#include "input/tools/tool_switcher.h"

namespace kavit {
namespace {

// The storage keeps the addresses of these, so they have to outlive it, which they do as constants
// of the file.
const EffectType kFire{kFireSpray}, kFreeze{kFreezeSpray}, kWater{kWaterSpray}, kBubbles{kBubbleSpray}, kAir{kAirSpray};
const EffectType kBlast{kToolBlast};

// Registers a tool with a single command, which owns the behaviour. It answers to the first
// finger's start, end and cancelling and to a second finger's start. Moves are not among them.
Tool& AddTool(ToolsInstaller& installer, std::string name, const std::string& icon, std::string hint,
              std::unique_ptr<IToolCommandBehaviour> behaviour) {
  using enum TouchPhase;
  Tool& tool = installer.AddTool(std::move(name));
  tool.icon = LoadSmoothSprite("tools/" + icon);
  tool.hint = std::move(hint);
  // A second finger stops the effect.
  tool.toolCommands.push_back({std::move(behaviour), {{Began, 0}, {Ended, 0}, {Canceled, 0}, {Began, 1}}});
  return tool;
}

}  // namespace

ToolsGroup EffectTools(ToolsInstaller& installer) {
  auto& pools = CurrentScene().Create("Tool effects").Add<EffectsStorage>();
  // Bubbles have no tool, but they belong here because the water spray plays them. An effect that
  // a tool uses should be added to this list as well.
  pools.effectTypes = {&kFire, &kFreeze, &kWater, &kBubbles, &kAir, &kBlast};
  const auto spray = [&pools](const EffectType& type) {
    return std::make_unique<PlayEffectToolCommandBehaviour>(pools, type);
  };
  // Sprays water, except on what is tagged as water, where it plays bubbles instead.
  auto water = std::make_unique<PlayComplexParticlesEffectToolCommandBehaviour>(
      pools, kWater, std::vector<EffectTypeForTag>{{&kBubbles, tag::kWater}});
  auto blast = std::make_unique<PlayOnEndPhaseEffectToolCommandBehaviour>(pools, kBlast);

  // The entries of a braced list are evaluated in order, so the tools are also registered with the
  // installer in the order shown here.
  return {LoadSmoothSprite("tools/group_effects"),
          {
              AddTool(installer, "Fire spray", "fire", "Hold still, then move, to set things alight", spray(kFire)),
              AddTool(installer, "Freeze spray", "freeze", "Hold still, then move, to freeze things", spray(kFreeze)),
              AddTool(installer, "Water spray", "water", "Hold still, then move, to put out fires and wash",
                      std::move(water)),
              AddTool(installer, "Air spray", "air", "Hold still, then move, to blow things away", spray(kAir)),
              AddTool(installer, "Blast", "blast", "Tap where it should explode", std::move(blast)),
          }};
}

}  // namespace kavit
