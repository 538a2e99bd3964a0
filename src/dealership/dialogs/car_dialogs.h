#pragma once

#include "career/career.h"
#include "shell/game_root.h"
#include "ui/dialog.h"

namespace dealership {

/// Asks for a car's colour, name or parking place, one question at a time and above the whole interface. A cancelled
/// question is never answered. It lasts no longer than the screen that owns it, so neither do its answers.
class CarDialogs {
public:
    CarDialogs(shell::GameRoot& root, const career::Career& career) : root_(root), career_(career) {}
    CarDialogs(const CarDialogs&) = delete;
    CarDialogs& operator=(const CarDialogs&) = delete;
    ~CarDialogs() { close(); }

    void askColour(std::function<void(career::Rgb)> answer);
    void askName(const QString& offered, std::function<void(const QString&)> answer);
    void askPlace(std::function<void(int)> answer);

private:
    /// Replaces whatever dialog is open.
    ui::Dialog& open(const std::string& name, ui::DialogSpec spec, const std::string& cancelButton);
    void close();
    void dismiss();

    shell::GameRoot& root_;
    const career::Career& career_;
    stage::Ref<> layer_;
};

}  // namespace dealership
