/*
 * Plays the whole game through short scripts, with faults and direct session calls between them,
 * and checks the alerts and the level bar. Each test first brings the game into career mode with a
 * shared script, then disturbs the save file or calls the session, and lets a further script state
 * what the screen shows. The scripts of one test continue the same game.
 */
#include "shell/career_mode.h"

#include <QDir>
#include <gtest/gtest.h>

#include "harness/pieces.h"
#include "harness/script.h"
#include "ui/meter.h"

namespace shell {
namespace {

/// What a scenario cannot stage: a failing disk, and the session's operations called outright.
class CareerModeTest : public testing::Test, protected harness::Script {
protected:
    career::Session& session() { return sessionOf(rig().root()); }
    // The meter holds a fraction of a full level, so it is scaled back to points.
    double experienceShown() {
        return dynamic_cast<ui::Meter&>(harness::pieceAt(rig().stage(), "status_level")).value() * career::kFullLevel;
    }
    QString storePath() {
        const QDir folder(rig().dataFolder());
        // Takes the first match by name. Folders count as well, so a blocked store is still found.
        return folder.filePath(folder.entryList({"VUZudov*"}, QDir::Files | QDir::Dirs, QDir::Name).value(0));
    }
    /// Nothing can be written where a folder is in the way.
    void blockStore() {
        // Kept before the removal, because afterwards there is no entry left to find the name by.
        const QString path = storePath();
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QDir().mkdir(path));
    }
};

TEST_F(CareerModeTest, AFailedSaveOutranksTheSameActionsAlertsButNotTheNextOnes) {
    play("include parts/career.inc");
    blockStore();
    session().saveUser();
    session().alertNotification("Bought.");
    // Both alerts are raised before the stage settles, which makes them part of one action. The
    // next alert comes after it and is shown as usual.
    rig().stage().settle();
    play(R"(expect alert "Your game could not be saved.")");

    session().alertNotification("Later.");
    play(R"(expect alert "Later.")");
}

TEST_F(CareerModeTest, ASaveThatFailsOnLeavingIsToldOnTheModeScreen) {
    play("include parts/career.inc\ninclude parts/open-settings.inc");
    blockStore();
    play(R"(tap settings_tweakmode
            expect screen frame_modes
            expect alert "Your game could not be saved."
            wait 6100
            expect hidden alert_slideup)");
}

TEST_F(CareerModeTest, TheHubTellsOfADamagedStoreOnce) {
    // The game quits first, so that the damaged file is met when the store is opened again.
    play("include parts/career.inc\nquit");
    QFile file(storePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    // Closing flushes the bytes to disk before the game reads them.
    file.close();

    play(R"(include parts/enter-career.inc
            expect alert "Your saved game was damaged and has been set aside. An earlier save was restored."
            include parts/open-settings.inc
            tap settings_tweakmode
            tap careermode
            until screen frame_mainmenu
            expect alert "")");
}

TEST_F(CareerModeTest, TheLevelBarGlidesToTheValueAndStartsOverOnANewLevel) {
    play("include parts/career.inc");
    session().experience(100);
    play("wait 1000");
    EXPECT_NEAR(experienceShown(), 76, 1);

    session().experience(44);
    // The bar drops at once to near the start rather than gliding down from the old level.
    EXPECT_NEAR(experienceShown(), 1, 0.01);
    play(R"(expect text status_level_number "2"
            expect text status_money "60000"
            expect saved level_experience 11
            wait 2000)");
    EXPECT_NEAR(experienceShown(), 11, 0.01);
}

}  // namespace
}  // namespace shell
