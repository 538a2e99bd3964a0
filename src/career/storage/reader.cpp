/*
 * Checks stored values one at a time and copies the good ones into their targets. Failures end in
 * reject, which logs the first problem of a Reader and marks it as mended, so callers can carry on
 * and ask once at the end. The put functions serve the writing side.
 */
#include "career/storage/reader.h"

#include <cmath>

#include "base/log.h"
#include "career/numbers.h"

namespace career {
namespace {

constexpr Range kChannelRange{0, 255};
constexpr qsizetype kLongestLoggedValue = 40;

}  // namespace

bool Reader::read(const QCborValue& value, double& target, Range range) {
    // A value that is no number becomes NaN, which fails both comparisons and is rejected.
    const double number = value.toDouble(std::nan(""));
    const bool good = number >= range.low && number <= range.high;
    if (!good) return reject(value);
    target = number;
    return true;
}

bool Reader::read(const QCborValue& value, int& target, Range range) {
    double number = 0;
    if (!read(value, number, range)) return false;
    // Cuts off a fraction, so 2.7 gives 2. The range must fit an int, as kCountRange does with its
    // 1e9 and kAnyNumber does not.
    target = static_cast<int>(number);
    return true;
}

bool Reader::read(const QCborValue& value, bool& target) {
    if (!value.isBool()) return reject(value);
    target = value.toBool();
    return true;
}

bool Reader::read(const QCborValue& value, QString& target) {
    if (!value.isString()) return reject(value);
    target = value.toString();
    return true;
}

bool Reader::read(const QCborArray& list, qsizetype first, Rgb& target) {
    // The channels are gathered in a copy, so a bad blue cannot leave the target half changed.
    Rgb colour;
    const bool good = read(list[first], colour.red, kChannelRange) &&
                      read(list[first + 1], colour.green, kChannelRange) &&
                      read(list[first + 2], colour.blue, kChannelRange);
    if (good) target = colour;
    return good;
}

std::optional<std::size_t> Reader::choice(const QCborValue& value, std::span<const char* const> names) {
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (value.toString() == names[index]) return index;
    }
    reject(value);
    return std::nullopt;
}

QCborArray Reader::list(const QCborValue& value) {
    if (!value.isArray()) reject(value);
    // For other types toArray gives an empty array, in which later reads find absent values.
    return value.toArray();
}

bool Reader::reject(const QCborValue& value) {
    // One line for a key is enough: a record that is gone has a hundred missing values.
    if (!mended_) {
        // Records and bytes are named rather than printed, as a decal's pixels would flood the
        // log.
        const bool bulky = value.isContainer() || value.isByteArray();
        const QString shown = bulky ? "a record" : value.toDiagnosticNotation().left(kLongestLoggedValue);
        qCWarning(trace).noquote() << "Stored" << key_ << "holds" << shown
                                   << "where it cannot be used; taking the starting value.";
    }
    markMended();
    return false;
}

QCborValue numeric(const QCborValue& value) {
    // Text that is no number is passed on as it is, for the following read to reject.
    const auto number = value.isString() ? toNumber(value.toString()) : std::nullopt;
    return number ? real(*number) : value;
}

// The filler QCborValue() is undefined, so isAbsent recognises the entries that were skipped.
void put(QCborArray& list, qsizetype index, const QCborValue& value) {
    while (list.size() <= index) list.append(QCborValue());
    list[index] = value;
}

void put(QCborArray& list, qsizetype first, Rgb colour) {
    put(list, first, real(colour.red));
    put(list, first + 1, real(colour.green));
    put(list, first + 2, real(colour.blue));
}

}  // namespace career
