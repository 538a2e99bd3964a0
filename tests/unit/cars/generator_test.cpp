/*
 * Loads cars from a career record into a holder node and checks what ends up in the holder's tree.
 * A test edits the record first, then calls load, which picks the views by display target and
 * fills them with parts, figures, plate and decals. The record and the holder are shared by the
 * loads within a test, so one load can be checked for what it does to the result of the one
 * before.
 */
#include "cars/generator/generator.h"

#include <gmock/gmock.h>

#include "career/career.h"
#include "cars/car_view.h"
#include "stage/capture.h"
#include "stage/text.h"

namespace cars {
namespace {

using enum CarDisplayTarget;

career::DecalRecord decal(QColor colour, const QRectF& place) {
    QImage picture(static_cast<int>(place.width()), static_cast<int>(place.height()), QImage::Format_ARGB32);
    picture.fill(colour);
    return {career::decalPixels(picture), place.topLeft(), place.size(), View::Side};
}

struct Generator : testing::Test {
    Generator() {
        owned.userCar.modelId = 4;
        owned.userCar.spec.drivetrain = career::Drivetrain::RFWD;
        career.playerCreated = true;
    }

    // Slots count from 1, so the default slot is the car in cars.front() that the fixture fills
    // in.
    Car load(CarDisplayTarget target, int slot = 1) { return loadGeneratedCar(career, slot, target, holder); }
    /// The initials of the holder's views.
    std::string views() const {
        std::string initials;
        for (const auto& child : holder.children()) {
            // The cast is to a reference, so a child of the holder that is not a CarView throws
            // and fails the test.
            initials += career::kViewNames[dynamic_cast<CarView&>(*child).view()].front();
        }
        return initials;
    }

