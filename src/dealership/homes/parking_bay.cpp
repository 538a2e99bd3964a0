#include "dealership/homes/parking_bay.h"

#include "career/rules/car_trade.h"
#include "cars/generator/generator.h"
#include "cars/standing.h"
#include "ui/paint.h"
#include "ui/tag.h"

namespace dealership {
namespace {

struct Stand {
    QPointF ground;
    double scale;
};

/// By place, to fit the drawings in assets/homes. A front or rear view is drawn nearly twice as large as a side view.
constexpr std::array<Stand, career::kSlotCount> kStands{{
    {{520, 584}, 0.82},
    {{285, 574}, 0.54},
    {{675, 574}, 0.54},
    {{140, 470}, 0.32},
    {{345, 470}, 0.32},
    {{672, 596}, 0.68},
    {{370, 430}, 0.3},
    {{590, 430}, 0.3},
    {{226, 596}, 0.54},
    {{734, 596}, 0.54},
}};

/// Around a car of any model, from the middle of its footprint.
QRectF roomFor(cars::View view, double scale) {
    const QSizeF size = (view == cars::View::Side ? QSizeF(740, 250) : QSizeF(540, 400)) * scale;
    return {{-size.width() / 2, -size.height()}, size};
}

/// A bay lit on the ground, narrowing into the distance.
stage::PicturePtr bayLines(double width) {
    const double depth = std::min(width * 0.16, 44.0);
    const QRectF box(-width / 2, -depth, width, depth + 6);
    return ui::shared(ui::Look("parking bay"), ui::grown(box, 8), [box, depth](QPainter& painter) {
        const QPointF inset(depth * 0.7, 0);
        QPainterPath bay =
            ui::polyline({box.bottomLeft(), box.topLeft() + inset, box.topRight() - inset, box.bottomRight()});
        bay.closeSubpath();
        painter.fillPath(bay, ui::downwards(box, {{0, ui::faded(ui::kIon, 0.06)}, {1, ui::faded(ui::kIon, 0.22)}}));
        ui::paintNeon(painter, bay, ui::kIon, 1.5);
    });
}

}  // namespace

ParkingBay::ParkingBay(const career::Career& career, const career::ParkingPlace& place) {
    const auto [ground, scale] = kStands.at(static_cast<std::size_t>(place.number - 1));
    const QRectF room = roomFor(place.view, scale);

    Node& marker = addPicture(bayLines(room.width()), std::string(place.emptyMarker)).moveTo(ground);
    marker.add<ui::Tag>("", ui::TagSpec{.box = {-58, -70, 116, 30}, .text = "Free spot", .colour = ui::kIon});
    Node& holder = add(std::string(place.holder));
    cars::stand(holder, place.view, ground, scale);

    const int slot = career::parkedAt(career, place);
    const bool parked = career.car(slot) != nullptr;
    if (parked) cars::loadGeneratedCar(career, slot, cars::parkingTarget(place.number), holder);
    marker.setVisible(slot == 0);
    add("infoclick_" + std::string(place.key))
        .moveTo(ground)
        .setBounds(room)
        .setHitArea(room)
        .setVisible(parked)
        .onPress([this, slot] { carPressed(slot); });
}

}  // namespace dealership
