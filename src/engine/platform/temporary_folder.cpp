/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it on destruction.
 */
#include "engine/platform/temporary_folder.h"

#include <cstdlib>

namespace kavit {

TemporaryFolder::TemporaryFolder() {
  std::error_code error;
  std::string name = std::filesystem::temp_directory_path(error) / "kavit-XXXXXX";
  // `mkdtemp` replaces the X's in place, so `name` is the real path only afterwards.
  if (error || !mkdtemp(name.data())) throw FileError("Could not make a temporary folder");
  root = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}

}  // namespace kavit
