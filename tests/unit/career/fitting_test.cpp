/*
 * Checks that registerPlate() turns a plate into capitals before measuring it, because capitals
 * can be longer than what was typed.
 */
#include "career/rules/fitting.h"

#include "support.h"

namespace career {
namespace {

using FittingTest = CareerTest;

TEST_F(FittingTest, APlateIsMeasuredInCapitalsAsItIsStored) {
    struct Case {
        const char* typed;
        const char* stored;  ///< null when refused
    };
    // Four "ß" become eight letters and just fit, and eight become sixteen and are refused. Spaces
    // count and are not trimmed.
    for (const auto& [typed, stored] : {
             Case{"zoom 1", "ZOOM 1"},
             Case{"        ", "        "},
             Case{"ßßßß", "SSSSSSSS"},
             Case{"ßßßßßßßß", nullptr},
             Case{"stra\u00dfe 12", nullptr},
             Case{"ninechars", nullptr},
             Case{"", nullptr},
         }) {
        // The old plate shows that a refusal leaves the text alone.
        UserCar car{.name = "Ruby", .plateText = "OLD"};
        const bool fitted = registerPlate(*session, car, QString::fromUtf8(typed));
        EXPECT_EQ(fitted, stored != nullptr) << typed;
        EXPECT_EQ(car.plateFitted, fitted) << typed;
        EXPECT_EQ(car.plateText, stored ? QString::fromUtf8(stored) : "OLD") << typed;
        EXPECT_EQ(alerts.back(), stored ? QString("Your licence plate is now registered as '%1'.").arg(stored)
                                        : "Your customized plate must be between 1-8 characters.")
            << typed;
    }
}

}  // namespace
}  // namespace career
