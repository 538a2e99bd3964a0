#pragma once

#include "career/career.h"
#include "platform/store.h"

namespace career {

// Most of these keys are absent until something first happens, so a missing one is no fault.

Profile readProfile(const platform::Store& store);
void writeProfile(platform::Store& store, const Profile& profile);

}  // namespace career
