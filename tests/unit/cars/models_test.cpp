/*
 * Holds the drawings of the car models to what the rest of the program expects of them: children
 * found by name, equal frame counts, common measures and enough room for adjustments. One
 * parameterised test runs the checks on a freshly built car for each entry of the model table. Two
 * further tests pick out models by a trait in their blueprint and look at rendered pixels. Some
 * checks change the car they share, so their order matters.
 */
#include <gmock/gmock.h>

#include "career/tables/car_models.h"
#include "cars/adjusters.h"
#include "cars/blueprint/blueprint.h"
#include "stage/capture.h"

namespace cars {
namespace {

using enum PartCategory;

/// What screens look up besides the variant, paint and ride height tables.
const career::PerView<std::vector<std::string_view>> kOtherChildren{{{
    {"fskirt.plate.plateText", "tiresl", "tiresr", "lightP", "lightD"},
    {"rimsf.rimcolour", "rimsr.rimcolour", "maxwheelf", "maxwheelr", "maxlowering"},
    {"rskirt.plate.plateText", "tiresl", "tiresr"},
}}};
constexpr std::array kSeatChildren{"seatsd.driver", "seatsp.driver", "seatsd.custompattern", "seatsp.custompattern"};
// Exact totals of direct children, in the same order of views as the lists above. A child added to
// the drawings has to be counted here too.
constexpr career::PerView<int> kChildCounts{{20, 39, 18}};

constexpr int kFewestVariants = 4;
// These are lower limits, not exact counts, so a drawing may gain variants freely. A kind without
// an entry is held to kFewestVariants.
const std::map<PartCategory, int> kVariantCounts{{Rims, 30},        {Tires, 9},       {FrontSeats, 14}, {Spoiler, 14},
                                                 {FrontBumper, 12}, {RearBumper, 10}, {Hood, 10},       {SideSkirts, 8},
                                                 {Headlights, 8},   {Taillights, 8},  {Exhaust, 8}};

/// The kinds that are fitted to each body. The others are the same on every model.
constexpr std::array kFittedKinds{Headlights, Taillights, FrontBumper, SideSkirts, RearBumper, Hood,    Fenders, Roof,
                                  Trunk,      Mirrors,    Handles,     Antenna,    Body,       Spoiler, Doors};

template <typename Step>
int stepsAllowed(Step step) {
    // Counts the steps that succeed and leaves out the one that is refused. The cap of 100 ends
    // the loop for a step that never refuses, and the callers' limits then show the mistake.
    int steps = 0;
    while (steps < 100 && step()) ++steps;
    return steps;
}

// Both ends are included.
auto between(double low, double high) {
    return testing::AllOf(testing::Ge(low), testing::Le(high));
}

// Searches depth first and looks into a child before going on to its next sibling, so among equal
// names the first in drawing order wins. The node itself is not considered, and null means that no
// descendant has the name.
const stage::Node* findBelow(const stage::Node& node, std::string_view name) {
    for (const auto& child : node.children()) {
        if (child->name() == name) return child.get();
        if (const stage::Node* found = findBelow(*child, name)) return found;
    }
    return nullptr;
}

/// The average of a few pixels, so that no single streak of a reflection decides.
QColor averageAround(const stage::Node& view, QPointF point) {
    // Captures a square of 4 by 4 units centred on the point and shrinks it smoothly to a single
    // pixel, which holds the mean colour.
    return stage::capture(view, QRectF(point - QPointF(2, 2), QSizeF(4, 4)))
        .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .pixelColor(0, 0);
}

// The members build on each other in order of declaration: the holder receives the views, the car
// refers to them, and side refers into the car. They must not be reordered.
struct EveryModel : testing::TestWithParam<std::size_t> {
    stage::Node holder;
    Car car = fillHolder(holder, career::kCarModels[GetParam()].id);
    stage::Node& side = car[View::Side];

    void expectChild(View view, std::string_view path) const {
        EXPECT_TRUE(car.find({view, path})) << career::kViewNames[view] << ' ' << path;
    }

