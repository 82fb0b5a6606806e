#pragma once

namespace wq::engine::sdl {

// Pictures and texts are drawn through surfaces of megabytes that live a moment. Left to itself the
// C library comes to keep such blocks in the heap once freed, which then fragments and never gives
// the memory back; from this call on, each block that large goes back to the system when freed.
void return_large_blocks_to_system();

}  // namespace wq::engine::sdl
