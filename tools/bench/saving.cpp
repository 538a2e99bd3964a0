/*
 * Times how long a career full of decorated cars takes to save. A first session fills the database
 * and is gone before a second one opens the same file and loads it, and the timed saves run on
 * that second session. Each median is taken over saves that follow a small change, first to the
 * money and then to one car.
 */
#include <QTemporaryDir>

#include "bench.h"
#include "career/session.h"
#include "career/tables/car_data.h"
#include "harness/failure.h"

namespace bench {
namespace {

constexpr int kDecalsPerCar = 5;
constexpr int kDecalSide = 512;
constexpr int kSaves = 21;

career::OwnedCar decoratedCar(int slot) {
    career::OwnedCar car{.userCar = {.modelId = 1, .parkingPlace = slot, .spec = *career::CarData::find(1)}};
    for (int decal = 0; decal < kDecalsPerCar; ++decal) {
        QImage picture(kDecalSide, kDecalSide, QImage::Format_ARGB32);
        // The colour is built from slot and decal number, so pictures differ within a car and
        // between neighbouring cars: slot 3, decal 2 gives red 3, green 2.
        picture.fill(qRgb(slot, decal, 0));
        car.purchasedParts.decals.push_back({.pixels = career::decalPixels(picture), .size = picture.size()});
    }
    return car;
}

void save(career::Session& session) {
    // A failed save ends the benchmark, so it cannot enter the median as a quick one.
    if (!session.saveUser()) throw harness::Failure("a saved career", "a failed save");
}

void storeFullGarage(const QString& path) {
    platform::Store store(path);
    career::Session session(store);
    session.loadUser();
    int slot = 0;
    for (auto& car : session.career().cars) car = decoratedCar(++slot);
    save(session);
}

double timeSaves(career::Session& session, const std::function<void()>& change) {
    std::vector<double> times;
    while (times.size() < kSaves) {
        // The change stays outside the timed call, so its own cost is not counted.
        change();
        times.push_back(timeOf([&session] { save(session); }));
    }
    return median(times);
}

const Benchmark kSaving("saving", [] {
    // Declared before the store, so it is destroyed after it and the folder outlives the open
    // database.
    const QTemporaryDir folder;
    const QString path = folder.filePath("career.sqlite");
    storeFullGarage(path);

    platform::Store store(path);
    career::Session session(store);
    session.loadUser();
    report("save_ms", timeSaves(session, [&session] { session.addMoney(1); }));
    // A car's decals are stored inside its record, so an engine stage writes them again.
    career::UserCar& car = session.career().car(1)->userCar;
    report("save_changed_car_ms", timeSaves(session, [&car] { ++car.stages[career::EngineCategory::Intake]; }));
});

}  // namespace
}  // namespace bench
