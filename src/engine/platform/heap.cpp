#include "engine/platform/heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#endif

namespace kavit {

void KeepLargeBlocksApart() {
#if defined(__GLIBC__)
  // Above the frame's own buffers of corners, but below a picture or a scene's lists of things.
  constexpr int kLargeBlock = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

void RestartWithLargePages([[maybe_unused]] char** argv) {
// The sanitizers bring allocators of their own.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
  constexpr std::string_view kVariable = "GLIBC_TUNABLES", kTunable = "glibc.malloc.hugetlb";
  const char* told = std::getenv(kVariable.data());
  std::string tunables = told ? told : "";
  if (tunables.find(kTunable) != std::string::npos) return;
  tunables += (tunables.empty() ? "" : ":") + std::string(kTunable) + "=1";
  // The path itself rather than the link to it, which a tool that runs the program inside it would lead to itself.
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || setenv(kVariable.data(), tunables.c_str(), 1) != 0) return;
  execv(self.c_str(), argv);
#endif
}

}  // namespace kavit
