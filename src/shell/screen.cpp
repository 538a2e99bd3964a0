/*
 * Takes the banner down with the screen, but only if that screen showed it.
 */
#include "shell/screen.h"

namespace shell {

Screen::~Screen() {
    if (showsBanner_) root_.banner().removeOnNextFrame();
}

void Screen::showBanner() {
    showsBanner_ = true;
    root_.banner().showBanner();
}

}  // namespace shell
