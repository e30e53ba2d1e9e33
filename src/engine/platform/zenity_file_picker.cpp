/*
 * Runs a chooser program as a child process and reads the path that it prints through a pipe. Show
 * starts it, Poll asks without blocking whether it has ended, and Close kills it. While `process`
 * is not 0, there is a child to reap and an `output` to close, so whatever ends the child also
 * sets it back to 0.
 */
#include "engine/platform/zenity_file_picker.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstring>

#include "engine/log.h"

namespace kavit {
namespace {

/// The chooser's patterns mind the case, and cameras write "PHOTO.JPG".
std::string Patterns(const std::vector<std::string>& extensions) {
  // For ".jpg" and ".png" this gives "*.jpg *.JPG *.png *.PNG".
  std::string patterns;
  for (const std::string& extension : extensions) {
    std::string capitals = extension;
    std::ranges::transform(capitals, capitals.begin(), [](unsigned char c) { return std::toupper(c); });
    patterns.append(patterns.empty() ? "*" : " *").append(extension).append(" *").append(capitals);
  }
  return patterns;
}

/// Returns 0, or the reason why the program did not start.
int Start(std::vector<std::string> arguments, int standardOutput, pid_t& process) {
  std::vector<char*> pointers;
  pointers.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy made here stays open in the program, while the pipe's own ends close there by
  // O_CLOEXEC.
  posix_spawn_file_actions_adddup2(&actions, standardOutput, STDOUT_FILENO);
  const int error = posix_spawnp(&process, pointers[0], &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

}  // namespace

ZenityFilePicker::~ZenityFilePicker() { Close(); }

void ZenityFilePicker::Close() {
  if (process == 0) return;
  kill(process, SIGKILL);
  // Reaps the child, which would otherwise stay a zombie. Its number cannot pass to another
  // process before this.
  waitpid(process, nullptr, 0);
  close(output);
  process = 0;
}

void ZenityFilePicker::Show(const FileRequest& request) {
  std::vector<std::string> arguments{program, "--file-selection", "--title=" + request.title};
  if (!request.extensions.empty()) arguments.push_back("--file-filter=" + Patterns(request.extensions));

  int ends[2] = {-1, -1};
  const int error = pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0 ? Start(arguments, ends[1], process) : errno;
  close(ends[1]);
  output = ends[0];
  if (error == 0) return;
  close(output);
  process = 0;
  Log::Error("Could not start the file chooser \"{}\": {}", program, std::strerror(error));
}

std::optional<Path> ZenityFilePicker::Poll() {
  // An empty path means that nothing was chosen, `nullopt` that the chooser is still open.
  if (process == 0) return Path();
  int status = 0;
  if (waitpid(process, &status, WNOHANG) == 0) return std::nullopt;
  process = 0;

  // A path is shorter than the pipe, so all of it is waiting there.
  std::string line(PATH_MAX + 1, '\0');
  // A failed read gives -1, which counts as an empty line.
  line.resize(std::max<ssize_t>(read(output, line.data(), line.size()), 0));
  close(output);
  if (line.ends_with('\n')) line.pop_back();
  return status == 0 ? Path(line) : Path();
}

}  // namespace kavit
