/*
 * Runs a script by splitting each line into words, finding the entry of one command table whose
 * usage fits them, and calling its function with the captured arguments. The same table supplies
 * the hints in error messages and the help text, so a new command needs only a new entry. Errors
 * from splitting, matching or playing all pass through RunScript, which adds the line's number and
 * text and ends the run.
 */
#include "script/script.h"

#include <charconv>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "engine/render/camera.h"
#include "script/player.h"
#include "script/reports.h"

namespace kavit {
namespace {

using Words = std::vector<std::string>;

// Limits numbers in both directions, as its negative is the default lower bound.
constexpr float kLargestNumber = 1e6f;

/// Splits at spaces outside quotes. A "#" that begins a word begins a comment.
Words Split(std::string_view line) {
  Words words;
  std::istringstream stream{std::string(line)};
  // Skipping spaces before the test for the end keeps trailing ones from adding an empty word. A
  // "#" inside a word or quotes is kept.
  while (!(stream >> std::ws).eof() && stream.peek() != '#') {
    // Reads a bare word or a quoted one, so "" gives an empty word that still counts as an
    // argument.
    if (!(stream >> std::quoted(words.emplace_back()))) throw CannotPlay("a quote is not closed");
  }
  return words;
}

/// One command being carried out: its arguments, and whom it is for.
struct Call {
  Player& player;
  std::ostream& out;
  Words arguments;

  // The index counts only the capitalised words of the usage and is not checked here: Match has
  // made sure that there are as many arguments as the usage names.
  const std::string& Text(int index) const { return arguments[index]; }

  // The whole word must be a number of type T: "12px" is refused, and so is "1.5" for an int.
  template <class T = float>
  T Number(int index, T least = -kLargestNumber) const {
    const std::string& word = arguments[index];
    T number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The range is tested as a negated whole so that NaN, which from_chars can parse, is refused
    // too.
    if (error != std::errc() || end != word.data() + word.size() || !(number >= least && number <= kLargestNumber)) {
      throw CannotPlay(fmt::format("\"{}\" is not a number that fits here", word));
    }
    return number;
  }

  Vec2 Point(int index) const { return {Number(index), Number(index + 1)}; }
  // Undoes the flip in ControlsReport, so printed coordinates can be given back to "mouse move".
  Vec2 ScreenPoint(int index) const { return {Number(index), ScreenSize().y - Number(index + 1)}; }

  MouseButton Button(int index) const {
    if (Text(index) == "left") return MouseButton::Left;
    if (Text(index) == "right") return MouseButton::Right;
    if (Text(index) == "middle") return MouseButton::Middle;
    throw CannotPlay("the buttons are left, right and middle");
  }

