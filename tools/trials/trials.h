#pragma once

#include <QByteArray>

#include "base/random.h"

/// Hard times for the game. Each trial makes `count` attempts, prints how they ended, and throws if one ended badly.
namespace trials {

/// Career files that are cut short or have bits flipped.
void damagedFiles(base::Random& random, int count);
/// Careers with values of the wrong type, taken to every screen.
void wrongValues(base::Random& random, int count);
void brokenPictures(base::Random& random, int count);
/// A content server that hangs, babbles or never ends, in turn.
void hostileServer(base::Random& random, int count);

/// `bytes`, cut short or with a few bits flipped.
QByteArray damaged(QByteArray bytes, base::Random& random);

}  // namespace trials
