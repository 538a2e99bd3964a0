#pragma once

namespace platform {

/// Has the allocator give bitmap-sized blocks back to the system as they are freed. Left alone, glibc learns to keep
/// them, and the textures of past races then stay in the process as holes in its heaps.
void returnLargeBlocks();

/// Gives the holes that smaller blocks have left back to the system. It takes some milliseconds.
void returnFreeMemory();

}  // namespace platform
