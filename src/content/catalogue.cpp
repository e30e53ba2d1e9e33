/*
 * Keeps one table of built-in things and builds two views of it. BuiltInSpawnMenu sorts the rows
 * into tabs and categories, starting from the skeleton in EmptyTabs and letting CategoryNamed add
 * the categories it lacks. SaveIndex lays out the same rows by number for saves. Row order
 * therefore counts twice: it fixes the save numbers, and it orders the buttons and the new
 * categories in the menu.
 */
#include "content/catalogue.h"

#include <algorithm>

#include "content/things/breakables/breakables.h"
#include "content/things/explosives/explosives.h"
#include "content/things/firearms/firearms.h"
#include "content/things/lights/lights.h"
#include "content/things/machines/airfoils.h"
#include "content/things/machines/simple_machines.h"
#include "content/things/melee/blades.h"
#include "content/things/melee/melee_weapons.h"
#include "content/things/people/clothes.h"
#include "content/things/people/figures.h"
#include "content/things/people/medical.h"
#include "content/things/people/medicine.h"
#include "content/things/plain_things.h"
#include "content/things/props/party.h"
#include "content/things/props/props.h"
#include "content/things/vehicles/vehicles.h"
#include "content/things/wet_things.h"
#include "saves/format/save_files.h"
#include "ui/spawn/spawn_buttons_list.h"

