/*
 * Reads and writes whole files and waits on a service for tests. A failed check in writeFile or
 * await ends only that helper, so the calling test carries on.
 */
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <gmock/gmock.h>

namespace platform {

// A file that cannot be opened reads as empty, just like one that is empty.
inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

/// Serves events until `service` has answered everything.
template <typename Service>
void await(const Service& service) {
    const QDeadlineTimer deadline(60'000);
    while (service.busy() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    ASSERT_FALSE(service.busy());
}

}  // namespace platform
