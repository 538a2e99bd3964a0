#pragma once

#include "career/session.h"
#include "career/tables/dealers.h"

/// Buying, selling and moving cars. Each rule tells the player what it did, or why it did nothing.
namespace career {

/// What the player has chosen by the time a car is paid for.
struct CarOrder {
    DealerRow model;
    Rgb colour;
    QString name;
    /// The stock wheels and ride height, as measured on the model's drawings.
    PartsColours design;
};

/// Whether there are funds and room for a car of that price.
bool mayBuyCar(const Session& session, Price price);
/// Pays for the car, parks it at `place`, gets in and saves. Gives whether it did.
bool dealerPayment(Session& session, const CarOrder& order, int place);

/// In dollars, also for a car that was bought for coins.
double salePrice(const UserCar& car);
void sellCar(Session& session, int slot);

void getIn(Session& session, int slot);
/// The slot of the car that stands there; 0 while the place is free.
int parkedAt(const SavedGame& game, const ParkingPlace& place);
/// Whether a car may be parked there: the home is owned, and neither the place nor its slot is taken.
bool isOffered(const SavedGame& game, const ParkingPlace& place);
/// Moves the driven car, with all its records, to the slot of another place.
void repark(Session& session, int place);

}  // namespace career
