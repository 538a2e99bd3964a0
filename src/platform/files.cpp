/*
 * Copies files and finds free names for new ones.
 */
#include "platform/files.h"

#include <QFile>
#include <QSaveFile>

namespace platform {

bool copyFile(const QString& from, const QString& to) {
    constexpr qint64 kChunk = 1 << 20;
    QFile source(from);
    QSaveFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(kChunk);
        // An empty chunk before the end is a failed read. Leaving without `commit` keeps the old
        // target.
        if (chunk.isEmpty() || target.write(chunk) != chunk.size()) return false;
    }
    return target.commit();
}

QString unusedPath(const QString& stem, const QString& suffix) {
    QString path = stem + suffix;
    // The name is not reserved, so two callers at once could get the same one.
    for (int number = 2; QFile::exists(path); ++number) path = stem + '-' + QString::number(number) + suffix;
    return path;
}

}  // namespace platform
