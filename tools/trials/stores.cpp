/*
 * Spoils saved careers in two ways and checks what the game makes of them. One trial damages the
 * bytes of the career file between two runs and accepts either of two known balances afterwards.
 * The other puts a wrong value at one randomly walked key before the game starts, then takes the
 * loaded career through a range of screens. Each attempt builds its own script, and a bad outcome
 * throws, which ends the whole trial.
 */
#include <cstdio>

#include "base/log.h"
#include "career/storage/career_store.h"
#include "harness/failure.h"
#include "harness/saved_keys.h"
#include "harness/script.h"
#include "platform/store_file.h"
#include "shell/career_mode.h"
#include "shell/picked_car.h"
#include "trials.h"

namespace trials {
namespace {

// The two balances must differ, because the balance alone tells which save a career was loaded
// from.
constexpr double kMoneyAtLastStart = 50'000;
constexpr double kMoneyAtLastSave = 51'000;

QString careerFile(harness::Script& game) {
    return platform::Stores(game.rig().dataFolder()).pathOf(career::kCareerStoreName);
}

career::Session& sessionOf(harness::Script& game) {
    return shell::sessionOf(game.rig().root());
}

void rewrite(const QString& path, base::Random& random) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) throw harness::Failure("to open " + path, file.errorString());
    const QByteArray bytes = damaged(file.readAll(), random);
    // Reading left the position at the end, so without emptying the file the damaged bytes would
    // land behind the intact ones.
    file.resize(0);
    file.write(bytes);
}

// The list must not be empty: the upper bound is size - 1, so 15 entries give the bounds 0 and 14.
template <typename List>
auto anyOf(const List& list, base::Random& random) {
    return *std::next(list.begin(), random.pick(0, static_cast<int>(list.size()) - 1));
}

/// The key of any value of the store, however deep it lies.
QString anyKey(const platform::store_file::Values& values, base::Random& random) {
    // Both are copies, since the walk below replaces them.
    auto [key, value] = std::pair<QString, QCborValue>(anyOf(values, random));
    // The one real car has most of what can go wrong.
    if (random.unit() < 0.6) {
        key = random.unit() < 0.5 ? "user_car1" : "car1_parts_colours";
        value = values.at(key);
    }
    // Each level has a 5% chance of ending the walk, so whole lists and records get picked as well
    // as single values.
    while (random.unit() < 0.95) {
        const QCborArray list = value.toArray();
        const QCborMap record = value.toMap();
        // Plain values convert to an empty list and an empty record, so they stop here just as
        // empty containers do.
        if (list.isEmpty() && record.isEmpty()) break;
        const QCborValue step = list.isEmpty() ? anyOf(record.keys(), random)
                                               : QCborValue(random.pick(0, static_cast<int>(list.size()) - 1));
        // Index 2 of a list under user_car1 gives "user_car1/2".
        key += '/' + step.toVariant().toString();
        // The lookup uses the step itself, as the text in the path no longer tells a number from a
        // string.
        value = list.isEmpty() ? record.value(step) : list.at(step.toInteger());
    }
    return key;
}

void visitEveryScreen(harness::Script& game) {
    using shell::ScreenId;
    game.rig().root().visit<shell::PickedCar>().user_tempCar = 1;
    // Relies on the screen ids being consecutive, with both ends included.
    for (int screen = static_cast<int>(ScreenId::Dealership); screen <= static_cast<int>(ScreenId::CharacterEditor);
         ++screen) {
        game.rig().root().go(static_cast<ScreenId>(screen));
        game.play("wait 70");
    }
}

}  // namespace

void damagedFiles(base::Random& random, int count) {
    int restored = 0;
    for (int attempt = 0; attempt < count; ++attempt) {
        harness::Script game;
        game.play("include parts/career.inc");
        // Adds 1,000, so an intact file shows 51,000 and the earlier copy 50,000.
        sessionOf(game).addMoney(kMoneyAtLastSave - kMoneyAtLastStart);
        game.play("quit");
        rewrite(careerFile(game), random);

        game.play("include parts/enter-career.inc");
        const career::Career& career = sessionOf(game).career();
        const bool fromCopy = career.user_money == kMoneyAtLastStart;
        if (!career.drivenCar() || !(fromCopy || career.user_money == kMoneyAtLastSave)) {
            throw harness::Failure("the career of the last save or the last start", "another");
        }
        // A recovered career must also be fit to save again.
        if (!sessionOf(game).saveUser()) throw harness::Failure("the career to be saved again", "a failed save");
        restored += fromCopy ? 1 : 0;
    }
    // A failed attempt throws, so those not restored had the last balance.
    std::printf("damaged files: %d restored from the last good start, %d unharmed\n", restored, count - restored);
}

void wrongValues(base::Random& random, int count) {
    const std::vector<QCborValue> wrong{{},
                                        true,
                                        "text",
                                        "",
                                        -1,
                                        0,
                                        0.5,
                                        1e9,
                                        1e300,
                                        NAN,
                                        -INFINITY,
                                        QCborArray(),
                                        QCborArray{1, "a"},
                                        QCborMap{{"a", 1}},
                                        QByteArray("\1\2")};
    for (int attempt = 0; attempt < count; ++attempt) {
        harness::Script game;
        game.play("include parts/stored-car.inc");
        const QString key = anyKey(platform::store_file::read(careerFile(game)).values, random);
        const QCborValue value = anyOf(wrong, random);
        harness::writeSaved(game.rig().dataFolder(), key, value);
        // Logged before the start, so that a crash can still be traced to its key and value.
        qCInfo(trace) << "Trying" << key << value;

        game.play("window 240 160\nstart\ntap go\ntap careermode\nwait 3000");
        if (game.rig().root().navigator().current() != shell::ScreenId::MainMenu) continue;
        game.rig().picture();
        visitEveryScreen(game);
        // Losing the car or the balance alone is tolerated; one bad value must not cost both.
        if (!sessionOf(game).career().drivenCar() && sessionOf(game).career().user_money != kMoneyAtLastStart) {
            throw harness::Failure("one bad value to spare the rest", "both car and money lost to " + key);
        }
    }
    std::printf("wrong values: %d careers loaded\n", count);
}

}  // namespace trials
