#pragma once

#include "career/session.h"

namespace career {

/// What the console's screen has left to do after an entry.
enum class ConsoleRequest {
    None,
    /// Show the driven car in the status bar anew, or nothing if there is none.
    RefreshCar,
    /// Download `kPrizeCodeFile`; `redeemPrizeCode` then answers the entry.
    PrizeCode,
    /// The career is already forgotten: leave career mode without saving, and go to the title.
    StartOver,
};

struct ConsoleReply {
    QString answer;  ///< to append to the output as it is; it brings its own line break, or continues the line
    ConsoleRequest request = ConsoleRequest::None;
};

/// Runs what the player typed into the codes console's two fields. The setters check nothing, on purpose: they are for
/// mending a career by hand.
ConsoleReply enterCode(Session& session, const QString& entry, const QString& number);

}  // namespace career
