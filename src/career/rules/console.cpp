/*
 * Turns the console's two fields into an action and a reply. The number is judged first: 99 hands
 * the entry over to the prize code download, and a whole number within the slot range becomes the
 * argument of a command. The word is then looked up in `kCommands`, and the matching member
 * function runs on a short-lived `Console` bound to the session. Commands answer with text and,
 * where the screen must act as well, a `ConsoleRequest`. The setters change the career in memory,
 * and SAVEGAME is the command that calls `saveUser`.
 */
#include "career/rules/console.h"

#include <algorithm>
#include <cmath>

#include <QStringList>

#include "career/numbers.h"
#include "career/rules/announcements.h"
#include "career/rules/worth.h"
#include "career/storage/car_codec.h"
#include "career/storage/parts_codec.h"
#include "career/storage/progress_codec.h"

namespace career {
namespace {

constexpr int kPrizeCodeNumber = 99;
constexpr double kPileOfCash = 10'000;
constexpr double kPileOfCoins = 50;

/// A record as it is stored, entry by entry, with nested lists written in place.
QString textForm(const QCborValue& stored) {
    // Nested lists are flattened by recursion without brackets: [1, [2, 3]] reads "1,2,3".
    if (stored.isArray()) {
        QStringList entries;
        const QCborArray list = stored.toArray();
        for (const QCborValue entry : list) entries << textForm(entry);
        return entries.join(',');
    }
    // Maps and byte arrays are shown as a placeholder, which keeps a car's line readable.
    if (stored.isMap()) return "[SPEC]";
    if (stored.isByteArray()) return "[PIXELS]";
    if (stored.isDouble()) return numberText(stored.toDouble());
    if (stored.isBool()) return stored.isTrue() ? "true" : "false";
    // `toString` gives an empty text for a value that is not a string, so a null entry shows as
    // nothing between two commas.
    return stored.toString();
}

/// One command at work. `n` is the number typed with it, from 1 to 10.
struct Console {
    Session& session;
    int n;
    // Both initialisers below read `session` and `n`, so those two must stay declared above them.
    // They are also the only two that `checkCode` passes in.
    Career& career = session.career();
    // Turns the typed 1 to 10 into 0 to 9. The unchecked indexing in the parking commands relies
    // on `enterCode` having held `n` to that range.
    std::size_t index = static_cast<std::size_t>(n - 1);

    ConsoleReply getCar() { return {QString(" CAR %1: ").arg(n) + textForm(encodeUserCar(career.car(n)))}; }
    ConsoleReply getInCar() { return {QString(" USER IN CAR: %1").arg(career.user_inCar)}; }
    ConsoleReply getUserCars() { return {QString(" NUMBER OF CARS: %1").arg(career.user_carCount)}; }
    ConsoleReply getParking() { return {" PARKING SLOTS: " + textForm(encode(career.parking_slots))}; }
    ConsoleReply refreshCar() {
        return {"\n USER CAR REFRESHED.", career.drivenCar() ? ConsoleRequest::RefreshCar : ConsoleRequest::None};
    }
    ConsoleReply getDecals() {
        const OwnedCar* car = career.car(n);
        return {QString(" CAR %1 DECALS: ").arg(n) + (car ? textForm(encode(car->purchasedParts.decals)) : "")};
    }
    ConsoleReply driverId() {
        return {"\n YOUR DRIVER ID IS: " + (career.trackerObject ? career.trackerObject->driverID : "")};
    }

