/*
 * Stores the tracker as one flat CBOR map in which fields and redeemed codes share the same level.
 * Decoding therefore takes each text key that isTrackerField does not know as a code, and
 * isTrackerField gets the known names from what encode writes.
 */
#include "career/storage/tracker_codec.h"

namespace career {

QCborMap encode(const Tracker& tracker) {
    QCborMap map{
        {"playCount", real(tracker.playCount)}, {"QVversion", tracker.QVversion},     {"reviewed", tracker.reviewed},
        {"reviewNotNow", tracker.reviewNotNow}, {"reviewIn", real(tracker.reviewIn)}, {"driverID", tracker.driverID},
        {"contest", tracker.contest},
    };
    for (const QString& code : tracker.redeemedCodes) map.insert(code, code);
    return map;
}

void decode(const QCborValue& stored, Tracker& tracker, Reader& in) {
    const QCborMap map = stored.toMap();
    in.read(map.value("playCount"), tracker.playCount, kCountRange);
    in.read(map.value("QVversion"), tracker.QVversion, kAnyNumber);
    in.read(map.value("reviewed"), tracker.reviewed);
    in.read(map.value("reviewNotNow"), tracker.reviewNotNow);
    in.read(map.value("reviewIn"), tracker.reviewIn, kCountRange);
    in.read(map.value("driverID"), tracker.driverID);
    in.read(map.value("contest"), tracker.contest);
    for (const QCborValue& key : map.keys()) {
        if (key.isString() && !isTrackerField(key.toString())) tracker.redeemedCodes.insert(key.toString());
    }
}

bool isTrackerField(const QString& key) {
    // A field added to encode is known here without a second list. This counts on a default
    // Tracker having no redeemed codes.
    return encode(Tracker()).contains(key);
}

}  // namespace career
