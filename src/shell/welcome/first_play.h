#pragma once

#include "career/session.h"
#include "shell/screen.h"

namespace shell {

class Phone;

/// A newcomer's introduction, as one overlay: two pages of help, then the phone. It removes itself when it is over.
class FirstPlay : public Actor {
public:
    FirstPlay(GameRoot& root, career::Session& session);

private:
    void help_okListener();
    void createPhone();
    void phoneHandler();

    career::Session& session_;
    stage::Node& helpMenu_;
    stage::Node& helpOK_;
    Phone& phone_;
    base::Connection turning_;
};

}  // namespace shell
