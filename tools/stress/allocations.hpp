#pragma once
// Live allocations through operator new, counted where the build does not bring its own allocator
// (the sanitizers replace it, so there the count stays off).
#include <cstddef>

namespace stress {
std::size_t live_allocations();
bool counting_allocations();
}  // namespace stress
