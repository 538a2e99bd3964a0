#pragma once

#include "stage/text.h"

namespace racing {

/// Counts from five to "GO!", a second a number, over the middle of the street.
class Countdown : public stage::Text {
public:
    Countdown();

    /// Calls `go` after six seconds. It must be on a stage.
    void startCountdown(std::function<void()> go);

private:
    void announce(const QString& text, const QColor& colour);

    int count_;
    base::Connection ticks_;
};

}  // namespace racing
