#pragma once

#include "stage/node.h"

namespace racing {

/// Adds the tachometer's numerals and its marks from 6000 rpm up, none of them red yet.
void addDialMarks(stage::Node& dashboard);
/// Reddens every mark and numeral at or above the rev limit. A limit below 6000 changes nothing.
void initRPMDisplay(const stage::Node& dashboard, double maxRPM);

}  // namespace racing
