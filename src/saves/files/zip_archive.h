#pragma once

#include <span>
#include <vector>

#include "engine/platform/files.h"

namespace kavit {

// Archives come from strangers, so what one may unpack to is bounded. Both functions throw `FileError`.

inline constexpr size_t kMostZipEntries = 2000;
inline constexpr size_t kLargestArchive = 256 * kMebibyte;  ///< Packed or unpacked.

/// The bytes of an archive that holds these files, each under its bare name.
Bytes PackZip(std::span<const Path> files);

struct UnpackedZip {
  struct File {
    Path target;  ///< Always inside the archive's own folder.
    Bytes content;
  };

  std::vector<File> files;
  size_t skipped = 0;  ///< Links, devices, and names that lead elsewhere.
};

/// Inflates all of an archive into memory, so that a damaged one is found out before anything is written.
UnpackedZip ReadZip(const Path& archive);

}  // namespace kavit
