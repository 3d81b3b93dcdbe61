#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <memory>

namespace korvanta::testing {

// A minimal HTTP server on 127.0.0.1 that answers each path as set up beforehand, for tests only. A path
// without a response is accepted and never answered.
class LoopbackHttpServer {
public:
    LoopbackHttpServer() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = server_.nextPendingConnection()) {
                // A small send buffer keeps what the server has sent close to what the client has read.
                socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 64 * 1024);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(*socket); });
                QObject::connect(socket, &QTcpSocket::bytesWritten, socket,
                                 [this](qint64 bytes) { bytesSent_ += bytes; });
            }
        });
    }

    void respond(const QByteArray &path, int status, const QByteArray &body,
                 const QByteArray &extraHeaders = QByteArray()) {
        responses_.insert(path, {head(status, body.size(), extraHeaders) + body, {}, 0, {}});
    }

    // Answers with `size` bytes of a body, written only as fast as the client takes them.
    void respondWithBytes(const QByteArray &path, qint64 size) {
        responses_.insert(path, {head(200, size), {}, size, {}});
    }

    // Answers with the head at once, then `body` one byte at a time, one every `interval`.
    void trickle(const QByteArray &path, const QByteArray &body, std::chrono::milliseconds interval) {
        responses_.insert(path, {head(200, body.size()), body, 0, interval});
    }

    QUrl url(const QByteArray &path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(QString(path)));
    }

    // The bytes of all answers so far that the system took from the server's sockets.
    qint64 bytesSent() const { return bytesSent_; }

private:
    struct Response {
        QByteArray sentAtOnce; // the whole answer, or its head
        QByteArray trickledBody;
        qint64 generatedBodySize = 0;
        std::chrono::milliseconds byteInterval{0};
    };

    static QByteArray head(int status, qint64 bodySize, const QByteArray &extraHeaders = QByteArray()) {
        return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n" + extraHeaders +
               "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(bodySize) +
               "\r\nConnection: close\r\n\r\n";
    }

    void answer(QTcpSocket &socket) {
        QByteArray &request = requests_[&socket];
        request += socket.readAll();
        if (!request.contains("\r\n\r\n")) return;
        const QByteArray path = request.split(' ').value(1);
        if (!responses_.contains(path)) return;
        const Response response = responses_.value(path);
        if (response.byteInterval.count() > 0)
            trickleOut(socket, response.sentAtOnce, response.trickledBody, response.byteInterval);
        else if (response.generatedBodySize > 0)
            generateOut(socket, response.sentAtOnce, response.generatedBodySize);
        else
            sendAndClose(socket, response.sentAtOnce);
    }

    static void sendAndClose(QTcpSocket &socket, const QByteArray &bytes) {
        socket.write(bytes);
        socket.disconnectFromHost();
    }

    static void trickleOut(QTcpSocket &socket, const QByteArray &head, const QByteArray &bytes,
                           std::chrono::milliseconds interval) {
        socket.write(head);
        auto *timer = new QTimer(&socket);
        QObject::connect(&socket, &QTcpSocket::disconnected, timer, &QTimer::stop);
        QObject::connect(timer, &QTimer::timeout, &socket,
                         [&socket, timer, bytes, sent = qsizetype(0)]() mutable {
                             socket.write(bytes.mid(sent++, 1));
                             if (sent < bytes.size()) return;
                             timer->stop();
                             socket.disconnectFromHost();
                         });
        timer->start(interval);
    }

    static void generateOut(QTcpSocket &socket, const QByteArray &head, qint64 bodySize) {
        socket.write(head);
        const auto refill = [&socket, left = std::make_shared<qint64>(bodySize)] {
            constexpr qint64 chunk = 64 * 1024;
            if (*left == 0 || socket.bytesToWrite() >= chunk) return;
            const qint64 size = std::min(*left, chunk);
            socket.write(QByteArray(size, 'x'));
            *left -= size;
            if (*left == 0) socket.disconnectFromHost();
        };
        QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, refill);
        refill();
    }

    QTcpServer server_;
    QHash<QByteArray, Response> responses_;
    QHash<QTcpSocket *, QByteArray> requests_;
    qint64 bytesSent_ = 0;
};

} // namespace korvanta::testing
