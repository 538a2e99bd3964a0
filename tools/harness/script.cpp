/*
 * Plays scenarios line by line. The first word of a line picks a handler from one table, merged
 * from the steps that set the scene and those that play, and the handler takes its arguments from
 * the remaining words. Handlers act through the rig, which owns the game and its world, and
 * through the hands, which touch the stage. Any failure ends the scenario and gathers its file and
 * line on the way out through the includes.
 */
#include "harness/script.h"

#include <QKeySequence>

#include "harness/checks.h"
#include "harness/failure.h"
#include "harness/saved_keys.h"

namespace harness {
namespace {

// This is game time, which await() moves forward itself, so a long wait costs only the work of its
// frames.
constexpr base::Millis kPatience = 120s;
constexpr int kDeepestInclude = 32;

/// A failure that already names its line.
struct PlacedFailure : Failure {
    using Failure::Failure;
};

QByteArray contentOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw Failure("to read " + path, file.errorString());
    return file.readAll();
}

QDateTime readDate(Words& words) {
    // Day and time are read in separate statements because each word() takes the next word off the
    // line.
    const QDate day = QDate::fromString(words.word(), Qt::ISODate);
    const QTime time = QTime::fromString(words.word(), Qt::ISODate);
    if (!day.isValid() || !time.isValid()) throw Failure("a date such as 2026-06-15 14:07", "none");
    return {day, time};
}

QPointF readPair(Words& words) {
    // Braces evaluate from left to right, so the first number is x; in parentheses the order would
    // be open.
    return {words.number(), words.number()};
}

}  // namespace

QFileInfoList tourScenarios() {
    return QDir(scenariosFolder().filePath("tour")).entryInfoList({"*.scenario"}, QDir::Files, QDir::Name);
}

Script::Script() : steps_(sceneSteps()) {
    steps_.merge(playingSteps());
}

void Script::playFile(const QString& path) {
    playLines(QString::fromUtf8(contentOf(path)), QDir::cleanPath(path), QFileInfo(path).dir());
}

void Script::play(const QString& steps) {
    playLines(steps, "steps", scenariosFolder());
}

Script::Steps Script::sceneSteps() {
    static const std::map<QString, DeviceKind> devices{
        {"desktop", DeviceKind::Desktop}, {"ios", DeviceKind::IOS}, {"android", DeviceKind::Android}};
    // The handlers keep this reference and `this`. The rig is declared before steps_, so it
    // already exists when the constructor asks for the tables.
    World& world = rig_.world();
    return {
        {"include", [this](Words& words) { include(words.file()); }},
        {"device", [&world](Words& words) { world.device = words.oneOf(devices); }},
        {"window",
         [this](Words& words) {
             const QPoint size = readPair(words).toPoint();
             rig_.setWindow({size.x(), size.y()});
         }},
        {"seed", [this](Words& words) { rig_.setSeed(static_cast<std::uint32_t>(std::llround(words.number()))); }},
        {"date", [&world](Words& words) { world.now = readDate(words); }},
        {"store", [this](Words& words) { store(words); }},
        {"serve",
         [this](Words& words) {
             const QString path = words.word();
             rig_.server().serve(path, contentOf(words.file()));
         }},
        {"pick",
         [&world](Words& words) {
             world.nextPick = words.take("cancel") ? std::nullopt : std::optional(words.file());
         }},
        {"block", [this](Words& words) { block(words); }},
        {"start",
         [this](Words&) {
             hands_.letGo();
             rig_.start();
         }},
        {"quit", [this](Words&) { rig_.quit(); }},
        {"kill", [this](Words&) { rig_.kill(); }},
        {"event", [this](Words& words) { event(words); }},
    };
}

Script::Steps Script::playingSteps() {
    const auto on = [this](void (Hands::*act)(const QString&)) {
        return [this, act](Words& words) { (hands_.*act)(words.word()); };
    };
    // `read` may be a free function or a member of Words; std::invoke() calls both alike. The
    // piece is read first, since it comes first on the line.
    const auto with = [this](auto act, auto read) {
        return [this, act, read](Words& words) {
            const QString piece = words.word();
            (hands_.*act)(piece, std::invoke(read, words));
        };
    };
    return {
        {"tap",
         [this](Words& words) {
             // The word "again" is taken only if it is there, so otherwise the name of the piece
             // is still to be read.
             if (words.take("again")) return hands_.tapAgain();
             const QString piece = words.word();
             if (words.empty()) return hands_.tap(piece);
             hands_.tap(piece, readPair(words));
         }},
        {"press", on(&Hands::press)},
        {"release", on(&Hands::release)},
        {"choose", on(&Hands::choose)},
        {"drag", with(&Hands::drag, readPair)},
        {"swipe", with(&Hands::swipe, readPair)},
        {"slide", with(&Hands::slide, &Words::number)},
        {"type", with(&Hands::type, &Words::text)},
        {"pinch", with(&Hands::pinch, &Words::number)},
        {"turn", with(&Hands::turn, &Words::number)},
        {"key", [this](Words& words) { key(words); }},
        {"wait", [this](Words& words) { rig_.wait(base::Millis(words.number())); }},
        {"frames", [this](Words& words) { rig_.wait(stage::Clock::kFrame * words.number()); }},
        {"until", [this](Words& words) { await(words, kPatience, soundsBeforePrevious_); }},
        {"expect", [this](Words& words) { await(words, 0ms, soundsBeforeLatest_); }},
        {"shot", [this](Words& words) { shot(words.word()); }},
    };
}

