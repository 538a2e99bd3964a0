/*
 * Plays each scenario file named on the command line in a script of its own, so a failure does not
 * stop the files after it. Returns 0 if all passed, 1 if some failed and 2 if none were named.
 */
#include <cstdio>

#include "harness/headless.h"
#include "harness/script.h"

namespace {

bool passes(const QString& file) {
    // Lives outside the try block, so the rig can still be pictured after a failure.
    harness::Script script;
    try {
        script.playFile(file);
        return true;
    } catch (const std::exception& failure) {
        std::printf("%s\n", failure.what());
    }
    // Drops the folder and the last suffix: a/b.c.txt gives b.c.failed.png in the working
    // directory.
    const QString picture = QFileInfo(file).completeBaseName() + ".failed.png";
    if (script.rig().running() && script.rig().picture().save(picture)) {
        std::printf("  see %s\n", qPrintable(QDir().absoluteFilePath(picture)));
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const QGuiApplication application = harness::headless(argc, argv);
    const QStringList files = QGuiApplication::arguments().mid(1);
    if (files.isEmpty()) {
        std::fputs("Usage: quelvane-scenario FILE...\n", stderr);
        return 2;
    }
    const std::ptrdiff_t passed = std::ranges::count_if(files, passes);
    const std::ptrdiff_t failed = files.size() - passed;
    std::printf("%td passed, %td failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
