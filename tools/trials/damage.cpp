#include "trials.h"

namespace trials {

QByteArray damaged(QByteArray bytes, base::Random& random) {
    const auto anywhere = [&] { return random.pick(0, static_cast<int>(bytes.size()) - 1); };
    if (random.unit() < 0.3) return bytes.left(anywhere());
    for (int flips = random.pick(1, 8); flips > 0; --flips) {
        // Headers decide the most, so they get more than their share.
        char& byte = bytes[random.unit() < 0.2 ? anywhere() % 120 : anywhere()];
        byte = static_cast<char>(byte ^ (1 << random.pick(0, 7)));
    }
    return bytes;
}

}  // namespace trials
