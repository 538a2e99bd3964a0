/*
 * Takes one scenario line apart from left to right. The constructor drops the comment, and each
 * read then removes what it took from rest_, so the order of calls is the order of words. word()
 * and number() take one word, while value() and text() take the whole rest as JSON and so must
 * come last. end() turns leftovers into a failure.
 */
#include "harness/words.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "harness/failure.h"

namespace harness {
namespace {

QString withoutComment(const QString& line) {
    bool quoted = false;
    for (qsizetype at = 0; at < line.size(); ++at) {
        if (line[at] == '#' && !quoted) return line.left(at);
        if (line[at] == '"') quoted = !quoted;
        // An escaped character is skipped, so \" does not close the text and a # after it still
        // belongs to the text.
        if (line[at] == '\\' && quoted) ++at;
    }
    return line;
}

QCborValue fromJson(const QJsonValue& json) {
    if (json.isArray()) {
        QCborArray list;
        for (const auto& entry : json.toArray()) list.append(fromJson(entry));
        return list;
    }
    if (json.isObject()) {
        const QJsonObject object = json.toObject();
        QCborMap record;
        for (const QString& key : object.keys()) record.insert(key, fromJson(object[key]));
        return record;
    }
    // A JSON null becomes undefined instead of a CBOR null, so storing it removes the key.
    return json.isNull() ? QCborValue() : QCborValue::fromJsonValue(json);
}

}  // namespace

Words::Words(const QString& line, const QDir& folder) : rest_(withoutComment(line).trimmed()), folder_(folder) {}

QString Words::word() {
    if (empty()) throw Failure("another word", "the end of the line");
    // rest_ is kept trimmed, so the word starts at its first character: "tap menu 3" gives "tap"
    // and leaves "menu 3".
    const qsizetype length =
        std::find_if(rest_.cbegin(), rest_.cend(), [](QChar c) { return c.isSpace(); }) - rest_.cbegin();
    return std::exchange(rest_, rest_.mid(length).trimmed()).left(length);
}

double Words::number() {
    const QString digits = word();
    bool valid = false;
    const double result = digits.toDouble(&valid);
    if (!valid || !std::isfinite(result)) throw Failure("a number", digits);
    return result;
}

QCborValue Words::value() {
    const QString json = std::exchange(rest_, {});
    // A JSON document must be a list or an object, so a plain 5 is read as [5]. Broken JSON gives
    // an empty list, and "1, 2" gives two entries; both are refused.
    const QJsonArray wrapped = QJsonDocument::fromJson('[' + json.toUtf8() + ']').array();
    if (wrapped.size() != 1) throw Failure("a JSON value", json.isEmpty() ? "nothing" : json);
    return fromJson(wrapped.first());
}

QString Words::text() {
    const QCborValue read = value();
    if (!read.isString()) throw Failure("a text in double quotes", written(read));
    return read.toString();
}

bool Words::take(const QString& word) {
    // The word is read from a copy, so a line that does not match stays untouched.
    Words ahead = *this;
    if (empty() || ahead.word() != word) return false;
    *this = ahead;
    return true;
}

void Words::end() const {
    if (!empty()) throw Failure("the end of the line", rest_);
}

void Words::refuse(const QString& word) {
    throw Failure("a word that scenarios know", word);
}

QString written(const QCborValue& value) {
    constexpr int kLongest = 400;
    const QString wrapped = QJsonDocument(QJsonArray{value.toJsonValue()}).toJson(QJsonDocument::Compact);
    const QString json = wrapped.mid(1, wrapped.size() - 2);
    return json.size() > kLongest ? json.left(kLongest) + "..." : json;
}

}  // namespace harness
