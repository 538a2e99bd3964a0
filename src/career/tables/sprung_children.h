/*
 * Lists the children in each drawing that move with the body when ride height changes. Each entry
 * pairs a drawing with a child's name and gives the place of that child's y in a stored design, so
 * one walk over the table can move, save or restore the whole body. Tyres, light beams and limit
 * markers have no entry, since they stay put while the body moves.
 */
#pragma once

#include <array>
#include <string_view>

#include "career/view.h"

namespace career {

/// A child of a drawing that rides on the springs: ride height moves them all by the same amount.
struct SprungChild {
    // The same name may occur in up to three drawings, so only view and name together identify a
    // child.
    View view;
    std::string_view name;
    int storedIndex;  ///< where a stored design keeps its y

    /// Only a generated car has decal layers; every other child is in every drawing.
    constexpr bool isDecalLayer() const { return name == kDecalLayers[view]; }
};

// The indices follow their own order, not the table's: the headlights have 89 in front and 90 at
// the side, while the side taillights have 130. Each index occurs once, and changing one would
// read another child's height from designs already stored. The size is spelled out, so a new entry
// must raise 58, and a removed one must lower it or an empty entry stays at the end.
inline constexpr std::array<SprungChild, 58> kSprungChildren{{
    {View::Front, "headlights", 89}, {View::Front, "fskirt", 91},    {View::Front, "hood", 93},
    {View::Front, "fenders", 95},    {View::Front, "roof", 97},      {View::Front, "mirrors", 100},
    {View::Front, "antenna", 103},   {View::Front, "body", 106},     {View::Front, "other", 109},
    {View::Front, "dash", 112},      {View::Front, "seatsd", 115},   {View::Front, "seatsp", 118},
    {View::Front, "backseat", 121},  {View::Front, "rvm", 124},      {View::Front, "tint", 127},
    {View::Front, "decalsF", 161},   {View::Side, "headlights", 90}, {View::Side, "taillights", 130},
    {View::Side, "fskirt", 92},      {View::Side, "skirt", 158},     {View::Side, "rskirt", 132},
    {View::Side, "hood", 94},        {View::Side, "fenders", 96},    {View::Side, "roof", 98},
    {View::Side, "trunk", 134},      {View::Side, "mirrors", 101},   {View::Side, "handles", 136},
    {View::Side, "antenna", 104},    {View::Side, "body", 107},      {View::Side, "other", 110},
    {View::Side, "dash", 113},       {View::Side, "seatsd", 116},    {View::Side, "seatsp", 119},
    {View::Side, "backseat", 122},   {View::Side, "rvm", 125},       {View::Side, "tint", 128},
    {View::Side, "exhaust", 160},    {View::Side, "liningr", 137},   {View::Side, "liningf", 138},
    {View::Side, "doors", 139},      {View::Side, "spoiler", 140},   {View::Side, "decalsS", 162},
    {View::Rear, "taillights", 131}, {View::Rear, "rskirt", 133},    {View::Rear, "roof", 99},
    {View::Rear, "trunk", 135},      {View::Rear, "mirrors", 102},   {View::Rear, "antenna", 105},
    {View::Rear, "body", 108},       {View::Rear, "other", 111},     {View::Rear, "dash", 114},
    {View::Rear, "seatsd", 117},     {View::Rear, "seatsp", 120},    {View::Rear, "backseat", 123},
    {View::Rear, "rvm", 126},        {View::Rear, "tint", 129},      {View::Rear, "spoiler", 141},
    {View::Rear, "decalsR", 163},
}};

}  // namespace career
