#pragma once

#include "career/session.h"
#include "shell/game_root.h"

namespace shell {

/// Prize codes on their way to the content server. It lasts the stay, so a code is paid even if the console was left.
class PrizeCodes {
public:
    explicit PrizeCodes(GameRoot& root);

    void prizeCode(const QString& entry);

    /// A line for the console.
    base::Signal<const QString&> answered;

private:
    platform::Downloads& downloads_;
    career::Session& session_;
    base::Connections pending_;
};

}  // namespace shell
