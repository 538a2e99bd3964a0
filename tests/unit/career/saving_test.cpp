/*
 * Saves careers, restarts and compares, so that both the round trip and the exact stored layout
 * are held fixed. Most tests park a car made by customCar(), save through the session and read the
 * store again. The rest feed in failing writes and damaged values, and check that a load falls
 * back on defaults without giving up what is still usable.
 */
#include "career/rules/visits.h"
#include "platform/store_file.h"
#include "support.h"

namespace career {
namespace {

using Saving = CareerTest;

// Builds a car that departs from stock in its stages, spec, purchased parts and design, so that a
// field lost on the way to disk makes a comparison fail.
OwnedCar customCar() {
    OwnedCar car = stockCar(220, coins(400));
    car.userCar.stages[EngineCategory::Weight] = 3;
    car.userCar.nitrous = true;
    car.userCar.plateText = "QV 1";
    car.userCar.plateFitted = true;
    car.userCar.spec.hp = 640;
    // Marks the value as one to be written as text; ACarKeepsItsStoredLayout finds "640" for it
    // but a plain 496 for the unmarked torque.
    car.userCar.spec.asText.hp = true;
    car.userCar.spec.ratios[1] = 2.1;
    car.userCar.spec.asText.ratios[1] = true;

    const RimSet wheels{{70, 71}, {90, 91}, {72, 73}, {92, 93}, 4, 5, 2, 3};
    car.purchasedParts.rimSets = {wheels};
    car.purchasedParts.variants[PartCategory::Doors] = {1, 4, 2};
    car.purchasedParts.decals = {{"abcd", {3, 4}, {1, 1.5}, View::Rear, 0.5, 30}};
    car.partsColours.wheels = wheels;
    car.partsColours.setVariant(PartCategory::Doors, 4);
    car.partsColours.setColour(PaintCategory::Hood, {1, 2, 3});
    car.partsColours.heights.fill(-2.5);
    car.partsColours.rearCamber = {.left = 4, .right = -4};
    return car;
}

// Searches nested lists and maps. A value that is neither converts to an empty list and an empty
// map, so both loops pass over it and the last line decides.
bool holdsAnInteger(const QCborValue& value) {
    for (const QCborArray list = value.toArray(); const QCborValue entry : list) {
        if (holdsAnInteger(entry)) return true;
    }
    for (const QCborMap map = value.toMap(); const auto entry : map) {
        if (holdsAnInteger(entry.second)) return true;
    }
    return value.isInteger();
}

TEST_F(Saving, TheFirstEntryStoresTheStartingCareer) {
    const std::map<QString, QString> expected{
        {"initialLaunch", R"("created")"},
        {"music", "true"},
        {"user_money", "0"},
        {"user_coins", "5"},
        {"user_inCar", "1"},
        {"user_drivingCar", "0"},
        {"user_carCount", "0"},
        {"user_carMax", "1"},
        {"user_level", "0"},
        {"level_experience", "1"},
        {"user_jobs", "5"},
        {"user_fuel", "5"},
        {"user_wins", "0"},
        {"user_losses", "0"},
        {"user_houses", "1"},
        {"trailer_owned", "true"},
        {"apartment_owned", "false"},
        {"house1_owned", "false"},
        {"house2_owned", "false"},
        {"jobsStatus", R"(["jobs:")" + QString(",0").repeated(12) + "]"},
        {"spotsProgress", R"(["spots")" + QString(",0").repeated(11) + "]"},
        {"goalsArray", "[" + QString("false,").repeated(30) + "0,false]"},
        {"racerProgress", "[true,false,false,false,false,false,true" + QString(",false").repeated(119) + "]"},
        {"parking_slots", R"(["0")" + QString(R"(,"0")").repeated(9) + "]"},
        {"user_car10", R"(["0","0","0","0","0",[)" + QString("[1],").repeated(15) + "[],[]," +
                           QString("[1],").repeated(9) + R"([]],"0","0","0","0","0","0",0,0,0,0,0,0,0,0,0,0,false])"},
        {"car10_parts_colours", "[0,0,0,0,0,0,0,0,0,101,63,1," + QString("102,").repeated(6) +
                                    QString("204,0,0,").repeated(12) + "194,194,194,204,0,0," +
                                    QString("1,").repeated(27) + "0.4,0.4," + QString("0,").repeated(63) +
                                    "1,1,0,0,1,1,0]"},
    };
    auto file = platform::store_file::read(path()).values;
    // The table below does not name every key, so the total is what catches one added or dropped.
    EXPECT_EQ(file.size(), 44);
    for (const auto& [key, value] : expected) EXPECT_EQ(json(file[key]), value) << key.toStdString();
}

TEST_F(Saving, APlayedCareerComesBackWholeAndEveryNumberIsAReal) {
    // A fixed seed makes the visit the same on each run.
    base::Random random(1);
    // Has to come first, because the next line reaches into the trackerObject that it fills.
    trackVisit(career(), random);
    career().trackerObject->redeemedCodes.insert("GIFT");
    career().playerCreated = career().initialPlay = career().initialRace = career().characterEditorUnlocked = true;
    career().characterArray = {.driver = {.name = "Zoë"}, .passenger = defaultPassenger(), .passengerInCar = true};
    career().music = false;
    career().quality = Quality::Low;
    career().speedunit = SpeedUnit::Mph;
    career().shareDate = 31;
    // Fractions and negative amounts must come back as they were, neither rounded nor raised to
    // zero.
    career().user_money = -12.5;
    career().user_carCount = -3;
    career().homesOwned[HomeKind::House2] = true;
    career().jobsStatus[9] = {.taken = true, .started = WallTime(std::chrono::milliseconds(1'781'000'000'123))};
    career().racerProgress.unlock(60);
    career().racerProgress.markBeaten(1);
    career().spotsProgress.setWins(5, 7);
    career().goalsArray = {.awarded = 1ULL << 34, .jobsCompleted = 12};
    park(10, customCar());
    park(2, stockCar(37));

    // Copied before the restart, which replaces the career that career() returns.
    const Career played = career();
    ASSERT_TRUE(session->saveUser());
    restart();
    EXPECT_EQ(career(), played);
    for (const auto& [key, value] : platform::store_file::read(path()).values)
        EXPECT_FALSE(holdsAnInteger(value)) << key.toStdString();
    // This flag is stored as the text "true", unlike music, which is a plain boolean.
    EXPECT_EQ(json(saved("playerCreated")), R"("true")");
    EXPECT_EQ(json(saved("Quality")), R"("LOW")");
    EXPECT_EQ(json(saved("speedunit")), R"("mph")");
    EXPECT_EQ(json(saved("trackerObject")["GIFT"]), R"("GIFT")");
}

TEST_F(Saving, ACarKeepsItsStoredLayout) {
    park(3, customCar());
    ASSERT_TRUE(session->saveUser());
    const QCborValue car = saved("user_car3");
    EXPECT_EQ(json(car, 0, 5), R"(["Ruby",204,0,0,220])");
    // From place 6 on: the parking place 3 is at 8, the price of 400 coins at 9 as text, the
    // weight stage at 21, then nitrous, the plate and whether it is fitted. The spec follows at
    // 25.
    EXPECT_EQ(json(car, 6, 19), R"(["0","0",3,"400","0","0",0,0,0,0,0,0,0,0,0,3,true,"QV 1",true])");
    EXPECT_EQ(json(car[25]["hp"]), R"("640")");
    // Ratios written as text carry three decimals, so 2.1 becomes "2.100".
    EXPECT_EQ(json(car[25]["ratio2"]), R"("2.100")");
    EXPECT_EQ(json(car[25]["torque"]), "496");
    // The purchased parts sit at place 5 of the car, and a rim set in them is one flat list of
    // twelve numbers.
    EXPECT_EQ(json(car[5], 15, 2), "[[[70,71,90,91,72,73,92,93,4,5,2,3]],[]]");
    EXPECT_EQ(json(car[5][25]), "[1,4,2]");
    EXPECT_EQ(car[5][26][0][0].toByteArray(), "abcd");
    // After the pixels come two sizes or positions of two numbers each, the view as a number, here
    // 2 for the rear, and the last two values.
    EXPECT_EQ(json(car[5][26][0], 1, 7), "[3,4,1,1.5,2,0.5,30]");

    const QCborValue design = saved("car3_parts_colours");
    EXPECT_EQ(json(design, 27, 3), "[1,2,3]");
    // The wheels are stored whole in one place here, whereas a tweak design spreads them over
    // several.
    EXPECT_EQ(json(design, 75, 2), "[[70,71,90,91,72,73,92,93,4,5,2,3],1]");
    EXPECT_EQ(json(design, 85, 2), "[1,4]");
    // The rear camber is written right before left, -4 and then 4, and one of the heights is
    // written as null.
    EXPECT_EQ(json(design, 149, 15), "[0,0,0,1,1,-4,4,1,1,-2.5,null,-2.5,-2.5,-2.5,-2.5]");
    // A car's slot number stands at its parking place less one, so 3 is found at place 2; free
    // places hold the text "0".
    EXPECT_EQ(json(saved("parking_slots"), 1, 3), R"(["0",3,"0"])");
}

// Unchanged cars are not written again, so each kind of change must be noticed.
TEST_F(Saving, EveryChangeToACarReachesTheDisk) {
    park(1, customCar());
    ASSERT_TRUE(session->saveUser());
    // Each change works on what the one before left on disk. Removing the car has to stay last, as
    // the loop dereferences car 1 every time.
    const std::vector<std::function<void(OwnedCar&)>> changes{
        [](OwnedCar& car) { car.partsColours.tintAlpha = 0.9; },
        [](OwnedCar& car) { car.userCar.name = "Jade"; },
        [](OwnedCar& car) { car.purchasedParts.decals[0].pixels[0] = 'z'; },
        [](OwnedCar& car) { car.purchasedParts.decals.clear(); },
        [this](OwnedCar&) { career().removeCar(1); },
    };
    for (const auto& change : changes) {
        change(*career().car(1));
        // Taken before saving, so the reloaded cars are compared with the change itself.
        const auto changed = career().cars;
        ASSERT_TRUE(session->saveUser());
        restart();
        EXPECT_EQ(career().cars, changed);
    }
}

TEST_F(Saving, AFailedSaveIsReportedAndTheNextOneMakesUpForIt) {
    park(1, customCar());
    withBrokenDisk([this] { EXPECT_FALSE(session->saveUser()); });
    EXPECT_EQ(failedSaves, 1);
    // Nothing has changed since the failure, so this writes the car only if the failed save did
    // not count it as written.
    EXPECT_TRUE(session->saveUser());
    restart();
    EXPECT_EQ(career().cars[0], customCar());
}

TEST_F(Saving, AnUnusableKeyTakesItsStartingValueAndSparesTheRest) {
    career().user_wins = 7;
    ASSERT_TRUE(session->saveUser());
    const Career sound = career();
    // Covers a missing value, a wrong type, a list with wrong entries and a number that is not
    // one.
    const QCborValue junk[]{QCborValue(), "junk", QCborArray{"junk", QCborMap()}, std::nan("")};
    for (const QCborValue& value : junk) {
        for (const auto& [key, stored] : platform::store_file::read(path()).values) {
            // The wins stay, to show that a good key survives among bad ones. So does
            // initialLaunch, since without it the load would be a first entry and start a new
            // career.
            if (key != "user_wins" && key != "initialLaunch") store->set(key, value);
        }
        restartWith("trackerObject", value);
        EXPECT_EQ(career(), sound) << json(value).toStdString();
        // Saving puts usable values back under the keys before the next kind of junk is tried.
        ASSERT_TRUE(session->saveUser());
    }
}

TEST_F(Saving, ADamagedCarKeepsWhatCanBeUsed) {
    park(1, customCar());
    ASSERT_TRUE(session->saveUser());
    QCborValue car = saved("user_car1");
    // No car weighs nothing, so the model's own weight is used. customCar() never changed it, and
    // the expected spec therefore stays the same.
    car[25]["weight"] = 0;
    car[5][26][0][5] = 3;  // a fourth view
    restartWith("user_car1", car);
    OwnedCar expected = customCar();
    // A decal with an unknown view is dropped whole, while the rest of the car is kept.
    expected.purchasedParts.decals.clear();
    EXPECT_EQ(career().cars[0], expected);

    // Without a stored spec the car takes that of the model named at place 4, and the number is
    // accepted as text too.
    car[25] = QCborValue();
    car[4] = "160";
    restartWith("user_car1", car);
    EXPECT_EQ(career().car(1)->userCar.spec, *CarData::find(160));

    // With neither a spec nor a usable model number, the slot loads as empty.
    car[4] = 2;
    restartWith("user_car1", car);
    EXPECT_EQ(career().car(1), nullptr);
}

}  // namespace
}  // namespace career
