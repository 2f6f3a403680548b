/*
 * Holds a block of pages without access rights for the object's lifetime, aborting if the system
 * refuses it.
 */
#include "support.h"

#include <cstdlib>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/mman.h>
#endif

namespace {
// 65536 bytes hold 8192 doubles, so data(), 4096 in, points at the middle.
constexpr size_t inaccessible_size = 1 << 16;
}

inaccessible_memory::inaccessible_memory() {
#if defined(_WIN32)
    base_ = VirtualAlloc(nullptr, inaccessible_size, MEM_RESERVE | MEM_COMMIT, PAGE_NOACCESS);
    if (!base_) std::abort();
#else
    base_ = mmap(nullptr, inaccessible_size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base_ == MAP_FAILED) std::abort();
#endif
}

inaccessible_memory::~inaccessible_memory() {
#if defined(_WIN32)
    // MEM_RELEASE requires a size of 0.
    VirtualFree(base_, 0, MEM_RELEASE);
#else
    munmap(base_, inaccessible_size);
#endif
}
