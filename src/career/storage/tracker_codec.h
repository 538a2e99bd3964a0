#pragma once

#include <QCborMap>

#include "career/records/tracker.h"
#include "career/storage/reader.h"

namespace career {

/// A record of the tracker's fields, and of one more key for each redeemed code.
QCborMap encode(const Tracker& tracker);
void decode(const QCborValue& stored, Tracker& tracker, Reader& in);

bool isTrackerField(const QString& key);

}  // namespace career
