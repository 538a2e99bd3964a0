/*
 * Reads one check from the words of a step and tries it against the running game. The first word
 * picks a function from a table; that function takes its own arguments from the same words, looks
 * at the stage, the saved data or the recorded world, and returns a verdict with what was expected
 * and what was found. A check that does not hold is thus a returned value and not an exception,
 * which is what lets "not" turn it round.
 */
#include "harness/checks.h"

#include <QRegularExpression>

#include "harness/pieces.h"
#include "harness/saved_keys.h"

namespace harness {
namespace {

// What a check works on. `words` is a reference, so each word a check reads is used up for whoever
// reads next, even though the case itself is passed as const.
struct Case {
    Rig& rig;
    Words& words;
    std::size_t firstSound;

    stage::Node* find(const QString& path) const { return findPiece(rig.stage(), path); }
    // Empty both when there is no such piece and when the piece has no text.
    std::optional<QString> textAt(const QString& path) const {
        const stage::Node* piece = find(path);
        return piece ? textOf(*piece) : std::nullopt;
    }
};

QString described(const std::optional<QString>& text) {
    return text ? written(*text) : "no such text";
}

Verdict screen(const Case& at) {
    const QString label = at.words.word();
    const std::string_view current = shell::labelOf(at.rig.root().navigator().current());
    const QString found = QString::fromUtf8(current.data(), std::ssize(current));
    return {found == label, "the screen " + label, found};
}

// A missing piece counts as not shown. "hidden" therefore holds for a path that leads nowhere, and
// "shown" fails with "no such piece".
template <bool wanted>
Verdict visibility(const Case& at) {
    const QString path = at.words.word();
    const stage::Node* piece = at.find(path);
    const bool shown = piece && piece->shown();
    const QString state = shown ? "it shown" : "it hidden";
    return {shown == wanted, path + (wanted ? " shown" : " hidden"), piece ? state : "no such piece"};
}

Verdict textIs(const Case& at, const QString& path) {
    const QString expected = at.words.text();
    // A missing text equals no string, not even an empty one, so expecting "" still needs a piece
    // that has a text.
    const auto found = at.textAt(path);
    return {found == expected, path + " to read " + written(expected), described(found)};
}

// Reads the number at the start of a text and ignores what follows: "12.5 km" counts as 12.5. Both
// ends of the range belong to it, and the lower one is written first.
Verdict number(const Case& at) {
    static const QRegularExpression leading(R"(^\s*[-+]?(\d+\.?\d*|\.\d+))");
    const QString path = at.words.word();
    const double low = at.words.number();
    const double high = at.words.number();
    const auto found = at.textAt(path);
    const QRegularExpressionMatch match = leading.match(found.value_or(""));
    const double value = match.captured().toDouble();
    // Without a match the value is 0, which would pass for a range such as 0 to 10, so the match
    // is asked for as well.
    return {match.hasMatch() && value >= low && value <= high,
            QString("%1 to be from %2 to %3").arg(path).arg(low).arg(high), described(found)};
}

Verdict frame(const Case& at) {
    const QString path = at.words.word();
    const double expected = at.words.number();
    // No piece means a failed check here, whatever the frame expected.
    const stage::Node* piece = at.find(path);
    return {piece && piece->frame() == expected, QString("%1 on frame %2").arg(path).arg(expected),
            piece ? QString("frame %1").arg(piece->frame()) : "no such piece"};
}

Verdict saved(const Case& at) {
    const QString key = at.words.word();
    const QCborValue expected = at.words.value();
    const QCborValue found = readSaved(at.rig.dataFolder(), key);
    return {sameValue(expected, found), key + " saved as " + written(expected), written(found)};
}

Verdict link(const Case& at) {
    const QString ending = at.words.text();
    const QString expected = "a link ending in " + written(ending);
    const std::vector<QUrl>& links = at.rig.world().links;
    if (links.empty()) return {false, expected, "none opened"};
    // Looks at the latest link alone. The ending may be written in either form, encoded as in
    // "a%20b" or readable as in "a b".
    const QString encoded = links.back().toEncoded();
    return {encoded.endsWith(ending) || links.back().toString().endsWith(ending), expected, written(encoded)};
}

Verdict sound(const Case& at) {
    const QString name = at.words.word();
    QStringList heard;
    // Skips the sounds from before `firstSound`, which must not be greater than the length of the
    // list.
    for (const std::string& started : std::span(at.rig.world().sounds).subspan(at.firstSound)) {
        heard << QString::fromStdString(started);
    }
    // A sound that started several times is named once in the verdict.
    heard.removeDuplicates();
    return {heard.contains(name), "the sound " + name, heard.isEmpty() ? "none" : heard.join(", ")};
}

Verdict post(const Case& at) {
    const QString expected = at.words.text();
    const std::vector<platform::Post>& posts = at.rig.world().posts;
    // The latest post alone is compared; with no post at all the check fails even against an empty
    // text.
    const auto found = posts.empty() ? std::nullopt : std::optional(posts.back().text);
    return {found == expected, "the post " + written(expected), described(found)};
}

Verdict advert(const Case& at) {
    const bool shown = at.rig.world().bannerShown;
    return {shown, "the advert", shown ? "it shown" : "none"};
}

Verdict pictures(const Case& at) {
    const double expected = at.words.number();
    const int found = static_cast<int>(QDir(at.rig.picturesFolder()).entryList({"*.png"}, QDir::Files).size());
    return {found == expected, QString("%1 saved pictures").arg(expected), QString::number(found)};
}

// Turns round the check that follows it, so "not shown door" holds when "shown door" does not.
Verdict opposite(const Case& at) {
    // The inner check works on a copy of the words and makes sure itself that none are left over.
    const Verdict verdict = check(at.rig, at.words, at.firstSound);
    // The copy left these words unread, so they are emptied here; otherwise the outer check would
    // find them at its end.
    at.words = Words({}, {});
    return {!verdict.holds, "anything but " + verdict.expected, verdict.found};
}

}  // namespace

// Takes the words by value, so a caller can try the same words again later.
Verdict check(Rig& rig, Words words, std::size_t firstSound) {
    static const std::map<QString, Verdict (*)(const Case&)> checks{
        {"screen", screen},
        {"shown", visibility<true>},
        {"hidden", visibility<false>},
        {"text", [](const Case& at) { return textIs(at, at.words.word()); }},
        {"alert", [](const Case& at) { return textIs(at, "alert"); }},
        {"number", number},
        {"frame", frame},
        {"saved", saved},
        {"link", link},
        {"sound", sound},
        {"post", post},
        {"advert", advert},
        {"pictures", pictures},
        {"not", opposite},
    };
    Verdict verdict = words.oneOf(checks)({rig, words, firstSound});
    // Comes after the check, since each kind takes a different number of words.
    words.end();
    return verdict;
}

}  // namespace harness
