/*
 * Types codes into the career console and checks the answer, the request handed back to the caller
 * and the effect on the career. Commands change the career in memory, and the tests compare that
 * with what the store holds to see which of them also save.
 */
#include "career/rules/console.h"

#include "support.h"

namespace career {
namespace {

class CodesConsole : public CareerTest {
protected:
    ConsoleReply enter(const QString& entry, const QString& number = "1") { return enterCode(*session, entry, number); }
};

TEST_F(CodesConsole, RefusesWhatIsNoCommand) {
    const Career before = career();
    // Numbers must be whole and, but for the prize code's 99, from 1 to 10. Spaces around them are
    // ignored, whereas the entry itself must match to the letter, case and trailing space
    // included.
    for (const char* number : {"", "0", "1.5", "11", "-1", "one", "1x", "nan", "1e99"})
        EXPECT_EQ(enter("C@SHPILE", number).answer, "\n INVALID CODE ENTRY.") << number;
    for (const char* entry : {"", "c@shpile", "C@SHPILE "}) EXPECT_EQ(enter(entry).answer, "\n INVALID CODE ENTRY.");

    // With 99 the same entry adds no cash: it asks the caller for a prize code and leaves the
    // career as it was.
    const ConsoleReply prize = enter("C@SHPILE", " 99 ");
    EXPECT_EQ(prize.request, ConsoleRequest::PrizeCode);
    EXPECT_EQ(prize.answer, "");
    EXPECT_EQ(career(), before);
}

TEST_F(CodesConsole, GettersSeeWhatSettersDidAndOnlySaveGameSaves) {
    career().trackerObject = Tracker{.driverID = "QVAB2C3D4E5F"};
    OwnedCar car = stockCar(1);
    car.purchasedParts.decals = {{"abcd", {3, 4}, {1, 1}, View::Side, 0.5, 0}};
    park(2, car);
    // The steps share one career, so their order matters. SETCARPARK acts on the car being driven,
    // first 1 and then 2 after SETINCAR, and that 7 turns up again in GETCAR. SUBUSERCAR takes off
    // one whatever number is given, so 10 becomes 9.
    const struct {
        const char *entry, *number, *answer;
    } steps[]{
        {"SETCARPARK", "4", "\n CAR 1 PARKING SLOT HAS BEEN CHANGED TO: 4."},
        {"SETINCAR", " 2.0 ", "\n USER NOW IN CAR: 2"},
        {"GETINCAR", "9", " USER IN CAR: 2"},
        {"SETCARPARK", "7", "\n CAR 2 PARKING SLOT HAS BEEN CHANGED TO: 7."},
        {"SETUSERCARS", "10", " NUMBER OF CARS HAS BEEN SET TO: 10"},
        {"SUBUSERCAR", "5", "\n NUMBER OF CARS HAS BEEN SUBTRACTED BY 1."},
        {"GETUSERCARS", "1", " NUMBER OF CARS: 9"},
        {"SETPARKING", "10", "\n PARKING SLOT HAS BEEN SET."},
        {"RESETPARKING", "2", "\n PARKING SLOT HAS BEEN RESET."},
        {"GETPARKING", "1", " PARKING SLOTS: 0,0,0,0,0,0,0,0,0,10"},
        {"GETDECALS", "2", " CAR 2 DECALS: [PIXELS],3,4,1,1,1,0.5,0"},
        {"GETDECALS", "3", " CAR 3 DECALS: "},
        {"GETCAR", "2",
         " CAR 2: Ruby,204,0,0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,,,1,1,1,1,1,1,1,1,1,[PIXELS],3,4,1,1,1,0.5,0,"
         "0,0,7,25000,0,0,0,0,0,0,0,0,0,0,0,0,false,,,[SPEC]"},
        {"REFRESHCAR", "1", "\n USER CAR REFRESHED."},
        {"DRIVERID", "1", "\n YOUR DRIVER ID IS: QVAB2C3D4E5F"},
        {"C@SHPILE", "1", "\n $10,000 QV CASH & 50 QV COINS HAVE BEEN ADDED."},
    };
    for (const auto& step : steps) EXPECT_EQ(enter(step.entry, step.number).answer, step.answer);

    // The 50 coins just added are still in memory alone; the store keeps the starting 5 until
    // SAVEGAME makes it 55.
    EXPECT_EQ(saved("user_coins").toDouble(), 5);
    withBrokenDisk([this] { EXPECT_EQ(enter("SAVEGAME").answer, "\n YOUR GAME COULD NOT BE SAVED."); });
    EXPECT_EQ(enter("SAVEGAME").answer, "\n YOUR GAME HAS BEEN SAVED.");
    EXPECT_EQ(saved("user_coins").toDouble(), 55);
    EXPECT_EQ(saved("user_money").toDouble(), 10'000);
}

TEST_F(CodesConsole, DeletingACarRefundsItInFull) {
    OwnedCar tuned = stockCar(202, coins(250));
    tuned.userCar.nitrous = true;
    park(1, tuned);
    park(2, stockCar(1));

    EXPECT_EQ(enter("DELCAR", "2").request, ConsoleRequest::None);
    EXPECT_EQ(career().user_money, 25'000);
    EXPECT_EQ(enter("REFRESHCAR").request, ConsoleRequest::RefreshCar);
    // Car 1 is the one being driven, so deleting it asks for a refresh, which deleting car 2 did
    // not.
    EXPECT_EQ(enter("DELCAR", "1").request, ConsoleRequest::RefreshCar);
    EXPECT_EQ(enter("REFRESHCAR").request, ConsoleRequest::None);
    // Slot 1 is empty by now, yet the command answers as before and lowers the count again, taking
    // two cars to -1.
    EXPECT_EQ(enter("DELCAR", "1").answer, "\n CAR 1 DELETED.");

    // A price in coins comes back as cash at 320 a coin: 25,000 + 80,000 + 2,000 for the nitrous
    // makes 107,000.
    const SavedGame left{.user_money = 25'000 + 250 * 320 + 2000, .user_inCar = 0, .user_carCount = -1};
    EXPECT_EQ(static_cast<SavedGame&>(career()), left);
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(CodesConsole, StartingOverLeavesNothingOfTheOldCareer) {
    const Career fresh = career();
    career().playerCreated = true;
    career().speedunit = SpeedUnit::Mph;
    park(1, stockCar(1));
    enter("SAVEGAME");

    EXPECT_EQ(enter("STARTOVER").request, ConsoleRequest::StartOver);
    EXPECT_TRUE(saved("initialLaunch").isUndefined());
    // With initialLaunch gone, loading counts as a first entry and starts a new career.
    session->loadUser();
    EXPECT_TRUE(saved("user_car2").isArray());
    restart();
    EXPECT_EQ(career(), fresh);
}

}  // namespace
}  // namespace career
