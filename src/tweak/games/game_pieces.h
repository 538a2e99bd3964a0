#pragma once

#include "ui/notice.h"

/// What the three games are furnished with alike.
namespace tweak {

/// A piece whose frames are the elements "STEM-1", "STEM-2" and so on of a drawing.
stage::Node& addFrames(stage::Node& parent, const std::string& name, const QString& file, const QString& stem,
                       int frames);

struct ScoreSpec {
    double left = 0;
    QString caption;
    ui::IconName icon;
    QColor accent = ui::kIon;
};

/// A plate along the top edge with one figure on it. The name goes to the figure.
stage::Text& addScore(stage::Node& parent, const std::string& name, const ScoreSpec& spec);

/// A notice whose message, named `figureName`, is written large, with a remark beneath it.
ui::Notice& addResult(stage::Node& parent, const std::string& name, const std::string& figureName,
                      const ui::NoticeSpec& spec, const QString& remark);

}  // namespace tweak
