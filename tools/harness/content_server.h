#pragma once

#include <map>

#include <QTcpServer>

namespace harness {

/// A real HTTP server on loopback. It answers the paths it was given, and every other with 404.
class ContentServer {
public:
    enum class Manner { Proper, Hangs, Babbles, NeverEnds };

    ContentServer();

    QString address() const;
    void serve(const QString& path, const QByteArray& body);
    /// How every request is met from now on.
    void setManner(Manner manner) { manner_ = manner; }

private:
    void answer(QTcpSocket& socket) const;
    void sendFile(QTcpSocket& socket, const QString& path) const;

    QTcpServer server_;
    std::map<QString, QByteArray> files_;
    Manner manner_ = Manner::Proper;
};

}  // namespace harness
