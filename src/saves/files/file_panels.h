#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "saves/files/files_manager.h"

namespace kavit {

class TextField;

inline constexpr std::string_view kZipExtension = ".zip";

/// Where the game keeps saves, or mods.
Path GameFolder(FileKind kind);

/// However each is spelt, and through links.
bool IsSameFolder(const Path& a, const Path& b);

/// Carries out what the panels ask for, tells the player how it went, and lists the folder again. It lives on the
/// browser's object, since a panel is closed by the listing while its question still waits for an answer.
class FileActions final : public Component {
 public:
  // Dialogs for `OpenConfirmation`.
  const Template* deleteQuestion = nullptr;
  const Template* overwriteQuestion = nullptr;

  /// Copies what replaces nothing at once, and asks about the rest.
  void Copy(const std::vector<Path>& files, const Path& folder);
  void ConfirmationDelete(const std::vector<Path>& files);
  /// Into an archive beside the first file. `name` has no extension.
  void Zip(const std::vector<Path>& files, const std::string& name);
  /// Into the archive's own folder.
  void Unzip(const Path& archive);

 private:
  /// Returns what to tell the player, or throws `FileError`.
  using Operation = std::function<std::string()>;

  void Run(const Operation& operation);
  void Ask(const Template& question, std::string text, Operation operation);
  void RunOrAskToReplace(const std::vector<Path>& replaced, Operation operation);
  void ListAgain();
};

/// The actions for one save, one mod, or any files of one kind.
class FilePanel : public Component {
 public:
  // Filled in by the browser before the panel wakes.
  Ref<FilesManager> fileManager;
  FileKind kind = FileKind::Save;
  std::vector<Path> paths;  ///< Its own copy, all in one folder.

  std::string Title() const;
  bool LiesIn(FileKind gameFolder) const;
  /// Files in that game folder go to the downloads, and files from anywhere else go into it.
  void Copy(FileKind gameFolder);
  std::string CopyText(FileKind gameFolder) const;
  void ConfirmationDelete() { Actions().ConfirmationDelete(paths); }

 protected:
  FileActions& Actions() const { return fileManager->Owner().Require<FileActions>(); }
};

using SaveFileInfo = FilePanel;
using ModFileInfo = FilePanel;

class ZipFileInfo final : public FilePanel {
 public:
  /// Only in a game folder, so that nothing is scattered over the player's own.
  bool CanUnzip() const { return LiesIn(FileKind::Save) || LiesIn(FileKind::Mod); }
  void Unzip() { Actions().Unzip(paths.front()); }
};

class SelectedFilesInfo final : public FilePanel {
 public:
  const Template* zipConfirmationWindow = nullptr;  ///< Its root carries a `SetZipFileName`.

  /// Asks for the archive's name first.
  void Zip();
};

/// The dialog that asks for an archive's name.
class SetZipFileName final : public Component {
 public:
  Ref<TextField> textMesh;
  Event<const std::string&> onSet;

  bool IsNameUsable() const;
  /// Reports the name and closes the dialog.
  void Set();

 private:
  void OnStart() override;
};

}  // namespace kavit
