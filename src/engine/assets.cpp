/*
 * Finds the asset folder from the running executable's own path, once, and joins names to it.
 */
#include "engine/assets.h"

namespace kavit {

std::filesystem::path AssetPath(std::string_view name) {
  static const auto folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/kavit";
  return folder / name;
}

}  // namespace kavit
