/*
 * Builds the screens around mods: the loading panel, the list with its switches, the picker of
 * saved mods and the sound trimmer. Each puts a component on an object, lets the widgets fill that
 * component's Refs through Into, and leaves the work to it. The list and the picker share
 * ListsMods and differ in the row they make for a mod. Since the Refs are filled only when the
 * widgets are built, the callbacks reach them through the component instead of copying them early.
 */
#include "content/screens/mod_screens.h"

#include "content/screens/screen_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/scene/scene.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/layout/rect_transform.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/ui.h"
#include "mods/lists/get_mods_list.h"
#include "mods/loading/mod_loader.h"
#include "mods/loading/mod_loader_panel.h"
#include "mods/packing/mod_content.h"
#include "mods/sound/audio_picker.h"
#include "ui/motion/ui_smooth_slide.h"

namespace kavit {
namespace {

using namespace ui;

/// Has a `GetModsList` fill the scrolled column or grid inside `widget`, which is named "Mod files".
Widget ListsMods(const Widget& widget, std::function<Widget(const ListedMod&)> row) {
  // The container is found by its name, so a column or grid given to this function must be called
  // "Mod files". The row maker is copied into the list and called for each mod that the list adds.
  return widget.With<GetModsList>([row](GetModsList& list) {
    list.container = list.Owner().Find("Mod files");
    list.addRow = [row](Object& container, const ListedMod& mod) { Build(container, row(mod)); };
  });
}

/// One mod of the list, with the switch that puts it into the spawn menu or takes it out.
struct ModButtonLinks {
  static Widget Row(const ListedMod& mod) {
    // The file name is copied, because the handler runs long after the reference to the mod was
    // passed in.
    const auto connect = [fileName = mod.fileName](Toggle& toggle) {
      toggle.onValueChanged.Subscribe(toggle, [&toggle, fileName](bool on) {
        // When the change fails the switch is put back, so that it goes on showing the mod's real
        // state.
        if (!ChangeActivation(fileName, on)) toggle.isOn = !on;
      });
    };
    return Card({ui::Row({Picture(mod.icon).Size(96, 72),
                          ToggleRow(mod.name, mod.isActivated).Grow().Set<Toggle>(connect)})})
        .Padding({theme::kGap, theme::kSmallGap});
  }
};

/// A patch over the waveform, between two shares of its width that are asked for once a frame.
Widget Band(Color color, std::function<Vec2()> span) {
  // Only the horizontal anchors are moved; Cover has set the vertical ones, so the band keeps its
  // full height. A span of (0, 0.25) covers the left quarter, and one with equal ends has no
  // width.
  return Area().Background(color, 0).Cover().EveryFrame([span](Object& band) {
    auto& rect = band.Require<RectTransform>();
    rect.anchorMin.SetAt(kAxisX, span().x);
    rect.anchorMax.SetAt(kAxisX, span().y);
  });
}

// clang-format off
/// The picture of the sound, dimmed where it is cut off, with a line where it plays.
struct AudioWaveform {
  static Widget Panel(AudioPicker& picker) {
    constexpr Color kCutOff = theme::kPanel.WithAlpha(0.8f);
    // The line is 0.004 of the width, so at 0.5 it runs from 0.5 to 0.504, and near the end it
    // stops at 1. A share of 0 gives (0, 0), which hides the line while nothing has been played.
    const auto playhead = [&picker] {
      const float at = picker.PlayedShare();
      return Vec2(at, at > 0 ? std::min(at + 0.004f, 1.0f) : 0);
    };
    // The bands come after the picture so that they lie over it. With the start at 0.2 and the end
    // at 0.7 they dim 0 to 0.2 and 0.7 to 1. The sliders are looked up through the picker in each
    // call, since they do not exist yet when this panel is described.
    const Widget wave = Area({
        Picture().Cover().Into(picker.waveform).Set<Image>([](Image& image) { image.preserveAspect = false; }),
        Band(kCutOff, [&picker] { return Vec2(0, picker.startSlider->value); }),
        Band(kCutOff, [&picker] { return Vec2(picker.endSlider->value, 1); }),
        Band(theme::kText, playhead),
        Caption("No sound has been chosen").ShowWhen([&picker] { return !picker.thisClip; }),
    }).Height(200).Background(theme::kWell, 0);
    // Inset like the sliders' tracks, so that each knob stands under its cut.
    return Column({wave}).Padding({theme::kKnobSize / 2, 0});
  }
};

Widget SoundDialog(AudioPicker& picker, const Action& close) {
  const Condition hasClip = [&picker] { return picker.thisClip != nullptr; };
  const auto at = [&picker](const char* what, const Ref<Slider>& slider) {
    // The Ref is captured by reference because Into fills it only when the dialog is built; a copy
    // taken here would stay empty. The slider holds a share of the clip: 0.25 of 8 seconds reads
    // "2.00 s". Without a clip the label reads 0.00, as there is no length to ask for.
    return LiveLabel([&picker, what, &slider] {
      return fmt::format("{} {:.2f} s", what, picker.thisClip ? slider->value * picker.thisClip->Length() : 0);
    }).Muted();
  };
  // The trim limits are tied together in Do, not while this expression is put together, because
  // both slider Refs have to be filled before they are dereferenced. Trimming, listening and
  // accepting all wait for a clip, while choosing a file is open from the start.
  return Dialog("Shot sound", close, {
      Scroll(Column({
          AudioWaveform::Panel(picker),
          Column({
              SliderBar(0, 1, 0).Name("Start").Into(picker.startSlider),
              SliderBar(0, 1, 1).Name("End").Into(picker.endSlider),
              Row({at("Starts at", picker.startSlider), Spacer(), at("Ends at", picker.endSlider)}),
          }).Gap(0).EnableWhen(hasClip).Do([&picker](Object&) { TrimSliderLimits::Between(*picker.startSlider, *picker.endSlider); }),
          Setting("Volume", SliderBar(0, 1, AudioPicker::kUnchangedVolume).Into(picker.volumeSlider)),
          Row({
              TextButton("Listen", [&picker] { picker.Play(); }).WithIcon("play_arrow").EnableWhen(hasClip),
              ProgressBar().Grow().Into(picker.meter),
          }),
      })),
      ButtonRow({
          TextButton("Choose a file", [&picker] { picker.GetFile(); }).WithIcon("folder_open"),
          TextButton("Use this sound", [&picker] { picker.Select(); }).Primary().EnableWhen(hasClip),
      }),
  }).Width(880);
}

}  // namespace

void AddModLoader(Object& canvas) {
  // The panel starts this far to the left of its docked place, which hides its width, margin and
  // shadow, and the slide's target is the same distance to the right. Both use the one constant,
  // so a new width keeps them in step.
  constexpr float kWidth = 480, kTravel = kWidth + theme::kMargin + theme::kPanelShadow;
  // The component comes first, as the widgets below write their Refs into its fields.
  auto& panel = canvas.Add<ModLoaderPanel>();
  Build(canvas, Panel({
      Row({
          Picture(ModContent::Instance().defaultIconSprite).Size(88, 88).Into(panel.icon),
          Column({
              Label("Loading mods").Bold().Into(panel.logText),
              Caption().Ink(theme::kFaintText).Into(panel.olderLine),
              Caption().Into(panel.newerLine),
          }).Gap(0).Grow(),
      }),
      ProgressBar([] { return ModLoader::Instance().Progress(); }),
  }).Name("Mod loader").Width(kWidth).Dock(Side::BottomLeft).Offset(-kTravel, 0).IgnorePointer()
      .With<UISmoothSlide>([](UISmoothSlide& slide) { slide.targetPos = {kTravel, 0}; }).Into(panel.logsMenu));
}

void OpenModList(Object& canvas) {
  OpenDialog(canvas, "Mod list", [](Object&, const Action& close) {
    return ListsMods(Dialog("Mods", close, {
        Caption("A mod that is switched on is in the spawn menu."),
        Scroll(Column().Gap(theme::kSmallGap).Name("Mod files")).MinHeight(240)
            .WhenEmpty("No mods yet. Make one in the mod editor, or drop a mod file on this window."),
    }), ModButtonLinks::Row);
  });
}

Widget SavedModPicker(std::function<void(const std::string&)> onPick) {
  // This needs the GetModsList that ListsMods adds, so it is chained onto the result of that call.
  // Inactive objects are searched too, so the text field is found even if the picker is built
  // while hidden. Each change of the text asks the list again with it.
  const auto connectSearch = [](Object& picker) {
    auto& list = picker.Require<GetModsList>();
    picker.GetInChildren<TextField>(Inactive::Include)->onValueChanged.Subscribe(list, [&list](const std::string& text) { list.GetList(text); });
  };
  return ListsMods(Column({
      SearchField("Search mods"),
      Scroll(TileGrid().Name("Mod files")).MinHeight(theme::kTileHeight).Grow().WhenEmpty("No saved mods to show"),
  }), [onPick](const ListedMod& mod) {
    // The tile copies the file name and the callback, for the mod is only lent for this call.
    return TileButton(Picture(mod.icon), mod.name, [onPick, fileName = mod.fileName] { onPick(fileName); });
  }).Do(connectSearch);
}
// clang-format on

void OpenAudioPicker(Object& canvas, ClipPtr clip, std::function<void(ClipPtr)> onSelect) {
  // The builder captures the arguments by reference, so it has to run before this function
  // returns. The handler subscribed inside it lives on with the picker, and therefore copies
  // onSelect and close.
  OpenDialog(canvas, "Sound picker", [&](Object& window, const Action& close) {
    auto& picker = window.Add<AudioPicker>();
    // The clip and the audio source are set before the dialog is made, so its controls find them
    // from the start.
    picker.thisClip = clip;
    picker.audioSource = window.Add<AudioSource>();
    picker.audioSource->spatialBlend = 0;
    picker.onAudioSelect.Subscribe(picker, [onSelect, close](ClipPtr chosen) {
      // The chosen clip is handed over first and the dialog closed afterwards.
      onSelect(std::move(chosen));
      close();
    });
    return SoundDialog(picker, close);
  });
}

}  // namespace kavit