namespace kavit {
namespace {

// The values index the list from EmptyTabs, so both must keep the same order: kPeople is 0 and
// "People" comes first, kMisc is 7 and "Misc" is eighth. kNotInMenu is 9, one past the last tab,
// and must not be used as an index.
enum Tab { kPeople, kFirearms, kMelee, kExplosives, kMachines, kVehicles, kLights, kMisc, kSaves, kNotInMenu };

// Holds a path where the buttons made from kItems hold a template; the path is that of the save
// called kCopyName.
SpawnButton PasteItem() { return {.name = "Paste", .icon = LoadSprite("menu/paste"), .path = SaveFileName(kCopyName)}; }

/// The tabs, and the categories whose place or kind matters. Any other is made by its first item, ahead of the locked
/// ones and "Other".
std::vector<SpawnButtonList> EmptyTabs() {
  // Kavits is made here to mark it as Locked, Other to keep it last in Misc, and the categories of
  // Saves because no row of kItems fills that tab. The tabs given only a name get their categories
  // from the table.
  return {
      {"People", {{.name = "Kavits", .categoryType = SpawnCategoryType::Locked}}},
      {"Firearms"},
      {"Melee"},
      {"Explosives"},
      {"Machines"},
      {"Vehicles"},
      {"Lights"},
      {"Misc", {{"Other"}}},
      {"Saves", {{"Copied", {PasteItem()}}, {"Saves"}}},
  };
}

// One row of the table. It refers to a Template defined elsewhere and holds no copy, so the
// template must last as long as the table, as a global does. A row that leaves the icon out gets
// an empty view.
struct Item {
  Tab tab;
  std::string_view category;
  const Template& thing;  ///< Its name is its label.
  std::string_view icon;  ///< A sprite, for a thing that its own sprites do not show well.
};

// Every thing that can be spawned or saved. A save names a thing by its row here, counted from 1, so add rows only at
// the end and never remove one: to retire a thing, or for a piece that only comes off another, use kNotInMenu.
// clang-format off
const Item kItems[] = {
    {kMisc, "Building", kCrate},
    {kMisc, "Building", kPlank},
    {kMisc, "Building", kWoodenWheel},
    {kMisc, "Building", kMetalCube},
    {kMisc, "Building", kSteelBeam},
    {kMisc, "Building", kMetalPlate},
    {kMisc, "Building", kMetalBall},
    {kMisc, "Building", kWeight},
    {kMisc, "Building", kBarrel},
    {kMisc, "Building", kConcreteBlock},
    {kMisc, "Building", kBrick},
    {kMisc, "Building", kFramedBlock},
    {kMisc, "Building", kTyre},
    {kMisc, "Building", kGlassPane, "things/glass_pane_icon"},
    {kMisc, "Household", kTable},
    {kMisc, "Household", kChair},
    {kMisc, "Household", kMirror},
    {kMisc, "Household", kPlate},
    {kMisc, "Household", kBook},
    {kMisc, "Household", kCardboardBox},
    {kMisc, "Household", kPillow},
    {kMisc, "Other", kRubberBall},
    {kMisc, "Other", kTeddyBear},
    {kMisc, "Other", kRolyPoly},
    {kMachines, "Controls", kSwitch},
    {kMachines, "Motors", kThruster},
    {kPeople, "Figures", kHuman},
    {kPeople, "Figures", kRobot},
    {kPeople, "Figures", kPumpkinHead},
    {kPeople, "Figures", kCornFigure},
    {kPeople, "Kavits", kMelonKavit},
    {kPeople, "Kavits", kOrangeKavit},
    {kPeople, "Kavits", kAppleKavit},
    {kMelee, "Blades", kKnife},
    {kMelee, "Blades", kSword},
    {kMelee, "Blades", kAxe},
    {kMelee, "Blades", kSpear},
    {kMelee, "Blades", kArrow},
    {kExplosives, "Thrown", kGrenade},
    {kVehicles, "Vehicles", kJeep},
    {kVehicles, "Vehicles", kArmouredCar},
    {kVehicles, "Vehicles", kScooter},
    {kPeople, "Clothes", kCap},
    {kPeople, "Clothes", kTopHat},
    {kPeople, "Clothes", kArmyHelmet},
    {kPeople, "Clothes", kSpaceHelmet},
    {kPeople, "Clothes", kBodyArmour, "gear/armour_icon"},
    {kPeople, "Clothes", kSuit, "gear/suit/icon"},
    {kPeople, "Clothes", kBoots},
    {kPeople, "Medical", kBandage},
    {kPeople, "Medical", kSplint, "gear/splint_icon"},
    {kPeople, "Medical", kLimbConnector},
    {kMisc, "Other", kSnowball},
    {kExplosives, "Thrown", kFlashGrenade},
    {kExplosives, "Thrown", kDynamite},
    {kExplosives, "Thrown", kStickyBomb},
    {kExplosives, "Thrown", kImpactCharge},
    {kExplosives, "Placed", kTimeBomb},
    {kExplosives, "Placed", kLandMine},
    {kExplosives, "Placed", kFirework},
    {kExplosives, "Placed", kFuelBarrel},
    {kExplosives, "Placed", kBigBomb},
    {kMisc, "Household", kBottle},
    {kMisc, "Household", kWatermelon},
    {kMisc, "Household", kPaintCan},
    {kMisc, "Household", kCupOfTea},
    {kNotInMenu, "", kEmptyPaintCan},
    {kFirearms, "Guns", kPistol},
    {kFirearms, "Guns", kRevolver},
    {kFirearms, "Guns", kSubmachineGun},
    {kFirearms, "Guns", kAssaultRifle},
    {kFirearms, "Guns", kShotgun},
    {kFirearms, "Guns", kSniperRifle},
    {kFirearms, "Guns", kMinigun},
    {kFirearms, "Energy", kRailgun},
    {kFirearms, "Energy", kHomingGun},
    {kFirearms, "Energy", kBlaster},
    {kFirearms, "Energy", kLaserGun},
    {kFirearms, "Launchers", kRocketLauncher},
    {kFirearms, "Launchers", kGrenadeLauncher},
    {kFirearms, "Launchers", kCrossbow},
    {kFirearms, "Special", kPaintballGun},
    {kFirearms, "Special", kRandomGun},
    {kFirearms, "Special", kTurret},
    {kMisc, "Household", kFlask, "things/flask_icon"},
    {kMachines, "Controls", kPushButton},
    {kMachines, "Controls", kLever},
    {kMachines, "Controls", kRangeFinder},
    {kMachines, "Controls", kTimer},
    {kMachines, "Controls", kLogicChip},
    {kMachines, "Motors", kMotorWheel},
    {kMachines, "Motors", kPiston, "machines/piston_icon"},
    {kMachines, "Motors", kPropeller},
    {kMachines, "Motors", kGyroscope},
    {kMachines, "Motors", kRotationLock},
    {kMachines, "Emitters", kPulseCannon},
    {kMachines, "Emitters", kWaterGun},
    {kMelee, "Blades", kPlasmaBlade, "melee/plasma_icon"},
    {kMelee, "Blunt", kHammer},
    {kMelee, "Blunt", kBaseballBat},
    {kMelee, "Blunt", kFrostStaff},
    {kMelee, "Saws and traps", kCircularSaw},
    {kMelee, "Saws and traps", kBearTrap},
    {kPeople, "Medical", kHealingSyringe},
    {kPeople, "Medical", kRevivalSyringe},
    {kPeople, "Medical", kVirusSyringe},
    {kPeople, "Medical", kAcidSyringe},
    {kPeople, "Medical", kImmortalitySyringe},
    {kPeople, "Medical", kFireproofSyringe},
    {kPeople, "Medical", kGillsSyringe},
    {kPeople, "Medical", kHeartMonitor, "medical/monitor_icon"},
    {kMachines, "Motors", kRotor},
    {kMachines, "Motors", kWing, "machines/wing_icon"},
    {kLights, "Lamps", kStreetLamp, "lights/street_lamp_icon"},
    {kLights, "Lamps", kTorch},
    {kLights, "Lamps", kLightBulb},
    {kLights, "Garlands", kGarland, "lights/garland_icon"},
    {kLights, "Garlands", kGarlandRope, "lights/garland_rope_icon"},
    {kLights, "Candles", kCandle},
    {kLights, "Candles", kCandlestick},
    {kMisc, "Other", kParachuteCrate},
    {kMisc, "Household", kCooler},
    {kMisc, "Household", kCornCob},
    {kMisc, "Household", kJelly},
    {kMisc, "Other", kToyBlock},
    {kMisc, "Other", kRubberDuck},
    {kMisc, "Household", kPinata},
    {kNotInMenu, "", kCake},
};
// clang-format on

Category& CategoryNamed(SpawnButtonList& tab, std::string_view name) {
  // The reference returned points into this vector, so it holds only until the next insertion; the
  // caller uses it at once.
  std::vector<Category>& all = tab.category;
  // Names are compared exactly, so a category spelt differently in one row becomes a new category
  // and not an error.
  if (const auto found = std::ranges::find(all, name, &Category::name); found != all.end()) return *found;
  // Finds the first category that must stay at the end. People starts with Kavits alone; Figures
  // goes in before it, then Clothes and Medical, each again just before Kavits, which gives
  // Figures, Clothes, Medical, Kavits.
  const auto place = std::ranges::find_if(all, [](const Category& category) {
    return category.categoryType == SpawnCategoryType::Locked || category.name == "Other";
  });
  // With no such category, as in Firearms, place is end() and the new one is appended, so the
  // order there is that of first use in kItems: Guns, Energy, Launchers, Special.
  return *all.insert(place, {std::string(name)});
}

}  // namespace

SpawnButtonsSO BuiltInSpawnMenu() {
  std::vector<SpawnButtonList> tabs = EmptyTabs();
  for (const Item& item : kItems) {
    // Must come before the lookup below, as tabs has no entry at index 9.
    if (item.tab == kNotInMenu) continue;
    const Sprite icon = item.icon.empty() ? Sprite() : LoadSprite(item.icon);
    CategoryNamed(tabs[item.tab], item.category).buttons.push_back({item.thing.name, &item.thing, icon});
  }
  return {std::move(tabs)};
}

std::vector<const Template*> SaveIndex() {
  // Slot 0 is a null that no thing uses, so that row numbers can start at 1: kCrate lands at index
  // 1, kPlank at 2. Code that looks up a number has to allow for the null.
  std::vector<const Template*> index{nullptr};
  // Rows marked kNotInMenu are kept here, unlike in the menu; leaving one out would shift the
  // number of each thing after it.
  for (const Item& item : kItems) index.push_back(&item.thing);
  return index;
}

}  // namespace kavit
