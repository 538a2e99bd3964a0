/*
 * Runs the trial named on the command line with a random source built from the given seed, and
 * exits with 0 when it finishes, 1 when it throws and 2 when the arguments are unusable.
 */
#include <cstdio>

#include "harness/headless.h"
#include "trials.h"

int main(int argc, char** argv) {
    const QGuiApplication application = harness::headless(argc, argv);
    const std::map<QString, void (*)(base::Random&, int)> trials{{"files", trials::damagedFiles},
                                                                 {"values", trials::wrongValues},
                                                                 {"pictures", trials::brokenPictures},
                                                                 {"server", trials::hostileServer}};
    const QStringList arguments = QGuiApplication::arguments();
    // A missing argument reads as an empty string, which names no trial and counts as 0, so it
    // ends at the usage text.
    const auto trial = trials.find(arguments.value(1));
    const int count = arguments.value(3).toInt();
    if (trial == trials.end() || count <= 0) {
        std::fputs("Usage: quelvane-trials files|values|pictures|server SEED COUNT\n", stderr);
        return 2;
    }

    // Every attempt is meant to provoke a warning; QT_LOGGING_RULES brings them back.
    QLoggingCategory::setFilterRules("quelvane=false");
    // A positive count in argument 3 means that argument 2 exists.
    base::Random random(arguments.at(2).toUInt());
    try {
        trial->second(random, count);
    } catch (const std::exception& failure) {
        std::printf("%s\n", failure.what());
        return 1;
    }
    return 0;
}
