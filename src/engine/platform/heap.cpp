#include "engine/platform/heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kavit {

void KeepLargeBlocksApart() {
#if defined(__GLIBC__)
  // Above the frame's own buffers of corners, but below a picture or a scene's lists of things.
  constexpr int kLargeBlock = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace kavit
