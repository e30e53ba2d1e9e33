#pragma once

#include <iosfwd>
#include <string>

namespace kavit {

class Player;

/// Carries out one command a line, and writes what is printed to `out`. At the first that cannot be carried out, throws
/// `CannotPlay` with the line's number and text.
void RunScript(Player& player, std::istream& script, std::ostream& out);

/// One line for each command.
std::string DescribeCommands();

}  // namespace kavit
