/*
 * Tests sliders, dropdowns, text fields and key shortcuts through pointer and key events, with the
 * callbacks made by Note writing into heard. Which widget gets an event depends on whether a field
 * is being typed in, on what is in front and on what can be seen. The order of the Show calls
 * therefore matters: what is shown later lies in front.
 */
#include "engine/widgets/controls/dropdown.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/pointer/key_shortcut.h"
#include "widget_test.h"

namespace kavit {
namespace {

using namespace ui;
using testing::ElementsAre;
using testing::IsEmpty;
using Controls = WidgetTest;

TEST_F(Controls, SliderKeepsItsDragInsideAList) {
  Ref<Slider> slider;
  // The space makes the list longer than its 300 units, so it could scroll; the drag that also
  // moves along it must still turn only the slider.
  Show(Scroll(Column({SliderBar(0, 10, 0).Step(1).Into(slider), Space(2000)})).Size(400, 300));
  const Vec2 start = At("Slider");
  Down(start);
  EXPECT_EQ(slider->value, 5);
  Sweep(start, {70, 200});
  EXPECT_EQ(slider->value, 7);
  MoveTo({1900, 0});
  EXPECT_EQ(slider->value, 10);
  EXPECT_EQ(At("Slider"), start);
}

TEST_F(Controls, DropdownOpensOnScreenAndClosesWithoutChoosing) {
  Ref<Dropdown> dropdown;
  Show(TextButton("Behind", Note("behind")).Shortcut(Key::Escape));
  Show(Choice({"Wood", "Steel", "Glass"}, 0, Note("changed")).Into(dropdown).Dock(Side::BottomRight));
  Click("Dropdown");
  // Docked at the bottom of the screen the control has no room below, so even the last option lies
  // above it.
  EXPECT_GT(BoxOf("Glass").min.y, BoxOf("Dropdown").max.y);
  Click("Glass");
  EXPECT_EQ(dropdown->SelectedText(), "Glass");

  Click("Dropdown");
  Tap({Key::Escape});
  // Escape closes the options without reaching the button behind, and so does the click outside
  // them; heard ends up with just the one change.
  EXPECT_FALSE(scene.Find("Glass"));
  Click("Dropdown");
  Click("Behind");
  EXPECT_FALSE(scene.Find("Glass"));
  EXPECT_THAT(heard, ElementsAre("changed"));
}

TEST_F(Controls, FieldEditsWholeLettersAndReportsOnce) {
  Ref<TextField> field;
  Show(Field("Name", "old", [&](const std::string& text) { heard.push_back(text); }).Into(field));
  field->characterLimit = 5;
  Click("Name");
  Do(input_event::TextTyped{"aß€z"});
  Tap({Key::Left});
  Tap({Key::Backspace});
  // The text is now "aßz": the caret stood before z, and Backspace took the whole three-byte €.
  // Three letters under a limit of 5 leave room for only 12 of the four digits.
  Tap({Key::Home});
  Do(input_event::TextTyped{"1234"});
  Tap({Key::Enter});
  Do(input_event::TextTyped{"late"});

  Click("Name");
  Do(input_event::TextTyped{"oops"});
  // Escape drops what was typed but still reports, which accounts for the second "12aßz" below.
  Tap({Key::Escape});

  Click("Name");
  Do(input_event::TextTyped{"new"});
  Down({5, 5});
  EXPECT_THAT(heard, ElementsAre("12aßz", "12aßz", "new"));
}

TEST_F(Controls, KeysDoNothingWhileTypingNorAsTheyEndIt) {
  Show(Dialog("Save", Note("close"), {Field("Name"), TextButton("Pause", Note("pause")).Shortcut(Key::Space)}));
  Click("Name");
  Tap({Key::Space});
  // This press ends the typing and no more, so the dialog stays open; the next Space works as a
  // shortcut again.
  Tap({Key::Escape});
  EXPECT_THAT(heard, IsEmpty());
  Tap({Key::Space});
  EXPECT_THAT(heard, ElementsAre("pause"));
}

TEST_F(Controls, KeyWorksOnlyTheFrontmostControlThatCanBeSeen) {
  Show(TextButton("Menu", Note("menu")).Shortcut(Key::Escape).Dock(Side::TopLeft));
  Show(TextButton("Undo", Note("undo")).Shortcut({Key::Z, true}).Dock(Side::TopRight));
  Show(TextButton("Away", Note("away")).Shortcut(Key::Tab).Offset(2000, 0));
  Object& dialog = Show(Modal(Dialog("Pause", Note("close"), {})));
  Tap({Key::Escape});
  // The modal dialog holds back the shortcut behind it, although it has no use for this chord
  // itself.
  Tap({Key::Z, true});
  EXPECT_THAT(TakeHeard(), ElementsAre("close"));

  dialog.Destroy();
  for (const KeyChord chord : {KeyChord{Key::Escape}, {Key::Z}, {Key::Z, true}, {Key::Tab}}) Tap(chord);
  EXPECT_THAT(TakeHeard(), ElementsAre("menu", "undo"));
}

// The shortcuts on screen are kept while nothing is laid out anew, which neither of these changes calls for.
TEST_F(Controls, KeyWorksAShortcutAddedOnScreenAndNotOneThatIsGone) {
  Show(Row({TextButton("Save", Note("save")), TextButton("Load", Note("load")).Shortcut(Key::L)}));
  Tap({Key::S});
  Frames(3);
  Find("Save").Owner().Add<KeyShortcut>().chord = {Key::S};
  Tap({Key::S});
  Tap({Key::L});
  EXPECT_THAT(TakeHeard(), ElementsAre("save", "load"));

  Find("Load").Owner().Destroy();
  Frames(1);
  Tap({Key::L});
  EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(Controls, HeldKeyHoldsItsControl) {
  Show(Row({TextButton("Drive").OnPress(Note("go"), Note("stop")).Shortcut(Key::D),
            TextButton("Fire").OnPress(Note("fire"), Note("cease")).FingerShortcut(Key::F)}));
  Do(input_event::KeyDown{{Key::D}});
  Do(input_event::KeyDown{{Key::F}});
  Frames(5);
  EXPECT_THAT(TakeHeard(), ElementsAre("go", "fire"));
  // Both keys are held, but just the FingerShortcut counts as a touch.
  EXPECT_EQ(input.TouchCount(), 1);
  Do(input_event::KeyUp{Key::D});
  Do(input_event::KeyUp{Key::F});
  EXPECT_THAT(TakeHeard(), ElementsAre("stop", "cease"));
}

}  // namespace
}  // namespace kavit
