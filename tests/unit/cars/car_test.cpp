/*
 * Checks how a car looks after its parts, paint, wheels and tint change, partly from node
 * properties and partly from captured pixels. Each car is built into a holder node, and its
 * setters act on the nodes there, so a test changes the car and then reads frames, scales, colours
 * or images. Pixel tests are used where one part may cover another or where light and reflection
 * matter.
 */
#include "cars/car.h"

#include <gmock/gmock.h>

#include "cars/adjusters.h"
#include "cars/cabin/cabin_parts.h"
#include "cars/floor_reflection.h"
#include "stage/capture.h"

namespace cars {
namespace {

// The page owns the holder, which in turn holds the car, so the members must stay in this order.
// The page also gives tests room for a second holder or a floor reflection.
struct StockCar : testing::Test {
    stage::Node page;
    stage::Node& holder = page.add();
    Car car = fillHolder(holder, 4);
};

TEST_F(StockCar, AStoredDesignDressesAnotherCarAlike) {
    // Two steps on from the stock variant 1, hence frame 3 in the check below.
    for (const career::PartKind& kind : career::kVariantKinds) car.stepVariant(kind.category, 2);
    car.showRimColour(6);
    car.showTireWidth(4);
    car.resizeWheels(5, 3);
    car.turnWheels(45);
    car.lowerBy(7);
    addNegativeCamber(car);
    darkenTint(car);
    career::PartsColours design;
    car.store(design);

    // Gets a holder of its own, so that both cars exist at once. It can be const and still be
    // dressed, since the changes go to its nodes.
    const Car twin = fillHolder(page.add(), 4);
    twin.dress(design);
    for (const career::PartKind& kind : career::kVariantKinds) {
        for (const stage::Node* part : twin.find(kind.children)) EXPECT_EQ(part->frame(), 3) << kind.key;
    }
    const stage::Node& side = twin[View::Side];
    EXPECT_EQ(side["rimsr"]["rimcolour"].frame(), 6);
    // The first argument of resizeWheels counts rim steps and the second tire steps, each of
    // 0.008: 5 give 1.04 and 3 give 1.024.
    EXPECT_NEAR(side["rimsr"].scaleX(), 1.04, 1e-9);
    EXPECT_NEAR(side["tiresf"].scaleY(), 1.024, 1e-9);
    EXPECT_EQ(side["exhaust"].y(), car[View::Side]["exhaust"].y());
    EXPECT_EQ(twin[View::Rear]["tiresr"].frame(), 4);
    EXPECT_EQ(twin[View::Rear]["tiresr"].rotation(), -0.4);
    EXPECT_EQ(twin.tintAlpha(), 0.5);
}

TEST_F(StockCar, EveryOutletOfEveryBumperShowsTheExhaust) {
    car.showVariant(PartCategory::Exhaust, 5);
    std::set<std::size_t> counts;
    for (int bumper = 1; bumper <= car.variantCount(PartCategory::RearBumper); ++bumper) {
        car.showVariant(PartCategory::RearBumper, bumper);
        // Looked up again for each bumper, because the number of outlets varies between 2 and 3.
        const auto outlets = car.find(career::partKind(PartCategory::Exhaust).children);
        counts.insert(outlets.size());
        for (const stage::Node* outlet : outlets) EXPECT_EQ(outlet->frame(), 5) << bumper;
    }
    EXPECT_THAT(counts, testing::ElementsAre(2, 3));
}

TEST_F(StockCar, NoRearBumperHidesTheExhaustFromTheSide) {
    const stage::Node& side = car[View::Side];
    // A patch of 2 by 2 units at the exhaust tip. If a bumper covered it, two different exhausts
    // would give the same image there.
    const QRectF tip(side["exhaust"].position() + QPointF(8, -1), QSizeF(2, 2));
    // Counts down and stops before the stock bumper, which is not checked.
    for (int bumper = car.variantCount(PartCategory::RearBumper); bumper > career::kStockVariant; --bumper) {
        car.showVariant(PartCategory::RearBumper, bumper);
        car.showVariant(PartCategory::Exhaust, 2);
        const QImage chrome = stage::capture(side, tip);
        car.showVariant(PartCategory::Exhaust, 6);
        EXPECT_NE(stage::capture(side, tip), chrome) << bumper;
    }
}

TEST_F(StockCar, AFullSprayPaintsOnlyTheBodywork) {
    car.paint(PaintCategory::FullSpray, {200, 20, 90}, career::kTweakOutlineShade);
    const stage::Node& side = car[View::Side];
    EXPECT_EQ(side["doors"]["fill"].colour(), stage::ColourTransform::flat(200, 20, 90));
    // The outline is 30 darker in each channel and stops at 0: 200, 20, 90 becomes 170, 0, 60.
    EXPECT_EQ(car[View::Rear]["spoiler"]["outline"].colour(), stage::ColourTransform::flat(170, 0, 60));
    EXPECT_EQ(side["seatsd"]["fill"].colour(), stage::ColourTransform::flat(102, 102, 102));
}

TEST_F(StockCar, EveryBoughtInVariantLooksDifferent) {
    for (const char* path : {"rimsf", "rimsf.rimcolour", "rimsf.lugs", "tiresf", "calipersf", "rotorsf", "springsf",
                             "exhaust", "seatsd", "backseat", "rvm"}) {
        stage::Node& part = *car.find({View::Side, path});
        QList<QImage> seen;
        for (int frame = 1; frame <= part.frameCount(); ++frame) {
            const QImage look = stage::snapClip(part.gotoFrame(frame));
            // Each frame is compared with all earlier ones of the same part, and an empty image
            // fails as well.
            EXPECT_FALSE(look.isNull() || seen.contains(look)) << path << ' ' << frame;
            seen << look;
        }
    }
}

TEST_F(StockCar, TheLightStaysOnTopOfATurningWheel) {
    // Six spokes look the same after half a turn, and so must their highlights.
    car.showVariant(PartCategory::Rims, 2);
    stage::Node& rim = car[View::Side]["rimsf"];
    // Shrinks the wheel to two pixels, one for each half, and returns how much lighter the upper
    // one is. Highlights that turned with the rim would swap the halves, so a difference of 10
    // would become -10.
    const auto topLessBottom = [&] {
        const QImage halves = stage::capture(car[View::Side], rim.boundsInParent(), 2)
                                  .scaled(1, 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return qGray(halves.pixel(0, 0)) - qGray(halves.pixel(0, 1));
    };
    const int upright = topLessBottom();
    car.turnWheels(180);
    EXPECT_NEAR(topLessBottom(), upright, 2);
}

TEST_F(StockCar, APatternShowsOnlyOnThePatternSeat) {
    QImage green(8, 8, QImage::Format_RGB32);
    green.fill(Qt::green);
    car.addSeatPattern(green);
    // Samples one pixel in the middle of the seat back. Green has to exceed red by more than 100,
    // so a merely tinted seat does not count.
    const auto showsGreen = [&](int variant) {
        car.showVariant(PartCategory::FrontSeats, variant);
        const QRgb middle = stage::capture(car[View::Rear]["seatsp"], QRectF(-2, 40, 4, 4)).pixel(2, 2);
        return qGreen(middle) > qRed(middle) + 100;
    };
    EXPECT_TRUE(showsGreen(kPatternSeat));
    EXPECT_FALSE(showsGreen(kPatternSeat - 1));
}

TEST_F(StockCar, TheReflectionFollowsTheHolderAndItsCar) {
    // Added before the holder moves and receives another model, so the reflection has to follow
    // both changes rather than keep its first picture.
    addFloorReflection(holder, 1);
    holder.setY(50);
    // Reassigned so that the calls below act on the model now in the holder.
    car = fillHolder(holder, 7);
    car.show(View::Rear);
    car.paint(PaintCategory::FullSpray, {0, 0, 255});
    const auto inFloor = [&] {
        // The 50 matches the holder's new position, and the point lies 85 below the ground line,
        // where only the floor can show the car's colour.
        return stage::capture(page, QRectF(kCentreX - 130, 50 + groundY(View::Rear) + 85, 1, 1)).pixel(0, 0);
    };
    EXPECT_GT(qBlue(inFloor()), qRed(inFloor()) + 5);
    holder.hide();
    // With the holder hidden the sampled pixel must be fully transparent, so no reflection stays
    // behind.
    EXPECT_EQ(qAlpha(inFloor()), 0);
}

}  // namespace
}  // namespace cars
