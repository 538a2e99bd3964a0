#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "career/view.h"

namespace career {

/// One child of one of a car's drawings. A dot in the path leads into a child: "rimsf.lugs".
struct DrawingChild {
    View view = View::Front;
    std::string_view path;
};

/// The children that change together, view by view.
class DrawingChildren {
public:
    using Paths = std::initializer_list<std::string_view>;

    constexpr DrawingChildren() = default;
    constexpr DrawingChildren(Paths front, Paths side, Paths rear) {
        add(View::Front, front);
        add(View::Side, side);
        add(View::Rear, rear);
    }

    constexpr const DrawingChild* begin() const { return children_.data(); }
    constexpr const DrawingChild* end() const { return children_.data() + count_; }
    /// Since they all show the same, the first can be asked for all. It is in every drawing of its view.
    constexpr const DrawingChild& probe() const { return children_.front(); }
    constexpr bool shownIn(View view) const { return std::ranges::find(*this, view, &DrawingChild::view) != end(); }

private:
    constexpr void add(View view, Paths paths) {
        for (const std::string_view path : paths) children_[count_++] = {view, path};
    }

    std::array<DrawingChild, 6> children_{};
    std::size_t count_ = 0;
};

}  // namespace career