void Script::playLines(const QString& text, const QString& source, const QDir& folder) {
    int number = 0;
    for (const QString& line : text.split('\n')) {
        ++number;
        Words words(line, folder);
        if (words.empty()) continue;
        try {
            // The check works on a copy, so the word stays for oneOf(). Say 3 sounds had started
            // before a `tap` that starts a fourth: an `expect` after it leaves the marks alone and
            // looks from 3. An `until` moves them to 4 and 3 and looks from the earlier one, so
            // both count the sound of the tap.
            if (!Words(words).take("expect")) {
                soundsBeforePrevious_ = std::exchange(soundsBeforeLatest_, rig_.world().sounds.size());
            }
            words.oneOf(steps_)(words);
            words.end();
        } catch (const PlacedFailure& failure) {
            throw PlacedFailure(
                QString("%1\n  included from %2:%3").arg(failure.what(), source, QString::number(number)));
        } catch (const std::exception& failure) {
            throw PlacedFailure(QString("%1:%2: %3").arg(source, QString::number(number), failure.what()));
        }
    }
}

void Script::include(const QString& path) {
    if (++depth_ > kDeepestInclude) throw Failure("the includes to end", "a circle");
    playFile(path);
    --depth_;
}

void Script::store(Words& words) {
    if (rig_.running()) throw Failure("no game while its store is written", "it running");
    // The key is read before the call below, as value() takes all that is left of the line.
    const QString key = words.word();
    writeSaved(rig_.dataFolder(), key, words.value());
}

void Script::block(Words& words) {
    const std::map<QString, QString> folders{{"stores", rig_.dataFolder()}, {"pictures", rig_.picturesFolder()}};
    // A file in the folder's place stops even the superuser, which permissions would not.
    QFile obstacle(words.oneOf(folders));
    // The old content stays under the new name. A folder that does not exist yet cannot be
    // renamed, and that is no failure here.
    QDir().rename(obstacle.fileName(), obstacle.fileName() + ".blocked");
    if (!obstacle.open(QIODevice::WriteOnly)) throw Failure("to block " + obstacle.fileName(), obstacle.errorString());
}

void Script::key(Words& words) {
    const QString name = words.word();
    const QKeyCombination combination = QKeySequence(name)[0];
    if (combination.key() == Qt::Key_unknown) throw Failure("a key", name);
    const bool onlyDown = words.take("down");
    // "down" only presses, "up" only releases, and neither word does both in turn.
    if (!words.take("up")) hands_.key(combination, true);
    if (!onlyDown) hands_.key(combination, false);
}

void Script::event(Words& words) {
    platform::Services& services = rig_.services();
    // The table is built anew at each call because every start creates new services, and pointers
    // to old signals would dangle.
    const std::map<QString, base::Signal<>*> events{
        {"activate", &services.lifecycle.activated}, {"deactivate", &services.lifecycle.deactivated},
        {"suspend", &services.lifecycle.suspended},  {"back", &services.lifecycle.backKey},
        {"shared", &services.shareSheet->completed}, {"share-cancelled", &services.shareSheet->cancelled},
    };
    (*words.oneOf(events))();
    rig_.settle();
}

void Script::await(Words& words, base::Millis patience, std::size_t firstSound) {
    // Taking the words leaves the line empty for the end() in playLines(), while the condition can
    // be checked afresh after each frame.
    const Words condition = std::exchange(words, Words({}, {}));
    for (base::Millis waited{0};; waited += stage::Clock::kFrame) {
        const Verdict verdict = check(rig_, condition, firstSound);
        if (verdict.holds) return;
        // With no patience, as for `expect`, the check runs once and no time passes.
        if (waited >= patience) throw Failure(verdict.expected, verdict.found);
        rig_.wait(stage::Clock::kFrame);
    }
}

void Script::shot(const QString& file) {
    if (!shots_) {
        // Painting still happens, so a step that fails to paint fails without a shots folder too.
        rig_.stage().paint();
        return;
    }
    const QString path = shots_->filePath(file);
    QDir().mkpath(QFileInfo(path).path());
    if (!rig_.picture().save(path)) throw Failure("to write " + path, "an error");
}

}  // namespace harness
