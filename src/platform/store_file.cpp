#include "platform/store_file.h"

#include <zlib.h>

#include <QFile>

#include "platform/database.h"

namespace platform::store_file {
namespace {

// SQLite checks its own structure but not what it holds. So each row carries a checksum, and the file's user version
// holds their sum, which tells when a whole row has gone.
constexpr auto kSchema = "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, checksum INTEGER, value BLOB)";
constexpr auto kSumOfChecksums = "SELECT coalesce(sum(checksum), 0) & 0x7fffffff FROM entries";

qint64 checksum(const QString& key, const QByteArray& value) {
    uLong sum = 0;
    for (const QByteArray& bytes : {key.toUtf8(), value}) {
        sum = crc32_z(sum, reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<z_size_t>(bytes.size()));
    }
    return static_cast<qint64>(sum);
}

/// SQLite reads a file with an unknown write version without complaint, and then refuses every write.
bool hasStrangeVersion(const QString& path) {
    constexpr int kVersionsOffset = 18;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.seek(kVersionsOffset) && file.read(2) != "\1\1";
}

std::optional<Values> readRows(Database& database) {
    Values values;
    bool intact = true;
    database.run("SELECT key, checksum, value FROM entries", {}, [&](const QSqlQuery& row) {
        const QString key = row.value(0).toString();
        const QByteArray bytes = row.value(2).toByteArray();
        intact = intact && row.value(1).toLongLong() == checksum(key, bytes);
        if (intact) values[key] = QCborValue::fromCbor(bytes);
    });
    if (!intact || database.value("PRAGMA user_version") != database.value(kSumOfChecksums)) return std::nullopt;
    return values;
}

}  // namespace

Content read(const QString& path) {
    if (!QFile::exists(path)) return {State::Blank};

    Database database(path);
    // The first statement also rolls back a flush that was cut short.
    const bool wellFormed = database.value("PRAGMA integrity_check(1)") == "ok";
    if (wellFormed && QFile(path).size() == 0) return {State::Blank};

    std::optional<Values> values = wellFormed ? readRows(database) : std::nullopt;
    if (database.failed()) return {database.corrupt() ? State::Damaged : State::Unreadable};
    if (!values || hasStrangeVersion(path)) return {State::Damaged};
    return {State::Sound, std::move(*values)};
}

bool write(const QString& path, const Values& values, const std::set<QString>& keys) {
    Database database(path);
    database.run("PRAGMA secure_delete = OFF");
    database.run("BEGIN IMMEDIATE");
    database.run(kSchema);
    for (const QString& key : keys) {
        if (const auto entry = values.find(key); entry == values.end()) {
            database.run("DELETE FROM entries WHERE key = ?", {key});
        } else {
            const QByteArray bytes = QCborValue(entry->second).toCbor();
            database.run("REPLACE INTO entries VALUES(?, ?, ?)", {key, checksum(key, bytes), bytes});
        }
    }
    database.run(QString("PRAGMA user_version = %1").arg(database.value(kSumOfChecksums).toInt()));
    database.run("COMMIT");
    return !database.failed();
}

}  // namespace platform::store_file
