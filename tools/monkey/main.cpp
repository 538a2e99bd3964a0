/*
 * Runs random play from the command line for a given seed and number of events. It stops at the
 * first exception, prints the seed and event that led there, saves a picture if the game is
 * running, and returns 1. A run that gets through lists the screens reached and missed, and
 * returns 0.
 */
#include <cstdio>

#include "harness/headless.h"
#include "monkey.h"

namespace {

void reportScreens(const std::set<shell::ScreenId>& reached) {
    std::string seen;
    std::string missed;
    for (std::size_t screen = 0; screen < shell::kScreenLabels.size(); ++screen) {
        // The index doubles as the ScreenId, so the labels must stand in the order of the enum.
        std::string& list = reached.contains(static_cast<shell::ScreenId>(screen)) ? seen : missed;
        list.append(" ").append(shell::kScreenLabels.at(screen));
    }
    std::printf("reached %zu of %zu screens:%s\n", reached.size(), shell::kScreenLabels.size(), seen.c_str());
    if (!missed.empty()) std::printf("missed:%s\n", missed.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const QGuiApplication application = harness::headless(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    bool hasSeed = false;
    const std::uint32_t seed = arguments.value(1).toUInt(&hasSeed);
    const qlonglong events = arguments.value(2).toLongLong();
    // The size counts the program's own name. An unreadable event count parses as 0 and is refused
    // here, while a seed of 0 is valid and needs the flag.
    if (arguments.size() != 3 || !hasSeed || events <= 0) {
        std::fputs("Usage: quelvane-monkey SEED EVENTS\n", stderr);
        return 2;
    }

    // Random play provokes warnings by the thousand; QT_LOGGING_RULES brings them back.
    QLoggingCategory::setFilterRules("quelvane.warning=false");
    monkey::Monkey monkey(seed);
    for (qlonglong event = 1; event <= events; ++event) {
        try {
            monkey.act();
        } catch (const std::exception& failure) {
            std::printf("seed %u, event %lld: %s\n", seed, event, failure.what());
            if (monkey.rig().running()) monkey.rig().picture().save("monkey.failed.png");
            return 1;
        }
    }
    reportScreens(monkey.reached());
    return 0;
}