  // The flush lets a reader at the other end of a pipe see the report at once.
  void Print(const Json& report) const { out << report.Dump() << std::endl; }
};

struct Command {
  // Match tells the two apart by the first letter alone, so "FILE.png" takes any word, whatever
  // its ending.
  std::string_view usage;  ///< Its name in small letters, then its arguments in capitals.
  std::string_view help;
  void (*run)(const Call&);
};

constexpr Command kCommands[] = {
    {"open MAP", "from the main menu into the map", [](const Call& c) { c.player.Open(c.Text(0)); }},
    {"spawn LABEL X Y", "drags an item from the spawn menu to the world point",
     [](const Call& c) { c.player.Spawn(c.Text(0), c.Point(1)); }},
    {"tap LABEL", "clicks the control with that text or name", [](const Call& c) { c.player.Tap(c.Text(0)); }},
    {"menu X Y", "double-taps the world point", [](const Call& c) { c.player.Menu(c.Point(0)); }},
    {"down N X Y", "puts finger N (0 to 9) on the world point",
     [](const Call& c) { c.player.Down(c.Number<int>(0), c.Point(1)); }},
    {"move N X Y", "moves it there", [](const Call& c) { c.player.Move(c.Number<int>(0), c.Point(1)); }},
    {"up N", "lifts it", [](const Call& c) { c.player.Up(c.Number<int>(0)); }},
    {"key NAME", "presses and releases a key: F, Space, Esc, Ctrl+Z", [](const Call& c) { c.player.Key(c.Text(0)); }},
    {"type TEXT", "types into the field that has the focus", [](const Call& c) { c.player.Type(c.Text(0)); }},
    {"press NAME", "holds a key or a control", [](const Call& c) { c.player.Press(c.Text(0)); }},
    {"release NAME", "lets go of it", [](const Call& c) { c.player.Release(c.Text(0)); }},
    {"mouse move X Y", "in screen pixels from the top left, as in a screenshot",
     [](const Call& c) { c.player.MouseMove(c.ScreenPoint(0)); }},
    {"mouse down BUTTON", "left, right or middle", [](const Call& c) { c.player.MouseDown(c.Button(0)); }},
    {"mouse up BUTTON", "lets go of it", [](const Call& c) { c.player.MouseUp(c.Button(0)); }},
    {"wheel N", "turns the wheel; positive zooms in or scrolls up", [](const Call& c) { c.player.Wheel(c.Number(0)); }},
    {"pick FILE", "answers the file chooser; \"\" cancels it", [](const Call& c) { c.player.Pick(c.Text(0)); }},
    {"drop FILE", "drops a file on the window", [](const Call& c) { c.player.Drop(c.Text(0)); }},
    {"look X Y SIZE", "places the camera; SIZE is half the view's height",
     [](const Call& c) { c.player.Look(c.Point(0), c.Number(2, 0.01f)); }},
    {"wait SECONDS", "lets time pass", [](const Call& c) { c.player.Wait(Duration(c.Number(0, 0.0f))); }},
    {"shot FILE.png", "takes a screenshot of the next frame", [](const Call& c) { c.player.Shot(c.Text(0)); }},
    {"print catalogue", "one line of JSON: what can be spawned", [](const Call& c) { c.Print(CatalogueReport()); }},
    {"print objects", "each body", [](const Call& c) { c.Print(ObjectsReport()); }},
    {"print controls", "what can be clicked; x and y are its top left corner",
     [](const Call& c) { c.Print(ControlsReport(c.player)); }},
    {"print log", "every line logged so far", [](const Call& c) { c.Print(LogReport(c.player)); }},
};

/// The arguments, if the words are a use of the command.
std::optional<Words> Match(const Command& command, const Words& words) {
  // "mouse move 10 20" against "mouse move X Y" gives the arguments "10" and "20".
  const Words pattern = Split(command.usage);
  // A label with spaces needs quotes, or its extra words make the counts differ.
  if (pattern.size() != words.size()) return std::nullopt;
  Words arguments;
  for (size_t i = 0; i < words.size(); ++i) {
    if (std::isupper(pattern[i][0])) {
      arguments.push_back(words[i]);
    } else if (pattern[i] != words[i]) {
      return std::nullopt;
    }
  }
  return arguments;
}

// Needs at least one word, as the hint reads the first.
void RunLine(Player& player, const Words& words, std::ostream& out) {
  std::string usages;
  for (const Command& command : kCommands) {
    if (const std::optional<Words> arguments = Match(command, words)) return command.run({player, out, *arguments});
    // Gathers the forms that share the first word, so "mouse" alone is answered with all three
    // mouse commands. The added space keeps a mere beginning, such as "mou", from counting.
    if (command.usage.starts_with(words[0] + ' ')) usages.append(usages.empty() ? "" : " | ").append(command.usage);
  }
  throw CannotPlay(usages.empty() ? "there is no such command" : "expected " + usages);
}

}  // namespace

void RunScript(Player& player, std::istream& script, std::ostream& out) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      // Blank lines and comments do nothing but are still counted, so the number agrees with a
      // text editor's.
      if (const Words words = Split(line); !words.empty()) RunLine(player, words, out);
    } catch (const std::exception& error) {
      // Whatever standard exception a command raises leaves here as CannotPlay.
      throw CannotPlay(fmt::format("line {}: {}: {}", number, line, error.what()));
    }
  }
}

std::string DescribeCommands() {
  std::string text;
  // Pads the usage to 28 columns; a longer one would run into its help text.
  for (const Command& command : kCommands) text += fmt::format("  {:<28}{}\n", command.usage, command.help);
  return text;
}

}  // namespace kavit
