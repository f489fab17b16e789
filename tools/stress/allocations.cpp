#include "stress/allocations.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace stress {
namespace {
std::atomic<long long> g_live{0};
}

#ifdef LW_STRESS_COUNT_ALLOCATIONS
std::size_t live_allocations() { return std::size_t(std::max(0LL, g_live.load())); }
bool counting_allocations() { return true; }
}  // namespace stress

namespace {
void* counted(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    stress::g_live.fetch_add(1, std::memory_order_relaxed);
    return p;
}
void* counted_aligned(std::size_t n, std::align_val_t a) {
    const std::size_t align = std::size_t(a);
    void* p = std::aligned_alloc(align, (n + align - 1) / align * align);
    if (!p) throw std::bad_alloc();
    stress::g_live.fetch_add(1, std::memory_order_relaxed);
    return p;
}
void uncounted(void* p) {
    if (!p) return;
    stress::g_live.fetch_sub(1, std::memory_order_relaxed);
    std::free(p);
}
}  // namespace

void* operator new(std::size_t n) { return counted(n); }
void* operator new[](std::size_t n) { return counted(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return counted(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return counted(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t n, std::align_val_t a) { return counted_aligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return counted_aligned(n, a); }
void operator delete(void* p) noexcept { uncounted(p); }
void operator delete[](void* p) noexcept { uncounted(p); }
void operator delete(void* p, std::size_t) noexcept { uncounted(p); }
void operator delete[](void* p, std::size_t) noexcept { uncounted(p); }
void operator delete(void* p, std::align_val_t) noexcept { uncounted(p); }
void operator delete[](void* p, std::align_val_t) noexcept { uncounted(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { uncounted(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { uncounted(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { uncounted(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { uncounted(p); }
#else
std::size_t live_allocations() { return 0; }
bool counting_allocations() { return false; }
}  // namespace stress
#endif
