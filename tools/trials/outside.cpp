/*
 * Feeds the program bad data from outside. One trial damages encoded pictures and counts how many
 * the decoder refuses; the other plays a scripted game against a misbehaving server and expects
 * the same alert and the same saved values each time.
 */
#include <cstdio>

#include <QBuffer>

#include "harness/script.h"
#include "trials.h"

namespace trials {
namespace {

QByteArray encodedPicture(const char* format) {
    QImage picture(320, 200, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        // qRgba keeps the low 8 bits of each colour, so red wraps at x = 256 and is 44 at x = 300.
        // Alpha falls from 255 in the top row to 56 in the bottom one.
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgba(x, y, x ^ y, 255 - y));
    }
    QBuffer buffer;
    picture.save(&buffer, format);
    return buffer.data();
}

}  // namespace

void brokenPictures(base::Random& random, int count) {
    const std::array files{encodedPicture("png"), encodedPicture("jpg")};
    int refused = 0;
    for (int attempt = 0; attempt < count; ++attempt) {
        const QByteArray& file = files.at(static_cast<std::size_t>(attempt) % files.size());
        // Neither outcome fails the trial, since a damaged file may still decode; they are only
        // counted.
        refused += platform::decodePicture(damaged(file, random)).isNull() ? 1 : 0;
    }
    std::printf("broken pictures: %d refused, %d still readable\n", refused, count - refused);
}

void hostileServer(base::Random& /*random*/, int count) {
    using enum harness::ContentServer::Manner;
    constexpr std::array kManners{Babbles, NeverEnds, Hangs};
    for (int attempt = 0; attempt < count; ++attempt) {
        harness::Script game;
        // The manners take turns, and each is set before the script plays so that its requests
        // meet it.
        game.rig().server().setManner(kManners.at(static_cast<std::size_t>(attempt) % kManners.size()));
        game.play(R"(include parts/career.inc
                     include parts/open-console.inc
                     type code_entry "PRIZE"
                     type code_entrynum "99"
                     tap code_ok
                     expect alert "Error Retrieving Code Access: Make sure you are connected to the internet then retry."
                     quit
                     expect saved user_money 50000
                     expect saved trackerObject/contest false)");
    }
    std::printf("hostile server: %d contest checks and prize codes failed cleanly\n", count);
}

}  // namespace trials
