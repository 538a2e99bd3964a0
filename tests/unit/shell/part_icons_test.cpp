/*
 * Builds an icon name from the key of each part kind and paint area; a key without an icon throws.
 */
#include <gmock/gmock.h>

#include "career/tables/paint_areas.h"
#include "ui/icon.h"

namespace {

TEST(PartIconsTest, EveryPartKindAndPaintAreaHasAnIconByItsKey) {
    for (const auto& kind : career::kPartKinds) EXPECT_NO_THROW(ui::IconName{kind.key}) << kind.key;
    for (const auto& area : career::kPaintAreas) EXPECT_NO_THROW(ui::IconName{area.key}) << area.key;
}

}  // namespace
