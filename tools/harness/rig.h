#pragma once

#include <QTemporaryDir>

#include "app/game.h"
#include "harness/content_server.h"
#include "harness/stand_ins.h"

namespace harness {

/// The real game without a window: on a virtual clock, in a temporary folder, to be started and ended at will.
class Rig {
public:
    Rig();
    ~Rig();

    World& world() { return world_; }
    ContentServer& server() { return server_; }
    QString dataFolder() const { return folder_.filePath("data"); }
    QString picturesFolder() const { return folder_.filePath("pictures"); }
    void setSeed(std::uint32_t seed) { seed_ = seed; }
    void setWindow(QSize pixels);

    void start();
    /// Ends the game with the exit event.
    void quit();
    /// Ends it with no event at all.
    void kill();
    bool running() const { return game_ != nullptr; }

    /// These three fail unless the game is running.
    shell::GameRoot& root() const;
    stage::Stage& stage() const { return root().stage(); }
    platform::Services& services() const { return root().services(); }

    /// Lets time pass for the calendar and, if it is running, for the game.
    void wait(base::Millis span);
    /// Waits, on the real clock, until every service has answered.
    void settle();
    /// Everything that is on screen.
    QImage picture() const;

private:
    QTemporaryDir folder_;
    ContentServer server_;
    World world_;
    std::uint32_t seed_ = 1;
    QSize window_{960, 640};
    /// The part of a millisecond that the calendar is behind.
    base::Millis calendarLag_{0};
    std::unique_ptr<platform::Services> services_;
    std::unique_ptr<app::Game> game_;
};

}  // namespace harness
