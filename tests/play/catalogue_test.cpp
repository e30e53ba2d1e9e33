/*
 * Walks the spawn menu and the object catalogue and tries out what they offer: that things hold
 * together, keep their numbers, can be undone, and can be dragged out mirrored. MenuItems supplies
 * the list for the tests that go through all menu items. Some tests instantiate a template
 * directly, while others go through player, which also exercises the menu, its buttons and the
 * undo history.
 */
#include "content/catalogue.h"

#include <set>

#include "core/body/properties.h"
#include "core/global_setting.h"
#include "core/prefs/player_model.h"
#include "core/spawn/object_catalogue.h"
#include "core/spawn/preview_renderer.h"
#include "core/undo_behaviour.h"
#include "engine/audio/mixer.h"
#include "engine/physics/body.h"
#include "play/play.h"
#include "ui/spawn/ghost.h"
#include "ui/spawn/spawn_buttons_list.h"
#include "ui/spawn/spawn_menu_controller.h"

namespace kavit {
namespace {

using namespace testing;

// Returns copies, since the menu they come from is local. Buttons without an object are left out,
// so callers may follow the pointer unchecked.
std::vector<SpawnButton> MenuItems() {
  std::vector<SpawnButton> items;
  const SpawnButtonsSO menu = BuiltInSpawnMenu();
  for (const SpawnButtonList& tab : menu.spawnButtonListPublic)
    for (const Category& category : tab.category)
      for (const SpawnButton& item : category.buttons)
        if (item.object) items.push_back(item);
  return items;
}

TEST_F(Play, EveryCatalogueItemStaysWholeAndOnTheMap) {
  const Rect map{{-4, -0.1f}, {108, 45}};
  for (const SpawnButton& item : MenuItems()) {
    SCOPED_TRACE(item.name);
    // The roots that exist beforehand are noted, so that the clean-up can also remove whatever the
    // item has shed or produced by then.
    const std::vector<Object*> before = CurrentScene().Roots();
    const Ref<Object> thing = Instantiate(*item.object, {.position = Vec2(50, 1.6f)});
    // Held as Refs, because a body may be destroyed during the three seconds; it then reads as
    // null in the loop below.
    std::vector<Ref<Body>> bodies;
    for (Body* body : thing->GetAllInChildren<Body>()) bodies.push_back(body);
    player.Wait(3s);

    for (Body* body : bodies) {
      // This has to stop the test, as the next lines use the body.
      ASSERT_TRUE(body) << "a part is gone";
      EXPECT_TRUE(map.Contains(body->Position())) << body->Owner().name << " has left the map";
      // Being on the map is not enough: a thing may settle or roll, but has to stay within 15 of
      // where it began.
      EXPECT_LT(Distance(body->Position(), {50, 1}), 15) << body->Owner().name << " has flown off";
    }
    EXPECT_THAT(player.TakeErrors(), IsEmpty());
    // Walks a copy of the list, so that destroying a root cannot disturb the loop.
    for (Object* root : std::vector(CurrentScene().Roots()))
      if (!Contains(before, root)) root->Destroy();
  }
}

TEST_F(Play, SaveNumbersNeverChangeAndNamesAreUnique) {
  const std::vector<const Template*>& index = ObjectCatalogue::Instance().objectsIDs;
  // Number 0 stands for no object, which is why the loop over the names starts at 1.
  EXPECT_EQ(index[0], nullptr);
  EXPECT_EQ(index[1]->name, "Crate");
  // An entry put in or taken out anywhere before this one shifts its number and fails here.
  EXPECT_EQ(index[26]->name, "Thruster");
  std::set<std::string> names;
  for (size_t id = 1; id < index.size(); ++id) EXPECT_TRUE(names.insert(index[id]->name).second) << index[id]->name;
}

TEST_F(Play, ASpawnIsNumberedAndUndoSkipsWhatIsAlreadyGone) {
  const Thing crate = player.Spawn("Crate", {8, 1});
  const Thing plank = player.Spawn("Plank", {11, 1});
  const Thing brick = player.Spawn("Brick", {9, 2});
  EXPECT_EQ(ObjectCatalogue::Instance().Find(plank.Get<Properties>().objectId)->name, "Plank");

  // The newest spawn vanishes without the undo history being used. A single key press must then
  // pass over it and remove the plank, not be wasted on something already gone.
  brick->Destroy();
  player.Key("Ctrl+Z");
  EXPECT_FALSE(plank.Exists());
  EXPECT_TRUE(crate.Exists());
  EXPECT_THAT(Service<Mixer>().Playing(), Contains(HasSubstr("delete"))) << "It crumbles away as a deletion does";
  player.Key("Ctrl+Z");
  EXPECT_FALSE(crate.Exists());
  EXPECT_THAT(GlobalSetting::Instance().undoBehaviour->history, IsEmpty());
  // The button is checked a frame after the history ran empty.
  player.Frames(1);
  EXPECT_FALSE(player.CanTap("Undo")) << "With nothing left to undo, the button is greyed out";
  const Thing late = player.Spawn("Brick", {9, 2});
  EXPECT_TRUE(player.CanTap("Undo"));
  player.Key("Ctrl+Z");
  EXPECT_FALSE(late.Exists()) << "Its key works again with the button";
}

TEST_F(Play, ASpriteThatOnlyTheGhostShowsIsOnNoCopyAndOnEveryGhost) {
  auto& tile = CurrentScene().Create().Add<GhostRenderer>();
  // The second round shows that making the first copy and its ghost has left the template as it
  // was.
  for (int copy = 0; copy < 2; ++copy) {
    const Thing jelly = player.Spawn("Jelly", {10.0f + 2 * copy, 1});
    const SpriteRenderer& previewOnly = *jelly.Get<SpawnObjectPreviewHelper>().spriteRendererToDisable;
    EXPECT_FALSE(previewOnly.Enabled());

    // The ghost is made from the template of the jelly, not from the copy, on which the sprite is
    // switched off.
    tile.root = jelly->Source();
    tile.OnDrag({900, 500});
    const auto parts = CurrentScene().FindFirst<Ghost>()->Owner().GetAllInChildren<SpriteRenderer>();
    EXPECT_THAT(parts, Contains(Field(&SpriteRenderer::sprite, previewOnly.sprite)));
    tile.EndDrag();
    player.Frames(1);
  }
}

TEST_F(Play, EveryCatalogueItemCanBeDraggedOutMirrored) {
  // The unlock has to be set before the buttons are updated, so that the locked items can be
  // spawned below as well.
  PlayerModel::Instance().wasKavitsUnlocked = true;
  SpawnMenuController::UpdateCategoryButtons();
  // One tap lasts for the whole loop: each item spawned after it has to face -1.
  player.Tap("Mirror");
  for (const SpawnButton& item : MenuItems()) {
    const Thing thing = player.Spawn(item.name, {10, 2});
    // The same template pointer proves that the name led to this very item and not to a similar
    // one.
    EXPECT_EQ(thing->Source(), item.object) << item.name;
    EXPECT_EQ(thing->Facing(), -1) << item.name;
    player.Key("Ctrl+Z");
    EXPECT_FALSE(thing.Exists()) << item.name;
  }
}

TEST_F(Play, UnlockingTheKavitsLeavesThemInSight) {
  player.Tap("People");
  player.Tap("Unlock");
  player.Frames(2);
  // The item must be within reach straight after the unlock, with no further tab or scroll.
  EXPECT_TRUE(player.CanTap("Melon Kavit"));
}

}  // namespace
}  // namespace kavit
