/*
 * Draws a mode's poster from its spec as one node. The scene, the car and the foot sit in a face
 * masked to the card's chamfered outline, while the neon edge, the icons and the texts are added
 * to the card itself, after the face. Coordinates are local to the card, whose corner the spec
 * places.
 */
#include "shell/start/mode_card.h"

#include "stage/svg.h"
#include "ui/paint.h"

namespace shell {
namespace {

constexpr QRectF kCard{0, 0, 420, 424};
constexpr QRectF kScene{0, 0, 420, 330};
constexpr QRectF kFoot{0, 330, 420, 94};
constexpr QPointF kCarGround{205, 292};
constexpr double kCornerCut = 26;

stage::PicturePtr outline() {
    return stage::filled(ui::chamfered(kCard, kCornerCut), Qt::white);
}

stage::PicturePtr foot(const QColor& accent) {
    return stage::drawn(kFoot, [accent](QPainter& painter) {
        painter.fillRect(kFoot, ui::downwards(kFoot, {{0, ui::mix(ui::kNight, accent, 0.22)}, {1, ui::kInk}}));
        ui::paintHatch(painter, kFoot);
        painter.fillRect(QRectF(kFoot.topLeft(), QSizeF(kFoot.width(), 2)), accent);
    });
}

stage::PicturePtr neonEdge(const QColor& accent) {
    // Leaves 12 units around the card for the glow that spills past its outline.
    return stage::drawn(ui::grown(kCard, 12), [accent](QPainter& painter) {
        ui::paintNeon(painter, ui::chamfered(kCard, kCornerCut), accent, 2.5);
    });
}

}  // namespace

ModeCard::ModeCard(std::string name, const ModeCardSpec& spec) : Node(std::move(name)) {
    moveTo(spec.topLeft).setHitArea(kCard);

    Node& face = add("face");
    face.setMask(&addPicture(outline()));
    // The clip ends at 330, where the foot begins.
    Node& scene = face.addPicture(stage::svg(spec.scene), "scene").setClip(kScene);
    addPosterCar(scene, spec.car, kCarGround, spec.carScale);
    face.addPicture(foot(spec.accent));
    // Added to the card and not to the face, whose mask would cut off the outer part of the glow.
    addPicture(neonEdge(spec.accent));

    add<ui::Icon>("icon", ui::IconSpec{.icon = spec.icon, .centre = {50, 377}, .size = 56, .colour = spec.accent});
    add<stage::Text>("title", QRectF(92, 340, 270, 46), ui::headingStyle(46), spec.title);
    add<stage::Text>("promise", QRectF(92, 386, 290, 26), ui::bodyStyle(17, ui::kMist), spec.promise);
    add<ui::Icon>("arrow", ui::IconSpec{.icon = "forward", .centre = {382, 364}, .size = 34, .colour = spec.accent});
}

}  // namespace shell
