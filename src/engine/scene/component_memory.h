#pragma once

#include <cstddef>

namespace kavit {

/// Where components live. Those of one size are laid side by side in the order in which they are made, rather than
/// wherever the heap has room: a person is made of a dozen objects, each with a string of components of all sizes, and
/// a loop over one kind then met each on a page of its own. A crowd outgrows the caches, and waits for memory the less
/// the fewer pages and the more regular the strides it reads.
///
/// Objects live here too, for the same reason. Only for the main thread, as are both. A freed block is kept for the
/// next one of its size.
void* TakeComponentMemory(std::size_t size);
void GiveBackComponentMemory(void* block, std::size_t size);

}  // namespace kavit
