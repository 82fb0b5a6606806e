#include "engine/sdl/large_blocks.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace wq::engine::sdl {

void return_large_blocks_to_system() {
#if defined(__GLIBC__)
  // A fixed threshold: glibc's own rises after each large block freed, up to 32 MB.
  constexpr int kLargeBlock = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace wq::engine::sdl
