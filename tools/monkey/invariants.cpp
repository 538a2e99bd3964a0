/*
 * Checks the career of a running game and throws a `harness::Failure` naming what was expected and
 * what was found. Both checks return at once unless the current screen belongs to the career. The
 * wallet check only reads the live session. The round trip makes that session save, loads a copy
 * of its file into a second session and compares the two.
 */
#include "invariants.h"

#include "harness/failure.h"
#include "shell/career_mode.h"

namespace monkey {
namespace {

bool inCareer(harness::Rig& rig) {
    using enum shell::ScreenId;
    const shell::ScreenId screen = rig.root().navigator().current();
    // Relies on the order of ScreenId: a screen counts as career if its value lies between these
    // two.
    return screen >= MainMenu && screen <= CharacterEditor;
}

QString firstDifference(const career::Career& saved, const career::Career& loaded) {
    if (static_cast<const career::Profile&>(saved) != loaded) return "another profile";
    for (int slot = 1; slot <= career::kSlotCount; ++slot) {
        const auto at = static_cast<std::size_t>(slot - 1);
        if (saved.cars.at(at) != loaded.cars.at(at)) return QString("another car in slot %1").arg(slot);
    }
    // The caller has already found the careers unequal, so what is left lies outside the profile
    // and the cars.
    return "other progress";
}

}  // namespace

void checkWallet(harness::Rig& rig) {
    if (!inCareer(rig)) return;
    const career::Career& career = shell::sessionOf(rig.root()).career();
    if (std::isfinite(career.user_money) && std::isfinite(career.user_coins)) return;
    throw harness::Failure("a finite wallet",
                           QString("$%1 and %2 coins").arg(career.user_money).arg(career.user_coins));
}

void checkRoundTrip(harness::Rig& rig) {
    if (!inCareer(rig)) return;
    career::Session& playing = shell::sessionOf(rig.root());
    if (!playing.saveUser()) throw harness::Failure("the career to be saved", "a failed save");

    // Declared before the store, so the folder is removed only after the store is destroyed.
    const QTemporaryDir folder;
    const QString copy = folder.filePath("copy.sqlite");
    QFile::copy(rig.services().stores->pathOf(career::kCareerStoreName), copy);
    platform::Store store(copy);
    career::Session loaded(store);
    loaded.loadUser();
    if (loaded.career() == playing.career()) return;
    throw harness::Failure("the career as it was saved", firstDifference(playing.career(), loaded.career()));
}

}  // namespace monkey
