/*
 * Edits a car's decals and licence plate directly in its records and tells the player about each
 * change. Decals are addressed by their position in the car's whole list, which `decalsOn` finds
 * for one view and `removeDecal` expects. A generated plate is only a text until `registerPlate`
 * stores it.
 */
#include "career/rules/fitting.h"

#include "career/numbers.h"

namespace career {
namespace {

constexpr int kPlateLetters = 4;
constexpr int kPlateDigits = 3;
constexpr int kLongestPlate = 8;

}  // namespace

std::vector<std::size_t> decalsOn(const OwnedCar& car, View view) {
    const std::vector<DecalRecord>& decals = car.purchasedParts.decals;
    std::vector<std::size_t> indices;
    // Positions are collected in rising order and refer to the full list, not to a place within
    // the view.
    for (std::size_t index = 0; index < decals.size(); ++index) {
        if (decals[index].view == view) indices.push_back(index);
    }
    return indices;
}

void removeDecal(const Session& session, OwnedCar& car, std::size_t index) {
    std::vector<DecalRecord>& decals = car.purchasedParts.decals;
    // `index` must lie within the list. Later decals move down by one, so positions obtained
    // earlier have to be fetched again.
    decals.erase(decals.begin() + static_cast<std::ptrdiff_t>(index));
    session.alertNotification("You have just removed a decal off of your " + car.userCar.name + ".");
}

QString generatePlate(base::Random& random) {
    QString plate;
    for (int letter = 0; letter < kPlateLetters; ++letter) plate += QChar(random.pick('A', 'Z'));
    plate += ' ';
    // Scaling by 9 and rounding yields a single digit: 0.5 gives 4.5, which becomes 5.
    for (int digit = 0; digit < kPlateDigits; ++digit) plate += numberText(roundHalfUp(random.unit() * 9));
    return plate;
}

bool registerPlate(const Session& session, UserCar& car, const QString& text) {
    // Measured as stored, since some letters grow in capitals ("ß" is "SS").
    const QString plate = text.toUpper();
    // Counts code points rather than UTF-16 units, so a character stored as a surrogate pair
    // counts once.
    if (plate.isEmpty() || plate.toUcs4().size() > kLongestPlate) {
        session.alertNotification("Your customized plate must be between 1-8 characters.");
        return false;
    }
    car.plateFitted = true;
    car.plateText = plate;
    session.alertNotification("Your licence plate is now registered as '" + *car.plateText + "'.");
    return true;
}

void removePlate(const Session& session, UserCar& car) {
    car.plateFitted = false;
    session.alertNotification("You have removed the licence plate on your " + car.name + ".");
}

}  // namespace career
