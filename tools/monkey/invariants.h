#pragma once

#include "harness/rig.h"

/// What must hold whatever is played. Each throws a `harness::Failure`, and passes outside the career.
namespace monkey {

void checkWallet(harness::Rig& rig);
/// Saves the career, and reads it back from a copy of the file.
void checkRoundTrip(harness::Rig& rig);

}  // namespace monkey
