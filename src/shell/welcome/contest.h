#pragma once

#include "career/records/tracker.h"
#include "shell/screen.h"

namespace shell {

/// Asks the content server whether a contest is running, and shows its picture until the next press. An overlay, so
/// that the answer may come on any screen.
class Contest : public Actor {
public:
    Contest(GameRoot& root, career::Tracker& tracker);

private:
    void fileArrived(const std::optional<QByteArray>& file);
    void pictureArrived(const std::optional<QByteArray>& file);

    career::Tracker& tracker_;
};

}  // namespace shell
