/*
 * Puts the racers' cars on one page, in order of their numbers, so that teams can be compared. A
 * cell is built from back to front: a wall, the road, the car, the team's logo and a caption on
 * the road. The order of these calls matters, since later nodes cover earlier ones.
 */
#include "racing/opponents/racers.h"

#include "career/numbers.h"
#include "racing/opponents/opponent.h"
#include "racing/teams/team_art.h"
#include "racing/teams/teams.h"
#include "sheet.h"
#include "ui/theme.h"

namespace sheets {
namespace {

constexpr QSizeF kCell{810, 390};
constexpr int kColumns = 5;
// The count has to be a multiple of the columns, because the division drops any remainder: sixty
// racers give twelve rows.
constexpr int kRows = career::kRacerCount / kColumns;
constexpr double kScale = 0.5;

/// The cars of the sixty racers, two rows a team, each on a line that marks the road.
void drawRacers(const Output& output) {
    stage::Node page;
    for (int racer = 1; racer <= career::kRacerCount; ++racer) {
        // Racers count from 1 but cells from 0, so racer 7 stands in row 1, column 1.
        const int row = (racer - 1) / kColumns;
        const int team = racing::teamOf(racer);
        stage::Node& cell =
            page.addPicture(stage::filled(QRectF({}, kCell), ui::mix(ui::kSlate, racing::teamAt(team).colour, 0.12)));
        cell.moveTo((racer - 1) % kColumns * kCell.width(), row * kCell.height());
        const QRectF road(QPointF(0, cars::groundY(cars::View::Side)), QPointF(kCell.width(), kCell.height()));
        cell.addPicture(stage::filled(road, ui::kSteel));
        cell.adopt(racing::loadRacer(racer).drawing);
        cell.addPicture(racing::teamLogo(team)).setScale(0.4).moveTo(760, 50);
        cell.add<stage::Text>("", road.adjusted(20, 12, 0, 0), ui::headingStyle(40),
                              QString("%1 %2").arg(racer).arg(career::toText(racing::racerRecord(racer).name)));
    }
    output.save("racers", page, {kCell.width() * kColumns, kCell.height() * kRows}, kScale);
}

const Sheet kSheet("racers", drawRacers);

}  // namespace
}  // namespace sheets
