/*
 * Runs two downloads in turn: the contest file decides whether a contest runs today, and only then
 * is the picture fetched. The tracker's flag becomes true once the picture has decoded, and false
 * if the file is missing or no contest runs; a picture that fails leaves the flag as it was.
 */
#include "shell/welcome/contest.h"

#include "base/log.h"
#include "career/rules/announcements.h"

namespace shell {

Contest::Contest(GameRoot& root, career::Tracker& tracker) : Actor("", root), tracker_(tracker) {
    keep(root.services().downloads->get(career::kContestFile, [this](const auto& file) { fileArrived(file); }));
}

void Contest::fileArrived(const std::optional<QByteArray>& file) {
    if (!file) qCDebug(trace) << "Contests - Network Error.";
    if (!file || !career::contestRuns(platform::decodeVariables(*file), root_.now().date())) {
        tracker_.contest = false;
        return;
    }
    keep(
        root_.services().downloads->get(career::kContestPicture, [this](const auto& bytes) { pictureArrived(bytes); }));
}

void Contest::pictureArrived(const std::optional<QByteArray>& file) {
    const QImage image = file ? platform::decodePicture(*file) : QImage();
    if (image.isNull()) {
        qCDebug(trace) << "Contest Image Loading Error";
        return;
    }
    tracker_.contest = true;
    auto& poster = addPicture(stage::bitmap(image), "contestImage");
    poster.moveTo(stage::kArea.center() - poster.bounds().center());
    poster.setHitArea(poster.bounds()).setTouchable(stage::Touchable::Solid);
    // The answer may come long after the overlay was added, so it is raised over what came since.
    raise();
    keep(root_.stage().connect(stage::Touch::Press, [this] { remove(); }));
}

}  // namespace shell
