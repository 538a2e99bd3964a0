/*
 * Covers what happens when the player returns: counting visits, deciding when to ask for a rating,
 * checking contest dates and redeeming prize codes. The visit and contest tests work on plain
 * values, while the prize codes need a session because they pay into the career. Contest and prize
 * data arrive as decoded name and value pairs, and an incomplete set must count as no contest or
 * an invalid code.
 */
#include "career/rules/visits.h"

#include "career/rules/announcements.h"
#include "platform/downloads.h"
#include "support.h"

namespace career {
namespace {

using PrizeCodes = CareerTest;

TEST(Visits, TheRatePromptComesOnTheThirdAndKeepsItsDistance) {
    Profile profile;
    base::Random random(1);
    EXPECT_FALSE(trackVisit(profile, random).contestCheckDue);
    // The first visit creates the tracker. This reference is used throughout, so later visits must
    // update the tracker in place.
    Tracker& tracker = *profile.trackerObject;
    const QString id = tracker.driverID;
    // Ten characters follow the prefix, without I, O, 0 and 1.
    EXPECT_THAT(id.toStdString(), testing::MatchesRegex("QV[A-HJ-NP-Z2-9]{10}"));

    std::vector<int> prompted;
    while (tracker.playCount < 15) {
        // Changes the stored version just before the 14th visit. That visit prompts again even
        // though the prompt on the 7th was accepted.
        if (tracker.playCount == 13) tracker.QVversion = 1.5;
        const Visit visit = trackVisit(profile, random);
        EXPECT_TRUE(visit.contestCheckDue);
        if (!visit.ratePromptDue) continue;
        prompted.push_back(tracker.playCount);
        // The first prompt, on visit 3, is put off and comes back on visit 7. Later ones are
        // accepted.
        prompted.size() == 1 ? postponeReview(tracker) : acceptReview(tracker);
    }
    EXPECT_THAT(prompted, testing::ElementsAre(3, 7, 14));
    EXPECT_EQ(tracker.driverID, id);
}

TEST(Contests, RunFromTheirFirstDayToTheirLast) {
    const Variables june = platform::decodeVariables("fullyear=2026&month=06&startdate=10&enddate=20\n");
    for (const int day : {10, 20}) EXPECT_TRUE(contestRuns(june, {2026, 6, day}));
    // Besides the days next to the range, these include the 15th in the wrong month and in the
    // wrong year.
    for (const QDate day : {QDate(2026, 6, 9), {2026, 6, 21}, {2026, 7, 15}, {2027, 6, 15}})
        EXPECT_FALSE(contestRuns(june, day));
    // Spoils one variable at a time, first emptied and then missing, on a day that would otherwise
    // qualify.
    for (const auto& [name, value] : june) {
        Variables broken = june;
        broken[name] = "";
        EXPECT_FALSE(contestRuns(broken, {2026, 6, 15}));
        broken.erase(name);
        EXPECT_FALSE(contestRuns(broken, {2026, 6, 15}));
    }
}

TEST_F(PrizeCodes, PayTheRightDriverOnceAndOnlyFromASoundFile) {
    career().trackerObject = Tracker{.driverID = "ME"};
    const QString invalid = kInvalidCodeAnswer;
    const QString redeemed = "\n THIS CODE HAS ALREADY BEEN REDEEMED ONCE.";
    const struct {
        const char *entry, *file;
        QString answer;
    } steps[]{
        {"gift", "code=GIFT&driverID=ME&prize=5", invalid},
        {"", "driverID=ME&prize=5", invalid},
        {"GIFT", "code=GIFT&prize=5", invalid},
        {"GIFT", "code=GIFT&driverID=ME", invalid},
        {"GIFT", "code=GIFT&driverID=ME&prize=", invalid},
        {"GIFT", "code=GIFT&driverID=ME&prize=-5", invalid},
        {"GIFT", "code=GIFT&driverID=ME&prize=inf", invalid},
        {"GIFT", "code=GIFT&driverID=ME&prize=lots", invalid},
        {"GIFT", "code=GIFT&driverID=YOU&prize=5", "\n INVALID. THIS CODE WAS INTENDED FOR ANOTHER USER."},
        {"driverID", "code=driverID&driverID=ME&prize=5", redeemed},
        {"GIFT", "code=GIFT&driverID=ME&prize=750.50",
         "\n CODE ENTRY SUCCESSFUL. $750.50 HAS BEEN ADDED TO YOUR BANK."},
        {"GIFT", "code=GIFT&driverID=YOU&prize=5", redeemed},
    };
    // The steps share one career, so their order matters. The last file names another driver but
    // is answered as redeemed, which shows that a spent code is recognised before the driver is
    // compared.
    for (const auto& [entry, file, answer] : steps)
        EXPECT_EQ(redeemPrizeCode(*session, entry, platform::decodeVariables(file)), answer) << file;
    // Exactly one payment: a refused step that paid anything would show up here.
    EXPECT_EQ(career().user_money, 750.5);
}

}  // namespace
}  // namespace career
