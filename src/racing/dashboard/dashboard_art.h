#pragma once

#include "stage/clip.h"

namespace racing {

/// A piece of the dashboard's drawing, in its place. The origin is the middle of the dashboard's bottom edge.
stage::PicturePtr dashboardArt(const QString& id);
/// Adds a control whose frames are the pieces "NAME-1", "NAME-2" and so on.
stage::Node& addDashboardControl(stage::Node& parent, const std::string& name, int frames);

}  // namespace racing
