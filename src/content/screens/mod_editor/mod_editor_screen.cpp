/*
 * Assembles the mod editor on one canvas: a start page, the workbench with its steps, stage and
 * panel, and a message line on a canvas in front. The start page and the list of steps are driven
 * by two events of the global editor settings, `onSelectionChanged` and `onStartEditing`. The open
 * tab lives in `OpenBuilderPrefab`, which the step buttons, the heading and the next button all
 * consult. `CheckObjectBeforeSave` handles both saving and leaving.
 */
#include "content/screens/mod_editor/mod_editor_screen.h"

#include "content/screens/confirmation.h"
#include "content/screens/mod_editor/editor_kit.h"
#include "content/screens/mod_editor/tabs.h"
#include "content/screens/mod_screens.h"
#include "content/things/people/figures.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text/text.h"
#include "mods/editor/check_object_before_save.h"
#include "mods/editor/colliders_in_object.h"
#include "mods/editor/open_builder_prefab.h"
#include "mods/packing/mod_content.h"
#include "ui/color_tools/popup_color_picker.h"
#include "ui/log/console.h"
#include "ui/menus/change_scene.h"
#include "ui/motion/ui_smooth_slide.h"
#include "ui/spawn/thing_look.h"
#include "ui/windows/open_confirmation.h"

