#pragma once

#include <map>

#include <QDate>

#include "career/session.h"

namespace career {

// What the game's makers publish on the content server: contests and prize codes.

inline constexpr auto kContestFile = "/QVgame/Contests/contest.txt";
inline constexpr auto kContestPicture = "/QVgame/Contests/Contest.png";
inline constexpr auto kPrizeCodeFile = "/QVgame/Codes/Codes.txt";

/// The content of one of the text files, as `platform::decodeVariables` gives it.
using Variables = std::map<QString, QString>;

/// Whether the contest file names `today`; logs why if not.
bool contestRuns(const Variables& file, QDate today);

/// Pays the file's prize if `entry` is its code, unused and meant for this driver. Gives the console's answer, line
/// break included. Does not save.
QString redeemPrizeCode(Session& session, const QString& entry, const Variables& file);

inline constexpr auto kInvalidCodeAnswer = "\n INVALID CODE ENTRY.";
inline constexpr auto kPrizeCodeUnreachableAlert =
    "Error Retrieving Code Access: Make sure you are connected to the internet then retry.";

}  // namespace career
