/*
 * Remembers the last marked frame of each indicator on the game root, so that a later heading of
 * the same name starts there.
 */
#include "shell/section_mark.h"

namespace shell {
namespace {

constexpr int kMostFrames = 8;

struct MarkedFrames {
    std::map<std::string, int> byIndicator;
};

}  // namespace

// A new name starts at 0. The reference stays good as names are added, because a std::map does not
// move its elements.
SectionMark::SectionMark(GameRoot& root, const std::string& indicator)
    : Heading(indicator, {.shaded = true}), remembered_(root.visit<MarkedFrames>().byIndicator[indicator]) {
    setFrameCount(kMostFrames);
    gotoFrame(remembered_);
}

void SectionMark::mark(int frame, const QString& title) {
    remembered_ = frame;
    setText(title);
    gotoFrame(frame).show();
}

}  // namespace shell
