#pragma once

#include <QCborValue>

/// The stores as they lie on disk. A key is a store key, then list indices or record keys, as in "user_car1/25/hp";
/// "tweak:" in front names the tweak store.
namespace harness {

/// Undefined if it is absent.
QCborValue readSaved(const QString& dataFolder, const QString& key);
void writeSaved(const QString& dataFolder, const QString& key, const QCborValue& value);

/// Whether both are of one type and equal. Whole and fractional numbers are one type.
bool sameValue(const QCborValue& a, const QCborValue& b);

}  // namespace harness
