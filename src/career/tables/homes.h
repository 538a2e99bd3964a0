/*
 * Describes the homes a player can own and the parking places in them, as two constant tables. The
 * places form one list numbered across all homes, and each home holds a span over its own stretch
 * of it, so the list has to keep a home's places together. home() finds an entry by using its kind
 * as the index.
 */
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "career/price.h"
#include "career/rules/goals.h"
#include "career/view.h"

namespace career {

// The values serve as indices into kHomes and into PerHome arrays, so the order here and in kHomes
// must be the same.
enum class HomeKind { Trailer, Apartment, House1, House2 };

/// The car parked at place k is always the car of slot k.
struct ParkingPlace {
    // Counts across all homes, unlike the numbers in the names: place 7 is the first of House2, so
    // its key is "house2_1" and its marker "slot1_house2_display".
    int number;  ///< from 1
    HomeKind home;
    std::string_view key;  ///< its display target; its touch area is "infoclick_" + key
    std::string_view holder;
    View view;  ///< how a car stands there
    std::string_view emptyMarker;
    std::string_view parkButton;  ///< in the parking dialog
};

// Place k is at index k - 1. Inserting a place shifts the offsets that kHomes uses.
inline constexpr std::array<ParkingPlace, 10> kParkingPlaces{{
    {1, HomeKind::Trailer, "trailer", "trailer_car", View::Side, "slot1_trailer_display",
     "notification_trailer_1_park"},
    {2, HomeKind::Apartment, "apartment_1", "apartment_car1", View::Rear, "slot1_apartment_display",
     "notification_apartment_1_park"},
    {3, HomeKind::Apartment, "apartment_2", "apartment_car2", View::Front, "slot2_apartment_display",
     "notification_apartment_2_park"},
    {4, HomeKind::House1, "house1_1", "house1_car1", View::Rear, "slot1_house1_display", "notification_house1_1_park"},
    {5, HomeKind::House1, "house1_2", "house1_car2", View::Front, "slot2_house1_display", "notification_house1_2_park"},
    {6, HomeKind::House1, "house1_3", "house1_car3", View::Side, "slot3_house1_display", "notification_house1_3_park"},
    {7, HomeKind::House2, "house2_1", "house2_car1", View::Rear, "slot1_house2_display", "notification_house2_1_park"},
    {8, HomeKind::House2, "house2_2", "house2_car2", View::Front, "slot2_house2_display", "notification_house2_2_park"},
    {9, HomeKind::House2, "house2_3", "house2_car3", View::Side, "slot3_house2_display", "notification_house2_3_park"},
    {10, HomeKind::House2, "house2_4", "house2_car4", View::Side, "slot4_house2_display", "notification_house2_4_park"},
}};
inline constexpr int kSlotCount = kParkingPlaces.size();

struct Home {
    HomeKind kind;
    std::string_view key;  ///< its screens are "frame_" + key and "frame_" + key + "_home", its flag key + "_owned"
    std::string_view name;
    // The two alerts spell the amount out, so a changed price needs both texts changed too.
    Price price;  ///< a sale pays it back in full
    std::span<const ParkingPlace> places;
    std::optional<GoalGroup> goal;
    std::string_view purchaseAlert;
    std::string_view saleAlert;
};

// Each subspan gives an offset and a length: 1, 2, 3 and 4 places starting at 0, 1, 3 and 6, which
// takes in all 10 without overlap.
inline constexpr std::array<Home, 4> kHomes{{
    {HomeKind::Trailer, "trailer", "trailer", dollars(15000), std::span(kParkingPlaces).subspan(0, 1), std::nullopt,
     "Congratulations you have just purchased this trailer home for $15,000",
     "Congratulations you have just sold your trailer for $15,000"},
    {HomeKind::Apartment, "apartment", "apartment", dollars(40000), std::span(kParkingPlaces).subspan(1, 2),
     GoalGroup::Apartment, "Congratulations you have just purchased this apartment for $40,000",
     "Congratulations you have just sold your apartment for $40,000"},
    {HomeKind::House1, "house1", "starter home", coins(1000), std::span(kParkingPlaces).subspan(3, 3),
     GoalGroup::StarterHome, "Congratulations you have just purchased this starter home for 1000 QV Coins",
     "Congratulations you have just sold your starter home for 1000 QV Coins"},
    {HomeKind::House2, "house2", "luxury home", coins(2000), std::span(kParkingPlaces).subspan(6, 4),
     GoalGroup::LuxuryHome, "Congratulations you have just purchased this luxury home for 2000 QV Coins.",
     "Congratulations you have just sold your luxury home for 2000 QV Coins"},
}};

template <typename T>
using PerHome = EnumArray<HomeKind, T, kHomes.size()>;

constexpr const Home& home(HomeKind kind) {
    return kHomes[indexOf(kind)];
}

}  // namespace career
