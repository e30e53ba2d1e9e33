#pragma once

#include <chrono>
#include <future>

#include "engine/platform/files.h"

namespace kavit {

/// The reading and decoding of one file. That of a large file runs on a thread of its own, so it may touch nothing of
/// the game. That of a small one is simply done in `Take`, which keeps the usual run of the game repeatable.
template <class Result>
class FileWork {
 public:
  template <class Work>
  FileWork(const Path& file, Work work) {
    std::error_code unreadable;
    const bool isLarge = std::filesystem::file_size(file, unreadable) > kLargestSmallFile && !unreadable;
    result = std::async(isLarge ? std::launch::async : std::launch::deferred, std::move(work));
  }

  /// Waits for a small part of a frame at most.
  bool IsReady() const { return result.wait_for(kPatience) != std::future_status::timeout; }
  /// Only once. Throws what the work threw.
  Result Take() { return result.get(); }

 private:
  static constexpr std::uintmax_t kLargestSmallFile = 100'000;
  static constexpr std::chrono::milliseconds kPatience{5};

  std::future<Result> result;
};

}  // namespace kavit
