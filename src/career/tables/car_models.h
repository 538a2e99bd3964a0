/*
 * Holds the fixed table of car models and declares the lookups over it. A model has two ids that
 * are numbered separately: `id`, which an owned car stores and findModel searches, and `tweakId`,
 * which keys a saved design and which findTweakModel searches among the models that tweakModels
 * lists. The two agree up to 193 and part after that, so they must not be swapped. A model's
 * dealer names the showroom whose rows in dealers.cpp sell it.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace career {

// The showroom table in dealers.cpp is indexed by these values, so a new dealer needs an entry at
// the same position there. In the table below, Premium marks exactly the seven models without a
// tweak id.
enum class Dealer { French, German, American, Japanese, Korean, British, Premium };

// An aggregate filled by position. An entry that stops after the dealer gets tweak id 0 and so
// stays out of tweak mode; one that stops after the tweak id gets its short name as the tweak
// name.
struct CarModel {
    // Must be unique, as findModel returns the first match. The ids run from 1 to 229 in steps of
    // 3, which gives the 77 entries: (229 - 1) / 3 + 1.
    int id;                 ///< what an owned car stores: 1, 4, 7 and so on
    std::string_view stem;  ///< its drawings are stem + "_front", "_side" and "_rear"
    std::string_view shortName;
    Dealer dealer;
    // Not to be taken for `id`: tweak id 205 belongs to the model with id 196, while the model
    // with id 205 has no tweak id.
    int tweakId = 0;  ///< the key of its saved design; 0 for a model that only the career has
    // Declared after `shortName` because members are initialised in order and this default reads
    // it. One entry sets its own: id 211, with "sx180" instead of "180sx".
    std::string_view tweakName = shortName;
};

/// Every model, by ascending id.
inline constexpr std::array<CarModel, 77> kCarModels{{
    {1, "honda_crz", "crz", Dealer::Japanese, 1},
    {4, "toyota_supra", "supra", Dealer::Japanese, 4},
    {7, "nissan_skyline", "skyline", Dealer::Japanese, 7},
    {10, "mazda_rx8", "rx8", Dealer::Japanese, 10},
    {13, "honda_delsol", "delsol", Dealer::Japanese, 13},
    {16, "audi_tt", "tt", Dealer::German, 16},
    {19, "mitsubishi_evo", "evo", Dealer::Japanese, 19},
    {22, "acura_rsx", "rsx", Dealer::Japanese, 22},
    {25, "acura_tsx", "tsx", Dealer::Japanese, 25},
    {28, "acura_integra", "integra", Dealer::Japanese, 28},
    {31, "acura_nsx", "nsx", Dealer::Japanese, 31},
    {34, "bmw_z4", "z4", Dealer::German, 34},
    {37, "cadillac_escalade", "escalade", Dealer::American, 37},
    {40, "cadillac_cts", "cts", Dealer::American, 40},
    {43, "chevrolet_astro", "astro", Dealer::American, 43},
    {46, "chevrolet_cavalier", "cavalier", Dealer::American, 46},
    {49, "chevrolet_optra5", "optra5", Dealer::American, 49},
    {52, "chrysler_crossfire", "crossfire", Dealer::American, 52},
    {55, "chrysler_pt", "pt", Dealer::American, 55},
    {58, "chrysler_300c", "c300", Dealer::American, 58},
    {61, "dodge_sx", "sx", Dealer::American, 61},
    {64, "dodge_ram", "ram", Dealer::American, 64},
    {67, "dodge_viper", "viper", Dealer::American, 67},
    {70, "ford_mustang03", "mustang03", Dealer::American, 70},
    {73, "ford_f150", "f150", Dealer::American, 73},
    {76, "ford_focus", "focus", Dealer::American, 76},
    {79, "ford_mustang09", "mustang09", Dealer::American, 79},
    {82, "honda_s2000", "s2000", Dealer::Japanese, 82},
    {85, "honda_civic03", "civic03", Dealer::Japanese, 85},
    {88, "honda_crx", "crx", Dealer::Japanese, 88},
    {91, "honda_civic89", "civic89", Dealer::Japanese, 91},
    {94, "honda_prelude", "prelude", Dealer::Japanese, 94},
    {97, "hummer_h2", "h2", Dealer::American, 97},
    {100, "hyundai_tiburon", "tiburon", Dealer::Korean, 100},
    {103, "lexus_is", "is", Dealer::Japanese, 103},
    {106, "mazda_miata", "miata", Dealer::Japanese, 106},
    {109, "mazda_protege5", "protege5", Dealer::Japanese, 109},
    {112, "mazda_3", "mazda3", Dealer::Japanese, 112},
    {115, "mazda_3hb", "mazda3hb", Dealer::Japanese, 115},
    {118, "mazda_6", "mazda6", Dealer::Japanese, 118},
    {121, "mazda_rx7", "rx7", Dealer::Japanese, 121},
    {124, "mercedes_sl", "sl", Dealer::German, 124},
    {127, "mini_cooper", "cooper", Dealer::British, 127},
    {130, "mitsubishi_eclipse03", "eclipse03", Dealer::Japanese, 130},
    {133, "mitsubishi_lancer", "lancer", Dealer::Japanese, 133},
    {136, "mitsubishi_eclipse99", "eclipse99", Dealer::Japanese, 136},
    {139, "mitsubishi_fto", "fto", Dealer::Japanese, 139},
    {142, "mitsubishi_3000gt", "gt3000", Dealer::Japanese, 142},
    {145, "nissan_350z", "z350", Dealer::Japanese, 145},
    {148, "nissan_sentra", "sentra", Dealer::Japanese, 148},
    {151, "infiniti_g35", "g35", Dealer::Japanese, 151},
    {154, "nissan_300zx", "zx300", Dealer::Japanese, 154},
    {157, "nissan_240sx", "sx240", Dealer::Japanese, 157},
    {160, "renault_clio", "clio", Dealer::French, 160},
    {163, "scion_xb", "xb", Dealer::Japanese, 163},
    {166, "subaru_wrx", "wrx", Dealer::Japanese, 166},
    {169, "toyota_celica", "celica", Dealer::Japanese, 169},
    {172, "toyota_mrs", "mrs", Dealer::Japanese, 172},
    {175, "toyota_echo", "echo", Dealer::Japanese, 175},
    {178, "vw_gti", "gti", Dealer::German, 178},
    {181, "vw_jetta03", "jetta03", Dealer::German, 181},
    {184, "vw_jetta96", "jetta96", Dealer::German, 184},
    {187, "mitsubishi_eclipse06", "eclipse06", Dealer::Japanese, 187},
    {190, "honda_insight", "insight", Dealer::Japanese, 190},
    {193, "ford_cobra", "cobra", Dealer::American, 193},
    {196, "scion_frs", "frs", Dealer::Japanese, 205},
    {199, "plymouth_prowler", "prowler", Dealer::Premium},
    {202, "nissan_gtr", "gtr", Dealer::Premium},
    {205, "dodge_challenger", "challenger", Dealer::Premium},
    {208, "honda_civic93", "civic93", Dealer::Japanese, 196},
    {211, "nissan_180sx", "180sx", Dealer::Japanese, 199, "sx180"},
    {214, "jeep_wrangler", "wrangler", Dealer::American, 202},
    {217, "audi_r8", "r8", Dealer::Premium},
    {220, "audi_r8d", "r8d", Dealer::Premium},
    {223, "honda_nsxconcept", "nsxconcept", Dealer::Premium},
    {226, "brontel_one", "brontel1", Dealer::Premium},
    {229, "honda_civic97", "civic97", Dealer::Japanese, 208},
}};

/// Null for an id that is no model's.
const CarModel* findModel(int id);
// Null for an id that no model of tweak mode has. That includes 0, since models with tweak id 0
// are left out of the list it searches.
const CarModel* findTweakModel(int tweakId);
/// The 70 models of tweak mode, by ascending tweak id.
std::span<const CarModel* const> tweakModels();

}  // namespace career
