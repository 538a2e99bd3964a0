#include <iostream>

#include "harness/script.h"
#include "sheet.h"

namespace sheets {
namespace {

/// Plays the tour, into one folder for each of its scenarios.
void drawScreens(const Output& output) {
    for (const QFileInfo& scenario : harness::tourScenarios()) {
        const QString folder = output.folder().filePath("screens/" + scenario.baseName());
        harness::Script script;
        script.setShotsFolder(folder);
        script.playFile(scenario.filePath());
        std::cout << folder.toStdString() << "/\n";
    }
}

const Sheet kScreens("screens", drawScreens);

}  // namespace
}  // namespace sheets
