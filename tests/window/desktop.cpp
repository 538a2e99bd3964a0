/*
 * Plays the part of a user at an X desktop: it starts the game as a child process, finds its
 * window, sends it input requests and signals, and reads its output and exit code. Waits for the
 * window, for printed text and for the end go through `eventually`, which serves Qt events between
 * checks and gives up after a limit. The output gathers in one string, so text that has been read
 * once can still be found later.
 */
#include "desktop.h"

#include <csignal>
#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

namespace desktop {
namespace {

xcb_atom_t atom(xcb_connection_t* server, std::string_view name) {
    const auto request = xcb_intern_atom(server, 0, static_cast<std::uint16_t>(name.size()), name.data());
    // The reply is allocated by xcb and belongs to the caller, who must release it with `free`.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(server, request, nullptr), std::free);
    return reply->atom;
}

}  // namespace

bool eventually(const std::function<bool()>& condition) {
    for (const QDeadlineTimer deadline(kPatienceMs); !deadline.hasExpired(); QThread::msleep(20)) {
        QCoreApplication::processEvents();
        if (condition()) return true;
    }
    return false;
}

QString xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start("xdotool", arguments);
    tool.waitForFinished(kPatienceMs);
    return tool.readAllStandardOutput().trimmed();
}

QImage screenshot(WId window) {
    return QGuiApplication::primaryScreen()->grabWindow(window).toImage();
}

void askToClose(WId window) {
    xcb_connection_t* server = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_client_message_event_t message{.response_type = XCB_CLIENT_MESSAGE,
                                             .format = 32,
                                             .window = static_cast<xcb_window_t>(window),
                                             .type = atom(server, "WM_PROTOCOLS"),
                                             .data = {.data32 = {atom(server, "WM_DELETE_WINDOW")}}};
    // With an empty event mask, the X server delivers the event to the client that created the
    // window.
    xcb_send_event(server, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    // xcb buffers its requests, so without the flush the message could stay on this side.
    xcb_flush(server);
}

Program::Program(const QStringList& arguments, const QStringList& environment) {
    // Qt logs to standard error by default, so the channels are merged to let `output` see log
    // lines too.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // `env` adds the variables and then replaces itself with the game, so the process id is the
    // game's own and signals reach it. The caller's entries come after the logging rule and can
    // override it.
    process_.start("env", QStringList("QT_LOGGING_RULES=quelvane.debug=true")
                              << environment << QUELVANE_PROGRAM << arguments);
    process_.waitForStarted(kPatienceMs);
}

Program::~Program() {
    process_.kill();
    process_.waitForFinished(kPatienceMs);
}

WId Program::window() {
    WId found = 0;
    eventually([&] {
        // No match, or several ids on separate lines, does not parse as a number and gives 0, so
        // polling goes on until exactly one window is found or the game has ended.
        found = xdotool({"search", "--onlyvisible", "--name", "^Quelvane$"}).toULongLong();
        return found != 0 || process_.state() == QProcess::NotRunning;
    });
    return found;
}

bool Program::prints(const QString& text) {
    eventually([&] { return output().contains(text) || process_.state() == QProcess::NotRunning; });
    // Looked up once more, because the last output may arrive together with the end of the
    // process.
    return output().contains(text);
}

const QString& Program::output() {
    return output_ += process_.readAll();
}

void Program::send(int signal) {
    // The process id is 0 when nothing runs, and `kill` with 0 would signal the test's own process
    // group.
    if (process_.processId() > 0) kill(static_cast<pid_t>(process_.processId()), signal);
}

int Program::exitCode() {
    const bool ended = eventually([this] { return process_.state() == QProcess::NotRunning; });
    return ended && process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

}  // namespace desktop
