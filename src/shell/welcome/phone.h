#pragma once

#include <QTime>

#include "stage/clip.h"

namespace shell {

/// The tutorial phone: a lock screen, then five messages from the Auto Shop. Its origin is its centre.
class Phone : public stage::Clip {
public:
    Phone(QTime now, const QString& driver);

private:
    void addLockScreen(QTime now, const QString& driver);
};

}  // namespace shell
