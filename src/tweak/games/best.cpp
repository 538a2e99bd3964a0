/*
 * Keeps one number under one key of the store, reading it afresh for each question and replacing
 * it when beaten.
 */
#include "tweak/games/best.h"

#include <QLocale>

namespace tweak {

std::optional<double> Best::value() const {
    const QCborValue stored = store_.get(key_);
    // An entry that is no number counts as no best, so the next offer replaces it whatever its
    // value.
    if (!stored.isDouble() && !stored.isInteger()) return std::nullopt;
    return stored.toDouble();
}

QString Best::text(const QString& pattern) const {
    const auto best = value();
    return best ? pattern.arg(QString::number(*best, 'f', QLocale::FloatingPointShortest)) : "-";
}

bool Best::offer(const QCborValue& result) {
    const auto best = value();
    const bool better = !best || (wins_ == Wins::Lower ? result.toDouble() < *best : result.toDouble() > *best);
    if (better) store_.set(key_, result);
    return better;
}

}  // namespace tweak
