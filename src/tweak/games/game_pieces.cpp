/*
 * Builds pieces that the games share: numbered frames, a score plate and a result notice, handing
 * back the node that the caller goes on to work with.
 */
#include "tweak/games/game_pieces.h"

#include "stage/clip.h"
#include "stage/svg.h"

namespace tweak {

stage::Node& addFrames(stage::Node& parent, const std::string& name, const QString& file, const QString& stem,
                       int frames) {
    // The lambda holds copies of the file and the stem, since it may be asked for a frame after
    // the caller's strings are gone.
    return parent.add<stage::Flipbook>(
        name, frames, [file, stem](int frame) { return stage::svg(file, stem + "-" + QString::number(frame)); });
}

stage::Text& addScore(stage::Node& parent, const std::string& name, const ScoreSpec& spec) {
    auto& plate = parent.add<ui::Panel>("", ui::PanelSpec{.box = {spec.left, 12, 180, 68}, .accent = spec.accent});
    plate.add<ui::Icon>("", ui::IconSpec{.icon = spec.icon, .centre = {36, 36}, .size = 38, .colour = spec.accent});
    plate.add<stage::Text>("", QRectF(62, 7, 110, 16), ui::captionStyle().centred(), spec.caption);
    // The figure is returned rather than the plate, so that a game can set the text directly.
    return plate.add<stage::Text>(name, QRectF(62, 23, 110, 40), ui::headingStyle(40).centred(), "0");
}

ui::Notice& addResult(stage::Node& parent, const std::string& name, const std::string& figureName,
                      const ui::NoticeSpec& spec, const QString& remark) {
    constexpr double kRemarkHeight = 22;
    auto& notice = parent.add<ui::Notice>(name, spec);
    stage::Text& figure = notice.message();
    // This is a copy of the original box, so it survives the change to the figure's box. Of a box
    // 100 high, the figure keeps the upper 78 and the remark gets the lower 22.
    QRectF room = figure.box();
    figure.setName(figureName);
    figure.setStyle(ui::headingStyle(84).centred());
    figure.setBox(room.adjusted(0, 0, 0, -kRemarkHeight));
    room.setTop(figure.box().bottom());
    notice.body().add<stage::Text>("remark", room, ui::captionStyle(15, spec.accent).centred(), remark);
    return notice;
}

}  // namespace tweak
