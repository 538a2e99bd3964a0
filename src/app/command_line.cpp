#include "app/command_line.h"

#include <cstdio>

#include <QCommandLineParser>

#include "platform/desktop.h"

namespace app {
namespace {

Graphics graphicsNamed(const QString& name) {
    if (name.isEmpty()) return Graphics::Automatic;
    if (name == "opengl") return Graphics::OpenGl;
    if (name == "software") return Graphics::Software;
    refuseToStart("QUELVANE_GRAPHICS must be 'opengl' or 'software'.");
}

}  // namespace

Options readCommandLine(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption dataDir(
        "data-dir", "Keep the saved games in <folder> instead of " + platform::defaultDataFolder() + ".", "folder",
        platform::defaultDataFolder());
    const QCommandLineOption fullscreen("fullscreen", "Fill the whole screen.");

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Dress up cars and drag race them.\n\n"
        "The game paints with OpenGL where there is a graphics card, else in software.\n"
        "Set QUELVANE_GRAPHICS to 'opengl' or 'software' to choose.");
    parser.addOption(help);
    parser.addVersionOption();
    parser.addOptions({dataDir, fullscreen});
    parser.process(application);

    if (parser.isSet(help)) parser.showHelp();
    if (const QStringList stray = parser.positionalArguments(); !stray.isEmpty()) {
        refuseToStart("Unexpected argument '" + stray.first() + "'.");
    }
    if (parser.value(dataDir).isEmpty()) refuseToStart("--data-dir needs a folder.");
    return {.dataFolder = QDir(parser.value(dataDir)).absolutePath(),
            .fullscreen = parser.isSet(fullscreen),
            .graphics = graphicsNamed(qEnvironmentVariable("QUELVANE_GRAPHICS"))};
}

void refuseToStart(const QString& reason) {
    std::fprintf(stderr, "quelvane: %s\n", qPrintable(reason));
    std::_Exit(EXIT_FAILURE);
}

}  // namespace app
