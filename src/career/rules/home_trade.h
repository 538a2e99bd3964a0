#pragma once

#include "career/session.h"

namespace career {

// Each saves, or tells the player why it changed nothing.
void buyHome(Session& session, const Home& home);
void sellHome(Session& session, const Home& home);

}  // namespace career
