#pragma once

#include "career/records/character_record.h"
#include "stage/node.h"

namespace driver {

/// A row of pips, one for each variant of a feature, lit up to the one that a person shows.
stage::PicturePtr styleGauge(const QRectF& box, const career::Looks& looks, career::Feature feature);
/// What that variant is called.
QString styleName(const career::Looks& looks, career::Feature feature);

}  // namespace driver
