#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kavit {

using Path = std::filesystem::path;
using Bytes = std::vector<std::uint8_t>;

/// `what()` names the file, without its folder, and the reason. It is fit to show to the player.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

constexpr std::size_t kMebibyte = 1 << 20;
constexpr std::size_t kLargestFile = 64 * kMebibyte;

inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Both throw `FileError` for what is missing, unreadable, too large or not a regular file (a pipe would never end).
std::string ReadTextFile(const Path& path, std::size_t maxSize = kLargestFile);
Bytes ReadFile(const Path& path, std::size_t maxSize = kLargestFile);

/// Whether there is a regular file. Never throws.
bool FileExists(const Path& path);

/// The regular files directly in a folder, sorted by name; with an `extension` such as ".zip", only those. Empty if
/// there is no such folder.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension = {});

/// Throws `FileError` if the file is still there afterwards.
void RemoveFile(const Path& path);

/// Whether a name from outside may be joined to a folder: not empty, not "." or "..", not too long, and with no
/// separator or control character.
bool IsPlainFileName(std::string_view name);

enum class WriteStep { Create, Write, Sync, Close, Rename };
/// Says whether a step of a write should fail as on a full disk.
using WriteFault = std::function<bool(WriteStep)>;

/// The one way in which files are written: into a temporary file that is synced, closed and renamed. Makes missing
/// folders. Throws `FileError`, and then the old file is whole. The game calls it through `DataFolder::Write`.
void WriteFileAtomically(const Path& path, std::string_view content, const WriteFault& fault = {});
/// Takes the next piece of a file's text.
using WritePiece = std::function<void(std::string_view piece)>;
/// The same for a text that `writeText` hands over in pieces as it makes them, so that a large one is never held
/// whole. If it throws, the old file is whole and what it threw is passed on.
void WriteFileAtomically(const Path& path, const std::function<void(const WritePiece&)>& writeText,
                         const WriteFault& fault = {});

}  // namespace kavit
