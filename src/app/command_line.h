#pragma once

#include "app/window/presenter.h"

namespace app {

/// What the player asked for when starting the game.
struct Options {
    QString dataFolder;
    bool fullscreen = false;
    Graphics graphics = Graphics::Automatic;
};

/// Needs no display. Ends the program after --help and --version, and with a message after a mistake.
Options readCommandLine(int argc, char** argv);

/// Prints why the game cannot run, and ends the program at once.
[[noreturn]] void refuseToStart(const QString& reason);

}  // namespace app
