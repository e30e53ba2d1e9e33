#include <unordered_set>

#include "core/global_setting.h"
#include "core/spawn/spawner.h"
#include "core/undo_behaviour.h"
#include "engine/physics/body.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widgets.h"
#include "script/player.h"
#include "script/session.h"
#include "ui/context_menu/context_menu.h"
#include "ui/spawn/spawn_buttons_list.h"

namespace kavit {
namespace {

using namespace std::chrono_literals;

/// Lets a carried body catch up with the pointer, so that it is put down and not thrown.
constexpr Duration kRestBeforeLettingGo = 200ms;
constexpr Duration kDragFromMenu = 100ms;

Camera& MainCamera() {
  Camera* camera = Camera::Main();
  if (!camera) throw CannotPlay("there is no world on the screen");
  return *camera;
}

bool IsSpawnTile(const Object& control) { return control.GetInChildren<Spawner>() != nullptr; }

struct CatalogueItem {
  std::string tab;
  const Template* source;
};

CatalogueItem FindItem(std::string_view label) {
  for (const SpawnButtonList& tab : SpawnButtonsList::Instance().localSpawnButtonList) {
    for (const Category& category : tab.category) {
      const auto item = std::ranges::find(category.buttons, label, &SpawnButton::name);
      if (item != category.buttons.end()) return {tab.name, item->object};
    }
  }
  throw CannotPlay(fmt::format("the spawn menu has no item \"{}\"", label));
}

/// The first root that is not among `old` and is an instance of `source` or, failing that, has a body.
Object* FindNewcomer(const std::vector<Ref<Object>>& old, const Template* source) {
  const std::unordered_set<Object*> known(old.begin(), old.end());
  Object* withBody = nullptr;
  for (Object* root : CurrentScene().Roots()) {
    if (known.contains(root) || !root->Active()) continue;
    if (source && root->Source() == source) return root;
    if (!withBody && root->GetInChildren<Body>()) withBody = root;
  }
  return withBody;
}

}  // namespace

Vec2 Player::ToScreen(const Spot& spot) const { return MainCamera().WorldToScreen(spot.Position()); }

void Player::Look(Vec2 center, float size) {
  MainCamera().orthographicSize = size;
  MainCamera().Owner().SetPosition(center);
  Frames(1);
}

void Player::BringIntoReach(const Spot& spot, bool mayBeCovered) {
  const auto isOffScreen = [&] { return !Rect{Vec2(0), ScreenSize()}.Contains(ToScreen(spot)); };
  const auto isCovered = [&] { return Service<Widgets>().CoversWorldAt(ToScreen(spot)); };
  // Moving the view would also move whatever another finger holds.
  const bool handsAreFree = std::ranges::all_of(Service<Input>().Touches(), &Touch::Lifted);
  if (handsAreFree && (isOffScreen() || isCovered())) Look(spot.Position(), MainCamera().orthographicSize);

  if (isOffScreen() || (isCovered() && !mayBeCovered)) {
    const Vec2 point = spot.Position();
    throw CannotPlay(
        fmt::format("the point ({}, {}) is {}", point.x, point.y, isOffScreen() ? "off the screen" : "covered"));
  }
}

Vec2 Player::ShowSpawnTile(std::string_view tab, std::string_view label) {
  // A tile, not another control of that name, such as the menu's own "Mirror" button.
  if (!CanTap(label, IsSpawnTile)) {
    const auto menuIsOpen = [&] { return CanTap(tab); };
    if (!WaitUntil(menuIsOpen, 1s)) Key("Tab");
    Tap(tab);
  }
  return ScrollTo(label, IsSpawnTile);
}

Thing Player::Spawn(std::string_view label, Vec2 point) {
  const CatalogueItem item = FindItem(label);
  const Vec2 tile = ShowSpawnTile(item.tab, label);
  BringIntoReach(point);

  MouseMove(tile);
  MouseDown(MouseButton::Left);
  // Sideways first: a drag along the list would scroll it.
  MouseMove({ScreenSize().x / 2, tile.y});
  Carry(point, kDragFromMenu);
  const std::vector<Ref<Object>> old(CurrentScene().Roots().begin(), CurrentScene().Roots().end());
  // The drop may end the scene, and its undo history with it.
  const Ref<UndoBehaviour> undo = GlobalSetting::Instance().undoBehaviour;
  const size_t oldSteps = undo->history.size();
  LetGo();

  // What is dropped onto a person is worn at once, and is no root any more.
  const auto worn = [&]() -> Object* {
    // A save that loaded nothing still adds its step.
    if (!undo || undo->history.size() <= oldSteps || undo->history.back().obj.empty()) return nullptr;
    return undo->history.back().obj.front().Ptr();
  };
  Object* spawned = nullptr;
  if (!WaitUntil([&] { return (spawned = FindNewcomer(old, item.source)) || (spawned = worn()); }, 1s)) {
    throw CannotPlay(fmt::format("dragging \"{}\" out of the menu spawned nothing", label));
  }
  const Thing thing(*spawned);
  Frames(1);
  CloseNotices();
  return thing;
}

void Player::Grab(const Spot& spot) {
  BringIntoReach(spot);
  // In one frame, or what is falling would be gone by the press.
  Service<Input>().Push(input_event::MouseMove{session->run->mouse = ToScreen(spot)});
  MouseDown(MouseButton::Left);
}

void Player::Carry(const Spot& to, Duration time) {
  Vec2& mouse = session->run->mouse;
  Glide(mouse, to, time, [&](Vec2 point) { return input_event::MouseMove{mouse = point}; });
}

void Player::Drag(const Spot& from, const Spot& to, Duration time) {
  Grab(from);
  Carry(to, time);
  Wait(kRestBeforeLettingGo);
  LetGo();
}

void Player::TapAt(const Spot& spot) {
  Grab(spot);
  LetGo();
}

void Player::Menu(const Spot& spot) {
  BringIntoReach(spot);
  TapScreen(ToScreen(spot));
  Send(input_event::FingerDown{Session::kTappingFinger, ToScreen(spot)});
  Frames(1);
  Send(input_event::FingerUp{Session::kTappingFinger});
  WaitUntil([] { return std::ranges::none_of(CurrentScene().FindAll<ContextMenu>(), &ContextMenu::IsMoving); }, 1s);
}

void Player::Down(int finger, const Spot& spot) {
  if (finger < 0 || finger >= Session::kFingers) throw CannotPlay(fmt::format("there is no finger {}", finger));
  if (session->run->fingers.contains(finger)) throw CannotPlay(fmt::format("finger {} is already down", finger));
  BringIntoReach(spot, /*mayBeCovered=*/true);  // By a handle that stands there, such as the rotation ball.
  Send(input_event::FingerDown{finger, session->run->fingers[finger] = ToScreen(spot)});
}

void Player::Move(int finger, const Spot& to, Duration time) {
  if (!session->run->fingers.contains(finger)) throw CannotPlay(fmt::format("finger {} is not down", finger));
  Vec2& position = session->run->fingers[finger];
  Glide(position, to, time, [&](Vec2 point) { return input_event::FingerMove{finger, position = point}; });
}

void Player::Up(int finger) {
  if (!session->run->fingers.erase(finger)) throw CannotPlay(fmt::format("finger {} is not down", finger));
  Send(input_event::FingerUp{finger});
}

}  // namespace kavit
