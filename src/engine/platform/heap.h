#pragma once

namespace kavit {

/// Has every large block of memory mapped apart, so that it goes back to the system as soon as it is freed. The C
/// library would otherwise raise that size to the largest block freed so far: after a scene of big buffers, the later
/// ones come out of the heap, and its holes stay resident long after the scene has gone.
void KeepLargeBlocksApart();

}  // namespace kavit
