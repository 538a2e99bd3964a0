/*
 * Flattens the people of a character record into one list and reads them back. Both directions use
 * the same offsets from where a person starts: the driver at 0, the passenger at 33. The flag for
 * the passenger being in the car follows at 66. A list that ends after the driver means there is
 * no passenger.
 */
#include "career/storage/character_codec.h"

namespace career {
namespace {

/// The entries of one person; the passenger's follow the driver's.
enum LooksField : qsizetype {
    kName = 0,
    kGender = 1,
    kSkin = 2,
    kSkinOutline = 5,
    kSkinSwatch = 8,
    kEyes = 9,
    kEyeSwatch = 12,
    kEyebrows = 13,
    kHair = 17,
    kHairOutline = 20,
    kBeard = 24,
    kLooksLength = 33,
};
// Entry 32 is a person's last, so writing it brings the list to the length at which the next
// person starts.
constexpr PerFeature<qsizetype> kVariantFields{{16, 23, 27, 28, 29, 30, 31, 32}};
constexpr qsizetype kPassengerInCar = 2 * kLooksLength;

constexpr std::array kGenderNames{"male", "female"};
constexpr std::array kSkinNames{"skin_1", "skin_2", "skin_3", "skin_4"};
constexpr std::array kEyeNames{"eye_1", "eye_2", "eye_3", "eye_4"};

// Pairs a colour with the first of its three entries, so kSkin covers 2 to 4. One template serves
// const looks when writing and mutable ones when reading.
template <typename AnyLooks>
auto coloursOf(AnyLooks& looks) {
    return std::array{std::pair(kSkin, &looks.skin.fill), std::pair(kSkinOutline, &looks.skin.outline),
                      std::pair(kEyes, &looks.eyes),      std::pair(kEyebrows, &looks.eyebrows),
                      std::pair(kHair, &looks.hair.fill), std::pair(kHairOutline, &looks.hair.outline),
                      std::pair(kBeard, &looks.beard)};
}

void append(QCborArray& list, const Looks& looks) {
    const qsizetype first = list.size();
    put(list, first + kName, looks.name);
    put(list, first + kGender, kGenderNames[indexOf(looks.gender)]);
    for (const auto& [field, colour] : coloursOf(looks)) put(list, first + field, *colour);
    // Without a swatch the entry stays absent, as put fills the gap when a later field is written.
    if (looks.skinSwatch) put(list, first + kSkinSwatch, kSkinNames.at(*looks.skinSwatch));
    if (looks.eyeSwatch) put(list, first + kEyeSwatch, kEyeNames.at(*looks.eyeSwatch));
    for (const Feature feature : kFeatures) put(list, first + kVariantFields[feature], real(looks.variants[feature]));
}

void read(const QCborArray& list, qsizetype first, Looks& looks, Reader& in) {
    in.read(list[first + kName], looks.name);
    if (const auto gender = in.choice(list[first + kGender], kGenderNames)) looks.gender = static_cast<Gender>(*gender);
    for (const auto& [field, colour] : coloursOf(looks)) in.read(list, first + field, *colour);
    // Unlike the gender, which keeps its value on an unknown name, a swatch is then left unset.
    looks.skinSwatch = in.choice(list[first + kSkinSwatch], kSkinNames);
    looks.eyeSwatch = in.choice(list[first + kEyeSwatch], kEyeNames);
    for (const Feature feature : kFeatures)
        in.read(list[first + kVariantFields[feature]], looks.variants[feature], kFrameRange);
}

}  // namespace

QCborArray encode(const CharacterRecord& record) {
    QCborArray list;
    append(list, record.driver);
    if (record.passenger) {
        append(list, *record.passenger);
        list << record.passengerInCar;
    }
    return list;
}

void decode(const QCborValue& stored, CharacterRecord& record, Reader& in) {
    if (!stored.isArray()) {
        in.reject(stored);
        return;
    }
    const QCborArray list = stored.toArray();
    read(list, 0, record.driver, in);
    if (isAbsent(list[kLooksLength])) return;
    // Entries that cannot be read keep the default passenger's values.
    read(list, kLooksLength, record.passenger.emplace(defaultPassenger()), in);
    record.passengerInCar = list[kPassengerInCar].isTrue();
}

}  // namespace career
