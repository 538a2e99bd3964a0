/*
 * Runs SQL on one SQLite file through a Qt connection of its own and keeps the error of the
 * statement that failed. `value` goes through `run`, which does nothing once an error is kept. The
 * destructor logs that error before it gives the connection up.
 */
#include "platform/database.h"

#include "base/log.h"

namespace platform {
namespace {

// SQLite's result codes. The plain error is what a mangled schema makes of a good statement.
constexpr int kSqlError = 1;
constexpr int kCorrupt = 11;
constexpr int kTooBig = 18;
constexpr int kNotADatabase = 26;
constexpr int kPrimaryCodeMask = 0xff;

}  // namespace

// The object's address names the connection, so two databases that are open together never share
// one.
Database::Database(const QString& path)
    : connection_(QSqlDatabase::addDatabase("QSQLITE", QString::number(reinterpret_cast<quintptr>(this)))) {
    connection_.setDatabaseName(path);
    if (!connection_.open()) error_ = connection_.lastError();
}

Database::~Database() {
    if (failed()) qCWarning(trace).noquote() << connection_.databaseName() + ":" << error_.text();
    const QString name = connection_.connectionName();
    // Qt wants no handle left on a connection that is removed, hence the copied name and the
    // emptied member.
    connection_ = {};
    QSqlDatabase::removeDatabase(name);
}

void Database::run(const QString& statement, const QVariantList& arguments, const RowReader& readRow) {
    if (failed()) return;
    QSqlQuery query(connection_);
    query.setForwardOnly(true);
    if (query.prepare(statement)) {
        for (const QVariant& argument : arguments) query.addBindValue(argument);
        query.exec();
        while (readRow && query.next()) readRow(query);
    }
    // Read after the rows, so that a failure halfway through them counts too.
    error_ = query.lastError();
}

QVariant Database::value(const QString& statement) {
    QVariant value;
    run(statement, {}, [&](const QSqlQuery& row) { value = row.value(0); });
    return value;
}

bool Database::corrupt() const {
    // An extended code keeps its primary one in the low byte: 267 & 0xff is 11, `kCorrupt`.
    const int code = error_.nativeErrorCode().toInt() & kPrimaryCodeMask;
    return code == kSqlError || code == kCorrupt || code == kTooBig || code == kNotADatabase;
}

}  // namespace platform
