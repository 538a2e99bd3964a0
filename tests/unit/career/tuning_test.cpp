/*
 * Changes gear ratios and engine speed on a spec held by the fixture, and checks the limits, the
 * rounding and the power that a dyno run yields. The session is there to pass on alerts, and the
 * spec keeps its changes from one call to the next within a test.
 */
#include "career/rules/dyno.h"
#include "career/rules/gearing.h"
#include "support.h"

namespace career {
namespace {

class TuningTest : public CareerTest {
protected:
    CarSpec spec{.hp = 130,
                 .torque = 140,
                 .maxRPM = 7000,
                 .optimalRPM = 6000,
                 .ratios = {3.143, 2.105, 1.5, 1, 0.8, 0.689},
                 .totalGears = 6,
                 .finalDrive = 4.294};
};

TEST_F(TuningTest, ARatioIsTestedAsTypedAndStoredWithThreeDecimals) {
    struct Case {
        int gear;
        const char* typed;
        const char* stored;
        const char* alert;
    };
    // The cases build on each other. The typed value is compared before rounding, so 3.1434 is
    // refused although it would round to the allowed 3.143, and 6.0004 likewise. Gear 0 stands for
    // the final drive, whose lower limit of 2.2 is itself allowed.
    for (const auto& [gear, typed, stored, alert] : {
             Case{2, "3.1434", "2.105", "The ratio for gear 2 must be within 0.48 & your Gear 1 Ratio of: 3.143"},
             Case{2, "3.1426", "3.143", "2nd Gear Ratio is now: 3.143"},
             Case{1, "6.0004", "3.143", "The ratio for gear 1 must be within 0.48 & 6"},
             Case{1, " 5.9996 ", "6.000", "1st Gear Ratio is now: 6.000"},
             Case{0, "3,5", "4.294", "The Final Drive Ratio must be within 2.2 & 6.1"},
             Case{0, "NaN", "4.294", "The Final Drive Ratio must be within 2.2 & 6.1"},
             Case{0, "2.2", "2.200", "The Final Drive Ratio is now: 2.200"},
         }) {
        setRatio(*session, spec, gear, typed);
        EXPECT_EQ(ratioText(spec, gear), stored);
        EXPECT_EQ(alerts.back(), alert);
    }
    // The upper limit follows first gear, which an earlier case raised to 6.000.
    EXPECT_EQ(ratioHint(spec, 2), "enter a ratio from 0.48 to 6.000");
}

TEST_F(TuningTest, ASweepMeasuresThePeakThatASaveStores) {
    std::optional<DynoSweep> sweep(std::in_place, spec, 6000);
    int frames = 1;
    while (sweep->step()) ++frames;
    EXPECT_EQ(frames, 210);
    EXPECT_EQ(roundHalfUp(sweep->earlierPeak()), 182);
    EXPECT_EQ(topSpeedText(career(), spec), "283KMH");

    saveDynoTune(*session, spec, "6500", sweep);
    // The sweep supplies the new power, replacing the 130 the spec began with.
    EXPECT_NEAR(spec.hp, 183.0055, 1e-4);
    EXPECT_EQ(spec.optimalRPM, 6500);
}

TEST_F(TuningTest, ASaveBeforeAnyRunKeepsThePower) {
    // The lower limit is exclusive, as 1500 fails and 1500.5 passes below, while 7001 lies above
    // maxRPM. Without a sweep there is no measured power to store, so hp stays as it was.
    for (const char* refused : {"1500", "7001", "", "Infinity"}) saveDynoTune(*session, spec, refused, std::nullopt);
    EXPECT_EQ(spec.optimalRPM, 6000);
    saveDynoTune(*session, spec, "1500.5", std::nullopt);
    EXPECT_EQ(spec.optimalRPM, 1500.5);
    EXPECT_EQ(spec.hp, 130);
}

}  // namespace
}  // namespace career
