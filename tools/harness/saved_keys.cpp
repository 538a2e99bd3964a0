/*
 * Reads, changes and compares single values inside the store files. locate() splits a key into a
 * file, a store key and the steps below it; readSaved() follows the steps down, while writeSaved()
 * has replaced() rebuild each container on the way back up. An undefined value stands for an
 * absent one throughout, so writing it to a record key or a store key removes that key.
 */
#include "harness/saved_keys.h"

#include "harness/failure.h"
#include "platform/store_file.h"
#include "platform/stores.h"

namespace harness {
namespace {

struct Address {
    QString file;
    QString key;
    QStringList steps;
};

// "user_car1/25/hp" gives the store key "user_car1" and the steps "25" and "hp". split() returns
// at least one word even for an empty key, so front() is valid.
Address locate(const QString& dataFolder, const QString& key) {
    const QString tweakPrefix = "tweak:";
    const bool tweak = key.startsWith(tweakPrefix);
    const QStringList words = key.mid(tweak ? tweakPrefix.size() : 0).split('/');
    return {platform::Stores(dataFolder).pathOf(tweak ? "ZAVevuRizo" : "VUZudov"), words.front(), words.mid(1)};
}

std::optional<int> indexIn(const QCborValue& holder, const QString& step) {
    bool isNumber = false;
    const int index = step.toInt(&isNumber);
    // In a record, "25" is a key like any other; elsewhere, even where nothing exists yet, it is a
    // list index.
    return isNumber && index >= 0 && !holder.isMap() ? std::optional(index) : std::nullopt;
}

QCborValue entry(const QCborValue& holder, const QString& step) {
    const auto index = indexIn(holder, step);
    // An index past the end, a missing key or a holder of another type gives undefined, so a path
    // that leads nowhere does not fail.
    return index ? holder.toArray().at(*index) : holder.toMap().value(step);
}

QCborValue replaced(const QCborValue& holder, const QStringList& steps, const QCborValue& value) {
    if (steps.isEmpty()) return value;
    const QCborValue inner = replaced(entry(holder, steps.front()), steps.mid(1), value);
    if (const auto index = indexIn(holder, steps.front())) {
        // Writing 5 at index 2 of [1] first pads the list with two undefined entries, then
        // replaces the last of them. A holder that is no list starts out empty.
        QCborArray list = holder.toArray();
        while (list.size() <= *index) list.append(QCborValue());
        list[*index] = inner;
        return list;
    }
    QCborMap record = holder.toMap();
    record.remove(steps.front());
    if (!inner.isUndefined()) record.insert(steps.front(), inner);
    return record;
}

bool isNumber(const QCborValue& value) {
    return value.isInteger() || value.isDouble();
}

bool isAbsent(const QCborValue& value) {
    return value.isUndefined() || value.isNull();
}

}  // namespace

QCborValue readSaved(const QString& dataFolder, const QString& key) {
    const Address address = locate(dataFolder, key);
    QCborValue value = platform::store_file::read(address.file).values[address.key];
    for (const QString& step : address.steps) value = entry(value, step);
    return value;
}

void writeSaved(const QString& dataFolder, const QString& key, const QCborValue& value) {
    const Address address = locate(dataFolder, key);
    platform::store_file::Values values = platform::store_file::read(address.file).values;
    values[address.key] = replaced(values[address.key], address.steps, value);
    if (values[address.key].isUndefined()) values.erase(address.key);
    if (!platform::store_file::write(address.file, values, {address.key})) throw Failure("to write " + key, "an error");
}

bool sameValue(const QCborValue& a, const QCborValue& b) {
    if (isNumber(a) && isNumber(b)) {
        // The tolerance is relative to `a`: about 1e-9 for 1000, and none at all for 0.
        return std::abs(a.toDouble() - b.toDouble()) <= 1e-12 * std::abs(a.toDouble());
    }
    if (a.isArray() && b.isArray()) {
        const QCborArray first = a.toArray();
        const QCborArray second = b.toArray();
        return std::equal(first.begin(), first.end(), second.begin(), second.end(), sameValue);
    }
    if (a.isMap() && b.isMap()) {
        const QCborMap first = a.toMap();
        const QCborMap second = b.toMap();
        // The keys of both sides are checked, so one that is missing on one side passes only if it
        // is null or undefined on the other.
        return std::ranges::all_of(first.keys() + second.keys(), [&](const QCborValue& key) {
            return sameValue(first.value(key), second.value(key));
        });
    }
    return a == b || (isAbsent(a) && isAbsent(b));
}

}  // namespace harness
