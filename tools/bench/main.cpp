/*
 * Runs benchmarks by name in a headless application. A single name runs in this process. Several
 * names, or none, which stands for every registered benchmark, make the program start itself again
 * once per name, and each child then takes the single-name path. The exit code is 0 for success, 1
 * when a benchmark threw or a child failed, and 2 for an unknown name.
 */
#include <cstdio>

#include <QProcess>

#include "bench.h"
#include "harness/headless.h"

namespace {

int runHere(const QString& name) {
    try {
        bench::Benchmark::all().at(name)();
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(name), failure.what());
        return 1;
    }
}

/// Each gets a process of its own, so that none finds the caches warmed or the memory grown by another.
int runApart(const QStringList& names) {
    const auto fails = [](const QString& name) {
        return QProcess::execute(QGuiApplication::applicationFilePath(), {name}) != 0;
    };
    // count_if goes through the whole list, so one failed benchmark does not keep the later ones
    // from running.
    return std::ranges::count_if(names, fails) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const QGuiApplication application = harness::headless(argc, argv);
    QStringList known;
    for (const auto& [name, run] : bench::Benchmark::all()) known << name;

    const QStringList asked = QGuiApplication::arguments().mid(1);
    if (!std::ranges::all_of(asked, [&known](const QString& name) { return known.contains(name); })) {
        std::fprintf(stderr, "Usage: quelvane-bench [NAME...]\nNames: %s\n", qPrintable(known.join(' ')));
        return 2;
    }
    return asked.size() == 1 ? runHere(asked.front()) : runApart(asked.isEmpty() ? known : asked);
}