    void expectChildren() const {
        for (const View view : career::kViews) {
            EXPECT_EQ(car[view].childCount(), kChildCounts[view]);
            for (const std::string_view path : kOtherChildren[view]) expectChild(view, path);
            for (const std::string_view path : kSeatChildren) expectChild(view, path);
        }
        for (const career::SprungChild& child : career::kSprungChildren) {
            // Decal layers are left out because the drawings are not required to contain them.
            if (!child.isDecalLayer()) expectChild(child.view, child.name);
        }
        for (const career::PaintArea& area : career::kPaintAreas) {
            for (const auto& [view, path] : area.children) {
                expectChild(view, path);
                // An overlay is coloured as a whole, so the two layers that other coats need are
                // not asked of it.
                if (area.coat == career::Coat::Overlay) continue;
                for (const char* coat : {".fill", ".outline"}) expectChild(view, std::string(path) + coat);
            }
        }
        // Both lamps must start hidden, since a car fresh from the drawings has not had its lights
        // switched on.
        EXPECT_FALSE(car[View::Front]["lightP"].visible() || car[View::Front]["lightD"].visible());
    }

    void expectVariants() const {
        for (const career::PartKind& kind : career::kVariantKinds) {
            const int count = car.variantCount(kind.category);
            const auto wanted = kVariantCounts.find(kind.category);
            EXPECT_GE(count, wanted == kVariantCounts.end() ? kFewestVariants : wanted->second) << kind.key;
            for (const career::DrawingChild& child : kind.children) {
                // A second exhaust is optional, as not every model has one. The loop below takes
                // the parts that were found, so it passes over a missing one.
                if (!child.path.ends_with("exhaust2")) expectChild(child.view, child.path);
            }
            for (const stage::Node* part : car.find(kind.children)) {
                // A variant is one number for all views, so each part of a kind needs the same
                // number of frames. Otherwise the views would disagree about the higher variants.
                EXPECT_EQ(part->frameCount(), count) << kind.key;
                EXPECT_EQ(part->frame(), career::kStockVariant) << kind.key;
            }
        }
        EXPECT_EQ(side["rimsf"]["rimcolour"].frameCount(), 16);
        EXPECT_EQ(car[View::Rear]["tiresl"].frameCount(), 5);
    }

    void expectGeometry() const {
        // The car's length is that of the rectangle around four of its parts, since no single one
        // of them is relied on to span it.
        const QRectF length = side["fskirt"].boundsInParent() | side["rskirt"].boundsInParent() |
                              side["body"].boundsInParent() | side["other"].boundsInParent();
        EXPECT_THAT(length.width(), between(640, 790));
        EXPECT_NEAR(length.center().x(), kCentreX, 6);
        for (const View view : career::kViews) {
            EXPECT_EQ(car[view].bounds(), QRectF(0, 0, 810, 445));
            // The side view has no tiresl, so its ground contact is read from tiresr.
            const stage::Node& tire = car[view][view == View::Side ? "tiresr" : "tiresl"];
            EXPECT_NEAR(tire.boundsInParent().bottom(), groundY(view), 1.5);
        }
        EXPECT_GE(side["rimsf"].width(), 74);
        EXPECT_THAT(side["rimsr"].y() - side["springsr"].y(), between(80, 90));
    }

    // Tries out wheel sizes and ride heights up to the point where a step is refused. The car is
    // put back afterwards, because later checks use the same one.
    void expectRoomToAdjust() const {
        const career::RimSet stock = car.rimSet();
        EXPECT_GE(stepsAllowed([&] { return growWheels(car); }), 10);
        // Without the stock rims fitted again, shrinking would start from the largest size and
        // count the growing steps as well.
        car.fit(stock);
        EXPECT_GE(stepsAllowed([&] { return shrinkWheels(car, kCareerSmallestRim); }), 10);
        car.fit(stock);

        RideHeight height(car);
        const int raises = stepsAllowed([&] { return height.raise(car); });
        EXPECT_THAT(raises, between(10, 20));
        // Lowering starts from the top, so the steps that only undo the raises are taken off. With
        // 12 raises and 37 steps down, the car can go 25 below its stock height.
        const int lowerings = stepsAllowed([&] { return height.lower(car); }) - raises;
        EXPECT_THAT(lowerings, between(20, 30));
        // Lifts the car by the net lowering, taking one step as one unit, and so returns it to
        // stock height for the checks that follow.
        car.lowerBy(-lowerings);
    }

