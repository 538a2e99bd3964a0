/*
 * Checks that icon names and aliases resolve to pictures, that an unknown name throws, and that
 * the listed icons leave visible marks.
 */
#include "ui/icon.h"

#include <gmock/gmock.h>

#include "stage/capture.h"

namespace ui {
namespace {

TEST(IconTest, ANameIsAFileOrAnAlias) {
    EXPECT_EQ(IconName("nos").picture(), IconName("nitrous").picture());
    EXPECT_THROW(IconName("no such icon"), std::invalid_argument);
}

TEST(IconTest, EveryFileDrawsSomething) {
    // An empty list would let the loop below pass without testing anything.
    ASSERT_FALSE(IconName::all().empty());
    const QRectF grid(0, 0, IconName::kGrid, IconName::kGrid);
    // The capture of an empty node is the yardstick: an icon that matches it has drawn nothing.
    const QImage blank = stage::capture(stage::Node(), grid);
    for (const IconName& icon : IconName::all()) {
        EXPECT_NE(stage::capture(stage::Node().setPicture(icon.picture()), grid), blank) << qPrintable(icon.text());
    }
}

}  // namespace
}  // namespace ui
