#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace platform {

/// An open SQLite file. After the first failure every statement is skipped, so a run of them needs one check at its
/// end. A transaction that is still open when it closes is rolled back.
class Database {
public:
    explicit Database(const QString& path);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    using RowReader = std::function<void(const QSqlQuery&)>;
    void run(const QString& statement, const QVariantList& arguments = {}, const RowReader& readRow = {});
    /// The first column of the last row.
    QVariant value(const QString& statement);

    bool failed() const { return error_.isValid(); }
    /// Whether the failure lies in what the file holds, and not in the disk or the permissions.
    bool corrupt() const;

private:
    QSqlDatabase connection_;
    QSqlError error_;
};

}  // namespace platform