namespace kavit {
namespace mod_editor {
namespace {

constexpr float kStepsWidth = 264, kBuilderWidth = 600;
constexpr Color kStageColor = Color::Hex(0x566175);

// Draws the icon from the template's prototype, so nothing has to be spawned into the scene here.
Sprite PictureOf(const Template& thing) { return DrawIcon(CaptureLook(Prototype(thing))); }

// clang-format off
const StepButton kPicture{"Picture", "image", &kPictureTab}, kShape{"Shape", "category", &kShapeTab},
    kPoints{"Points", "place", &kPointsTab}, kFiring{"Firing", "tune", &kFiringTab},
    kEffects{"Effects", "flare", &kEffectsTab}, kFace{"Face", "face", &kFaceTab},
    kBehaviour{"Behaviour", "whatshot", &kBehaviourTab}, kScripts{"Scripts", "code", &kScriptsTab},
    kDetails{"Name", "label", &kDetailsTab};

/// A base that a new mod starts from.
struct SpawnModPrefab {
  // The whole card is the button. It dereferences the base's `thing`, so each mode offered here
  // needs a base that has one.
  static Widget Button(ModType mode, std::string name, std::string about) {
    return Column({
        Picture(PictureOf(*ModContent::Instance().Base(mode).thing)).Height(160),
        Heading(name).Centered(),
        Hint(std::move(about)).Centered(),
    }).Name(name).Gap(theme::kSmallGap).Padding(theme::kLargeGap).Background(theme::kControl)
        .OnClick([mode] { Editor().StartNewMod(mode); });
  }
};

/// The bases, one of each kind.
struct SelectPrefab {
  static Widget Bases() {
    return Grid(3, {
        SpawnModPrefab::Button(ModType::Plain, "Prop", "Anything that can be thrown, stacked or held"),
        SpawnModPrefab::Button(ModType::Firearm, "Gun", "With its own numbers, flash and sound"),
        SpawnModPrefab::Button(ModType::Living, "Figure", "A person with your skin, flesh and bone"),
    }).Gap(theme::kGap);
  }
};

// `menu` must outlive the page, as the back action keeps a reference to it.
// `ShowStartPageWhileIdle` puts it on the holder for that reason.
Widget StartPage(ChangeScene& menu) {
  return Page("Mod editor", [&menu] { menu.Change(); }, {
      SectionHeading("Make something new"),
      SelectPrefab::Bases(),
      SectionHeading("Or go on with a saved mod"),
      SavedModPicker([](const std::string& file) { Editor().OpenMod(file); }).Grow(),
  }).Gap(theme::kGap);
}

/// The steps of making the kind of mod that is being edited. One is open.
struct Steps {
  static Widget List(OpenBuilderPrefab& builder) {
    return Column().Gap(theme::kSmallGap).Do([&builder](Object& list) {
      // The list stays empty until editing starts, and is then rebuilt from `builder.Steps()`,
      // since the steps depend on the kind of mod.
      Editor().onStartEditing.Subscribe(list, [&builder, &list] {
        list.DestroyChildren();
        for (int i = 0; const StepButton& step : builder.Steps()) {
          // `i` is captured by value, so each button keeps its own index. By reference, they would
          // all refer to a counter that no longer exists after the loop.
          Build(list, ListButton(step.name, [&builder, i] { builder.ChangeTab(i); }).WithIcon(step.icon).MinHeight(theme::kIconButtonSize)
              .SelectWhen([&builder, i] { return builder.OpenTab() == i; }));
          ++i;
        }
      });
    });
  }
};

Widget StageView() {
  return Stack({
      Widget("Stage").With<CameraMovementForModMenu>([](CameraMovementForModMenu& stage) {
        stage.color = kStageColor;
        // A picture of a person, against which the size of the edited thing can be judged.
        stage.yardstick = PictureOf(kHuman);
      }),
      Toolbar({Label().FontSize(theme::kCaptionSize).With<MassInfo>()}).Padding({theme::kGap, theme::kSmallGap})
          .Dock(Side::BottomLeft).IgnorePointer(),
      IconButton("zoom_out_map", "Show all", [] { Stage().ShowAll(); }).Dock(Side::BottomRight),
  });
}

Widget NextStep(OpenBuilderPrefab& builder) {
  // The click does no range check of its own and relies on the button being hidden at the last
  // step: with six steps and tab 5 open, 5 + 1 < 6 is false.
  return TextButton("Next step", [&builder] { builder.ChangeTab(builder.OpenTab() + 1); }).WithIcon("arrow_forward")
      .ShowWhen([&builder] { return builder.OpenTab() + 1 < std::ssize(builder.Steps()); });
}

// `builder.container` is filled while this is built, and is the column between the heading and the
// next button. The title reads the file name in each frame, so a rename in the details step shows
// at once.
Widget Workbench(OpenBuilderPrefab& builder, CheckObjectBeforeSave& saving) {
  return Column({
      Row({
          IconButton("arrow_back", "Back", [&saving] { saving.Leave(); }).Shortcut(Key::Escape),
          Title("").EveryFrame([](Object& title) { title.Require<Text>().text = Editor().fileName; }).Grow(),
          TextButton("Save", [&saving] { saving.Check(); }).WithIcon("save").Primary().MinWidth(240),
      }).Gap(theme::kLargeGap).Padding(theme::kGap),
      Row({
          Scroll(Steps::List(builder)).Width(kStepsWidth - theme::kGap),
          StageView().Grow(),
          Column({
              LiveLabel([&builder] { return builder.Steps().at(builder.OpenTab()).name; }).FontSize(theme::kHeadingSize).Bold(),
              Column().Grow().Into(builder.container),
              NextStep(builder),
          }).Gap(theme::kSmallGap).Width(kBuilderWidth).MinWidth(kBuilderWidth),
      }).Items(Align::Stretch).Padding({theme::kGap, theme::kGap, 0, theme::kGap}).Grow(),
  }).Name("Workbench").Gap(0).Background(theme::kPanel, 0).Cover();
}

/// On a canvas of its own, so that it shows over dialogs.
void AddMessageLine(Object& canvas) {
  // Used for the starting offset and, negated, for the slide's target. The two have to cancel out,
  // so keep them on one constant.
  constexpr float kTravel = 320;
  Object& front = CurrentScene().Create("Message line");
  // One above the editor's own canvas, so an order of 5 there gives 6 here.
  front.Add<Canvas>().sortingOrder = canvas.Require<Canvas>().sortingOrder + 1;
  Build(front, Row({Paragraph().Ink(theme::kTextOnDanger)}).Background(theme::kDanger).Padding({theme::kLargeGap, theme::kGap})
      .MaxWidth(1200).Dock(Side::Top).Offset(0, kTravel).IgnorePointer()
      .With<UISmoothSlide>([](UISmoothSlide& slide) { slide.targetPos = {0, -kTravel}; })
      .With<ShowDebugText>().Into(Editor().showDebugText));
  Build(front, Label().Ink(theme::kAccent).Dock(Side::Bottom).With<GetPoinerTarget>().Hidden().ShowWhen([console = Ref<ConsoleToGUI>()]() mutable {
    // Looks for the console until one is found and then keeps the reference, which is why the
    // lambda is mutable. Without a console the label stays hidden.
    if (!console) console = CurrentScene().FindFirst<ConsoleToGUI>();
    return console && console->view->Active();
  }));
}
// clang-format on

CheckObjectBeforeSave& AddSaving(Object& canvas) {
  auto& saving = canvas.Add<CheckObjectBeforeSave>();
  // Two separate components, because each question keeps its own text, though both open the same
  // confirmation template.
  saving.overwriteQuestion = canvas.Add<OpenConfirmation>();
  saving.discardQuestion = canvas.Add<OpenConfirmation>();
  saving.overwriteQuestion->confirmationObject = saving.discardQuestion->confirmationObject = &kConfirmation;
  saving.discardQuestion->confirmationText = "Leave without saving your changes?";
  return saving;
}

/// It is made anew each time, so that it lists what has just been saved.
void ShowStartPageWhileIdle(Object& canvas) {
  Object& holder = Build(canvas, Area().Name("Start"));
  // Sits on the holder itself and not on a child, so `DestroyChildren` leaves it alone and the
  // page can be rebuilt around the same object.
  auto& menu = holder.Add<ChangeScene>();
  menu.sceneName = "MainMenu";
  const auto refresh = [&holder, &menu] {
    holder.DestroyChildren();
    // Builds a page only while nothing is being edited. Once a mod is open, the refresh just
    // clears the old page.
    if (!Editor().selectedObjectRoot) Build(holder, StartPage(menu));
  };
  Editor().onSelectionChanged.Subscribe(holder, refresh);
  // The subscription reacts to changes only, so the first page has to be built by hand.
  refresh();
}

}  // namespace
}  // namespace mod_editor

void BuildModEditorScreen(Object& canvas) {
  using namespace mod_editor;
  auto& builder = canvas.Add<OpenBuilderPrefab>();
  // The lists are indexed by the number of the `ModType`, and their order is the order of the
  // buttons and of "Next step". A step may be listed only for kinds whose parts have what its tab
  // requires: firing and effects need a gun.
  builder.stepsByMode[size_t(ModType::Plain)] = {kPicture, kShape, kPoints, kBehaviour, kScripts, kDetails};
  builder.stepsByMode[size_t(ModType::Living)] = {kPicture, kShape, kFace, kBehaviour, kDetails};
  builder.stepsByMode[size_t(ModType::Firearm)] = {kPicture, kShape, kPoints, kFiring, kEffects, kBehaviour, kDetails};
  // `AddSaving` runs before `Workbench`, whose buttons keep references to both components. These
  // stay valid because the canvas owns them, not this function.
  Build(canvas, Workbench(builder, AddSaving(canvas)));
  ShowStartPageWhileIdle(canvas);
  AddMessageLine(canvas);
}

}  // namespace kavit