    ConsoleReply setInCar() {
        career.user_inCar = n;
        return {QString("\n USER NOW IN CAR: %1").arg(n)};
    }
    ConsoleReply setUserCars() {
        career.user_carCount = n;
        return {QString(" NUMBER OF CARS HAS BEEN SET TO: %1").arg(n)};
    }
    ConsoleReply subUserCar() {
        --career.user_carCount;
        return {"\n NUMBER OF CARS HAS BEEN SUBTRACTED BY 1."};
    }
    ConsoleReply resetParking() {
        career.parking_slots[index] = 0;
        return {"\n PARKING SLOT HAS BEEN RESET."};
    }
    ConsoleReply setParking() {
        // An entry holds its own place number when taken, so typing 4 writes 4 into entry 3, the
        // same form that `parkAndDrive` leaves.
        career.parking_slots[index] = n;
        return {"\n PARKING SLOT HAS BEEN SET."};
    }
    ConsoleReply setCarPark() {
        // Touches only the car's own record; the entries of `parking_slots` stay as they are.
        if (OwnedCar* car = career.drivenCar()) car->userCar.parkingPlace = n;
        return {QString("\n CAR %1 PARKING SLOT HAS BEEN CHANGED TO: %2.").arg(career.user_inCar).arg(n)};
    }
    ConsoleReply delCar() {
        const OwnedCar* car = career.car(n);
        // The worth has to be read while the car still exists. An empty slot pays 0.
        session.addMoney(car ? fullWorth(car->userCar) : 0);
        // Noted before the removal, so that the reply does not depend on what `removeCar` does to
        // `user_inCar`.
        const bool driven = career.user_inCar == n;
        career.removeCar(n);
        return {QString("\n CAR %1 DELETED.").arg(n), driven ? ConsoleRequest::RefreshCar : ConsoleRequest::None};
    }

    ConsoleReply saveGame() {
        return {session.saveUser() ? "\n YOUR GAME HAS BEEN SAVED." : "\n YOUR GAME COULD NOT BE SAVED."};
    }
    ConsoleReply startOver() {
        session.startOver();
        // The answer stays empty; the screen acts on the request alone.
        return {.request = ConsoleRequest::StartOver};
    }
    ConsoleReply cashPile() {
        session.addMoney(kPileOfCash);
        session.addCoins(kPileOfCoins);
        // The amounts are spelled out in the text, so they must be changed together with
        // `kPileOfCash` and `kPileOfCoins`.
        return {"\n $10,000 QV CASH & 50 QV COINS HAVE BEEN ADDED."};
    }
};

// Pairs a typed word with the `Console` member that carries it out. A new command needs a member
// with this signature and a row in the table below.
struct Command {
    const char* word;
    ConsoleReply (Console::*run)();
};

constexpr auto kCommands = std::to_array<Command>({
    {"GETCAR", &Console::getCar},
    {"GETINCAR", &Console::getInCar},
    {"SETINCAR", &Console::setInCar},
    {"GETDECALS", &Console::getDecals},
    {"DELCAR", &Console::delCar},
    {"GETUSERCARS", &Console::getUserCars},
    {"SETUSERCARS", &Console::setUserCars},
    {"GETPARKING", &Console::getParking},
    {"RESETPARKING", &Console::resetParking},
    {"SETPARKING", &Console::setParking},
    {"REFRESHCAR", &Console::refreshCar},
    {"SETCARPARK", &Console::setCarPark},
    {"STARTOVER", &Console::startOver},
    {"SUBUSERCAR", &Console::subUserCar},
    {"SAVEGAME", &Console::saveGame},
    {"C@SHPILE", &Console::cashPile},
    {"DRIVERID", &Console::driverId},
});

// The word must match exactly, capitals included: "getcar" finds nothing and gets the invalid code
// answer.
ConsoleReply checkCode(Session& session, const QString& word, int n) {
    const auto* command = std::ranges::find_if(kCommands, [&](const Command& known) { return word == known.word; });
    if (command == kCommands.end()) return {kInvalidCodeAnswer};
    return (Console{session, n}.*command->run)();
}

}  // namespace

ConsoleReply enterCode(Session& session, const QString& entry, const QString& number) {
    // Text that is not a number becomes 0, which the range check below turns away.
    const double n = toNumber(number).value_or(0);
    // Has to come before the range check, which would refuse 99. The entry itself is not looked at
    // here; it is answered after the download.
    if (n == kPrizeCodeNumber) return {.request = ConsoleRequest::PrizeCode};
    // Fractions are refused rather than cut off, so 2.5 does not act on slot 2.
    if (n < 1 || n > kSlotCount || n != std::floor(n)) return {kInvalidCodeAnswer};
    return checkCode(session, entry, static_cast<int>(n));
}

}  // namespace career
