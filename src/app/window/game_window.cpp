#include "app/window/game_window.h"

#include <QGuiApplication>
#include <QScreen>

#include "base/log.h"

namespace app {
namespace {

constexpr QSize kSmallest(480, 320);
/// How much of the desktop the window may take when it opens.
constexpr double kLargestShare = 0.9;
constexpr double kSlowestRefreshRate = 30;
/// A timer counts milliseconds in an int.
constexpr base::Millis kLongestSleep = 1h;

QSize openingSize(const QScreen& screen) {
    const QSize design = stage::kArea.size().toSize();
    return design.scaled(design.boundedTo(screen.availableSize() * kLargestShare), Qt::KeepAspectRatio);
}

}  // namespace

GameWindow::GameWindow(Game& game, Graphics graphics)
    : game_(game),
      services_(game.root().services()),
      presenter_(makePresenter(*this, graphics)),
      input_(game.stage(), *this),
      repeats_([this](QKeyEvent& key) { deliver(key); }) {
    setTitle(QGuiApplication::applicationDisplayName());
    setMinimumSize(kSmallest);
    resize(openingSize(*screen()));

    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    connect(&alarm_, &QTimer::timeout, this, &GameWindow::step);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &GameWindow::applicationStateChanged);
    // Another screen may have another pixel ratio.
    connect(this, &QWindow::screenChanged, this, [this] { requestUpdate(); });
    wall_.start();
}

GameWindow::~GameWindow() {
    disconnect(qGuiApp, nullptr, this, nullptr);
}

void GameWindow::endGame() {
    announce(services_.lifecycle.suspended);
    announce(services_.lifecycle.exiting);
    qCDebug(trace) << "The game has ended";
}

bool GameWindow::event(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Expose || type == QEvent::UpdateRequest) {
        present(Presenter::Extent::All);
    } else if (type == QEvent::Resize) {
        requestUpdate();
    } else if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Back) {
        announce(services_.lifecycle.backKey);
        return QWindow::event(event);
    } else if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        repeats_.take(*static_cast<QKeyEvent*>(event));
    } else {
        return deliver(*event) || QWindow::event(event);
    }
    alarm_.start(0);
    return true;
}

bool GameWindow::deliver(QEvent& event) {
    // A touch happens now, not at the last frame: reaction times are measured by it.
    if (event.isInputEvent() || event.type() == QEvent::InputMethod) catchUp();
    if (!input_.handle(event)) return false;
    alarm_.start(0);
    return true;
}

void GameWindow::catchUp() {
    game_.advance(pacer_.advance(wallTime()));
}

void GameWindow::announce(const base::Signal<>& signal) {
    catchUp();
    signal();
    game_.stage().settle();
    alarm_.start(0);
}

void GameWindow::applicationStateChanged(Qt::ApplicationState state) {
    const platform::Lifecycle& lifecycle = services_.lifecycle;
    const bool active = state == Qt::ApplicationActive;
    if (std::exchange(active_, active) != active) announce(active ? lifecycle.activated : lifecycle.deactivated);
    if (state == Qt::ApplicationSuspended) announce(lifecycle.suspended);
}

void GameWindow::step() {
    stage::Stage& stage = game_.stage();
    catchUp();
    const base::Millis refreshInterval = 1s / std::max(screen()->refreshRate(), kSlowestRefreshRate);
    if ((stage.needsPaint() || stage.animating()) && pacer_.claimPaint(wallTime(), refreshInterval)) {
        present(Presenter::Extent::Changes);
    }

    Pacer::Outlook outlook{.changing = isExposed() && (stage.needsPaint() || stage.animating()),
                           .expecting = services_.busy()};
    if (const auto due = game_.nextDue()) outlook.untilDue = std::min(*due - stage.clock().now(), kLongestSleep);
    if (const auto sleep = pacer_.sleep(wallTime(), outlook))
        alarm_.start(std::chrono::ceil<std::chrono::milliseconds>(*sleep));
}

void GameWindow::present(Presenter::Extent extent) {
    if (!isExposed()) return;
    game_.stage().setViewport(size() * devicePixelRatio());
    presenter_->present(game_.stage(), extent);
}

}  // namespace app
