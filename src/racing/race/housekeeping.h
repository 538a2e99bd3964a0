#pragma once

/// A race's textures are the most that the game ever holds, so whatever it can do without goes at its quiet moments.
namespace racing {

/// Frees what is only needed while cars are being drawn.
void freeWorkingMemory();
/// Frees the rasters of all that is not on screen.
void freeUnseenRasters();

}  // namespace racing
