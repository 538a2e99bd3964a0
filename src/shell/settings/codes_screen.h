#pragma once

#include "shell/career_screen.h"
#include "ui/text_field.h"

namespace shell {

/// The codes console: a word, a number, and the answers so far.
class CodesScreen : public CareerScreen {
public:
    explicit CodesScreen(GameRoot& root);

private:
    void addKeyboardPanel();
    void addMonitor();
    void code_okHandler();
    void append(const QString& answer);

    ui::TextField* entry_ = nullptr;
    ui::TextField* number_ = nullptr;
    stage::Text* output_ = nullptr;
};

}  // namespace shell
