#pragma once

#include <filesystem>
#include <string_view>

namespace kavit {

/// A file shipped with the game, such as "sprites/props/crate.xpm". They live in ../share/kavit from the program,
/// both when installed and in a build folder.
std::filesystem::path AssetPath(std::string_view name);

}  // namespace kavit
