/*
 * Builds the file browser page, the templates for its rows and side panels, and the dialog for a
 * file that was handed over. `BuildFileBrowser` puts a `FilesManager` on the canvas, gives it
 * those templates and hands it two empty columns to fill, one for the listing and one for the
 * actions. Captions, visibility and selection are read from the components through lambdas, and
 * clicks call back into the same components. The lambdas hold references, so each template here
 * puts its component on the very root that carries the widgets.
 */
#include "content/screens/file_screens.h"

#include "content/screens/confirmation.h"
#include "content/screens/screen_kit.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/scene/template.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/ui.h"
#include "saves/files/file_panels.h"
#include "saves/files/intent_controller.h"
#include "ui/menus/change_scene.h"
#include "ui/windows/open_confirmation.h"

namespace kavit {
namespace {

using namespace ui;

// clang-format off
Widget KindIcon(FileKind kind, float size = theme::kIconSize) {
  // `Back` leaves the switch and gets the muted arrow. There is no default case, so a compiler
  // that checks enum switches can point out a kind that was added without an icon; until it gets
  // one, it shows the arrow as well.
  switch (kind) {
    case FileKind::Folder: return Icon("folder", size).Ink(Color::Hex(0xffc845));
    case FileKind::Save: return Icon("save", size).Ink(Color::Hex(0x49a0e0));
    case FileKind::Mod: return Icon("extension", size).Ink(Color::Hex(0xa9d86a));
    case FileKind::Zip: return Icon("archive", size).Ink(Color::Hex(0xb884d8));
    case FileKind::Back: break;
  }
  return Icon("arrow_upward", size).Muted();
}

// One line of the listing: a click on the row opens the entry, while the checkbox reports its tick
// separately. `filesManager` is not set in this template, yet the selection check dereferences it,
// so it must be in place before that check first runs.
const Template kFileRow{"File", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  auto& row = root.Add<FileData>();
  Children icons;
  // The index doubles as the `FileKind`, so `modeIcons` needs its slots in the order of the enum.
  // All the icons are built hidden; the row's component gets a handle to each, to reveal the one
  // that fits.
  for (size_t kind = 0; kind < row.modeIcons.size(); ++kind)
    icons.push_back(KindIcon(FileKind(kind)).Hidden().Into(row.modeIcons[kind]));
  // Zero width with Grow gives the name the room that the icons and the checkbox leave, so a long
  // name does not push the checkbox away.
  Row(icons).Add({
      Label().Width(0).Grow().Into(row.textMesh),
      CheckBox("", false, [&row](bool ticked) { row.OnValueChanged(ticked); }).Into(row.toggle),
  }).Background(kClear).Padding({theme::kGap, 0}).MinHeight(theme::kIconButtonSize).OnClick([&row] { row.Open(); })
      .EnableWhen([&row] { return row.canBeToggled; })
      .SelectWhen([&row] { return row.filesManager->IsInPanel(row.path); }).BuildOn(root);
  return root;
}};

// The target is a function, not a value, because the button is built before the panel is told its
// file. It is asked again for every caption and every click, so the two agree.
Widget CopyButton(FilePanel& panel, std::function<FileKind()> gameFolder) {
  return TextButton("Copy", [&panel, gameFolder] { panel.Copy(gameFolder()); }).WithIcon("content_copy")
      .EveryFrame([&panel, gameFolder](Object& button) {
        // Relies on the caption being the last `Text` in the button. Anything with text of its own
        // that is placed after the caption would be overwritten here instead. The object's name
        // follows the caption.
        button.GetAllInChildren<Text>().back()->text = button.name = panel.CopyText(gameFolder());
      });
}

// The target is the panel's own kind: a panel whose kind is `Mod` asks both `CopyText` and `Copy`
// for `Mod`.
Widget CopyButton(FilePanel& panel) { return CopyButton(panel, [&panel] { return panel.kind; }).Primary(); }

// The frame that the side panels share: icon, title, the given actions, and Delete below them all.
// The title is asked for every frame, so a panel can be built first and given its file later. The
// lambdas keep a reference to `panel`, which lives on the object that they are built on.
Object& ActionPanel(FilePanel& panel, const Widget& icon, Children actions) {
  Column({
      Space(theme::kGap),
      icon,
      Paragraph().FontSize(theme::kHeadingSize).Bold().Centered()
          .EveryFrame([&panel](Object& label) { label.Require<Text>().text = panel.Title(); }),
      Space(theme::kGap),
  }).Add(std::move(actions)).Add({
      TextButton("Delete", [&panel] { panel.ConfirmationDelete(); }).WithIcon("delete").Danger(),
  }).BuildOn(panel.Owner());
  return panel.Owner();
}

constexpr float kPanelIconSize = 128;

const Template kSavePanel{"Save file", [](Scene& scene) -> Object& {
  auto& panel = scene.Create().Add<SaveFileInfo>();
  return ActionPanel(panel, KindIcon(FileKind::Save, kPanelIconSize), {CopyButton(panel)});
}};

const Template kModPanel{"Mod file", [](Scene& scene) -> Object& {
  auto& panel = scene.Create().Add<ModFileInfo>();
  return ActionPanel(panel, KindIcon(FileKind::Mod, kPanelIconSize), {CopyButton(panel)});
}};

// An archive can go to the saves or to the mods, so its two copy buttons have fixed targets
// instead of the panel's own kind. `CanUnzip` decides between the Unpack button and the note that
// explains its absence: one of them shows, not both.
const Template kZipPanel{"Zip file", [](Scene& scene) -> Object& {
  auto& panel = scene.Create().Add<ZipFileInfo>();
  return ActionPanel(panel, KindIcon(FileKind::Zip, kPanelIconSize), {
      TextButton("Unpack", [&panel] { panel.Unzip(); }).WithIcon("unarchive").Primary()
          .ShowWhen([&panel] { return panel.CanUnzip(); }),
      Paragraph("To unpack it, first copy it to your saves or your mods.").Muted().Centered()
          .ShowWhen([&panel] { return !panel.CanUnzip(); }),
      CopyButton(panel, [] { return FileKind::Save; }),
      CopyButton(panel, [] { return FileKind::Mod; }),
  });
}};

// The warning and the Pack button use the same check, so the warning is visible exactly while Pack
// is disabled. The extension stands beside the field as a label, since the field is meant for the
// bare name.
const Template kZipNameDialog{"Archive name dialog", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  auto& name = root.Add<SetZipFileName>();
  Modal(Dialog("Pack into a zip", [&root] { root.Destroy(); }, {
      Row({Field("Archive name").Grow().Into(name.textMesh), Label(std::string(kZipExtension)).Muted()}),
      Caption("That name cannot be used for a file").Ink(theme::kDanger).ShowWhen([&name] { return !name.IsNameUsable(); }),
      ButtonRow({
          TextButton("Cancel", [&root] { root.Destroy(); }),
          TextButton("Pack", [&name] { name.Set(); }).Primary().EnableWhen([&name] { return name.IsNameUsable(); }),
      }),
  })).BuildOn(root);
  return root;
}};

