/*
 * Sends key events with hand-set timestamps to check that a held key's unmarked release and press
 * pairs come out as repeats, while a real second stroke stays one.
 */
#include "app/window/repeat_filter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gmock/gmock.h>

namespace app {
namespace {

using testing::ElementsAre;

TEST(RepeatFilter, TellsAnUnmarkedRepeatFromASecondStroke) {
    std::vector<std::string> heard;
    RepeatFilter filter([&](const QKeyEvent& event) {
        heard.emplace_back(event.isAutoRepeat() ? "repeat" : event.type() == QEvent::KeyPress ? "down" : "up");
    });
    const auto send = [&](QEvent::Type type, quint64 time) {
        QKeyEvent event(type, Qt::Key_Return, {});
        event.setTimestamp(time);
        filter.take(event);
    };
    send(QEvent::KeyPress, 0);
    send(QEvent::KeyRelease, 660);
    // Released and pressed at 660, this is a repeat; the 10 ms gap before 690 makes a new stroke.
    send(QEvent::KeyPress, 660);
    send(QEvent::KeyRelease, 680);
    send(QEvent::KeyPress, 690);
    send(QEvent::KeyRelease, 750);
    // Events may be passed on late, so the wait lasts up to ten seconds.
    for (const QDeadlineTimer deadline(10'000); heard.size() < 5 && !deadline.hasExpired();) {
        QCoreApplication::processEvents();
    }
    EXPECT_THAT(heard, ElementsAre("down", "repeat", "up", "down", "up"));
}

}  // namespace
}  // namespace app
