#pragma once

#include <chrono>
#include <ctime>

namespace kavit {

/// How long this thread has run. Unlike the clock on the wall, it does not count waiting for other programs.
inline std::chrono::nanoseconds CpuTime() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace kavit
