#pragma once

#include "stage/node.h"

namespace racing {

/// The chequered flag. It waits hidden at the right of the stage, and sweeps over it when the race ends.
class FinalFlag : public stage::Node {
public:
    FinalFlag();

    void wave();
};

}  // namespace racing
