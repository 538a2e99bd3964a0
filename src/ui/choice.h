#pragma once

#include "ui/button.h"

namespace ui {

/// One button of a menu, a grid, a carousel or a dialog.
struct Entry {
    std::string name;
    QString text;
    IconName icon;
    Tone tone = Tone::Normal;
    /// Either makes the button a two-way switch.
    QString secondText;
    IconName secondIcon;

    ButtonSpec button(const QRectF& box, Layout layout = Layout::Row) const {
        return {.box = box,
                .text = text,
                .icon = icon,
                .tone = tone,
                .layout = layout,
                .secondText = secondText,
                .secondIcon = secondIcon};
    }
};

/// A group of which one is chosen at a time: that one shows frame 2, the others frame 1.
class Choice : public stage::Node {
public:
    static constexpr int kNone = -1;

    using Node::Node;

    /// Makes a child, such as a `Button` or a `Swatch`, the next option. A press chooses it, unless it is locked.
    template <typename T, typename Spec>
    T& addOption(std::string name, Spec spec) {
        T& option = add<T>(std::move(name), std::move(spec));
        enrol(option);
        return option;
    }
    int count() const { return static_cast<int>(options_.size()); }
    stage::Node& option(int index) const { return *options_.at(static_cast<std::size_t>(index)); }
    /// An option that is a `Button`.
    Button& button(int index) const { return dynamic_cast<Button&>(option(index)); }
    int chosen() const { return chosen_; }
    /// Marks that option, or none, without telling anybody.
    virtual void choose(int index);

    /// The player pressed that option, chosen already or not, locked or not.
    base::Signal<int> picked;

protected:
    /// What a press does before `picked` is told.
    virtual void pick(int index);

private:
    void enrol(stage::Node& option);

    std::vector<stage::Node*> options_;
    int chosen_ = kNone;
};

}  // namespace ui
