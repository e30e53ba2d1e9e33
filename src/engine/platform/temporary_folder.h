#pragma once

#include "engine/platform/files.h"

namespace kavit {

/// A new, empty folder that is removed with all that it holds when this goes.
class TemporaryFolder {
 public:
  /// Throws `FileError`.
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const Path& Root() const { return root; }
  Path operator/(const Path& relative) const { return root / relative; }

 private:
  Path root;
};

}  // namespace kavit
