/*
 * Turns a person's looks into a row of pips for one feature, and into the name of the style they
 * show.
 */
#include "driver/style_gauge.h"

#include "career/numbers.h"
#include "cars/figures/wardrobe.h"
#include "ui/button_grid.h"
#include "ui/paint.h"

namespace driver {

stage::PicturePtr styleGauge(const QRectF& box, const career::Looks& looks, career::Feature feature) {
    const int count = cars::variantCount(feature);
    const int shown = cars::variantOf(looks, feature);
    return ui::shared(ui::Look("style gauge", count, shown), ui::grown(box, box.height()), [=](QPainter& painter) {
        int variant = 0;
        for (const QRectF& pip : ui::cells(box, count, 0, 3)) {
            ++variant;
            // Variants count from 1: with 3 shown out of 5, pips 1 to 3 are sodium, 4 and 5 are
            // slate, and pip 3 alone is at full strength.
            const QColor colour = variant > shown ? ui::kSlate : ui::kSodium;
            painter.fillPath(ui::slab(pip, 1), ui::faded(colour, variant == shown ? 1 : 0.5));
        }
    });
}

QString styleName(const career::Looks& looks, career::Feature feature) {
    return career::toText(cars::styleOf(looks, feature));
}

}  // namespace driver
