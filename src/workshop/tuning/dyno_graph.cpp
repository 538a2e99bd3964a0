#include "workshop/tuning/dyno_graph.h"

#include "career/numbers.h"
#include "career/rules/units.h"
#include "ui/paint.h"

namespace workshop {
namespace {

constexpr QSizeF kPlot{420, 156};
constexpr QRectF kPaper{-50, -228, 484, 254};
/// Above the rated torque: the top of the plot, and the mark on the axis, which stands as much higher.
constexpr double kHeadroom = 300;
constexpr double kMarkHeadroom = 425;
constexpr int kRows = 5;
constexpr double kMostColumns = 20;
constexpr QColor kPaperInk{0x2A, 0x30, 0x5C};

stage::PicturePtr paperPicture(double columnWidth, double top) {
    return stage::drawn(kPaper, [columnWidth, top](QPainter& painter) {
        painter.fillPath(ui::chamfered(kPaper, 8),
                         ui::downwards(kPaper, {{0, ui::kWhite}, {1, ui::mix(ui::kWhite, ui::kMist, 0.4)}}));
        painter.setPen(QPen(ui::faded(ui::kSlate, 0.3), 1));
        for (int column = 1; column * columnWidth <= kPlot.width(); ++column) {
            painter.drawLine(QLineF(column * columnWidth, 0, column * columnWidth, top));
        }
        for (int row = 1; row <= kRows; ++row)
            painter.drawLine(QLineF(0, top * row / kRows, kPlot.width(), top * row / kRows));
        painter.strokePath(ui::polyline({{0, top}, {0, 0}, {kPlot.width(), 0}}), QPen(kPaperInk, 1.5));
    });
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
    const double markY = -mark / yDiff_;
    Node& paper = addPicture(paperPicture(std::max(1000 / xDiff_, kPlot.width() / kMostColumns), markY), "background");

    stage::TextStyle style = ui::boldStyle(14, kPaperInk).aligned(Qt::AlignRight);
    style.shadow = Qt::transparent;
    paper.add<stage::Text>("dyno_results_maxTorque", QRectF(-47, markY - 9, 42, 18), style,
                           career::numberText(career::getUnit(profile, career::Quantity::Torque, mark)));
    paper.add<stage::Text>("", QRectF(-47, -4, 42, 18), style, "0");
    paper.add<stage::Text>("dyno_results_maxRPM", QRectF(kPlot.width() - 70, 4, 76, 18), style,
                           career::numberText(spec.maxRPM));
    paper.add<stage::Text>("", QRectF(0, 4, kPlot.width(), 18), style.centred(), "RPM");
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
