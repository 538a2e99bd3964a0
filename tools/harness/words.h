#pragma once

#include <QCborValue>
#include <QDir>

namespace harness {

/// One line of a scenario, read from left to right. Each reader fails if what comes next is not of its kind.
class Words {
public:
    /// Files are relative to `folder`.
    Words(const QString& line, const QDir& folder);

    bool empty() const { return rest_.isEmpty(); }
    QString word();
    double number();
    QString file() { return folder_.filePath(word()); }
    /// The rest of the line as JSON. Its nulls are absent values.
    QCborValue value();
    QString text();
    /// Takes `word` if it comes next.
    bool take(const QString& word);
    /// Fails if anything is left.
    void end() const;

    /// What `table` holds for the next word.
    template <typename Table>
    const auto& oneOf(const Table& table) {
        const QString name = word();
        const auto found = table.find(name);
        if (found == table.end()) refuse(name);
        return found->second;
    }

private:
    [[noreturn]] static void refuse(const QString& word);

    QString rest_;
    QDir folder_;
};

/// A value as a scenario would write it, shortened if it is long.
QString written(const QCborValue& value);

}  // namespace harness
