#pragma once

#include <span>
#include <string_view>

#include "career/records/character_record.h"

namespace cars {

/// The drawing's name of each variant of a feature, in the order of their frames. Both genders have equally many.
std::span<const std::string_view> stylesOf(career::Feature feature, career::Gender gender);
int variantCount(career::Feature feature);
/// The variant that a person shows: the stored one, held to those there are.
int variantOf(const career::Looks& looks, career::Feature feature);
std::string_view styleOf(const career::Looks& looks, career::Feature feature);
/// Moves a feature on to its next variant, staying on the last.
void advanceVariant(career::Looks& looks, career::Feature feature);
/// Whether the person's hat sits on the crown and so flattens the hair.
bool coversCrown(const career::Looks& looks);

}  // namespace cars