const Template kSeveralFilesPanel{"Selected files", [](Scene& scene) -> Object& {
  auto& panel = scene.Create().Add<SelectedFilesInfo>();
  // `ActionPanel` knows nothing of this window, so the panel must get it here for its Zip action.
  panel.zipConfirmationWindow = &kZipNameDialog;
  return ActionPanel(panel, Icon("library_add_check", kPanelIconSize).Ink(theme::kAccent), {
      CopyButton(panel),
      TextButton("Zip", [&panel] { panel.Zip(); }).WithIcon("archive"),
  });
}};

// Adds the browser's components and connects them to their templates. The fields hold plain
// pointers and own nothing; the templates are objects at namespace scope and outlive any scene.
FilesManager& AddFilesManager(Object& object) {
  object.Add<OpenConfirmation>();
  auto& actions = object.Add<FileActions>();
  actions.deleteQuestion = &kDeleteConfirmation;
  actions.overwriteQuestion = &kConfirmation;
  auto& browser = object.Add<FilesManager>();
  browser.fileButton = &kFileRow;
  browser.saveFileButton = &kSavePanel;
  browser.modFileButton = &kModPanel;
  browser.zipFileButton = &kZipPanel;
  browser.selectedFilesButton = &kSeveralFilesPanel;
  return browser;
}

