#pragma once

namespace kavit {

/// Has every large block of memory mapped apart, so that it goes back to the system as soon as it is freed. The C
/// library would otherwise raise that size to the largest block freed so far: after a scene of big buffers, the later
/// ones come out of the heap, and its holes stay resident long after the scene has gone.
void KeepLargeBlocksApart();

/// Starts this program again, in the same process and with the same arguments, with the C library told to back the
/// heap with the system's large pages; first in `main`, as everything before it happens twice. Returns at once if the
/// library has been told either way already, and also if it cannot start again, which costs nothing but speed.
///
/// The library can only be told as a program starts. A crowd's bodies, joints and lists of components take tens of
/// megabytes of the heap, and on small pages a frame waited for the page tables as often as for memory. A tool that
/// runs the program inside it must be told to follow it into the new start, or be given GLIBC_TUNABLES itself.
void RestartWithLargePages(char** argv);

}  // namespace kavit
