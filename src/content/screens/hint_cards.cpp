/*
 * Builds the cards that teach the controls, as templates that hang at the top right of the screen.
 * The four hints differ only in their picture and words, and leave the rest to `HintCard`; the
 * controls card builds a table instead. Both routes put a `Tutorial` on the root and then call
 * `HangCard`, which requires it. Mouse or touch is decided once, while a card is being built, so a
 * card that is already open does not change.
 */
#include "content/screens/hint_cards.h"

#include <span>

#include "content/screens/screen_kit.h"
#include "engine/platform/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui.h"
#include "ui/windows/tutorial.h"

namespace kavit {

namespace {

using namespace ui;

constexpr float kCardWidth = 560;
// The picture fills the card between its paddings and keeps the proportions 640 to 288. With a
// padding of 20, for example, it would be 560 - 40 = 520 wide and 520 * 288 / 640 = 234 high.
constexpr float kPictureWidth = kCardWidth - 2 * theme::kPanelPadding, kPictureHeight = kPictureWidth * 288 / 640;

// `picture` is only the stem of a sprite name; `HintCard` adds the folder and the ending for mouse
// or touch.
struct Hint {
  std::string picture, title, withMouse, withTouch;
};

struct ControlRow {
  const char* input;
  const char* effect;
};

// clang-format off
constexpr ControlRow kMouseControls[] = {
    {"Left drag", "Carry a thing, or move the view"},
    {"+ Right drag", "Turn or aim what you hold"},
    {"Hold still, drag", "Select several things"},
    {"Right click", "Open a thing's menu"},
    {"Wheel, middle drag", "Zoom and move the view"},
    {"F, E", "Fire or activate what you hold"},
    {"Hold an arm, E", "The hand takes what lies nearest"},
    {"Pause, drag a head", "Seat a person in a vehicle"},
    {"A, D", "Drive: choose Drive in its menu"},
    {"Space, Ctrl+Z", "Pause, undo"},
    {"Tab, Esc", "Spawn menu, game menu"},
    {"[  ]", "Volume down and up"},
};

constexpr ControlRow kTouchControls[] = {
    {"Drag", "Carry a thing, or move the view"},
    {"Second finger", "Turn or aim what you hold"},
    {"Spread wide", "Fire what you hold"},
    {"Hold still, drag", "Select several things"},
    {"Double tap", "Open a thing's menu"},
    {"Hold arm, Activate", "The hand takes what lies nearest"},
    {"Pause, drag a head", "Seat a person in a vehicle"},
    {"Pinch", "Zoom"},
};

// A pointer that can hover has a position even when nothing is pressed; without one, the player is
// taken to use touch.
bool UsesMouse() { return Service<Input>().HoverPosition().has_value(); }

/// Hangs below the top bar, beside the switches, and leaves the scene free to try things in.
Object& HangCard(Object& root, float width, Children children) {
  // The caller must have added the `Tutorial` already. The negative offset below moves the card
  // left and down from the corner.
  root.Require<Tutorial>().waitsItsTurn = true;
  Panel(std::move(children)).Width(width).Dock(Side::TopRight).Offset(-104, -104).BuildOn(root);
  return root;
}

// Escape does the same as a click on the button.
Widget GotIt(Tutorial& card) { return TextButton("Got it", [&card] { card.Close(); }).Primary().Shortcut(Key::Escape); }

/// Two spawns in a row can leave two cards open, one over the other: skipping hints closes both.
void SkipAllHints(SkipTutorialButton& skip) {
  // Comes before the loop, because the loop also closes the card that `skip` sits on.
  skip.Skip();
  // Searches by `SkipTutorialButton`, so the controls card, which has none, stays open. The result
  // of `Get` is used unchecked: whatever carries this button must carry a `Tutorial` too, as
  // `HintCard` sees to.
  for (SkipTutorialButton* card : CurrentScene().FindAll<SkipTutorialButton>()) card->Owner().Get<Tutorial>()->Close();
}

Object& HintCard(Scene& scene, const Hint& hint) {
  Object& root = scene.Create();
  auto& card = root.Add<Tutorial>();
  auto& skip = root.Add<SkipTutorialButton>();
  // "rotation" loads "hints/rotation_mouse" or "hints/rotation_touch", so each hint needs both
  // pictures. The lambda may capture by reference although it outlives this call, since `skip`
  // refers to the component on the root and not to a local object. The minimum height keeps short
  // and long texts from giving cards of different heights, as long as they fit in it.
  return HangCard(root, kCardWidth, {
      Picture(LoadSmoothSprite("hints/" + hint.picture + (UsesMouse() ? "_mouse" : "_touch"))).Size(kPictureWidth, kPictureHeight),
      Heading(hint.title),
      Paragraph(UsesMouse() ? hint.withMouse : hint.withTouch).FontSize(theme::kCaptionSize).Muted().MinHeight(88),
      ButtonRow({TextButton("Skip hints", [&] { SkipAllHints(skip); }), GotIt(card)}).Padding(0),
  });
}

}  // namespace

// The values follow the order of `Hint`: picture, title, mouse text, touch text. Both texts are
// strings, so swapping them would compile and teach the wrong gestures.
const Template kRotationHint{"Rotation hint", [](Scene& scene) -> Object& {
  return HintCard(scene, {"rotation", "Carry and turn",
      "Drag a thing with the left button to carry it. Hold the right button as well, and circle around it, to turn it.",
      "Drag a thing to carry it. Put a second finger down, and circle around the first, to turn it."});
}};

const Template kContextHint{"Context hint", [](Scene& scene) -> Object& {
  return HintCard(scene, {"context", "Do more with a thing",
      "Right-click a thing to open its menu. There you can freeze it, set it on fire, resize, copy, save or delete it.",
      "Double-tap a thing to open its menu. There you can freeze it, set it on fire, resize, copy, save or delete it."});
}};

const Template kSelectHint{"Select hint", [](Scene& scene) -> Object& {
  return HintCard(scene, {"select", "Select several things",
      "Hold the left button still for a moment, then drag a box around them. While the game is paused they move as one.",
      "Rest a finger for a moment, then drag a box around them. While the game is paused they move as one."});
}};

// Neighbouring literals join into one string, so the comma after the second one is all that parts
// the mouse text from the touch text.
const Template kWeaponHint{"Weapon hint", [](Scene& scene) -> Object& {
  return HintCard(scene, {"weapon", "Aim and fire",
      "Hold a weapon with the left button and press F to fire. Hold the right button to aim, and pull far away to fire. "
      "To arm someone, lay it beside them, then hold their arm and press E.",
      "Hold a weapon and aim it with a second finger. Spread the fingers wide, or hold Fire, to shoot. "
      "To arm someone, lay it beside them, then hold their arm and tap Activate."});
}};

const Template kControlsCard{"Controls card", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  auto& card = root.Add<Tutorial>();
  Children rows;
  // The two tables have different lengths, 12 and 8 rows, and so different array types. Naming the
  // span on one side lets the other convert to it.
  for (const auto& [input, effect] : UsesMouse() ? std::span<const ControlRow>(kMouseControls) : kTouchControls) {
    // The fixed width of the key column lines up the descriptions, whatever the length of the
    // key's name.
    rows.push_back(Row({Row({KeyCap(input)}).Width(232), Caption(effect).Grow()}));
  }
  return HangCard(root, 664, {Heading("Controls"), Column(rows).Gap(theme::kSmallGap), GotIt(card)});
}};
// clang-format on

}  // namespace kavit
