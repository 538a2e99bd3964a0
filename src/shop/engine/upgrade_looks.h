/*
 * Holds the captions, icons, blurbs and backdrop positions with which the engine shop presents its
 * upgrades, looked up by engine category.
 */
#pragma once

#include <QPointF>

#include "career/rules/engine_stages.h"

namespace shop {

/// How the engine shop presents an upgrade.
struct UpgradeLook {
    std::string_view caption;
    std::string_view icon;
    std::string_view blurb;
    QPointF spot;  ///< where the shop's backdrop shows that part
};

// Rows are matched to categories by position alone, so they must follow the enum's order. The size
// comes from kStageGains: an upgrade added there needs a row here too, or its look has empty texts
// and a spot at 0, 0.
inline constexpr career::EnumArray<career::EngineCategory, UpgradeLook, career::kStageGains.size()> kUpgradeLooks{{{
    {"Tune-up", "tuneup", "Fresh plugs, leads and oil.", {262, 196}},
    {"Intake", "intake", "More cold air for every stroke.", {92, 196}},
    {"ECU", "cpu", "Sharper ignition and fuel maps.", {418, 190}},
    {"Exhaust", "exhaust", "Wider pipes, less back pressure.", {290, 292}},
    {"Fuel", "injector", "Bigger injectors and a stronger pump.", {318, 238}},
    {"Cooling", "cooling", "A cooler engine pulls harder.", {66, 326}},
    {"Turbo", "turbo", "Forced induction: the biggest gain.", {182, 300}},
    {"Internals", "internals", "Forged pistons, rods and crank.", {262, 358}},
    {"Transmission", "clutch", "Less power lost on its way down.", {408, 330}},
    {"Weight", "weight", "Drilled, stripped and lightened.", {92, 440}},
    {"Nitrous", "nitrous", "A surge of power during a race.", {436, 430}},
}}};

}  // namespace shop
