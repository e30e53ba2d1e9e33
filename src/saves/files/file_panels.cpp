/*
 * Copies, deletes, packs and unpacks the files picked in the file browser. The panels hand their
 * paths to `FileActions`, which wraps the work in an operation that returns a message for the
 * player. `Run` carries it out, reports the result and lists the files again. Deleting or
 * replacing first goes through `Ask`, whose dialog runs the operation later.
 */
#include "saves/files/file_panels.h"

#include <fmt/format.h>

#include <memory>

#include "engine/platform/data_folder.h"
#include "engine/scene/template.h"
#include "engine/widgets/controls/text_field.h"
#include "mods/format/mod_files.h"
#include "saves/files/zip_archive.h"
#include "saves/format/save_files.h"
#include "ui/log/logger.h"
#include "ui/windows/open_confirmation.h"
#include "ui/windows/window_manager.h"

namespace kavit {
namespace {

std::string Counted(size_t files) { return fmt::format("{} {}", files, files == 1 ? "file" : "files"); }

std::string NamesOf(const std::vector<Path>& files) {
  std::string names;
  for (const Path& file : files) names += (names.empty() ? "" : ", ") + file.filename().string();
  return names;
}

std::string CopyFiles(const std::vector<Path>& files, const Path& folder) {
  for (const Path& file : files) {
    // This stops the loop, and files copied before it stay copied.
    if (IsSameFolder(file.parent_path(), folder))
      throw FileError(fmt::format("\"{}\" is in that folder already", file.filename().string()));
    Service<DataFolder>().Write(folder / file.filename(), ReadFile(file, kLargestArchive));
  }
  return fmt::format("Copied {} to {}", Counted(files.size()), folder.filename().string());
}

std::string WriteUnpacked(const UnpackedZip& unpacked) {
  for (const UnpackedZip::File& file : unpacked.files) Service<DataFolder>().Write(file.target, file.content);
  const std::string done = "Unpacked " + Counted(unpacked.files.size());
  return unpacked.skipped == 0 ? done : fmt::format("{}, and skipped {} as unsafe", done, unpacked.skipped);
}

}  // namespace

Path GameFolder(FileKind kind) {
  return kind == FileKind::Mod ? ModsFolder() : Service<DataFolder>().PathOf(kSavesFolder);
}

bool IsSameFolder(const Path& a, const Path& b) {
  std::error_code oneIsMissing;
  // With an error code, a missing folder gives false instead of an exception.
  return std::filesystem::equivalent(a, b, oneIsMissing);
}

void FileActions::Copy(const std::vector<Path>& files, const Path& folder) {
  std::vector<Path> fresh, clashing;
  for (const Path& file : files) {
    // A file copied onto itself goes with the fresh ones, so that `CopyFiles` reports it instead
    // of the player being asked to overwrite it.
    const bool replacesAnother = FileExists(folder / file.filename()) && !IsSameFolder(file.parent_path(), folder);
    (replacesAnother ? clashing : fresh).push_back(file);
  }
  if (!fresh.empty()) Run([&] { return CopyFiles(fresh, folder); });
  // If the folder already holds b, then a is copied at once and b waits for an answer. This lambda
  // outlives the call, so it owns its list, while the one above may borrow.
  if (!clashing.empty()) RunOrAskToReplace(clashing, [clashing, folder] { return CopyFiles(clashing, folder); });
}

void FileActions::ConfirmationDelete(const std::vector<Path>& files) {
  Ask(*deleteQuestion, NamesOf(files) + " cannot be brought back.", [files] {
    for (const Path& file : files) RemoveFile(file);
    return "Deleted " + Counted(files.size());
  });
}

void FileActions::Zip(const std::vector<Path>& files, const std::string& name) {
  const std::string fileName = name + std::string(kZipExtension);
  // Tested with the extension on, just as the dialog tests it, because the typed name becomes part
  // of a path.
  if (!IsPlainFileName(fileName)) return WarnPlayer("That name cannot be used for a file");
  // The archive goes beside the first file, so the list must not be empty.
  const Path archive = files.front().parent_path() / fileName;
  RunOrAskToReplace(FileExists(archive) ? std::vector{archive} : std::vector<Path>(), [files, archive] {
    Service<DataFolder>().Write(archive, PackZip(files));
    return fmt::format("Packed {} into {}", Counted(files.size()), archive.filename().string());
  });
}

void FileActions::Unzip(const Path& archive) {
  try {
    // Reading it all before asking means that a broken archive fails with nothing written. The
    // shared pointer lets copies of the operation share one set of contents.
    const auto unpacked = std::make_shared<const UnpackedZip>(ReadZip(archive));
    std::vector<Path> replaced;
    for (const UnpackedZip::File& file : unpacked->files)
      if (FileExists(file.target)) replaced.push_back(file.target);
    RunOrAskToReplace(replaced, [unpacked] { return WriteUnpacked(*unpacked); });
  } catch (const FileError& error) {
    // Reading happens outside `Run`, so its errors are caught here. No file has changed, and the
    // list stays as it is.
    WarnPlayer(error.what());
  }
}

void FileActions::Run(const Operation& operation) {
  try {
    TellPlayer(operation());
  } catch (const FileError& error) {
    WarnPlayer(error.what());
  }
  // Also after a failure, since part of the files may have been changed by then.
  ListAgain();
}

void FileActions::Ask(const Template& question, std::string text, Operation operation) {
  auto& confirmation = Owner().Require<OpenConfirmation>();
  confirmation.confirmationObject = &question;
  confirmation.confirmationText = std::move(text);
  confirmation.confirmEvent = [this, operation = std::move(operation)] { Run(operation); };
  // The component is reused for each question, so its fields must be filled before it opens.
  confirmation.Open();
  confirmation.confirmEvent = {};  // The dialog has its own copy, and an unpacked archive is large.
}

void FileActions::RunOrAskToReplace(const std::vector<Path>& replaced, Operation operation) {
  if (replaced.empty()) return Run(operation);
  // This clears the selection even if the player then says no, so the operation must hold its own
  // paths.
  ListAgain();
  const std::string_view exists = replaced.size() == 1 ? "exists" : "exist";
  Ask(*overwriteQuestion, fmt::format("{} already {}, overwrite?", NamesOf(replaced), exists), std::move(operation));
}

void FileActions::ListAgain() {
  auto& browser = Owner().Require<FilesManager>();
  browser.ClearSelected();
  browser.GetFiles();
}

std::string FilePanel::Title() const {
  return paths.size() == 1 ? paths.front().filename().string() : fmt::format("{} files selected", paths.size());
}

bool FilePanel::LiesIn(FileKind gameFolder) const {
  // Judges by the first path alone, so there must be one, and the others are taken to lie beside
  // it.
  return IsSameFolder(paths.front().parent_path(), GameFolder(gameFolder));
}

void FilePanel::Copy(FileKind gameFolder) {
  // Files already in the game folder go out to the downloads, and others come in. `CopyText` makes
  // the same test, so the label matches what happens.
  Actions().Copy(paths, LiesIn(gameFolder) ? Service<DataFolder>().Downloads() : GameFolder(gameFolder));
}

std::string FilePanel::CopyText(FileKind gameFolder) const {
  if (LiesIn(gameFolder)) return "Copy to downloads";
  return gameFolder == FileKind::Mod ? "Copy to mods" : "Copy to saves";
}

void SelectedFilesInfo::Zip() {
  Object& dialog = Instantiate(*zipConfirmationWindow, {.parent = &Service<IWindowManager>().WindowRoot()});
  // Nothing is packed until the dialog raises its event with the chosen name.
  dialog.Require<SetZipFileName>().onSet.Subscribe(*this,
                                                   [this](const std::string& name) { Actions().Zip(paths, name); });
}

void SetZipFileName::OnStart() { textMesh->Focus(); }

bool SetZipFileName::IsNameUsable() const { return IsPlainFileName(*textMesh->text + std::string(kZipExtension)); }

void SetZipFileName::Set() {
  // The event goes out before the dialog is destroyed. The name is not tested here, but in
  // `FileActions::Zip`.
  onSet.Raise(textMesh->text);
  Owner().Destroy();
}

}  // namespace kavit
