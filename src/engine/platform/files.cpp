/*
 * Reads whole files up to a size limit, lists and deletes them, and replaces them in one step.
 * Both readers share one template, and both writers one sequence: a temporary file beside the
 * target is created, filled, synced, closed and renamed over it. Most failures are explained from
 * errno, which has to be read before another system call can change it.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

namespace kavit {
namespace {

constexpr std::size_t kLongestName = 255;

// Owns one file descriptor until the end of its scope. A negative number, as a failed open gives,
// means that it owns nothing.
class Descriptor {
 public:
  explicit Descriptor(int number) : number(number) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) Close();
  }

  bool IsOpen() const { return number >= 0; }
  int Number() const { return number; }
  // The number is given up first, so that the destructor cannot close it again even if this close
  // reports an error.
  bool Close() { return close(std::exchange(number, -1)) == 0; }

 private:
  int number;
};

[[noreturn]] void Fail(std::string_view verb, const Path& path, std::string_view reason) {
  throw FileError(fmt::format("Could not {} \"{}\": {}", verb, path.filename().string(), reason));
}

std::string LastError() { return std::generic_category().message(errno); }

template <typename Buffer>
Buffer Read(const Path& path, std::size_t maxSize) {
  // Without O_NONBLOCK, merely opening a pipe would wait for a writer.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat status;
  // If the file did not open, fstat is skipped and the errno of open is still there for the
  // message.
  if (!file.IsOpen() || fstat(file.Number(), &status) != 0) Fail("read", path, LastError());
  if (!S_ISREG(status.st_mode)) Fail("read", path, "It is not a file");
  if (std::cmp_greater(status.st_size, maxSize)) Fail("read", path, "It is too large");

  Buffer content(status.st_size, 0);
  std::size_t filled = 0;
  while (filled < content.size()) {
    // A read may bring less than was asked for, so each goes on where the last one ended. If the
    // file has shrunk since fstat, the content is cut to what came; what was added since is not
    // read.
    const ssize_t count = read(file.Number(), content.data() + filled, content.size() - filled);
    if (count == 0) break;
    if (count > 0) filled += count;
    if (count < 0 && errno != EINTR) Fail("read", path, LastError());
  }
  content.resize(filled);
  return content;
}

// Repeats partial and interrupted writes until nothing is left. After false, errno still holds the
// reason.
bool WriteAll(const Descriptor& file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t count = write(file.Number(), content.data(), content.size());
    if (count >= 0) content.remove_prefix(count);
    if (count < 0 && errno != EINTR) return false;
  }
  return true;
}

}  // namespace

std::string ReadTextFile(const Path& path, std::size_t maxSize) { return Read<std::string>(path, maxSize); }

Bytes ReadFile(const Path& path, std::size_t maxSize) { return Read<Bytes>(path, maxSize); }

bool FileExists(const Path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  std::error_code error;
  // An error ends the loop instead of throwing: a folder that cannot be opened gives an empty
  // list, and a failure midway gives the files found until then.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->path().native().ends_with(extension) && FileExists(entry->path())) files.push_back(entry->path());
  }
  std::ranges::sort(files);
  return files;
}

void RemoveFile(const Path& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path, LastError());
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name.size() > kLongestName || name == "." || name == "..") return false;
  // Taken as unsigned, or the bytes of a UTF-8 letter could be negative and count as control
  // characters.
  return std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == 0x7f || c == '/' || c == '\\'; });
}

void WriteFileAtomically(const Path& path, std::string_view content, const WriteFault& fault) {
  WriteFileAtomically(
      path, [&](const WritePiece& write) { write(content); }, fault);
}

void WriteFileAtomically(const Path& path, const std::function<void(const WritePiece&)>& writeText,
                         const WriteFault& fault) {
  const Path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Fail("write", path, error.message());

  // Unique to the thread, and short whatever the length of the final name.
  const Path temporary = folder / fmt::format(".writing-{}", gettid());
  // Runs one step or throws, leaving no temporary file. The preset errno lets a simulated fault,
  // which skips the action, read as a full disk. The reason is taken before unlink, which may
  // change errno.
  const auto step = [&](WriteStep name, const auto& action) {
    errno = ENOSPC;
    if (!(fault && fault(name)) && action()) return;
    const std::string reason = LastError();
    unlink(temporary.c_str());
    Fail("write", path, reason);
  };

  int number = -1;
  step(WriteStep::Create, [&] {
    // O_TRUNC empties what an interrupted write may have left under this name, and O_NOFOLLOW
    // refuses a symbolic link there.
    number = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    return number >= 0;
  });
  Descriptor file(number);
  try {
    writeText([&](std::string_view piece) { step(WriteStep::Write, [&] { return WriteAll(file, piece); }); });
  } catch (...) {
    // For what writeText itself throws. After a failed piece, step has already deleted the file,
    // and this finds nothing.
    unlink(temporary.c_str());
    throw;
  }
  // Before the rename, or a power cut could leave the final name on content that never reached the
  // disk.
  step(WriteStep::Sync, [&] { return fsync(file.Number()) == 0; });
  step(WriteStep::Close, [&] { return file.Close(); });
  step(WriteStep::Rename, [&] { return rename(temporary.c_str(), path.c_str()) == 0; });

  // Makes the new name outlast a power cut. Not every file system can, and the file is whole either way.
  const Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.IsOpen()) fsync(directory.Number());
}

}  // namespace kavit
