#include <csignal>
#include <sys/prctl.h>

#include <QGuiApplication>
#include <QProcess>
#include <gmock/gmock.h>

#include "desktop.h"

/// Each run has an X server of its own, so that tests may run side by side and never touch a real desktop.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    QProcess server;
    server.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1600x1000x24", "-nolisten", "tcp", "-noreset"});
    while (!server.canReadLine()) {
        if (!server.waitForReadyRead(desktop::kPatienceMs)) qFatal("Xvfb did not start.");
    }
    qputenv("DISPLAY", ":" + server.readLine().trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("ALSOFT_DRIVERS", "null");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    const int result = [&] {
        const QGuiApplication application(argc, argv);
        return RUN_ALL_TESTS();
    }();
    server.terminate();
    server.waitForFinished();
    return result;
}
