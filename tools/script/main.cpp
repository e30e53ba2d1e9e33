/*
 * Reads the options, starts one player and feeds it a script from a file or from standard input.
 * Results go to standard output and errors to standard error, with exit code 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <iostream>

#include "engine/platform/heap.h"
#include "script/player.h"
#include "script/script.h"

namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 4096;

}  // namespace

int main(int argc, char** argv) {
  kavit::RestartWithLargePages(argv);
  kavit::PlayerOptions options;
  std::string dataFolder;
  // Starts with the default size, which stays if the option is not given.
  std::vector<int> size{options.screenSize.x, options.screenSize.y};
  std::string file;

  CLI::App line("Plays Kavit off screen, on a simulated clock, from one command a line.", "kavit-script");
  line.add_option("--data", dataFolder, "The data folder; by default a temporary one")->type_name("DIR");
  // "1280x720" is split at the x into 1280 and 720, and each is checked against the limits.
  // Without extra arguments, a FILE that follows is not taken for a third number.
  line.add_option("--size", size, "The screen in pixels; by default 1920x1080")
      ->delimiter('x')
      ->expected(2)
      ->allow_extra_args(false)
      ->check(CLI::Range(kSmallestSide, kLargestSide))
      ->option_text("WxH");
  line.add_option("--seed", options.seed, "The same script and seed give the same result")->type_name("N");
  line.add_option("FILE", file, "The script; by default standard input")->check(CLI::ExistingFile)->option_text(" ");
  line.footer("Commands (put quotes around spaces; # begins a comment):\n" + kavit::DescribeCommands());
  CLI11_PARSE(line, argc, argv);
  options.dataFolder = dataFolder;
  options.screenSize = {size[0], size[1]};

  // Otherwise writing to a closed pipe would kill the process before the player's destructor could
  // run.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    std::ifstream script(file);
    // Without a name the stream fails to open too, which is no error: standard input is used then.
    if (!file.empty() && !script) throw kavit::CannotPlay("cannot read " + file);
    kavit::Player player(options);
    kavit::RunScript(player, file.empty() ? std::cin : script, std::cout);
  } catch (const std::exception& error) {
    std::cerr << "kavit-script: " << error.what() << '\n';
    return 1;
  }
}
