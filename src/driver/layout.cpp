/*
 * Adds a name field with a set hint and a limit of 20 characters, so that all callers share both.
 */
#include "driver/layout.h"

namespace driver {
namespace {

constexpr int kLongestName = 20;

}  // namespace

ui::TextField& addNameField(stage::Node& parent, std::string name, const QRectF& box) {
    return parent.add<ui::TextField>(std::move(name),
                                     ui::TextFieldSpec{.box = box, .hint = "Tap to type", .maxLength = kLongestName});
}

}  // namespace driver
