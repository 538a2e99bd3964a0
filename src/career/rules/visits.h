#pragma once

#include "base/random.h"
#include "career/career.h"

namespace career {

/// What an entry into career mode calls for.
struct Visit {
    bool ratePromptDue = false;
    bool contestCheckDue = false;
};

/// Counts an entry in the tracker record, which the first entry creates.
Visit trackVisit(Profile& profile, base::Random& random);

/// "QV" and ten symbols that cannot be mistaken for one another.
QString generateUserID(base::Random& random);

/// The rate prompt's two answers.
void postponeReview(Tracker& tracker);
void acceptReview(Tracker& tracker);

}  // namespace career
