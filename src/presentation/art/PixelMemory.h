#pragma once

namespace vellomar {

/// Gives the pages of freed memory back to the system. The allocator keeps what is freed in its
/// heaps for the next allocation, so the faces, photos and textures of a pair that has left the
/// table (a megabyte or more each) would stay with the process. It walks every heap: call it
/// once a batch of pixels is let go, never every frame.
void returnFreedPixelsToTheSystem();

} // namespace vellomar
