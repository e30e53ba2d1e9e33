/*
 * Parses the command line, builds the real platform objects and runs the game until its window
 * asks to close. main hands the folder and file to Run, which owns everything for the session, and
 * RunUntilClosed paces the frames. A standard exception out of Run becomes one line on stderr and
 * exit code 1.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <iostream>
#include <random>
#include <thread>

#include "app/app.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/heap.h"
#include "engine/platform/input.h"
#include "engine/platform/link_opener.h"
#include "engine/platform/wall_clock.h"
#include "engine/platform/window.h"
#include "engine/platform/zenity_file_picker.h"

namespace kavit {
namespace {

void RunUntilClosed(App& app, const Window& window) {
  using Timer = std::chrono::steady_clock;
  constexpr auto kFrame = Timer::duration(std::chrono::seconds(1)) / App::kFramesPerSecond;

  auto due = Timer::now();
  // Put one frame back, so that the first frame is told about 1/60 of a second and not zero.
  auto lastStart = due - kFrame;
  while (!window.CloseRequested()) {
    const auto start = Timer::now();
    app.Frame(std::chrono::duration<float>(start - lastStart).count());
    lastStart = start;
    // Counted from when the frame was due, so that oversleeping does not add up; but lost time is not made good.
    due = std::max(due + kFrame, Timer::now());
    std::this_thread::sleep_until(due);
  }
}

void Run(const Path& dataFolder, const std::string& file) {
  // The window and the three objects below are declared before app so that they are destroyed
  // after it, as AppOptions requires.
  Window window({.title = "Kavit"});
  WallClock wallClock;
  ZenityFilePicker filePicker;
  DesktopLinkOpener linkOpener;
  App app({.window = window,
           .wallClock = wallClock,
           .filePicker = filePicker,
           .linkOpener = linkOpener,
           .dataFolder = dataFolder.empty() ? DataFolder::UserDataPath("kavit") : dataFolder,
           .downloadsFolder = DataFolder::UserDownloadsPath(),
           .seed = std::random_device()()});
  // Needs the App to exist, since the input service comes with it. The file then arrives as if it
  // had been dropped on the window.
  if (!file.empty()) Service<Input>().Push(input_event::FileDrop{file});
  RunUntilClosed(app, window);
}

}  // namespace
}  // namespace kavit

int main(int argc, char** argv) {
  kavit::RestartWithLargePages(argv);
  std::string dataFolder;
  std::string file;
  CLI::App options("Kavit, a 2D physics sandbox.", "kavit");
  options.set_version_flag("--version", "Kavit " KAVIT_VERSION);
  options.add_option("--data", dataFolder, "Keep saves, mods and settings here, not in $XDG_DATA_HOME/kavit")
      ->type_name("DIR");
  options.add_option("FILE", file, "A save (.kavsave) or mod (.kavmod) to add to the game")->type_name("");
  // Returns from main at once on --help, --version or a bad argument, before a window is opened.
  CLI11_PARSE(options, argc, argv);

  std::signal(SIGPIPE, SIG_IGN);  // A connection that drops is an error to report, not the end of the game.
  try {
    kavit::Run(dataFolder, file);
  } catch (const std::exception& error) {
    std::cerr << "kavit: " << error.what() << '\n';
    return 1;
  }
}
