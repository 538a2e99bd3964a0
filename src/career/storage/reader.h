#pragma once

#include <limits>
#include <optional>
#include <span>

#include <QCborArray>
#include <QCborValue>

#include "career/rgb.h"

namespace career {

/// The values that a stored number may have, both ends included.
struct Range {
    double low;
    double high;
};

// Generous, but far enough from the limits of their types that no rule overflows.
inline constexpr Range kAnyNumber{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()};
inline constexpr Range kCountRange{0, 1e9};
inline constexpr Range kFrameRange{1, 1e9};
inline constexpr Range kAlphaRange{0, 1};
inline constexpr Range kCoordinateRange{-1e5, 1e5};
inline constexpr Range kSizeRange{1, 1e5};

/// Takes typed values out of what is stored under one key. A store can hold anything, so a value that is missing, of
/// the wrong type or out of range leaves its target as it is, at its starting value, and is logged.
class Reader {
public:
    explicit Reader(QString key) : key_(std::move(key)) {}

    // Each gives whether the value was good.
    bool read(const QCborValue& value, double& target, Range range);
    bool read(const QCborValue& value, int& target, Range range);
    bool read(const QCborValue& value, bool& target);
    bool read(const QCborValue& value, QString& target);
    /// Three entries of `list`, from `first` on.
    bool read(const QCborArray& list, qsizetype first, Rgb& target);
    /// Which of `names` the value is.
    std::optional<std::size_t> choice(const QCborValue& value, std::span<const char* const> names);
    /// Empty if the value is no list.
    QCborArray list(const QCborValue& value);

    /// Logs that a value cannot be used. Always gives false.
    bool reject(const QCborValue& value);
    /// Notes that what is read will not be what is stored.
    void markMended() { mended_ = true; }
    bool mended() const { return mended_; }

private:
    QString key_;
    bool mended_ = false;
};

inline bool isAbsent(const QCborValue& value) {
    return value.isUndefined() || value.isNull();
}
/// A decimal text as its number, for the fields that hold either; anything else as it is.
QCborValue numeric(const QCborValue& value);

/// Every number is stored as a real, also a whole one.
inline QCborValue real(double number) {
    return number;
}
/// Sets an entry, lengthening the list with absent entries as needed.
void put(QCborArray& list, qsizetype index, const QCborValue& value);
/// Sets three entries, from `first` on.
void put(QCborArray& list, qsizetype first, Rgb colour);

}  // namespace career
