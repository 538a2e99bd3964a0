#pragma once

#include <optional>
#include <string_view>

#include <QString>

namespace career {

/// The shortest plain decimal that gives `number` back: no separators, no exponent, no trailing zeros.
QString numberText(double number);
/// `number` with exactly that many decimals.
QString fixedText(double number, int decimals);
/// What a player or a file wrote, read as a decimal number. Blanks around it are ignored and an empty text is 0.
std::optional<double> toNumber(const QString& text);
/// The nearest whole number; halves go up, also below zero.
double roundHalfUp(double number);

/// A text of one of the tables.
inline QString toText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace career
