/*
 * Runs the downloader against a small HTTP server on the local machine, within the same event
 * loop. The server keeps the latest request for inspection and sends back whatever response the
 * test has set. A get answers through a callback, with the body for a complete success or nothing
 * for a failure, and await keeps the loop going until the service is done. The last test needs no
 * server and checks how a form-encoded text is taken apart.
 */
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/desktop/http_downloads.h"
#include "support.h"

namespace platform {
namespace {

class DownloadsTest : public testing::Test {
protected:
    DownloadsTest() {
        // No port is named, so the system picks a free one and address reads it back.
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                request = socket->readAll();
                socket->write(response);
                // Data already written is still sent before the connection closes, so the client
                // gets the response first.
                if (hangUp) socket->disconnectFromHost();
            });
        });
    }

    QString address() const { return QString("http://127.0.0.1:%1/").arg(server.serverPort()); }

    // Takes the service by rvalue reference, so a temporary one lives until the answer is in. The
    // answer may not come from within get, and it must come exactly once.
    static std::optional<QByteArray> fetch(HttpDownloads&& downloads) {
        std::vector<std::optional<QByteArray>> answers;
        const auto waiting = downloads.get("/Codes.txt", [&](const auto& body) { answers.push_back(body); });
        EXPECT_TRUE(answers.empty());
        await(downloads);
        EXPECT_EQ(answers.size(), 1);
        return answers.at(0);
    }

    QTcpServer server;
    QByteArray request;
    QByteArray response = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello";
    bool hangUp = true;
};

TEST_F(DownloadsTest, FetchesAPathOfTheServer) {
    EXPECT_EQ(fetch(HttpDownloads(address())), "hello");
    EXPECT_TRUE(request.startsWith("GET /Codes.txt "));
}

TEST_F(DownloadsTest, AnythingButTheWholeFileIsAFailure) {
    // Has to come before the other fetches, because the next line relies on no request having been
    // received yet.
    EXPECT_FALSE(fetch(HttpDownloads("")));
    EXPECT_TRUE(request.isEmpty());
    // The body has five bytes, one more than allowed.
    EXPECT_FALSE(fetch(HttpDownloads(address(), {.bytes = 4})));
    // In turn: a complete body with an error status, a body shorter than its stated length, and a
    // redirect to a local file, which must not be followed.
    for (const char* bad : {"HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone",
                            "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\ncut short",
                            "HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n\r\n"}) {
        response = bad;
        EXPECT_FALSE(fetch(HttpDownloads(address()))) << bad;
    }
}

TEST_F(DownloadsTest, AServerThatNeverFinishesIsCutOffByEitherLimit) {
    hangUp = false;
    // Without a length and with the connection left open, the response has no end that the client
    // could see, so one of the limits has to stop it.
    response = "HTTP/1.1 200 OK\r\n\r\n" + QByteArray(100'000, 'x');
    EXPECT_FALSE(fetch(HttpDownloads(address(), {.time = 50ms})));
    EXPECT_FALSE(fetch(HttpDownloads(address(), {.time = 1h, .bytes = 1000})));
}

TEST_F(DownloadsTest, AnAnswerDiesWithItsConnectionOrItsService) {
    const auto unwanted = [](const auto&) { ADD_FAILURE(); };
    // The service is a temporary and is gone after this statement, while the connection is kept.
    // The request below is the reverse case: the service lives on and the connection is dropped.
    const auto orphan = HttpDownloads(address()).get("/a", unwanted);
    HttpDownloads downloads(address());
    downloads.get("/b", unwanted).disconnect();
    await(downloads);
}

TEST(Variables, AreDecodedAsAFormEncodesThem) {
    const std::map<QString, QString> expected{{"code", QString::fromUtf8("a b+c&ü")}, {"empty", ""}, {"prize", "50"}};
    // The mark at the start and the line break at the end are dropped, a plus sign becomes a
    // space, and the first of two equal names wins. The literal is split because the c of code
    // would otherwise be read as another hex digit.
    EXPECT_EQ(decodeVariables("\xef\xbb\xbf"
                              "code=a+b%2Bc%26%C3%BC&empty=&code=other&prize=50\r\n"),
              expected);
}

}  // namespace
}  // namespace platform
