/*
 * Sends the session's screen saver service one D-Bus request, naming the application and a reason.
 * No reply is awaited, so a refusal goes unseen.
 */
#include "platform/desktop/keep_awake.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

namespace platform {

void keepAwake() {
    const QString service = "org.freedesktop.ScreenSaver";
    QDBusMessage request = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
    request << QCoreApplication::applicationName() << QString("A game is being played");
    QDBusConnection::sessionBus().send(request);
}

}  // namespace platform
