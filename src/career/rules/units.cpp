#include "career/rules/units.h"

#include "career/numbers.h"

namespace career {
namespace {

struct Factors {
    double metric;
    double imperial;
};

constexpr EnumArray<Quantity, Factors, 4> kFactors{
    {{{0.745699872, 1}, {1.355817948, 1}, {0.45359237, 1}, {1, 0.621371192}}}};

}  // namespace

double getUnit(const Profile& profile, Quantity kind, double value) {
    return roundHalfUp(value * (profile.imperial() ? kFactors[kind].imperial : kFactors[kind].metric));
}

}  // namespace career
