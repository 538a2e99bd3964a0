#pragma once

#include <QDateTime>

namespace platform {

class Calendar {
public:
    virtual ~Calendar() = default;
    /// The local date and time.
    virtual QDateTime now() const = 0;
};

}  // namespace platform
