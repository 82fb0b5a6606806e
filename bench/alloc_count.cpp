#include <atomic>
#include <cstdlib>
#include <new>

#include "scenarios.h"

// Every allocation of the benchmark binaries passes here, so a step can be
// shown to allocate nothing.
namespace {
std::atomic<unsigned long long> g_allocations{0};
}

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

unsigned long long wq::bench::allocations() { return g_allocations.load(std::memory_order_relaxed); }
