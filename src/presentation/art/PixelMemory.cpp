#include "presentation/art/PixelMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vellomar {

void returnFreedPixelsToTheSystem()
{
#if defined(__GLIBC__)
    // Every heap of every thread, and the whole free pages inside them as well as at their top.
    // The allocator's thresholds are left as they are: fixing them would have the buffers that
    // the renderer allocates and frees every frame mapped and faulted in afresh each time.
    malloc_trim(0);
#endif
}

} // namespace vellomar
