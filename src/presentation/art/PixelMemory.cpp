#include "presentation/art/PixelMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vellomar {

void returnFreedPixelsToTheSystem()
{
#if defined(__GLIBC__)
    // Below a card number's texture (72 KiB) nothing changes; from a quarter of a megabyte up,
    // the few buffers a frame needs are far fewer than the pixels a turn makes.
    constexpr int kOwnMappingFrom = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
}

} // namespace vellomar
