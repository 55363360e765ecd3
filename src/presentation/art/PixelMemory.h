#pragma once

namespace vellomar {

/// Has every large buffer (a face, a photo, its texture: a megabyte or more each) mapped on its
/// own, so that the memory of a pair that leaves the table goes back to the system with its
/// textures. By default the allocator raises its threshold once the first such buffer is
/// freed and keeps the later ones in its heap, where freed pixels stay with the process.
/// The game's main calls it before anything is drawn.
void returnFreedPixelsToTheSystem();

} // namespace vellomar
