/*
 * Holds what each showroom sells and hands it out by dealer. Each dealer has an array of rows; one
 * table, in the order of Dealer, joins these to the showroom's key, screen and goal, and
 * showroom() indexes that table. Together the arrays have one row for each of the 77 models in
 * car_models.h, in the showroom of the model's dealer, so a change of dealer there means moving a
 * row here.
 */
#include "career/tables/dealers.h"

#include "career/enum_array.h"

namespace career {
namespace {

// Columns are model id, label, price, power, weight and torque. A dollar price has to stay above
// kHighestCoinPrice, or it would read as coins once stored as a bare number; the lowest in these
// tables, 8150, is well above 1000.
constexpr auto kFrenchRows = std::to_array<DealerRow>({
    {160, "QVID 160", dollars(35200), 252, 3086, 221},
});

// The rows follow the model id, here and in the other dollar showrooms. showroom() hands them out
// as they stand, so a row's position here is its position on show.
constexpr auto kGermanRows = std::to_array<DealerRow>({
    {16, "QVID 016", dollars(46000), 222, 2822, 207},
    {34, "QVID 034", dollars(51900), 227, 3053, 221},
    {124, "QVID 124", dollars(160000), 301, 4079, 339},
    {178, "QVID 178", dollars(27950), 200, 3009, 195},
    {181, "QVID 181", dollars(34000), 200, 3177, 195},
    {184, "QVID 184", dollars(26600), 172, 2932, 173},
});

// The label is data of its own and is not built from the id, though here it is "QVID " and the id
// in three digits: 37 has "QVID 037".
constexpr auto kAmericanRows = std::to_array<DealerRow>({
    {37, "QVID 037", dollars(71650), 344, 5578, 378},
    {40, "QVID 040", dollars(62650), 219, 3616, 219},
    {43, "QVID 043", dollars(32500), 190, 4718, 250},
    {46, "QVID 046", dollars(21400), 140, 2619, 150},
    {49, "QVID 049", dollars(17100), 119, 2765, 126},
    {52, "QVID 052", dollars(42700), 215, 3060, 229},
    {55, "QVID 055", dollars(32350), 134, 3219, 138},
    {58, "QVID 058", dollars(43450), 340, 4065, 390},
    {61, "QVID 061", dollars(21700), 132, 2712, 130},
    {64, "QVID 064", dollars(65100), 500, 5099, 525},
    {67, "QVID 067", dollars(103000), 500, 3408, 525},
    {70, "QVID 070", dollars(30900), 260, 3064, 302},
    {73, "QVID 073", dollars(29350), 300, 4923, 365},
    {76, "QVID 076", dollars(19700), 145, 2610, 149},
    {79, "QVID 079", dollars(32600), 300, 3481, 320},
    {97, "QVID 097", dollars(62500), 316, 6413, 360},
    {193, "QVID 193", dollars(33000), 302, 3098, 247},
    {214, "QVID 214", dollars(30595), 285, 4103, 260},
});

constexpr auto kJapaneseRows = std::to_array<DealerRow>({
    {1, "QVID 001", dollars(22600), 130, 2670, 140},   {4, "QVID 004", dollars(51400), 324, 3452, 314},
    {7, "QVID 007", dollars(69350), 279, 3395, 289},   {10, "QVID 010", dollars(33900), 246, 2965, 159},
    {13, "QVID 013", dollars(24600), 160, 2522, 117},  {19, "QVID 019", dollars(36800), 276, 3108, 295},
    {22, "QVID 022", dollars(29450), 217, 2601, 151},  {25, "QVID 025", dollars(36200), 197, 3153, 171},
    {28, "QVID 028", dollars(29350), 177, 2425, 128},  {31, "QVID 031", dollars(111000), 276, 2712, 216},
    {82, "QVID 082", dollars(41000), 240, 2833, 162},  {85, "QVID 085", dollars(24150), 160, 2742, 132},
    {88, "QVID 088", dollars(13622), 128, 2116, 106},  {91, "QVID 091", dollars(8150), 128, 2050, 106},
    {94, "QVID 094", dollars(32970), 217, 2888, 162},  {103, "QVID 103", dollars(37400), 215, 3254, 218},
    {106, "QVID 106", dollars(31300), 142, 2445, 125}, {109, "QVID 109", dollars(21450), 130, 2714, 135},
    {112, "QVID 112", dollars(21100), 168, 2734, 164}, {115, "QVID 115", dollars(21700), 160, 2800, 164},
    {118, "QVID 118", dollars(27700), 220, 3241, 192}, {121, "QVID 121", dollars(48000), 276, 2800, 231},
    {130, "QVID 130", dollars(26800), 200, 3045, 205}, {133, "QVID 133", dollars(20500), 120, 2692, 133},
    {136, "QVID 136", dollars(33700), 226, 2970, 214}, {139, "QVID 139", dollars(31000), 197, 2579, 147},
    {142, "QVID 142", dollars(62000), 276, 3704, 314}, {145, "QVID 145", dollars(38800), 276, 3175, 267},
    {148, "QVID 148", dollars(21850), 175, 2513, 175}, {151, "QVID 151", dollars(46850), 276, 3373, 267},
    {154, "QVID 154", dollars(48250), 276, 3461, 286}, {157, "QVID 157", dollars(31050), 217, 2734, 202},
    {163, "QVID 163", dollars(17350), 103, 2491, 101}, {166, "QVID 166", dollars(41050), 227, 3084, 217},
    {169, "QVID 169", dollars(27900), 180, 2498, 130}, {172, "QVID 172", dollars(31350), 138, 2227, 125},
    {175, "QVID 175", dollars(17200), 108, 2035, 105}, {187, "QVID 187", dollars(33000), 263, 2932, 260},
    {190, "QVID 190", dollars(26900), 68, 1808, 68},   {196, "QVID 196", dollars(26000), 197, 2712, 151},
    {208, "QVID 208", dollars(12430), 128, 2183, 102}, {211, "QVID 211", dollars(17500), 202, 2624, 202},
    {229, "QVID 229", dollars(17500), 160, 2612, 111},
});

constexpr auto kKoreanRows = std::to_array<DealerRow>({
    {100, "QVID 100", dollars(23650), 170, 2888, 181},
});

constexpr auto kBritishRows = std::to_array<DealerRow>({
    {127, "QVID 127", dollars(24650), 163, 2672, 155},
});

// Priced in coins, which have to stay at or below kHighestCoinPrice; the highest here is 400. The
// order is not that of the ids: 202 comes before 199. A label need not hold the model's own id
// either: that of 220 ends in 217.
constexpr auto kPremiumRows = std::to_array<DealerRow>({
    {202, "QVID 202", coins(250), 541, 3836, 466},
    {199, "QVID 199", coins(250), 253, 2837, 255},
    {205, "QVID 205", coins(250), 470, 4143, 470},
    {217, "QVID 217", coins(250), 517, 3726, 390},
    {220, "BRONTEL 217", coins(400), 650, 3197, 496},
    {223, "QVID 223", coins(275), 400, 2866, 345},
    {226, "BRONTEL ONE", coins(100), 340, 3086, 345},
});

// One entry for each Dealer value, in the enum's order, since the lookup goes by position:
// swapping two would open the wrong showroom. The rows are spans over the arrays above and copy
// nothing. Premium has no goal, so a user of `goal` must check for a value, and its screen name is
// not "frame_" + key.
constexpr EnumArray<Dealer, Showroom, 7> kShowrooms{{{
    {"french", "frame_french", kFrenchRows, GoalGroup::FrenchCar},
    {"german", "frame_german", kGermanRows, GoalGroup::GermanCar},
    {"american", "frame_american", kAmericanRows, GoalGroup::AmericanCar},
    {"japanese", "frame_japanese", kJapaneseRows, GoalGroup::JapaneseCar},
    {"korean", "frame_korean", kKoreanRows, GoalGroup::KoreanCar},
    {"british", "frame_british", kBritishRows, GoalGroup::BritishCar},
    {"premium", "frame_purchases_cars", kPremiumRows, std::nullopt},
}}};

}  // namespace

// The argument must be one of the seven enumerators, as it is used as the index. The reference is
// to constant static data and stays valid.
const Showroom& showroom(Dealer dealer) {
    return kShowrooms[dealer];
}

}  // namespace career
