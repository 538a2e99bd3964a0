#include "harness/rig.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include "harness/failure.h"
#include "platform/desktop.h"

namespace harness {
namespace {

constexpr auto kPatience = 60s;

}  // namespace

Rig::Rig() {
    if (!folder_.isValid()) throw Failure("a temporary folder", folder_.errorString());
    QDir().mkpath(dataFolder());
}

Rig::~Rig() {
    kill();
}

void Rig::setWindow(QSize pixels) {
    window_ = pixels;
    if (running()) stage().setViewport(pixels);
}

void Rig::start() {
    if (running()) throw Failure("a game that is not running", "it running");
    services_ = platform::desktopServices({.dataFolder = dataFolder(),
                                           .picturesFolder = picturesFolder(),
                                           .contentServer = server_.address(),
                                           .audible = false});
    installStandIns(*services_, world_);
    game_ = std::make_unique<app::Game>(*services_, seed_);
    stage().setViewport(window_);
    settle();
}

void Rig::quit() {
    services().lifecycle.exiting();
    kill();
}

void Rig::kill() {
    // The game holds a reference to the services, so it has to go first.
    game_.reset();
    services_.reset();
}

shell::GameRoot& Rig::root() const {
    if (!running()) throw Failure("a running game", "none");
    return game_->root();
}

void Rig::wait(base::Millis span) {
    while (span > 0ms) {
        // In slices, so that the calendar keeps pace and an answer arrives within a frame of being asked for.
        const base::Millis slice = running() ? std::min(span, stage::Clock::kFrame) : span;
        span -= slice;
        calendarLag_ += slice;
        // The extra microsecond lets a sum such as 15.9999999, short only through rounding, count
        // as 16. The lag then turns slightly negative and evens out in later slices.
        const auto whole = std::chrono::floor<std::chrono::milliseconds>(calendarLag_ + 1us);
        calendarLag_ -= whole;
        world_.now = world_.now.addMSecs(whole.count());
        if (running()) game_->advance(slice);
        settle();
    }
}

void Rig::settle() {
    if (!running()) return;
    const QDeadlineTimer deadline(kPatience);
    for (;;) {
        stage().settle();
        QCoreApplication::processEvents();
        // processEvents() leaves deferred deletions alone when no event loop is running, so they
        // are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        stage().settle();
        if (!services_->busy()) return;
        if (deadline.hasExpired()) throw Failure("the services to answer", "one still busy");
        QThread::usleep(200);
    }
}

QImage Rig::picture() const {
    stage().paint();
    return stage().image();
}

}  // namespace harness
