/*
 * Builds the roster's two kinds of slot from the progress as it stands at that moment. Locks,
 * silhouettes and badges are fixed in the constructors, so a later change in progress needs new
 * slots; what the screen switches afterwards is the mark of the chosen one. A member's parts are
 * laid out around the centre of the button's face, a leader's directly in the given box.
 */
#include "racing/teams/roster_slots.h"

#include "cars/figures/figure.h"
#include "racing/teams/team_art.h"
#include "racing/teams/teams.h"
#include "stage/clip.h"
#include "ui/paint.h"
#include "ui/tag.h"

namespace racing {
namespace {

constexpr double kCaptionHeight = 22;
/// Hair and hats rise above the tile.
constexpr double kHeadroom = 12;
/// So much of a bust's chest is cut off, to make the face larger.
constexpr double kChest = 20;

int lockFrame(bool unlocked) {
    return unlocked ? 2 : 1;
}

void markBeaten(stage::Node& parent, QPointF centre) {
    ui::addBadge(parent, centre, "check", ui::kCash.darker(170));
}

stage::PicturePtr chosenOutline(const QRectF& box) {
    // The picture reaches 16 beyond the box and the edge lies 3 beyond it, which leaves 13 for the
    // glow before it would be cut off.
    return ui::shared(ui::Look("chosen leader"), ui::grown(box, 16), [box](QPainter& painter) {
        QPainterPath edge;
        edge.addRoundedRect(ui::grown(box, 3), 4, 4);
        ui::paintNeon(painter, edge, ui::kSodium, 3);
    });
}

}  // namespace

MemberSlot::MemberSlot(std::string name, const QRectF& box, int racer, const career::RacerProgress& progress)
    : Node(std::move(name)), button_(add<ui::Button>("", ui::ButtonSpec{.box = box})) {
    const bool unlocked = progress.unlocked(racer);
    setFrameCount(2);
    gotoFrame(lockFrame(unlocked));
    stage::Node& face = button_.setLocked(!unlocked).face();

    const QRectF plate = ui::centred(box.size());
    const career::Looks looks = looksOf(racer);
    // For a tile of 72 by 84 the window runs from -54 to 20, with the caption below it. The bust
    // is fitted to a box that reaches 20 lower, to 40, and the clip cuts off that part.
    const QRectF window = plate.adjusted(0, -kHeadroom, 0, -kCaptionHeight);
    auto& bust = face.add().setClip(window).add<cars::Bust>("", looks).standIn(window.adjusted(0, 0, 0, kChest));
    // Painting the bust in one flat colour keeps the racer's outline but hides the face, as the
    // caption below hides the name.
    if (!unlocked) bust.setColour(stage::ColourTransform::flat(ui::kInk));

    QRectF caption(plate.left() + 1, window.bottom(), plate.width() - 2, kCaptionHeight - 1);
    // Moves the caption sideways in proportion to its distance below the centre, 30.5 on a tile 84
    // high, so that it follows the slant.
    caption.translate(-caption.center().y() * ui::kLean, 0);
    face.addPicture(stage::filled(ui::slab(caption, 3), ui::faded(ui::kInk, 0.85)));
    face.add<stage::Text>("", caption.adjusted(4, 0, -4, 0), ui::tileStyle(18, unlocked ? ui::kWhite : ui::kSlate),
                          unlocked ? looks.name : "Locked");

    // The lock and the tick share this corner, which relies on a beaten racer being unlocked as
    // well.
    const QPointF corner = plate.topRight() + QPointF(-2, 6);
    if (!unlocked) ui::addBadge(face, corner, "lock");
    if (progress.beaten(racer)) markBeaten(face, corner);
}

LeaderSlot::LeaderSlot(std::string name, const QRectF& box, int team, const career::RacerProgress& progress)
    : Node(std::move(name)) {
    setFrameCount(kTeamCount);
    gotoFrame(team + 1).setHitArea(box);
    addLeaderPortrait(*this, team, box);

    auto& lock = add<stage::Clip>("boss_unlocked");
    addPortraitLock(lock.addFrame(), box);
    // The second frame stays empty, so an unlocked leader's portrait shows with nothing over it.
    lock.addFrame();
    lock.gotoFrame(lockFrame(progress.unlocked(leaderOf(team))));

    // Kept as a pointer because setChosen() shows and hides it. It starts hidden until the screen
    // picks the leader.
    outline_ = &addPicture(chosenOutline(box)).hide();
    if (progress.beaten(leaderOf(team))) markBeaten(*this, box.topRight() + QPointF(-20, 20));
}

}  // namespace racing
