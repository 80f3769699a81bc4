#include "platform/data/FreeMemory.h"

#include <cstddef>  // defines __GLIBC__ where it is the C library, which the test below needs

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void FreeMemory::Configure() {
#if defined(__GLIBC__)
    // A fixed threshold: glibc's own one rises with every large block freed, until pictures come
    // from the arenas and stay there.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void FreeMemory::ReturnToSystem() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
