#pragma once
// Asks for a line of memory ahead of its use. GCC drops a plain __builtin_prefetch whose address it
// loaded in the same inlined call, so on x86 the instruction is written out.
namespace eng {

inline void prefetch(const void* p) {
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(p)));
#else
    __builtin_prefetch(p);
#endif
}

}  // namespace eng
