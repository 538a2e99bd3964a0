#pragma once

#include <cstddef>
#include <functional>

namespace stage {

/// Runs `job` for 0 to `count` - 1 on all cores and returns when all have ended. This thread first runs `meanwhile`,
/// then helps.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job,
                const std::function<void()>& meanwhile = {});

}  // namespace stage
