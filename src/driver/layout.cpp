#include "driver/layout.h"

#include "ui/paint.h"

namespace driver {
namespace {

/// The status bar has room for this many letters.
constexpr int kLongestName = 20;

void paintNamePlate(QPainter& painter) {
    painter.setBrush(ui::downwards(kNamePlateBox, {{0, ui::mix(ui::kNight, ui::kSteel, 0.6)}, {1, ui::kInk}}));
    painter.setPen(QPen(ui::kSlate, 1.5));
    painter.drawRect(kNamePlateBox);
}

}  // namespace

void addNamePlate(stage::Node& screen) {
    screen.addPicture(ui::shared(ui::Look("name plate"), ui::grown(kNamePlateBox, 2), paintNamePlate));
}

ui::TextField& addNameField(stage::Node& parent, std::string name, const QRectF& box) {
    return parent.add<ui::TextField>(std::move(name),
                                     ui::TextFieldSpec{.box = box, .hint = "Tap to type", .maxLength = kLongestName});
}

}  // namespace driver
