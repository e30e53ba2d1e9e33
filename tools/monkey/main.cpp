/*
 * Plays one random game after another, each with a player and a seed of its own, and prints a
 * result line for each. The tallies are added up over all the games, and the exit code is 1 if at
 * least one game had a fault, otherwise 0.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/platform/heap.h"
#include "monkey/monkey.h"

int main(int argc, char** argv) {
  kavit::RestartWithLargePages(argv);
  uint64_t firstSeed = 1;
  int games = 1;
  double minutes = 10;
  bool trace = false;
  bool showTally = false;
  std::string shot;

  CLI::App line("Plays Kavit at random, off screen, and reports the first fault of each game.", "kavit-monkey");
  line.add_option("--seed", firstSeed, "Of the first game; the same seed plays the same game")->type_name("N");
  line.add_option("--games", games, "Each on a fresh data folder, with the next seed")->type_name("N");
  line.add_option("--minutes", minutes, "Of game time, for each game")->type_name("N");
  line.add_flag("--trace", trace, "Print each act before it is done");
  line.add_flag("--tally", showTally, "Print how often each scene, item and control was used");
  line.add_option("--shot", shot, "Where to put a screenshot of the end")->type_name("FILE.png");
  CLI11_PARSE(line, argc, argv);

  int faults = 0;
  std::map<std::string, int> tally;
  // With --seed 5 and --games 3 it plays the seeds 5, 6 and 7.
  for (uint64_t seed = firstSeed; seed < firstSeed + games; ++seed) {
    // Must be declared before the monkey: locals are destroyed in reverse order, and the monkey's
    // destructor still writes to its player.
    kavit::Player player({.screenSize = {1280, 720}, .seed = seed});
    kavit::Monkey monkey(player, seed);
    // The flush puts the line out before the act runs, so it is there even if the act crashes.
    if (trace) monkey.onAct = [](const std::string& act) { std::cout << act << std::endl; };
    const std::string fault = monkey.Play(kavit::Duration(minutes * 60));
    std::cout << "seed " << seed << ": " << (fault.empty() ? "no fault" : fault) << std::endl;
    faults += !fault.empty();
    for (const auto& [what, count] : monkey.Tally()) tally[what] += count;
    if (!shot.empty()) player.Shot(shot);
  }
  if (showTally)
    for (const auto& [what, count] : tally) std::cout << count << '\t' << what << '\n';
  return faults > 0;
}
