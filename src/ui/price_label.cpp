/*
 * Lays out an amount beside a picture of its money, with both sized from the height of the box.
 * The constructor, `setText` and `setMoney` all end in `layOut`, which works everything out again
 * from the bounds, the spec and the current text. The text must therefore be set before `layOut`
 * runs.
 */
#include "ui/price_label.h"

#include "stage/svg.h"
#include "ui/paint.h"

namespace ui {

namespace {

constexpr double kPictureHeight = 30;
constexpr double kGap = 4;

}  // namespace

stage::PicturePtr moneyPicture(Money money) {
    return stage::svg(money == Money::Cash ? "ui/cash" : "ui/coin");
}

PriceLabel::PriceLabel(std::string name, PriceLabelSpec spec)
    : spec_(std::move(spec)),
      picture_(add()),
      amount_(add<stage::Text>(std::move(name), QRectF(), headingStyle(), spec_.text)) {
    moveTo(spec_.box.topLeft()).setBounds({{}, spec_.box.size()});
    // The well starts half a height in, so that the picture hangs over its left end.
    if (spec_.well) setPicture(wellPicture(bounds().adjusted(spec_.box.height() / 2, 0, 0, 0)));
    layOut();
}

void PriceLabel::setText(const QString& text) {
    if (text == amount_.text()) return;
    amount_.setText(text);
    layOut();
}

void PriceLabel::setMoney(Money money) {
    spec_.money = money;
    layOut();
}

void PriceLabel::layOut() {
    QRectF box = bounds();
    const bool cash = spec_.money == Money::Cash;
    const double scale = box.height() / kPictureHeight * (spec_.well ? 1.05 : 0.8);
    const double pictureWidth = (cash ? 36 : 30) * scale;
    const auto style = headingStyle(box.height() * (spec_.well ? 0.84 : 0.92), cash ? kCash : kGold);

    if (spec_.well) {
        box.setRight(box.right() - box.height() / 3);
    } else {
        // What the picture, gaps and text leave over, or 0 if they do not fit, in which case the
        // box keeps its full width.
        const double spare = std::max(0.0, box.width() - pictureWidth - 2 * kGap - textWidth(text(), style));
        const double share = spec_.align.testFlag(Qt::AlignRight)     ? 1
                             : spec_.align.testFlag(Qt::AlignHCenter) ? 0.5
                                                                      : 0;
        // Trims the box to its contents. With 100 to spare, right takes 100 off the left side,
        // centre takes 50 off each, and left takes 100 off the right.
        box.adjust(spare * share, 0, spare * (share - 1), 0);
    }
    picture_.setPicture(moneyPicture(spec_.money))
        .setScale(scale)
        .moveTo(box.left() + pictureWidth / 2, box.center().y());
    amount_.setStyle(style.aligned(Qt::AlignRight));
    amount_.setBox(box.adjusted(pictureWidth + kGap, 0, 0, 0));
}

}  // namespace ui
