#pragma once

#include "shell/game_root.h"
#include "ui/heading.h"

namespace shell {

/// A place within a section: `{"current_shop", 2}` is the paint shop.
struct Mark {
    std::string indicator;
    int frame = 1;
};

/// The heading that says where in a section the player is. Marks of one name share their frame for the whole stay.
class SectionMark : public ui::Heading {
public:
    SectionMark(GameRoot& root, const std::string& indicator);

    void mark(int frame, const QString& title);

private:
    int& remembered_;
};

}  // namespace shell
