#pragma once

#include <QGuiApplication>

namespace harness {

/// The application object of a program that runs the game without a display.
inline QGuiApplication headless(int& argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return {argc, argv};
}

}  // namespace harness