    // Leaves the last variant of each kind showing, so checks that need the stock parts have to
    // run earlier.
    void expectEveryVariantInView() const {
        for (const PartCategory kind : kFittedKinds) {
            for (int variant = 1; variant <= car.variantCount(kind); ++variant) {
                car.showVariant(kind, variant);
                for (const stage::Node* part : car.find(career::partKind(kind).children)) {
                    const QRectF bounds = part->boundsInParent();
                    const auto where = testing::Message()
                                       << part->parent()->name() << ' ' << part->name() << ' ' << variant;
                    // A picture's bounds have a margin for its edges.
                    EXPECT_TRUE(bounds.isEmpty() || (kViewBox + (QMarginsF() + 2)).contains(bounds)) << where;
                    // The stock variant may be empty, as on a car that comes without the part. Any
                    // other variant is a choice of the player's and has to draw something.
                    EXPECT_TRUE(variant == career::kStockVariant || !bounds.isEmpty()) << where;
                }
            }
        }
    }

    /// Mouldings and vents may cross a door, but most of its lower half takes paint.
    void expectDoorsPainted() const {
        const stage::Node& fill = side["doors"]["fill"];
        const QRectF doors = fill.bounds();
        // Takes the lower half of the fill and squeezes it into two pixels side by side, so their
        // alpha tells how much of the left and of the right part is covered. The limit of 100 out
        // of 255 is about 39 percent for an opaque fill.
        const QImage halves = stage::capture(fill, doors.adjusted(0, doors.height() / 2, 0, 0), 0.25)
                                  .scaled(2, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (const int half : {0, 1}) EXPECT_GT(qAlpha(halves.pixel(half, 0)), 100) << half;
    }
};

// The first checks need an untouched car. The adjustments come next and undo themselves, and the
// walk through the variants comes last because it does not.
TEST_P(EveryModel, KeepsTheDrawingsContract) {
    expectChildren();
    expectVariants();
    expectGeometry();
    expectDoorsPainted();
    expectRoomToAdjust();
    expectEveryVariantInView();
}

TEST(ModelsWithATrait, NothingOnTheTailgateCoversTheSpareWheel) {
    for (const career::CarModel& model : career::kCarModels) {
        if (!blueprint(model.stem).fields[View::Rear].contains("spare")) continue;
        stage::Node holder;
        const Car car = fillHolder(holder, model.id, View::Rear);
        const stage::Node& rear = car[View::Rear];
        const stage::Node& spare = *findBelow(rear, "spare");
        // Takes the wheel's bounds up to the stage and back down into the rear view, the space
        // that capture works in. The core below reaches 0.3 of the width and height from the
        // centre, so its corners are about 0.42 away and stay inside a circle of radius 0.5.
        const QRectF wheel = (spare.stageTransform() * rear.stageTransform().inverted()).mapRect(spare.bounds());
        // Well inside the tyre, so that the corners miss its edge.
        const QRectF core(wheel.center() - QPointF(wheel.width(), wheel.height()) * 0.3, wheel.size() * 0.6);
        // The picture with the stock trunk is the reference, so the loop starts at variant 2. A
        // spoiler or lid that overlaps the wheel changes at least one pixel of it.
        const QImage bare = stage::capture(rear, core);
        for (int variant = 2; variant <= car.variantCount(Trunk); ++variant) {
            car.showVariant(Trunk, variant);
            EXPECT_EQ(stage::capture(rear, core), bare) << model.stem << " trunk " << variant;
        }
    }
}

TEST(ModelsWithATrait, ATopOnAnOpenCarHasSideGlass) {
    for (const career::CarModel& model : career::kCarModels) {
        if (!blueprint(model.stem).open) continue;
        stage::Node holder;
        const Car car = fillHolder(holder, model.id, View::Side);
        const stage::Node& side = car[View::Side];
        // Between the driver's head and the mirror on the windscreen's frame.
        const QPointF window((side["seatsd"].x() + side["rvm"].x()) / 2, side["seatsd"].y());
        // Tops 2 and 3 are the ones that must bring glass with them. The stock roof of an open car
        // is left out.
        for (const int top : {2, 3}) {
            car.showVariant(Roof, top);
            const QColor seen = averageAround(side, window);
            EXPECT_GT(seen.alpha(), 80) << model.stem << " roof " << top;
            // Alpha alone would accept any panel across the window. The surplus of blue over red
            // tells tinted glass from cloth or metal of a neutral colour.
            EXPECT_GT(seen.blue(), seen.red() + 20) << model.stem << " roof " << top;
        }
    }
}

// Ranges over the positions in the model table, so a new model is tested without a change here.
// The stem becomes part of the test's name, so it has to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cars, EveryModel, testing::Range(std::size_t{0}, career::kCarModels.size()),
                         [](const auto& model) { return std::string(career::kCarModels[model.param].stem); });

}  // namespace
}  // namespace cars
