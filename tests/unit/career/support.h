#pragma once

#include <memory>

#include <QCborMap>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include "career/numbers.h"
#include "career/session.h"
#include "career/tables/car_data.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace career {

/// A stored value as compact JSON, in which an absent entry is null.
inline QString json(const QCborValue& stored) {
    return QJsonDocument(QJsonArray{stored.toJsonValue()}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

inline QString json(const QCborValue& list, qsizetype first, qsizetype count) {
    QCborArray part;
    while (part.size() < count) part << list[first + part.size()];
    return json(part);
}

inline OwnedCar stockCar(int modelId, Price price = dollars(25'000)) {
    return {.userCar = {.name = "Ruby",
                        .colour = kStockRed,
                        .modelId = modelId,
                        .parkingPlace = 1,
                        .pricePaid = price,
                        .spec = *CarData::find(modelId)}};
}

/// A new career on a real store, with a record of what the player was told.
class CareerTest : public testing::Test {
protected:
    CareerTest() { restart(); }

    Career& career() { return session->career(); }
    QString path() const { return folder.filePath("career.sqlite"); }
    /// What the file holds now.
    QCborValue saved(const QString& key) const { return platform::Store(path()).get(key); }

    /// Ends the game without saving, and enters career mode anew.
    void restart() {
        session.reset();
        store.reset();
        store = std::make_unique<platform::Store>(path());
        session = std::make_unique<Session>(*store);
        session->alerted.listen([this](const QString& text) { alerts << text; });
        session->goalAwarded.listen([this](const Goal& goal) { goals.push_back(goal.slot); });
        session->saveFailed.listen([this] { ++failedSaves; });
        session->loadUser();
    }

    void restartWith(const QString& key, const QCborValue& value) {
        store->set(key, value);
        ASSERT_TRUE(store->flush());
        restart();
    }

    /// Runs `action` while a folder stands where the store's file belongs.
    void withBrokenDisk(const std::function<void()>& action) {
        ASSERT_TRUE(QFile::rename(path(), path() + ".away") && QDir().mkdir(path()));
        action();
        ASSERT_TRUE(QDir().rmdir(path()) && QFile::rename(path() + ".away", path()));
    }

    void park(int slot, OwnedCar car) {
        const auto index = static_cast<std::size_t>(slot - 1);
        car.userCar.parkingPlace = slot;
        career().cars[index] = std::move(car);
        career().parking_slots[index] = slot;
        ++career().user_carCount;
    }

    QTemporaryDir folder;
    std::unique_ptr<platform::Store> store;
    std::unique_ptr<Session> session;
    QStringList alerts;
    std::vector<std::size_t> goals;
    int failedSaves = 0;
};

}  // namespace career
