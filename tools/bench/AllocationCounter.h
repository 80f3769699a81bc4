#pragma once
#include <cstdint>

// Counts calls of the global operator new in this program (the benchmark replaces it). Memory
// that SDL or a C library takes with malloc is not counted.
namespace AllocationCounter {
uint64_t Count();
}
