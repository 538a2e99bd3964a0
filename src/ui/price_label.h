#pragma once

#include "ui/theme.h"

namespace ui {

enum class Money { Cash, Coins };

/// A wad of notes or a coin, about 30 high and centred on the origin.
stage::PicturePtr moneyPicture(Money money);

struct PriceLabelSpec {
    QRectF box;  ///< its height sets the size: 30 to 48
    QString text;
    Money money = Money::Cash;
    Qt::Alignment align = Qt::AlignRight;
    bool well = false;  ///< a balance: the amount in a well, with the picture on its left end
};

/// An amount with the picture of its money. The name goes to the text inside it, which holds nothing but the amount.
class PriceLabel : public stage::Node {
public:
    PriceLabel(std::string name, PriceLabelSpec spec);

    const QString& text() const { return amount_.text(); }
    void setText(const QString& text);
    void setMoney(Money money);

private:
    void layOut();

    PriceLabelSpec spec_;
    stage::Node& picture_;
    stage::Text& amount_;
};

}  // namespace ui
