/*
 * Checks the rev counter as drawn: which marks and numerals turn red for a given limit, and
 * whether the needle covers the right numeral. Pieces are looked up by name and read by frame or
 * colour, while the needle is judged by the pixels it paints.
 */
#include "racing/dashboard/dashboard.h"

#include <gtest/gtest.h>

#include "stage/capture.h"

namespace racing {
namespace {

TEST(Dashboard, RedZoneBeginsAtTheRevLimit) {
    struct Case {
        double maxRPM;
        int reflections, ticks, firstRedMark, firstRedNumeral;
    };
    // Larger than every mark and numeral checked, so nothing is expected to be red.
    constexpr int kNone = 99999;
    // A limit between marks reddens from the next one up: 6550 gives mark 7000 and numeral 7. At
    // 5900 nothing is red, and 9400 still reddens the last mark, 9000.
    for (const Case& limit : {Case{5900, 1, 1, kNone, kNone},
                              {6000, 1, 25, 6000, 6},
                              {6500, 2, 21, 6500, 7},
                              {6550, 3, 21, 7000, 7},
                              {6800, 3, 19, 7000, 7},
                              {6801, 3, 18, 7000, 7},
                              {7000, 3, 17, 7000, 7},
                              {8000, 5, 9, 8000, 8},
                              {9000, 7, 1, 9000, 9},
                              {9400, 7, 1, 9000, 9}}) {
        SCOPED_TRACE(limit.maxRPM);
        const Dashboard dashboard(limit.maxRPM, false, false);
        EXPECT_EQ(dashboard["rpmReflections"].frame(), limit.reflections);
        EXPECT_EQ(dashboard["rpmTicks"].frame(), limit.ticks);
        for (int rpm = 6000; rpm <= 9000; rpm += 500)
            EXPECT_EQ(dashboard["rpm_" + std::to_string(rpm)].frame(), rpm >= limit.firstRedMark ? 2 : 1) << rpm;
        for (int n = 6; n <= 9; ++n) {
            const auto& numeral = dynamic_cast<stage::Text&>(dashboard["rpm" + std::to_string(n)]);
            EXPECT_EQ(numeral.style().colour == QColor(Qt::red), n >= limit.firstRedNumeral) << n;
        }
    }
}

TEST(Dashboard, TheNeedleLiesOverTheNumeralOfItsSpeed) {
    Dashboard dashboard(8000, false, false);
    for (int n = 0; n <= 9; ++n) {
        dashboard.needle().show(n * 1000);
        const QPointF numeral =
            dashboard.needle().fromStage(dashboard["rpm" + std::to_string(n)].stageBounds().center());
        // The numeral's centre is taken into the needle's own coordinates, where the square around
        // it must be nearly opaque.
        const QImage there = stage::capture(dashboard.needle(), QRectF(numeral - QPointF(0.5, 0.5), QSizeF(1, 1)));
        EXPECT_GT(qAlpha(there.pixel(0, 0)), 240) << n;
    }
}

}  // namespace
}  // namespace racing
