#include "workshop/install/decal_panel.h"

#include "base/cycle.h"
#include "career/rules/fitting.h"
#include "shell/bay/car_bay.h"
#include "ui/paint.h"

namespace workshop {
namespace {

constexpr QRectF kPreview{292, 14, 150, 108};

/// A chequered card, on which clear pixels and dark ones both show.
stage::PicturePtr previewCard() {
    const QRectF card = ui::centred(kPreview.size());
    return ui::shared(ui::Look("decal card"), ui::grown(card, 2), [card](QPainter& painter) {
        constexpr int kSquare = 12;
        painter.fillRect(card, ui::kSteel);
        for (int row = 0; row * kSquare < card.height(); ++row) {
            for (int column = row % 2; column * kSquare < card.width(); column += 2) {
                const QRectF square(card.topLeft() + QPointF(column, row) * kSquare, QSizeF(kSquare, kSquare));
                painter.fillRect(square & card, ui::mix(ui::kSteel, ui::kSlate, 0.5));
            }
        }
        painter.setPen(ui::roundPen(ui::kSlate, 2));
        painter.drawRect(card);
    });
}

}  // namespace

DecalPanel::DecalPanel(const career::Session& session, career::OwnedCar& car)
    : Node("decals_options"),
      session_(session),
      car_(car),
      preview_(addPicture(previewCard(), "decals_preview").moveTo(kPreview.center()).add("decals_preview_display")),
      pager_(
          add<ui::Stepper>("", ui::StepperSpec{{458, 14, 222, 48}, {}, "decals_prev", "decals_next", "left", "right"})),
      remove_(add<ui::Button>(
          "decals_remove",
          ui::ButtonSpec{.box = shell::kBayAction, .text = "Remove", .icon = "trash", .tone = ui::Tone::Danger})) {
    hide();
    pager_.less().onPress([this] { step(-1); });
    pager_.more().onPress([this] { step(1); });
    remove_.onPress([this] { removeShown(); });
}

void DecalPanel::showDecalsOn(career::View view) {
    decals_ = career::decalsOn(car_, view);
    atDecal_ = 0;
    if (visible()) updateDecalPreview();
}

void DecalPanel::updateDecalPreview() {
    preview_.clear();
    remove_.setLocked(decals_.empty());
    pager_.label().setText(decals_.empty() ? "None here" : QString("%1 / %2").arg(atDecal_ + 1).arg(decals_.size()));
    if (decals_.empty()) return;

    const QImage picture = car_.purchasedParts.decals.at(decals_.at(atDecal_)).image();
    if (picture.isNull()) return;
    preview_.addPicture(stage::bitmap(picture, ui::centred(picture.size())));
    preview_.setScale(std::min({1.0, kPreview.width() / picture.width(), kPreview.height() / picture.height()}));
}

void DecalPanel::step(int by) {
    if (decals_.empty()) return;
    atDecal_ = base::cycled(atDecal_, by, decals_.size());
    updateDecalPreview();
}

void DecalPanel::removeShown() {
    if (decals_.empty()) return;
    career::removeDecal(session_, car_, decals_.at(atDecal_));
    removed();
}

}  // namespace workshop
