#pragma once

#include "harness/rig.h"
#include "harness/words.h"

namespace harness {

/// How a check came out.
struct Verdict {
    bool holds = false;
    QString expected;
    QString found;
};

/// Reads a check from `words` and tries it now. Sounds count from the `firstSound` of the world's list on.
Verdict check(Rig& rig, Words words, std::size_t firstSound);

}  // namespace harness
