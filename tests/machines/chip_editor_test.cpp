/*
 * Works the gate editor through a simulated player, with taps, drags and typed text, and compares
 * what the sheet shows with what the chip keeps. The fixture's constructor opens the editor on a
 * chip, so a test starts with an empty sheet. Gates are dragged out of the search results and
 * wired from pin to pin at screen positions. The diagram is read from the chip's `gatesSave` after
 * `Close`. The editor is one shared instance, so opening it on another chip has to replace the
 * sheet's content.
 */
#include "content/things/machines/simple_machines.h"
#include "core/sandbox.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/layout/rect_transform.h"
#include "engine/widgets/text/text.h"
#include "machines/chip/gate_editing.h"
#include "machines/chip/gate_menu.h"
#include "machines/chip/gates.h"
#include "machines/chip/global_vs_editor.h"
#include "machines/wiring/vp_chip.h"

namespace kavit {
namespace {

using namespace testing;

class ChipEditor : public Sandbox {
 protected:
  // Members are initialised before this body runs, so `editor` and `chip`, although declared last,
  // are ready for `Open`.
  ChipEditor() { Open(chip); }

  void Open(VPChip& opened) {
    player.Menu(opened);
    player.Tap("Edit chip");
    player.Wait(0.4s);
  }
  void Close() {
    player.Key("Esc");
    player.Wait(0.4s);
  }
  static Vec2 Middle(const Component& widget) { return widget.Get<RectTransform>()->ScreenRect().Center(); }
  // The mouse goes by way of the midpoint, so the button is held over two moves, and two frames
  // pass before the caller looks at the result.
  void DragMouse(Vec2 from, Vec2 to, MouseButton button = MouseButton::Left) {
    player.MouseMove(from);
    player.MouseDown(button);
    player.MouseMove(Lerp(from, to, 0.5f));
    player.MouseMove(to);
    player.MouseUp(button);
    player.Frames(2);
  }
  void Search(std::string_view text) {
    player.Tap("Search gates");
    player.Type(text);
    player.Key("Enter");
  }
  /// Null if the gate does not stay.
  GateBehaviour* DragOut(std::string_view name, Vec2 to) {
    Search(name);
    // Taken before the drag, the count is the index that a new gate gets: with two gates on the
    // sheet the third is `Child(2)`, which is null if the drag left nothing.
    const int count = editor.chipContainer->ChildCount();
    DragMouse(editor.Owner().Require<GateMenu>().results->Find(name)->Require<RectTransform>().ScreenRect().Center(),
              to);
    const Object* added = editor.chipContainer->Child(count);
    return added ? added->Get<GateBehaviour>() : nullptr;
  }
  // The input comes before the output: `Wire(split, add, 1, 2)` joins output 2 of `split` to input
  // 1 of `add`.
  void Wire(const GateBehaviour& from, const GateBehaviour& to, int input = 0, int output = 0) {
    DragMouse(Middle(*from.outputs[output]), Middle(*to.inputs[input]));
  }
  void TypeValue(std::string_view text) {
    player.Tap("Value");
    // Typing an empty text would change nothing, so the field is emptied with Backspace. The last
    // case of the constant test relies on one press removing the whole "1,2".
    text.empty() ? player.Key("Backspace") : player.Type(text);
    player.Key("Enter");
  }
  std::vector<Color> WireColors() const {
    std::vector<Color> colors;
    for (const Image* wire : editor.lineContainer->GetAllInChildren<Image>()) colors.push_back(wire->color);
    return colors;
  }