    career::Career career;
    // Refers into career, so it must be declared after it: members are initialised in order of
    // declaration.
    career::OwnedCar& owned = career.cars.front().emplace();
    stage::Node holder;
};

TEST_F(Generator, EachTargetGetsItsViewsAndFigures) {
    const std::tuple<CarDisplayTarget, std::string, bool> cases[]{
        {Status, "f", true},    {UserPopup, "f", true}, {Parts, "fsr", false},  {Paint, "fsr", false},
        {Decals, "fsr", false}, {Tweak, "fsr", false},  {Showoff, "fsr", true}, {Tuning, "r", false},
        {Racing, "s", true},    {Results, "f", true},
    };
    for (const auto& [target, expected, driven] : cases) {
        load(target);
        EXPECT_EQ(views(), expected);
        // In the seats, frame 1 goes with an empty seat and frame 2 with a driver. The passenger's
        // seat stays empty here because the record has no passenger yet.
        EXPECT_EQ(holder.childAt(0)["seatsd"]["driver"].frame(), driven ? 2 : 1);
        EXPECT_EQ(holder.childAt(0)["seatsp"]["driver"].frame(), 1);
    }
    std::string parked;
    for (int place = 1; place <= career::kSlotCount; ++place) {
        load(parkingTarget(place));
        parked += views();
    }
    // One letter per parking place, in order of place, so a wrong letter's position tells which
    // place has the wrong view.
    EXPECT_EQ(parked, "srfrfsrfss");

    owned.userCar.spec.drivetrain = career::Drivetrain::FWD;
    // Tuning showed the rear for the fixture's RFWD car, so the view depends on the drivetrain and
    // changes once the record says FWD.
    EXPECT_TRUE(load(Tuning).has(View::Front));
    career.characterArray = {.passenger = career::Looks{.gender = career::Gender::Female}, .passengerInCar = true};
    const Car shown = load(Showoff);
    EXPECT_EQ(shown[View::Side].y(), 100);
    EXPECT_EQ(shown[View::Rear]["seatsp"]["driver"].frame(), 3);
}

TEST_F(Generator, NoCarLeavesTheHolderAloneAndTheStatusBarShowsTheDrivenOne) {
    const Car first = load(Parts);
    career.cars[2].emplace().userCar.modelId = 5;
    // Slot 2 is empty and slot 3 holds a car whose model number gives no car, so both a missing
    // record and an unusable one are tried, along with numbers at either side of the filled slots.
    for (const int slot : {0, 2, 3, 11}) EXPECT_FALSE(load(Racing, slot));
    // The views of the earlier load must still be there: a load that finds no car may not clear
    // the holder.
    EXPECT_TRUE(first.has(View::Rear));

    career.cars[2]->userCar.modelId = 7;
    EXPECT_EQ(load(Status, 3)[View::Front].name(), "toyota_supra_front");
    EXPECT_TRUE(holder.tweening());
}

TEST_F(Generator, BadRecordsAreClampedOrSkipped) {
    owned.partsColours.setVariant(PartCategory::Hood, 99);
    owned.partsColours.wheels = career::RimSet{.rimStyle = -3};
    owned.purchasedParts.decals = {decal(Qt::green, {0, 0, 9, 9}), decal(Qt::green, {0, 0, 9, 9})};
    // One byte short, the first decal no longer matches its stated size. It is skipped while its
    // intact twin is kept, hence the single child below.
    owned.purchasedParts.decals.front().pixels.chop(1);

    // The Car that load returns is gone after this statement. The reference stays usable because
    // the node lives in the holder's tree, until another load replaces it.
    const stage::Node& side = load(Racing)[View::Side];
    EXPECT_EQ(side["hood"].frame(), side["hood"].frameCount());
    EXPECT_EQ(side["rimsf"].frame(), 1);
    EXPECT_EQ(side["rimsf"].scaleX(), 1);
    EXPECT_EQ(side["decalsS"].childCount(), 1);
}

TEST_F(Generator, OnlyARegisteredPlateShows) {
    owned.userCar.plateText = "QV 1";
    EXPECT_EQ(load(Parts)[View::Front]["fskirt"]["plate"].frame(), 1);
    owned.userCar.plateFitted = true;
    const stage::Node& plate = load(Parts)[View::Rear]["rskirt"]["plate"];
    EXPECT_EQ(plate.frame(), 2);
    EXPECT_EQ(dynamic_cast<stage::Text&>(plate["plateText"]).text(), "QV 1");
}

TEST_F(Generator, DecalsCoverOnlyTheBodyworkWhereItStands) {
    const Car lowered = load(Parts);
    EXPECT_EQ(lowered[View::Side]["decalsS"].mask(), nullptr);
    lowered.lowerBy(12);
    // Writes the lowered stance into the record, which is the way it reaches the next load.
    // Lowering the drawn car alone would be lost.
    lowered.storeStance(owned.partsColours);
    // Both decals fill the whole view and the later one lies on top, so a green pixel proves the
    // order as well as the cover.
    owned.purchasedParts.decals = {decal(Qt::blue, kViewBox), decal(Qt::green, kViewBox)};

    const Car car = load(Parts);
    const stage::Node& side = car[View::Side];
    const QImage picture = stage::snapClip(side);
    const auto covered = [&](QPointF point) { return picture.pixelColor(point.toPoint()) == Qt::green; };
    // The sill is lowered with the car, so the mask's copy of it has to sit exactly where the
    // drawn one does, or decals would stick out or stop short.
    const QRectF sill = side["decalsMaskS"]["skirtBitmapS"].boundsInParent();
    EXPECT_EQ(sill, side["skirt"]["fill"].stageBounds());
    EXPECT_TRUE(covered(sill.center()));
    for (const char* bare : {"rimsf", "seatsd"}) EXPECT_FALSE(covered(side[bare].position())) << bare;
    EXPECT_FALSE(covered(side["headlights"].boundsInParent().center()));
    EXPECT_FALSE(covered({400, 40}));
    // The layer moves by the same 12 as the bodywork, so decals stay in place on a lowered car.
    EXPECT_EQ(side["decalsS"].y(), 12);
    EXPECT_EQ(car[View::Rear]["decalsR"].mask(), &car[View::Rear]["decalsMaskR"]);
}

TEST_F(Generator, ADecalIsStretchedThenTurnedAboutItsCorner) {
    owned.purchasedParts.decals = {decal(Qt::green, {300, 200, 30.5, 20.25})};
    owned.purchasedParts.decals.front().rotation = 90;
    // A quarter turn about the corner (300, 200) sends the width of 30.5 downwards and the height
    // of 20.25 to the left. The left edge is therefore 300 - 20.25 = 279.75 and the top stays at
    // 200.
    EXPECT_EQ(load(Racing)[View::Side]["decalsS"].childAt(0).boundsInParent(), QRectF(279.75, 200, 20.25, 30.5));
}

}  // namespace
}  // namespace cars
