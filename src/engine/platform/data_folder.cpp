/*
 * Works out where the user's data and downloads belong, from environment variables first and the
 * home folder after, and turns relative names into paths below one root. The static lookups only
 * compute paths; the constructor creates the root and checks that it can be written to.
 */
#include "engine/platform/data_folder.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace kavit {
namespace {

/// The folder that a variable names, or else one below the user's home.
Path UserFolder(const char* variable, const Path& belowHome) {
  // A relative value counts as unset: `/data` is taken as it stands, `data` falls through to
  // `HOME`.
  if (const char* folder = std::getenv(variable); folder && folder[0] == '/') return folder;
  if (const char* home = std::getenv("HOME"); home && home[0] != '\0') return home / belowHome;
  return {};
}

/// Reads the line `XDG_DOWNLOAD_DIR="$HOME/Name"` of the desktop's list of folders, as a path from the user's home.
Path DownloadsFromHome() {
  constexpr std::string_view kSetting = "XDG_DOWNLOAD_DIR=\"";
  constexpr std::string_view kHome = "$HOME/";
  const Path list = UserFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs";
  try {
    std::istringstream lines(ReadTextFile(list));
    for (std::string line; std::getline(lines, line);) {
      if (!line.starts_with(kSetting) || !line.ends_with('"')) continue;
      const std::string folder = line.substr(kSetting.size(), line.size() - kSetting.size() - 1);
      // `"$HOME/Stuff"` gives `Stuff`, which the caller joins to the home. `"/mnt/stuff"` stays
      // absolute, and joining an absolute path to the home yields that path alone.
      return folder.starts_with(kHome) ? folder.substr(kHome.size()) : folder;
    }
  } catch (const FileError&) {
    // Not every desktop keeps the list.
  }
  return "Downloads";
}

}  // namespace

// `PathOf` reads the member `root`, which is declared before `downloads` and therefore already
// set.
DataFolder::DataFolder(const Path& root, const Path& downloads)
    : root(std::filesystem::absolute(root)), downloads(downloads.empty() ? PathOf("Downloads") : downloads) {
  std::error_code error;
  std::filesystem::create_directories(root, error);
  // Creating a folder that exists succeeds even if it is read-only, so access is asked for
  // separately. New entries need both write and search permission.
  if (!error && access(root.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (error) throw FileError(fmt::format("cannot write to the data folder {} ({})", root.string(), error.message()));
}

Path DataFolder::UserDataPath(std::string_view name) {
  const Path folder = UserFolder("XDG_DATA_HOME", ".local/share");
  if (folder.empty()) throw FileError("there is no data folder, as neither XDG_DATA_HOME nor HOME is set");
  return folder / name;
}

Path DataFolder::UserDownloadsPath() { return UserFolder("XDG_DOWNLOAD_DIR", DownloadsFromHome()); }

Path DataFolder::FileIn(const Path& folder, std::string_view name) const {
  if (!IsPlainFileName(name)) throw FileError("That name cannot be used for a file");
  return root / folder / name;
}

void DataFolder::Write(const Path& path, std::string_view content) const {
  // An absolute `path` replaces `root` in this join.
  WriteFileAtomically(root / path, content, writeFault);
}

void DataFolder::Write(const Path& path, const std::function<void(const WritePiece&)>& writeText) const {
  WriteFileAtomically(root / path, writeText, writeFault);
}

}  // namespace kavit
