#include "cars/figures/feature_drawing.h"

#include "stage/svg.h"

namespace cars {

FeatureDrawing::FeatureDrawing(std::string name, QString file, std::span<const std::string_view> styles, QString cut)
    : Node(std::move(name)), file_(std::move(file)), styles_(styles), cut_(std::move(cut)) {
    for (const char* layer : {"fill", "outline", "shading"}) add(layer);
    setFrameCount(static_cast<int>(styles_.size()));
    redraw();
}

void FeatureDrawing::setCut(QString cut) {
    cut_ = std::move(cut);
    redraw();
}

void FeatureDrawing::showFrame(int /*frame*/) {
    redraw();
}

void FeatureDrawing::redraw() {
    const std::string_view style = styles_[static_cast<std::size_t>(frame() - 1)];
    QString group = QString::fromStdString(std::string(style));
    if (const QString tailored = group + '-' + cut_; stage::svg(file_, tailored)) group = tailored;

    setPicture(stage::svg(file_, group + "-base"));
    for (const auto& layer : children()) {
        layer->setPicture(stage::svg(file_, group + '-' + QString::fromStdString(layer->name())));
    }
}

}  // namespace cars
