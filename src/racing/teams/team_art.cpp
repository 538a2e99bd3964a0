/*
 * Works out the drawings and looks for a team or racer from their number alone and stores none of
 * them. Leaders are dressed from a fixed table, the others by a random generator seeded with the
 * racer's number, so a racer looks the same each time they are asked for. The leader's portrait
 * takes its looks from the same looksOf() as the roster tiles.
 */
#include "racing/teams/team_art.h"

#include "career/numbers.h"
#include "cars/figures/wardrobe.h"
#include "racing/opponents/racers.h"
#include "racing/teams/teams.h"
#include "shell/portrait.h"
#include "stage/svg.h"
#include "ui/paint.h"
#include "ui/tag.h"

namespace racing {
namespace {

using career::Feature;
using career::Palette;

constexpr double kNamePlateHeight = 36;

struct Leader {
    std::size_t skin;  ///< swatches
    std::size_t hair;
    career::PerFeature<std::string_view> styles;
};

// Indexed by team, so the rows must keep the order of the teams. A surplus row would not compile,
// but a forgotten one would leave an empty leader.
constexpr std::array<Leader, kTeams.size()> kLeaders{{
    {1, 1, {{"natural", "curls", "stubble", "laugh", "round", "hoodie", "beanie", "none"}}},
    {2, 3, {{"bushy", "long", "full", "calm", "none", "overalls", "bandana", "chain"}}},
    {0, 0, {{"arched", "bob", "none", "smirk", "square", "racing", "none", "studs"}}},
    {0, 1, {{"fierce", "mohawk", "goatee", "smirk", "none", "leather", "none", "hoops"}}},
    {2, 3, {{"notched", "parted", "moustache", "smirk", "aviators", "suit", "cowboy", "none"}}},
    {1, 3, {{"fierce", "ponytail", "none", "cheeky", "visor", "varsity", "none", "headphones"}}},
}};

stage::PicturePtr teamDrawing(int team, const char* kind) {
    return stage::svg(QString("teams/%1-%2").arg(career::toText(teamAt(team).key), kind));
}

void colour(career::Looks& looks, std::size_t skin, std::size_t hair) {
    looks.choose(Palette::Skin, skin);
    // The eyes have no entry of their own: skin 2 and hair 3 give 5, wrapped round to stay within
    // the swatches.
    looks.choose(Palette::Eyes, (skin + hair) % career::kSwatchCount);
    for (const Palette palette : {Palette::Hair, Palette::Eyebrows, Palette::Beard}) looks.choose(palette, hair);
}

void dressLeader(career::Looks& looks, const Leader& leader) {
    colour(looks, leader.skin, leader.hair);
    for (const Feature feature : career::kFeatures) {
        const auto styles = cars::stylesOf(feature, looks.gender);
        // Variants count from 1, so the first style in the list is variant 1. Each name in
        // kLeaders must be among the styles for that leader's gender, because a name not found
        // would give a number one past the last variant.
        looks.variants[feature] =
            1 + static_cast<int>(std::ranges::find(styles, leader.styles[feature]) - styles.begin());
    }
}

// The order and number of draws decide the looks. Adding, removing or moving one changes how
// existing members appear, even though their seeds stay the same.
void dressMember(career::Looks& looks, base::Random random) {
    const auto swatch = [&random] { return static_cast<std::size_t>(random.pick(0, career::kSwatchCount - 1)); };
    // Drawn in a statement of its own because C++ does not fix the order in which arguments are
    // evaluated. With both draws inside the call, skin and hair could change places between
    // compilers.
    const std::size_t skin = swatch();
    colour(looks, skin, swatch());
    for (const Feature feature : career::kFeatures) {
        // Most go without each extra, or every one of them would wear a hat and glasses.
        const bool without = cars::stylesOf(feature, looks.gender).front() == "none" && random.unit() < 0.68;
        // Variant 1 is the "none" that was just found at the front of the list. The other draw can
        // land on it too, so with 8 variants about 0.68 + 0.32 / 8 = 72% go without.
        looks.variants[feature] = without ? 1 : random.pick(1, cars::variantCount(feature));
    }
}

}  // namespace

stage::PicturePtr teamLogo(int team) {
    return teamDrawing(team, "logo");
}

stage::PicturePtr teamHangout(int team) {
    return teamDrawing(team, "hangout");
}

career::Looks looksOf(int racer) {
    const RacerRecord& record = racerRecord(racer);
    career::Looks looks{.name = career::toText(record.name), .gender = record.gender};
    if (isLeader(racer)) {
        dressLeader(looks, kLeaders.at(static_cast<std::size_t>(teamOf(racer))));
    } else {
        // The racer's number is the seed, which is what makes the random looks repeatable.
        dressMember(looks, base::Random(static_cast<std::uint32_t>(racer)));
    }
    return looks;
}

stage::Node& addLeaderPortrait(stage::Node& parent, int team, const QRectF& box) {
    const QColor colour = teamAt(team).colour;
    const career::Looks looks = looksOf(leaderOf(team));
    // The parts go into a node of their own, so the caller can handle the returned portrait as one
    // piece.
    stage::Node& card = parent.add();
    card.add<shell::Portrait>("", shell::PortraitSpec{.box = box.adjusted(0, 0, 0, -kNamePlateHeight),
                                                      .looks = looks,
                                                      .sky = ui::mix(colour, ui::kNight, 0.7),
                                                      .horizon = colour});
    // In a box 260 high the portrait takes 224, a gap of 2 follows and the plate fills the last
    // 34. It is 1 wider than the box on each side.
    const QRectF plate(box.left() - 1, box.bottom() - kNamePlateHeight + 2, box.width() + 2, kNamePlateHeight - 2);
    card.addPicture(stage::filled(plate, ui::downwards(plate, {{0, ui::kSteel}, {1, ui::kNight}})));
    // The name and the word "Leader" share this line, one from the left and one from the right.
    const QRectF line = plate.adjusted(12, 0, -10, 0);
    card.add<stage::Text>("", line, ui::headingStyle(26), looks.name);
    card.add<stage::Text>("", line, ui::captionStyle(11, colour).aligned(Qt::AlignRight), "Leader");
    return card;
}

void addPortraitLock(stage::Node& parent, const QRectF& box) {
    // Grown by 1 so that the shade also covers the name plate, which sticks out that far at the
    // sides. The box must be the one given to addLeaderPortrait().
    parent.addPicture(stage::filled(ui::grown(box, 1), ui::faded(ui::kInk, 0.6)));
    ui::addBadge(parent, box.topRight() + QPointF(-24, 24), "lock").setScale(1.3);
}

}  // namespace racing
