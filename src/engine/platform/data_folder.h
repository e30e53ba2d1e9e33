#pragma once

#include "engine/platform/files.h"

namespace kavit {

/// Where everything that outlasts a run is kept. A service.
class DataFolder {
 public:
  /// Lets a test make any step of any write fail.
  WriteFault writeFault;

  /// Makes the folder. Throws `FileError` if it cannot be written to. Without `downloads`, a folder inside it serves.
  explicit DataFolder(const Path& root, const Path& downloads = {});

  /// `$XDG_DATA_HOME/<name>`. Throws `FileError` if the user has no home.
  static Path UserDataPath(std::string_view name);
  /// The desktop's folder for downloads.
  static Path UserDownloadsPath();

  const Path& Root() const { return root; }
  /// Where files are exchanged with other programs. It may not exist yet.
  const Path& Downloads() const { return downloads; }
  /// The full path of something inside, such as "Saves".
  Path PathOf(const Path& relative) const { return root / relative; }
  /// The full path of a file whose name came from outside. Throws `FileError` unless that is one plain file name.
  Path FileIn(const Path& folder, std::string_view name) const;

  /// Writes a file atomically, at a path inside the folder or at an absolute one. Throws `FileError`.
  void Write(const Path& path, std::string_view content) const;
  void Write(const Path& path, std::span<const std::uint8_t> content) const { Write(path, AsText(content)); }
  /// The same for a text that is handed over in pieces: see `WriteFileAtomically`.
  void Write(const Path& path, const std::function<void(const WritePiece&)>& writeText) const;

 private:
  Path root;
  Path downloads;
};

}  // namespace kavit
