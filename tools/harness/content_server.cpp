/*
 * Serves byte arrays held in memory over HTTP on a free loopback port, and can also misbehave on
 * purpose. Each connection waits until a whole request head has come in, then is met in the manner
 * set at that moment: a proper file or 404, silence, bytes that are not HTTP, or a body without
 * end. Paths are stored with a leading slash, as they appear in a request.
 */
#include "harness/content_server.h"

#include <QTcpSocket>

#include "harness/failure.h"

namespace harness {
namespace {

QString rooted(const QString& path) {
    return path.startsWith('/') ? path : '/' + path;
}

}  // namespace

ContentServer::ContentServer() {
    // No port is given, so the system picks a free one, and address() has to ask for it.
    if (!server_.listen(QHostAddress::LocalHost)) throw Failure("a content server", server_.errorString());
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(*socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString ContentServer::address() const {
    return QString("http://127.0.0.1:%1").arg(server_.serverPort());
}

void ContentServer::serve(const QString& path, const QByteArray& body) {
    files_[rooted(path)] = body;
}

void ContentServer::answer(QTcpSocket& socket) const {
    // A request may arrive in pieces. Peeking leaves them in the socket until the blank line that
    // ends the head is there.
    if (!socket.peek(socket.bytesAvailable()).contains("\r\n\r\n")) return;
    // "GET /a.png HTTP/1.1" gives "/a.png".
    const QByteArray target = socket.readAll().split(' ').value(1);
    switch (manner_) {
        // The path is decoded and loses its query, so "/a%20b?x=1" finds the file served as "/a
        // b".
        case Manner::Proper: return sendFile(socket, QUrl::fromEncoded(target).path());
        case Manner::Hangs: return;
        case Manner::Babbles: socket.write(qCompress(target.repeated(50))); return socket.disconnectFromHost();
        case Manner::NeverEnds:
            // Each finished write sets off the next 64 KiB, so the body goes on until the
            // connection breaks. The header written below starts the chain.
            QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket,
                             [&socket] { socket.write(QByteArray(1 << 16, 'x')); });
            socket.write("HTTP/1.1 200 OK\r\n\r\n");
    }
}

void ContentServer::sendFile(QTcpSocket& socket, const QString& path) const {
    const auto file = files_.find(path);
    const bool found = file != files_.end();
    const QByteArray body = found ? file->second : QByteArray();
    socket.write(QByteArray("HTTP/1.1 ") + (found ? "200 OK" : "404 Not Found") +
                 "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    socket.disconnectFromHost();
}

}  // namespace harness
