/*
 * Plays the game through its input, one random act at a time. Each act picks a habit, lets the rig
 * settle and checks the wallet. After a set number of events the career is checked by a round trip
 * and a new life begins on another device with another beginning. Random choices, the game's own
 * seed among them, come from one generator, so an added, dropped or reordered draw changes the
 * rest of the run.
 */
#include "monkey.h"

#include "harness/pieces.h"
#include "invariants.h"

namespace monkey {
namespace {

constexpr int kEventsInALife = 6000;
constexpr int kSecondFinger = 1;

constexpr std::array kDevices{harness::DeviceKind::Desktop, harness::DeviceKind::IOS, harness::DeviceKind::Android};
// Five beginnings and three devices have no common factor, so one counter taken modulo each size
// goes through all 15 pairs before a pair returns.
constexpr std::array kBeginnings{
    "include parts/stored-car.inc\nstore user_money 3000000\nstore user_coins 3000\nstore user_level 60",
    "",
    "include parts/stored-driver.inc",
    "include parts/stored-car.inc",
    "include parts/stored-car.inc\ninclude parts/rich.inc",
};
// The double entry makes good.png twice as likely. No file is written for missing.png, so its path
// leads to nothing.
constexpr std::array kPictures{"good.png", "good.jpg", "good.png", "broken.png", "missing.png"};
constexpr std::array kWindows{QSize(480, 320), QSize(640, 360), QSize(300, 520), QSize(960, 640), QSize(1, 1)};
constexpr std::array kKeys{Qt::Key_Return, Qt::Key_Space, Qt::Key_Up,       Qt::Key_Up,
                           Qt::Key_Down,   Qt::Key_N,     Qt::Key_Backspace};
constexpr std::array kEvents{"activate", "deactivate", "suspend", "back", "shared", "share-cancelled"};
constexpr std::array kTexts{
    "",      " ",   "Max",      "1", "3.5",        "7000",       "-2",
    "1e999", "NaN", "Infinity", "0", "%1&a=<b>\"", "Žofie 車 🚗", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
constexpr std::array kCodes{"SETINCAR",   "DELCAR",     "SETUSERCARS", "RESETPARKING", "SETPARKING",
                            "REFRESHCAR", "SETCARPARK", "SUBUSERCAR",  "SAVEGAME",     "C@SHPILE",
                            "GETCAR",     "GETDECALS",  "GETPARKING",  "DRIVERID",     "STARTOVER"};

void writePictures(const QDir& folder) {
    QImage picture(96, 64, QImage::Format_ARGB32);
    picture.fill(QColor(40, 200, 120, 200));
    picture.save(folder.filePath("good.png"));
    picture.save(folder.filePath("good.jpg"));
    picture.save(folder.filePath("broken.png"));
    // Keeps the first 60 bytes, so the file starts as a PNG but has lost its end.
    QFile::resize(folder.filePath("broken.png"), 60);
}

}  // namespace

// Draws 0 to 14, and beginLife adds one before use. From 7 the first life is 8, with device 8 % 3
// = 2 and beginning 8 % 5 = 3.
Monkey::Monkey(std::uint32_t seed) : random_(seed), lives_(random_.pick(0, kDevices.size() * kBeginnings.size() - 1)) {
    writePictures(pictures_.path());
}

void Monkey::act() {
    struct Habit {
        double weight;
        void (Monkey::*act)();
    };
    static constexpr std::array kHabits{
        Habit{0.5, &Monkey::wait},         Habit{0.04, &Monkey::drag},      Habit{0.02, &Monkey::holdOrLetGo},
        Habit{0.01, &Monkey::gesture},     Habit{0.04, &Monkey::strikeKey}, Habit{0.002, &Monkey::leaveAlone},
        Habit{0.003, &Monkey::raiseEvent}, Habit{0.001, &Monkey::resize},   Habit{0.005, &Monkey::paint},
        Habit{0.001, &Monkey::restart},    Habit{1, &Monkey::tap},
    };
    // The count starts at 0, so the first call creates the game before rig() is used. A life is
    // the event that begins it and 6000 more.
    if (eventsLeft_-- == 0) beginLife();
    if (!rig().world().nextPick && chance(0.1)) rig().world().nextPick = pictures_.filePath(anyOf(kPictures));

    if (input().focus() && chance(0.6)) {
        type();
    } else if (rig().root().navigator().current() == shell::ScreenId::Codes && chance(0.3)) {
        enterCode();
    } else {
        // Each habit takes its weight off the draw, and the one that brings it below zero acts. A
        // draw of 0.55 falls to 0.05, 0.01 and then -0.01, which picks holdOrLetGo. The weights
        // before tap add up to 0.622, so tap gets the rest. Its weight of 1 makes sure that a
        // habit is found, and it must stay last.
        double draw = random_.unit();
        (this->*std::ranges::find_if(kHabits, [&draw](const Habit& habit) {
                    return (draw -= habit.weight) < 0;
                })->act)();
    }
    rig().settle();
    checkWallet(rig());
}

void Monkey::beginLife() {
    // Must come before the old game is replaced below. The first life has no game to check.
    if (game_) checkRoundTrip(rig());
    ++lives_;
    eventsLeft_ = kEventsInALife;
    game_ = std::make_unique<harness::Script>();
    game_->play(kBeginnings.at(static_cast<std::size_t>(lives_) % kBeginnings.size()));
    // Device and window are set before start(), which launches the game.
    rig().world().device = kDevices.at(static_cast<std::size_t>(lives_) % kDevices.size());
    rig().setWindow(kWindows.front());
    start();
}

void Monkey::start() {
    held_.reset();
    // The game's seed is drawn from the monkey's generator, which makes its own randomness repeat
    // with the run.
    rig().setSeed(static_cast<std::uint32_t>(random_.pick(1, 1'000'000)));
    game_->play("start");
    shell::Navigator& navigator = rig().root().navigator();
    // The first screen is entered before the listener is in place, so it is recorded by hand.
    reached_.insert(navigator.current());
    navigator.entering.listen([this](shell::ScreenId screen) { reached_.insert(screen); });
}

QPointF Monkey::target() {
    if (chance(0.03)) return targets_.anywhere(rig().stage());
    return targets_.next(rig().stage(), shell::labelOf(rig().root().navigator().current()));
}

void Monkey::tap() {
    const QPointF point = target();
    input().press(0, point);
    if (chance(0.1)) wait();
    input().release(0, point);
}

void Monkey::holdOrLetGo() {
    // The exchange clears held_ while handing over the old point, so the finger is lifted where it
    // was put down.
    if (held_) return input().release(kSecondFinger, *std::exchange(held_, std::nullopt));
    held_ = target();
    input().press(kSecondFinger, *held_);
}

void Monkey::drag() {
    constexpr int kMoves = 6;
    const QPointF from = target();
    // Up to 1.3 times the way to a random point, so a drag can end outside the stage.
    const QPointF by = (targets_.anywhere(rig().stage()) - from) * random_.between(0, 1.3);
    input().press(0, from);
    for (int move = 1; move <= kMoves; ++move) input().move(0, from + by * move / kMoves);
    input().release(0, from + by);
}

void Monkey::gesture() {
    const QPointF point = targets_.anywhere(rig().stage());
    // The exponent is drawn evenly, so shrinking is as likely as growing. The factor runs from
    // about 0.05 to 20.
    input().pinch(point, std::exp(random_.between(-3, 3)));
    input().turn(point, random_.between(-400, 400));
    input().wheel(point, random_.between(-5, 5));
}

void Monkey::strikeKey() {
    const Qt::Key key = anyOf(kKeys);
    game_->hands().key(key, true);
    if (chance(0.5)) wait();
    // In three cases of ten the key is left down.
    if (chance(0.7)) game_->hands().key(key, false);
}

void Monkey::type() {
    // Selects what is there, so that the text usually replaces it instead of being added. Needs a
    // focused field, which act() has checked.
    if (chance(0.8)) input().key({.key = Qt::Key_A, .modifiers = Qt::ControlModifier});
    input().focus()->inputText(anyOf(kTexts), {});
    if (chance(0.6)) game_->hands().key(Qt::Key_Return, true);
}

void Monkey::enterCode() {
    const auto inReach = [this](const char* piece) {
        return harness::touchPoint(harness::pieceAt(rig().stage(), piece)).has_value();
    };
    // All three pieces must be within touch and the second finger up; otherwise this is an
    // ordinary tap.
    if (held_ || !std::ranges::all_of(std::array{"code_entry", "code_entrynum", "code_ok"}, inReach)) return tap();
    harness::Hands& hands = game_->hands();
    hands.type("code_entry", anyOf(kCodes));
    // One draw in ten gives 99. Of the others, six in ten give 1 or 2 and the rest 1 to 10.
    hands.type("code_entrynum", QString::number(chance(0.1) ? 99 : random_.pick(1, chance(0.6) ? 2 : 10)));
    hands.tap("code_ok");
}

void Monkey::wait() {
    rig().wait(base::Millis(random_.between(0, chance(0.4) ? 1400 : 200)));
}

void Monkey::leaveAlone() {
    // The clock moves by anything from an hour back to two days on, while the game itself runs for
    // only 5 to 30 seconds.
    rig().world().now = rig().world().now.addSecs(random_.pick(-3600, 2 * 86400));
    rig().wait(base::Millis(random_.between(5000, 30000)));
}

void Monkey::raiseEvent() {
    game_->play(QString("event ") + anyOf(kEvents));
}

void Monkey::resize() {
    rig().setWindow(anyOf(kWindows));
    paint();
    // Otherwise the odd window stays for the events that follow.
    if (chance(0.7)) rig().setWindow(kWindows.front());
}

void Monkey::paint() {
    rig().stage().paint();
}

void Monkey::restart() {
    // The check saves the career as a side effect. Skipping it at times lets the game also stop
    // without that extra save.
    if (chance(0.7)) checkRoundTrip(rig());
    game_->play(chance(0.5) ? "quit" : "kill");
    start();
}

}  // namespace monkey