/// Whether the folder shown is `folder` or lies somewhere inside it.
bool IsShowingIn(const FilesManager& browser, const Path& folder) {
  // A path that ends in a slash has an empty last element: "/g/saves/" has no filename, and
  // `parent_path` makes it "/g/saves". This way both spellings of a folder compare alike.
  Path root = folder.lexically_normal();
  if (!root.has_filename()) root = root.parent_path();
  // With the root "/g/saves", "/g/saves/cars" gives "cars" and the root itself gives ".", which
  // both count as inside. "/g/mods" gives "../mods", whose first element rules it out. The result
  // is empty when no relative path exists, as between an absolute and a relative one. The
  // comparison is by text alone, so symbolic links are not followed.
  const Path inner = browser.LocalPath().lexically_relative(root);
  return !inner.empty() && *inner.begin() != "..";
}

bool IsInDownloads(const FilesManager& browser) { return IsShowingIn(browser, Service<DataFolder>().Downloads()); }

/// The downloads folder may lie inside the game's own, and then it is the one lit.
bool IsInGameFiles(const FilesManager& browser) {
  return !IsInDownloads(browser) && IsShowingIn(browser, Service<DataFolder>().Root());
}

}  // namespace

// The browser has to be added first, because the widgets below capture it and store their
// containers in it.
void BuildFileBrowser(Object& canvas) {
  FilesManager& browser = AddFilesManager(canvas);
  auto& leave = canvas.Add<ChangeScene>();
  leave.sceneName = "MainMenu";

  // The buttons light up by the folder that is shown, not by the last click, so they stay right
  // when the player walks into a folder through the listing.
  const Widget places = Row({
      TextButton("Game files", [&browser] { browser.OpenGameFiles(); }).WithIcon("videogame_asset")
          .SelectWhen([&browser] { return IsInGameFiles(browser); }),
      TextButton("Downloads", [&browser] { browser.OpenDownloads(); }).WithIcon("file_download")
          .SelectWhen([&browser] { return IsInDownloads(browser); }),
      LiveLabel([&browser] { return browser.LocalPath().string(); }).Muted().Width(0).Grow(),
  });
  const Widget listing = Card({
      Scroll(Column().Gap(0).Into(browser.filesContainer)),
      EmptyNote("folder_open", Label("There are no saves, mods or zip archives in this folder.")).Grow()
          .ShowWhen([&browser] { return browser.IsEmpty(); }),
  });
  // Holds the panel for the current choice. While there is none, the note takes its place, just as
  // the listing has a note for an empty folder.
  const Widget actions = Card({
      Scroll(Column().Into(browser.functionsContainer)),
      EmptyNote("touch_app", Label("Choose a file to copy or delete it. Tick several to pack them into a zip.")).Grow()
          .ShowWhen([&browser] { return !browser.HasPanel(); }),
  });
  // The actions keep a fixed width and the listing takes the rest; Stretch gives both cards the
  // same height, however little they hold.
  Build(canvas, Page("Files", [&leave] { leave.Change(); }, {
      places,
      Row({listing.Width(0).Grow(), actions.Width(520)}).Gap(theme::kLargeGap).Items(Align::Stretch).Grow(),
  }));
}

// Picture, name and message are left blank here, and the controller gets a handle to each, as well
// as to the parts that do not suit every file. The outer Area makes the modal a child of the root,
// so `CanvasGO` can be hidden without hiding the object that carries the controller.
const Template kHandOverDialog{"Hand-over", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  auto& dialog = root.Add<IntentController>();
  const auto cancel = [&dialog] { dialog.OnCancelButton(); };
  Area({Modal(Dialog("Add a file", cancel, {
      Paragraph().Into(dialog.windowLabel),
      Card({
          Picture().Height(200).Into(dialog.fileIconImage),
          Paragraph().FontSize(theme::kHeadingSize).Bold().Centered().Into(dialog.fileNameLabel),
      }),
      Paragraph("It replaces the file of that name that you have now.").Ink(theme::kDanger).Into(dialog.warningLabel),
      Row({Icon("info").Muted(), Paragraph("You can add it and leave at once.").Muted().Grow()})
          .Into(dialog.startedNote),
      ButtonRow({
          TextButton("Cancel", cancel),
          TextButton("Add and exit", [&dialog] { dialog.OnAddAndExitButton(); }).Into(dialog.addAndExitButton),
          TextButton("Add", [&dialog] { dialog.OnAddButtonClick(); }).Primary(),
      }),
  }).Into(dialog.ModalGO)).Into(dialog.CanvasGO)}).BuildOn(root);
  return root;
}};
// clang-format on

}  // namespace kavit
