/*
 * Draws sheets of people for checking by eye: one for each feature with its variants, one of mixed
 * strangers, and one of people seated in cars. Looks are built from a running number for gender
 * and colours, and from a generator with a fixed seed for features, so the same code draws the
 * same people each time. Gallery places the standing cards, while the seated sheet places its cars
 * itself.
 */
#include "base/random.h"
#include "career/tables/car_models.h"
#include "cars/car_view.h"
#include "cars/figures/figure.h"
#include "cars/figures/wardrobe.h"
#include "sheet.h"
#include "ui/paint.h"

namespace sheets {
namespace {

using career::Feature;
using career::Gender;
using career::Looks;
using career::Palette;

constexpr QSizeF kCell{200, 250};

/// Lays people out in rows, each on a bright card.
class Gallery {
public:
    explicit Gallery(int columns) : columns_(columns) {}

    void hang(const Looks& looks, career::View view) {
        const QRectF card = ui::grown(QRectF({}, kCell), -3);
        stage::Node& cell =
            page_.addPicture(stage::filled(card, ui::downwards(card, {{0, ui::kGold}, {1, ui::kFlare}})));
        // Cells fill from left to right: with 9 columns, the cell at count 10 goes to row 1,
        // column 1.
        const auto [row, column] = std::div(count_, columns_);
        // The clip cuts off whatever part of the figure reaches beyond its card.
        cell.setClip(card).moveTo(column * kCell.width(), row * kCell.height());
        cell.add<cars::SeatedFigure>(view).sitAt({kCell.width() / 2, 102}, 112).dress(looks);
        ++count_;
    }
    void save(const Output& output, const QString& name) const {
        // Rounds up, so a last row that is only partly filled still gets its height.
        const int rows = (count_ + columns_ - 1) / columns_;
        output.save(name, page_, {columns_ * kCell.width(), rows * kCell.height()});
    }

private:
    stage::Node page_;
    int columns_;
    int count_ = 0;
};

/// Neighbours get different colours.
Looks coloured(Gender gender, int number) {
    // Wraps round when the swatches run out. The index must not be negative, or the cast turns it
    // into a huge number.
    const auto swatch = [](int index) { return static_cast<std::size_t>(index) % career::kSwatchCount; };
    Looks looks{.gender = gender};
    looks.choose(Palette::Skin, swatch(number));
    // The extra number / 4 shifts eyes and hair against the skin every four people, so the same
    // sets do not keep returning. Before wrapping, 3 gives skin 3, eyes 3 and hair 4, while 4
    // gives 4, 5 and 6.
    looks.choose(Palette::Eyes, swatch(number + number / 4));
    for (const Palette palette : {Palette::Hair, Palette::Eyebrows, Palette::Beard}) {
        looks.choose(palette, swatch(number + number / 4 + 1));
    }
    return looks;
}

void drawVariants(const Output& output, Feature feature) {
    // With one column per variant, each row shows one gender from one view, and a column keeps to
    // one variant.
    Gallery gallery(cars::variantCount(feature));
    for (const career::View view : career::kViews) {
        for (const Gender gender : {Gender::Male, Gender::Female}) {
            // Variants count from 1.
            for (int variant = 1; variant <= cars::variantCount(feature); ++variant) {
                Looks looks = coloured(gender, variant);
                looks.variants[feature] = variant;
                gallery.hang(looks, view);
            }
        }
    }
    gallery.save(output, QString::fromStdString("figures-" + std::string(career::kFeatureChildren[feature])));
}

Looks stranger(int number, base::Random& random) {
    // Even numbers are male and odd ones female, and halving gives each pair the same colours: 6
    // and 7 both use 3.
    Looks looks = coloured(number % 2 == 0 ? Gender::Male : Gender::Female, number / 2);
    for (const Feature feature : career::kFeatures)
        looks.variants[feature] = random.pick(1, cars::variantCount(feature));
    return looks;
}

/// Shows how the features go together.
void drawCrowd(const Output& output) {
    constexpr int kPeople = 24;
    // Nine columns hold three people a row, each seen from three sides.
    Gallery gallery(9);
    base::Random random(1);
    for (int person = 0; person < kPeople; ++person) {
        const Looks looks = stranger(person, random);
        for (const career::View view : career::kViews) gallery.hang(looks, view);
    }
    gallery.save(output, "figures-crowd");
}

/// Shows how they fit behind the glass.
void drawSeated(const Output& output) {
    constexpr int kCars = 6;
    constexpr QSizeF kRow{1960, 420};
    constexpr career::PerView<double> kViewX{{-110, 575, 1260}};
    base::Random random(2);
    stage::Node page;
    page.setPicture(stage::filled(QRectF(0, 0, kRow.width(), kRow.height() * kCars), ui::kSlate));
    for (int row = 0; row < kCars; ++row) {
        // Spreads the six rows evenly over the table. The product comes before the division, or
        // the index would be 0 in each row. With 60 models the rows take 0, 10, 20, 30, 40 and 50.
        const int model = career::kCarModels[career::kCarModels.size() * static_cast<std::size_t>(row) / kCars].id;
        const Looks driver = stranger(row, random);
        // Three further on is always the other gender. The passenger is drawn from the generator
        // even in rows that leave the seat empty, so the next driver does not depend on who is
        // shown.
        const Looks passenger = stranger(row + 3, random);
        for (const career::View view : career::kViews) {
            auto& car = page.add<cars::CarView>(model, view);
            // Puts the ground under the car on the bottom edge of its row, whatever the height of
            // the model.
            car.moveTo(kViewX[view], (row + 1) * kRow.height() - cars::groundY(view));
            // Both seats call their figure "driver". The cast to a reference throws if the node is
            // not a Figure.
            dynamic_cast<cars::Figure&>(car["seatsd"]["driver"]).dress(driver);
            if (row % 2 == 0) dynamic_cast<cars::Figure&>(car["seatsp"]["driver"]).dress(passenger);
        }
    }
    output.save("figures-seated", page, {kRow.width(), kRow.height() * kCars});
}

void drawFigures(const Output& output) {
    for (const Feature feature : career::kFeatures) drawVariants(output, feature);
    drawCrowd(output);
    drawSeated(output);
}

// Passes drawFigures on under the sheet's name; nothing here calls it directly.
const Sheet kSheet("figures", drawFigures);

}  // namespace
}  // namespace sheets
