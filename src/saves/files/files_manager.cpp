/*
 * Shows one folder at a time as rows, and keeps track of the ticked paths and of the open panel of
 * actions. A row hands its clicks back to the browser, which moves to another folder, opens a
 * panel or changes the ticks. Moving sets the folder, drops the ticks and lists again; a listing
 * closes the panel and makes the rows anew. A change of ticks keeps the rows and has them refresh.
 */
#include "saves/files/files_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/services.h"
#include "engine/scene/template.h"
#include "engine/strings.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/text/text.h"
#include "mods/format/mod_files.h"
#include "saves/files/file_panels.h"
#include "saves/format/save_files.h"

namespace kavit {
namespace {

// Must be in lower case, as a name is lowered before it is looked up here.
constexpr std::string_view kHiddenNames[] = {"achievementicons", "temp",  "tempios", "bigoad",
                                             "your_logs",        "inbox", "workshop"};

bool IsHidden(const Path& path) { return std::ranges::count(kHiddenNames, LowerCase(path.filename())) > 0; }

// Whatever has none of the known extensions counts as a folder. `GetFiles` relies on that to leave
// other files out.
FileKind KindByName(const Path& path) {
  if (path.native().ends_with(kSaveExtension)) return FileKind::Save;
  if (path.native().ends_with(kModExtension)) return FileKind::Mod;
  return path.native().ends_with(kZipExtension) ? FileKind::Zip : FileKind::Folder;
}

std::vector<Path> ListFolders(const Path& folder) {
  std::vector<Path> folders;
  std::error_code error, ignored;
  // A folder that cannot be read gives an empty list, not an exception, as an error turns the
  // iterator into the end.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    if (entry->is_directory(ignored)) folders.push_back(entry->path());
  std::ranges::sort(folders);
  return folders;
}

}  // namespace

void FileData::Open() {
  // While saves or mods are ticked, this holds back folders and "Back" too, since neither is of
  // the ticked kind.
  if (!canBeToggled) return;
  if (kind == FileKind::Folder || kind == FileKind::Back) return filesManager->OpenDirectory(path);
  filesManager->OpenPanel(kind, {path});
}

void FileData::OnValueChanged(bool ticked) { filesManager->SetTicked(*this, ticked); }

void FileData::Refresh() {
  canBeToggled = filesManager->Allows(kind);
  toggle->isOn = filesManager->IsTicked(path);
  toggle->Owner().SetActive(canBeToggled && (kind == FileKind::Save || kind == FileKind::Mod));
}

void FilesManager::OnStart() {
  std::error_code toldWhenWriting;
  for (const FileKind kind : {FileKind::Save, FileKind::Mod})
    std::filesystem::create_directories(GameFolder(kind), toldWhenWriting);
  OpenGameFiles();
}

bool FilesManager::IsTicked(const Path& path) const { return std::ranges::count(selectedPaths, path) > 0; }

bool FilesManager::IsInPanel(const Path& path) const {
  return HasPanel() && std::ranges::count(localFunctionButton->Require<FilePanel>().paths, path) > 0;
}

void FilesManager::GetFiles() {
  ClosePanel();
  files = ListFolders(localPath);
  const std::vector<Path> inFolder = ListFiles(localPath);
  Log::Info("Files: {}", inFolder.size());
  for (const Path& file : inFolder) {
    if (KindByName(file) == FileKind::Folder) continue;
    Log::Info("[+] {}", file.filename().string());
    files.push_back(file);
  }
  // Done before the rows are made and on the member itself, so `IsEmpty` does not count hidden
  // entries either.
  std::erase_if(files, IsHidden);

  filesContainer->DestroyChildren();
  const Path above = localPath.parent_path();
  // "/a/b" gets a row that leads to "/a", but "/a" gets none, as "/" has no relative part. The
  // data folder is the top as well.
  if (above.has_relative_path() && !IsSameFolder(localPath, Service<DataFolder>().Root()))
    AddRow("Back", above, FileKind::Back);
  for (const Path& file : files) AddRow(file.filename(), file, KindByName(file));
}

void FilesManager::AddRow(std::string label, const Path& path, FileKind kind) {
  auto& row = Instantiate(*fileButton, {.parent = filesContainer}).Require<FileData>();
  row.filesManager = *this;
  row.path = path;
  row.kind = kind;
  row.modeIcons.at(size_t(kind))->SetActive(true);
  row.toggle->Owner().name = "Tick " + label;
  row.Owner().name = kind == FileKind::Back ? "Folder above" : label;
  row.textMesh->text = std::move(label);
  // Comes last, as it needs the browser, the path and the kind set above.
  row.Refresh();
}

void FilesManager::ClearSelected() {
  selectedPaths.clear();
  UpdateSelected();
}

void FilesManager::UpdateSelected() {
  filesContainer->ForEachInChildren<FileData>([](FileData& row) { row.Refresh(); });
}

void FilesManager::OpenDirectory(Path path) {
  // "/a/b/../c/" becomes "/a/c/", which has no file name, so its parent "/a/c" is taken. With the
  // slash left on, the folder above would come out as "/a/c" again.
  path = path.lexically_normal();
  localPath = path.has_filename() ? path : path.parent_path();
  // Before the listing, since new rows ask at once what is ticked, and ticks from the last folder
  // would disable them.
  ClearSelected();
  GetFiles();
}

void FilesManager::OpenDownloads() { OpenDirectory(Service<DataFolder>().Downloads()); }

void FilesManager::OpenGameFiles() { OpenDirectory(Service<DataFolder>().Root()); }

void FilesManager::OpenPanel(FileKind kind, std::vector<Path> paths) {
  ClosePanel();
  const Template* single = kind == FileKind::Save  ? saveFileButton
                           : kind == FileKind::Mod ? modFileButton
                                                   : zipFileButton;
  // Made inactive, so that the panel wakes only once its fields are filled in below.
  localFunctionButton =
      Instantiate(*(paths.size() > 1 ? selectedFilesButton : single), {.parent = functionsContainer, .active = false});
  auto& panel = localFunctionButton->Require<FilePanel>();
  panel.fileManager = *this;
  panel.kind = kind;
  panel.paths = std::move(paths);
  localFunctionButton->SetActive(true);
}

void FilesManager::ClosePanel() {
  if (localFunctionButton) localFunctionButton->Destroy();
  localFunctionButton = nullptr;
}

void FilesManager::SetTicked(const FileData& row, bool ticked) {
  // Erased even when ticking, so a path is never held twice.
  std::erase(selectedPaths, row.path);
  if (ticked) selectedPaths.push_back(row.path);
  selectedKind = row.kind;
  if (!selectedPaths.empty()) OpenPanel(selectedKind, selectedPaths);
  // All rows, not just this one: the first tick disables the other kinds, and taking away the last
  // enables them again.
  UpdateSelected();
}

}  // namespace kavit