  GlobalVSEditor& editor = GlobalVSEditor::Instance();
  VPChip& chip = *Place(kLogicChip, {5, 0.3f}).Get<VPChip>();
};

TEST_F(ChipEditor, ADiagramIsThereAgainWhenReopened) {
  const GateBehaviour &constant = *DragOut("Constant", {700, 700}), &split = *DragOut("Split vector", {1100, 600}),
                      &add = *DragOut("Add", {1550, 750});
  TypeValue("1, 2, 3");
  Wire(constant, split);
  Wire(split, add, 1, 2);
  Wire(constant, add, 0);
  const std::vector<Color> colors = WireColors();
  EXPECT_THAT(colors, ElementsAre(kWhite, kWhite, Ne(kWhite)));
  EXPECT_TRUE(Time::Paused());
  Close();
  // Opening pauses the game, and the time scale may take a while to return to 1, hence the wait.
  EXPECT_TRUE(player.WaitUntil([] { return Time::Scale() == 1; }));

  const std::vector<GateSave> saved = chip.gatesSave;
  ASSERT_THAT(saved, SizeIs(3));
  EXPECT_EQ(saved[0].index, 2);
  EXPECT_THAT(saved[0].gateDatas, ElementsAre("1, 2, 3"));
  // There is one entry for each input, holding the place of the source gate in the save and the
  // number of its output. `{1, 2}` is output 2 of `saved[1]`, the split gate, and `{0, 0}` is the
  // constant's only wired output.
  EXPECT_THAT(saved[2].conIns, ElementsAre(GateConnection{0, 0}, GateConnection{1, 2}));
  // Saved positions lie on a grid of 20 units.
  EXPECT_EQ(glm::mod(saved[1].pos, 20.0f), Vec2(0));

  Open(*Place(kLogicChip, {7, 0.3f}).Get<VPChip>());
  EXPECT_EQ(editor.chipContainer->ChildCount(), 0) << "each chip has its own";
  Close();
  Open(chip);
  // Compared without regard to order, since reloading may build the wires in another sequence.
  EXPECT_THAT(WireColors(), UnorderedElementsAreArray(colors));
  Close();
  // Opening and closing without an edit must save the same diagram, or it would drift with each
  // visit.
  EXPECT_EQ(chip.gatesSave, saved);
}

TEST_F(ChipEditor, AConstantIsOfTheTypeThatWasTyped) {
  auto& constant = *DragOut("Constant", {700, 700})->As<ConstantGate>();
  auto& display = *DragOut("Display", {1200, 700})->As<DisplayGate>();
  Wire(constant, display);
  // Three numbers make a vector. One part that is no number, or only two numbers, makes the whole
  // input text, and an empty field counts as the value 0.
  for (const auto& [typed, type, shown] : {std::tuple("1,2,3", GateType::Vector, "1, 2, 3"),
                                           {"2.50", GateType::Value, "2.5"},
                                           {"1,x,3", GateType::Text, "1,x,3"},
                                           {"1,2", GateType::Text, "1,2"},
                                           {"", GateType::Value, "0"}}) {
    TypeValue(typed);
    EXPECT_EQ(constant.outputs[0]->type, type) << typed;
    // The wire was drawn once, before the loop, so it has to outlast each change of type.
    EXPECT_THAT(WireColors(), ElementsAre(kWhite));
    // Time stands still while the editor is open, so the test moves the data itself, in the order
    // of the flow: out of the constant, into the display's input, then onto its text.
    constant.SendConstant();
    display.inputs[0]->RecieveData(constant.outputs[0]->gateData);
    display.Display();
    EXPECT_EQ(display.text->text, shown);
  }
}

TEST_F(ChipEditor, WiresAndGatesThatLeadNowhereAreDropped) {
  const Vec2 bin = Middle(*editor.gateDelete);
  EXPECT_FALSE(DragOut("Add", bin));
  EXPECT_FALSE(editor.AddGate(&kCrate));
  const GateBehaviour &first = *DragOut("Add", {700, 800}), &second = *DragOut("Or", {700, 500}),
                      &receiver = *DragOut("Not", {1300, 650});
  // Neither a wire from a gate to itself nor one let go over the bare sheet may remain.
  Wire(first, first);
  DragMouse(Middle(*first.outputs[0]), {1300, 300});
  EXPECT_THAT(WireColors(), IsEmpty());

  Wire(first, receiver);
  // An input takes one wire, and the newer replaces the older. Binning `second` then leaves no
  // wire at all, which shows that it was the wire from `first` that gave way.
  Wire(second, receiver);
  EXPECT_THAT(WireColors(), SizeIs(1));
  DragMouse(Middle(second), bin);
  EXPECT_THAT(WireColors(), IsEmpty());
  Close();
  ASSERT_THAT(chip.gatesSave, SizeIs(2));
  // With `second` gone the receiver is saved at index 1, and the gate number -1 marks an input
  // without a wire.
  EXPECT_THAT(chip.gatesSave[1].conIns, ElementsAre(GateConnection{-1, 0}));
}

TEST_F(ChipEditor, ItClosesOverAChipThatIsGone) {
  player.Tap("Logic");
  player.Tap("Not");
  EXPECT_EQ(editor.chipContainer->ChildCount(), 1);
  // The gate on the sheet means that `Close` still has a diagram in hand when the chip it belongs
  // to no longer exists.
  chip.Owner().Destroy();
  player.Frames(2);
  Close();
  EXPECT_FALSE(editor.IsOpen());
}

TEST_F(ChipEditor, SearchIgnoresCaseAndHidesTheCategories) {
  Search("VECT");
  EXPECT_TRUE(player.CanTap("Make vector"));
  EXPECT_FALSE(player.CanTap("Add"));
  EXPECT_FALSE(player.CanTap("Arithmetic"));
}

TEST_F(ChipEditor, TheSheetPansAndZoomsWithinLimitsAndTheSceneStays) {
  const GateBehaviour& gate = *DragOut("Add", {900, 700});
  const Vec2 start = Middle(gate), sceneBefore = player.ToScreen(chip);
  // The middle button pans, and so does the left one where no gate lies. The drags add up: (100,
  // -100) and (100, 0) make (200, -100).
  DragMouse({1300, 400}, {1400, 300}, MouseButton::Middle);
  DragMouse({1400, 300}, {1500, 300});
  EXPECT_LT(Distance(Middle(gate), start + Vec2(200, -100)), 2);

  const Object& sheet = *editor.chipContainer->Parent();
  // Far more than the range needs, so the scale ends exactly on its limits, 0.1 and 1.
  player.Wheel(-100);
  EXPECT_EQ(sheet.LocalScale().x, 0.1f);
  player.Wheel(100);
  EXPECT_EQ(sheet.LocalScale().x, 1);
  player.Send(input_event::FingerDown{0, {900, 300}});
  player.Send(input_event::FingerDown{1, {1400, 300}});
  // The fingers close from 500 to 400 apart. The scale falls from 1 to 0.7, so it does not follow
  // the ratio of the distances, which would give 0.8.
  player.Send(input_event::FingerMove{1, {1300, 300}});
  EXPECT_NEAR(sheet.LocalScale().x, 0.7f, 0.001f) << "pinched";
  EXPECT_EQ(player.ToScreen(chip), sceneBefore);
}

}  // namespace
}  // namespace kavit
