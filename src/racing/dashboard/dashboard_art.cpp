#include "racing/dashboard/dashboard_art.h"

#include "stage/svg.h"

namespace racing {

stage::PicturePtr dashboardArt(const QString& id) {
    return stage::svg("race/dashboard", id);
}

stage::Node& addDashboardControl(stage::Node& parent, const std::string& name, int frames) {
    return parent.add<stage::Flipbook>(name, frames, [pattern = QString::fromStdString(name) + "-%1"](int frame) {
        return dashboardArt(pattern.arg(frame));
    });
}

}  // namespace racing
