/*
 * Builds two windows of the mod editor: a searchable library of built-in pictures, and a cutter
 * that gives each part its own frame on a sheet. The library passes the chosen sprite to its
 * caller and closes. In the cutter a single MultipleTextureSelect holds the selected part and the
 * view of the sheet; the handles, part buttons and number fields all work on it by reference, so
 * they show the same frame. Cutting goes through the shared Textures, for the layer the window was
 * opened with.
 */
#include "content/screens/mod_editor/dialogs.h"
#include "content/screens/mod_editor/editor_kit.h"
#include "engine/strings.h"
#include "mods/editor/multiple_texture_select.h"

namespace kavit::mod_editor {
namespace {

// clang-format off
constexpr std::string_view kLibrary[]{
    "things/crate", "things/barrel", "things/cardboard_box", "things/brick", "things/concrete_block", "things/plank",
    "things/steel_beam", "things/metal_cube", "things/metal_plate", "things/metal_ball", "things/rubber_ball",
    "things/snowball", "things/tyre", "things/wooden_wheel", "things/weight", "things/chair", "things/table",
    "things/book", "things/pillow", "things/teddy_bear", "breakables/bottle", "breakables/cup", "breakables/watermelon",
    "explosives/fuel_barrel", "explosives/dynamite", "melee/axe", "melee/bat", "melee/hammer", "melee/knife",
    "melee/sword", "firearms/pistol", "firearms/revolver", "firearms/submachine_gun", "firearms/assault_rifle",
    "firearms/shotgun", "firearms/sniper_rifle", "firearms/blaster", "firearms/laser_gun", "firearms/railgun",
    "firearms/rocket_launcher",
};
// clang-format on

TextureAdv LibraryEntry(std::string_view path) {
  // The tag is the file's name in plain words, and it is shown on the tile: "things/cardboard_box"
  // becomes "cardboard box". Without a slash, find gives npos, and adding one wraps it to 0, so
  // the whole path is kept.
  std::string tag(path.substr(path.find('/') + 1));
  std::ranges::replace(tag, '_', ' ');
  return {tag, LoadSprite(path)};
}

/// Two numbers of the selected frame.
Bound<Vec2> FrameNumbers(const Ref<MultipleTextureSelect>& view, int PixelRect::*x, int PixelRect::*y) {
  // The member pointers let one function serve both the place and the size. SelectedFrame is asked
  // anew on each read and write, so the fields follow a change of part. Values are cut to whole
  // pixels towards zero: 12.7 becomes 12.
  return {[=] { return Vec2(view->SelectedFrame().*x, view->SelectedFrame().*y); },
          [=](Vec2 value) {
            view->SelectedFrame().*x = int(value.x);
            view->SelectedFrame().*y = int(value.y);
          }};
}

/// The frame of the selected part, on the sheet. Its corner handles stand off it, so that a small frame is not buried
/// under them.
struct PartTextureFrame {
  static Widget Handles(MultipleTextureSelect& view) {
    constexpr float kStandOff = 14;
    Children handles;
    for (const Vec2i corner : {Vec2i(-1, -1), Vec2i(1, -1), Vec2i(-1, 1), Vec2i(1, 1)}) {
      // Dividing by the view's scale keeps the gap the same on screen at any zoom: at a scale of 2
      // the corner (-1, -1) is moved by (-7, -7) on the sheet. The getter adds the gap and the
      // setter takes it off again; without both, the frame's corner would jump by the gap when
      // dragged.
      const auto standOff = [&view, corner] { return Vec2(corner) * kStandOff / view.Scale(); };
      handles.push_back(Handle(SideName(corner), kWhite,
                               {[=, &view] { return PointOnSide(view.SelectedArea(), corner) + standOff(); },
                                [=, &view](Vec2 to) { view.DragCorner(corner, to - standOff()); }}));
    }
    // This handle stands on the frame's centre, and MoveFrame is given the point it is dragged to.
    handles.push_back(
        Handle("Move frame", theme::kAccent,
               {[&view] { return view.SelectedArea().Center(); }, [&view](Vec2 to) { view.MoveFrame(to); }},
               Icon("open_with", 24)));
    return Area(handles);
  }
};

/// Chooses the part whose frame is moved. Exactly one is chosen.
struct PartTextureFrameButton {
  // The index is what `selected` is compared with, so it has to be the part's place in the
  // editor's list.
  static Widget Button(MultipleTextureSelect& view, const Object& part, int index) {
    return ListButton(CamelTextSplit(part.name), [&view, index] { view.selected = index; })
        .MinHeight(theme::kSmallControl)
        .FontSize(theme::kCaptionSize)
        .SelectWhen([&view, index] { return view.selected == index; });
  }
};

// Each button's index is the number of buttons made before it: 0, 1, 2 and so on, in the order of
// Editor().Parts(). Leaving a part out here would shift the indices of those after it.
Widget PartButtons(MultipleTextureSelect& view) {
  Children buttons;
  for (const Object* part : Editor().Parts())
    buttons.push_back(PartTextureFrameButton::Button(view, *part, int(buttons.size())));
  return Scroll(Column(buttons).Gap(0));
}

/// One ready picture, which is given to the part when chosen.
struct SpawnTextureButton {
  static Widget Tile(const TextureAdv& entry, FindObjects& search, const std::function<void(const Sprite&)>& onChosen,
                     const Action& close) {
    // The click handler copies the entry and both callbacks, as the entry passed in is a temporary
    // of the loop that makes the tiles.
    return TileButton(Picture(entry.sprite), entry.tag,
                      [=] {
                        // The caller gets the picture before the window is closed.
                        onChosen(entry.sprite);
                        close();
                      })
        .ShowWhen([entry, search = Ref<FindObjects>(search)] { return search->Shows(entry); });
  }
};

// clang-format off
Widget Cutter(MultipleTextureSelect& view, const Action& close) {
  auto& textures = Textures::Instance();
  // The window closes only if Cut reports success. Otherwise it stays open with the frames as they
  // were set.
  const Action cut = [&textures, &view, close] { if (textures.Cut(view.mode)) close(); };
  // Reading goes straight to the field, while writing is first brought to an allowed value. This
  // is the scale of the sheet, apart from the scale set in the picture tab.
  const Bound<float> scale{Bind(textures.sheetPixelsPerUnit).get, [&textures](float value) {
    textures.sheetPixelsPerUnit = Textures::AllowedPixelsPerUnit(value);
  }};
  return Column({
      PartButtons(view).Grow(),
      NumberPair("Frame", "X", "Y", FrameNumbers(view, &PixelRect::x, &PixelRect::y)),
      NumberPair("Frame", "W", "H", FrameNumbers(view, &PixelRect::width, &PixelRect::height)),
      Setting("Pixels per metre", PixelsPerUnitField("Sheet scale", scale)).FontSize(theme::kCaptionSize),
      TextButton("Cut", cut).WithIcon("content_cut").Primary(),
  }).Gap(theme::kSmallGap);
}

}  // namespace

void OpenTextureLibrary(std::function<void(const Sprite&)> onChosen) {
  OpenWindow("Library", [&](Object& window, const Action& close) {
    // The search is added to the window before the tiles are made, because every tile keeps a Ref
    // to it and asks it whether to show.
    auto& search = window.Add<FindObjects>();
    Children tiles;
    for (const std::string_view path : kLibrary) tiles.push_back(SpawnTextureButton::Tile(LibraryEntry(path), search, onChosen, close));
    return Dialog("Built-in pictures", close, {
        SearchField("Search", [&search](const std::string& text) { search.FindObject(text); }),
        Scroll(TileGrid(tiles)).Height(640).WhenEmpty("No picture has such a name."),
    }).Width(1200);
  });
}

void OpenCutter(MultipleTextureSelectMode mode) {
  OpenWindow("Cutter", [mode](Object&, const Action& close) {
    // Mode and close are copied, so this can run whenever the row is built. The view has to exist
    // before the handles and the side panel, which both refer to it, and the sheet is built first
    // so that it comes before the panel in the row.
    const auto fill = [mode, close](Object& row) {
      Object& sheet = Build(row, Widget("Sheet").Grow());
      auto& view = sheet.Add<MultipleTextureSelect>(mode);
      view.color = theme::kWell;
      Build(sheet, PartTextureFrame::Handles(view));
      Build(row, Cutter(view, close).Width(360));
    };
    return Page("Cut the sheet", close, {
        Hint("Choose a part, then put its frame round it. Drag the sheet to move it; the wheel or a pinch zooms. "
             "The frames stay where they are for the other two sheets."),
        Row().Items(Align::Stretch).Grow().Do(fill),
    }).Gap(theme::kGap);
  });
}
// clang-format on

}  // namespace kavit::mod_editor
