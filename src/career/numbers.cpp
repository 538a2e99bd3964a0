/*
 * Turns numbers into text and back with a decimal point whatever the system's locale, and rounds
 * them.
 */
#include "career/numbers.h"

#include <cmath>

#include <QLocale>

namespace career {

QString numberText(double number) {
    // Negative zero equals 0 too, so it is not written as "-0".
    return number == 0 ? "0" : QString::number(number, 'f', QLocale::FloatingPointShortest);
}

QString fixedText(double number, int decimals) {
    return QString::number(number, 'f', decimals);
}

std::optional<double> toNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return 0;
    bool read = false;
    const double number = trimmed.toDouble(&read);
    if (!read || !std::isfinite(number)) return std::nullopt;
    return number;
}

double roundHalfUp(double number) {
    // -2.5 becomes -2, where `std::round` would give -3.
    return std::floor(number + 0.5);
}

}  // namespace career
