#include "workshop/tuning/dyno_graph.h"

#include <cmath>

#include "career/numbers.h"
#include "career/rules/units.h"
#include "ui/paint.h"

namespace workshop {
namespace {

constexpr QSizeF kPlot{410, 156};
constexpr QRectF kPaper{-50, -228, 484, 254};
/// Above the rated torque: the top of the plot, and the mark on the axis, which stands as much higher.
constexpr double kHeadroom = 300;
constexpr double kMarkHeadroom = 425;
constexpr QColor kPaperInk{0x2A, 0x30, 0x5C};
/// The grid runs on above the mark, since a strong engine's power does too.
constexpr double kGridHeight = 216;
constexpr QSizeF kLeastCell{40, 18};

/// A line of the grid: how far it is from the origin, and what it stands for.
struct Tick {
    double offset;
    double value;
};

/// Round values along an axis that reaches `end` after `length`, at least `spacing` apart.
std::vector<Tick> ticksAlong(double length, double end, double spacing) {
    const double least = std::max(end * spacing / length, 1.0);
    const double decade = std::pow(10, std::floor(std::log10(least)));
    const double step = decade * (least <= 2 * decade ? 2 : least <= 5 * decade ? 5 : 10);
    std::vector<Tick> ticks;
    for (int index = 1; index * step < end; ++index) ticks.push_back({index * step / end * length, index * step});
    return ticks;
}

stage::PicturePtr paperPicture(const std::vector<Tick>& columns, const std::vector<Tick>& rows) {
    return stage::drawn(kPaper, [columns, rows](QPainter& painter) {
        const QRectF grid(0, -kGridHeight, kPlot.width(), kGridHeight);
        painter.fillPath(ui::chamfered(kPaper, 8),
                         ui::downwards(kPaper, {{0, ui::kWhite}, {1, ui::mix(ui::kWhite, ui::kMist, 0.4)}}));
        painter.setPen(QPen(ui::faded(ui::kSlate, 0.3), 1));
        for (const Tick& column : columns) painter.drawLine(QLineF(column.offset, 0, column.offset, grid.top()));
        for (const Tick& row : rows) painter.drawLine(QLineF(0, -row.offset, grid.right(), -row.offset));
        painter.drawRect(grid);
        painter.strokePath(ui::polyline({grid.topLeft(), grid.bottomLeft(), grid.bottomRight()}), QPen(kPaperInk, 1.5));
    });
}

stage::TextStyle printed(const QColor& ink) {
    stage::TextStyle style = ui::boldStyle(14, ink);
    style.shadow = Qt::transparent;
    return style;
}

void labelRow(stage::Node& paper, const Tick& row, const std::string& name = {}) {
    // The scale is the torque's, so it has that curve's colour.
    paper.add<stage::Text>(name, QRectF(-47, -row.offset - 9, 42, 18),
                           printed(ui::mix(kPaperInk, Qt::blue, 0.5)).aligned(Qt::AlignRight),
                           career::numberText(row.value));
}

void labelColumn(stage::Node& paper, const Tick& column, const std::string& name = {}) {
    paper.add<stage::Text>(name, QRectF(column.offset - 20, 4, 40, 18), printed(kPaperInk).centred(),
                           career::numberText(column.value));
}

stage::Canvas& addCurve(stage::Node& graph, const std::string& name, const QColor& colour) {
    auto& curve = graph.add<stage::Canvas>(name);
    curve.lineStyle(2, colour);
    curve.penTo({0, 0});
    return curve;
}

}  // namespace

DynoGraph::DynoGraph(const career::Profile& profile, const career::CarSpec& spec)
    : Node("dynoGraph"), xDiff_(spec.maxRPM / kPlot.width()), yDiff_((spec.torque + kHeadroom) / kPlot.height()) {
    const double mark = spec.torque + kMarkHeadroom;
    const Tick top{mark / yDiff_, career::getUnit(profile, career::Quantity::Torque, mark)};
    const Tick right{kPlot.width(), spec.maxRPM};
    const auto rows = ticksAlong(kGridHeight, top.value * kGridHeight / top.offset, kLeastCell.height());
    const auto columns = ticksAlong(right.offset, right.value, kLeastCell.width());
    Node& paper = addPicture(paperPicture(columns, rows), "background");

    labelRow(paper, top, "dyno_results_maxTorque");
    paper.addPicture(stage::filled(ui::polyline({{0, -4}, {7, 0}, {0, 4}}), kPaperInk)).setY(-top.offset);
    labelColumn(paper, right, "dyno_results_maxRPM");
    // A line too near one of those two leaves the room to it.
    for (const Tick& row : rows) {
        if (std::abs(top.offset - row.offset) >= kLeastCell.height()) labelRow(paper, row);
    }
    for (const Tick& column : columns) {
        if (right.offset - column.offset >= kLeastCell.width()) labelColumn(paper, column);
    }
    paper.add<stage::Text>("", QRectF(-30, 4, 40, 18), printed(kPaperInk), "RPM");
}

void DynoGraph::beginCurves() {
    while (childCount() > 1) childAt(1).detach();
    hpCurve_ = &addCurve(*this, "hpCurve", Qt::red);
    torqueCurve_ = &addCurve(*this, "torqueCurve", Qt::blue);
}

void DynoGraph::plot(const career::DynoSweep& sweep) {
    hpCurve_->lineTo({sweep.rpm() / xDiff_, -sweep.power() / yDiff_});
    torqueCurve_->lineTo({sweep.rpm() / xDiff_, -sweep.torque() / yDiff_});
}

}  // namespace workshop
