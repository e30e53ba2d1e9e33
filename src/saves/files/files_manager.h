#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "engine/scene/object.h"

namespace kavit {

class FilesManager;
class Text;
class Toggle;

enum class FileKind { Folder, Save, Mod, Zip, Back };

/// One row of the file browser.
class FileData final : public Component {
 public:
  Ref<Text> textMesh;
  Ref<Toggle> toggle;
  std::array<Ref<Object>, 5> modeIcons;  ///< By kind; only its own is shown.
  Ref<FilesManager> filesManager;
  Path path;
  FileKind kind = FileKind::Folder;
  bool canBeToggled = true;  ///< False while files of another kind are ticked.

  void Open();
  void OnValueChanged(bool ticked);
  /// Follows what the browser has ticked.
  void Refresh();
};

/// Lists the saves, mods, archives and folders of one folder, and opens a panel of actions for those chosen.
class FilesManager final : public Component {
 public:
  Ref<Object> filesContainer, functionsContainer;
  const Template* fileButton = nullptr;  ///< Its root carries a `FileData`.
  // The panels. Each root carries a `FilePanel`.
  const Template* saveFileButton = nullptr;
  const Template* modFileButton = nullptr;
  const Template* zipFileButton = nullptr;
  const Template* selectedFilesButton = nullptr;

  const Path& LocalPath() const { return localPath; }
  /// Whether there is no row but "Back".
  bool IsEmpty() const { return files.empty(); }
  bool HasPanel() const { return bool(localFunctionButton); }
  bool IsTicked(const Path& path) const;
  bool IsInPanel(const Path& path) const;
  /// Only files of one kind can be ticked together.
  bool Allows(FileKind kind) const { return selectedPaths.empty() || kind == selectedKind; }

  /// Lists the folder again, and closes the panel.
  void GetFiles();
  void ClearSelected();
  void OpenDirectory(Path path);
  void OpenDownloads();
  void OpenGameFiles();
  /// `paths` are all of that kind.
  void OpenPanel(FileKind kind, std::vector<Path> paths);
  void SetTicked(const FileData& row, bool ticked);

 private:
  void OnStart() override;
  void AddRow(std::string label, const Path& path, FileKind kind);
  void ClosePanel();
  void UpdateSelected();

  Path localPath;
  std::vector<Path> files, selectedPaths;
  FileKind selectedKind = FileKind::Save;
  Ref<Object> localFunctionButton;
};

}  // namespace kavit
