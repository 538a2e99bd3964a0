#pragma once

#include <functional>

#include <QImage>
#include <QProcess>
#include <qwindowdefs.h>

/// What a player at the test's X server can do and see.
namespace desktop {

/// Nothing here waits for a fixed time; this is only when a test gives up.
inline constexpr int kPatienceMs = 120'000;

/// Serves events until `condition` holds; false if it never does.
bool eventually(const std::function<bool()>& condition);
QString xdotool(const QStringList& arguments);
QImage screenshot(WId window);
/// Does what a window manager does when the close button is pressed.
void askToClose(WId window);

/// The game's program, running.
class Program {
public:
    /// `environment` holds NAME=VALUE entries to add.
    explicit Program(const QStringList& arguments, const QStringList& environment = {});
    ~Program();

    /// Waits until its window is on the screen.
    WId window();
    /// Waits until it has printed `text`.
    bool prints(const QString& text);
    const QString& output();
    void send(int signal);
    /// Waits until it has ended; -1 if it crashed or never did.
    int exitCode();

private:
    QProcess process_;
    QString output_;
};

}  // namespace desktop
