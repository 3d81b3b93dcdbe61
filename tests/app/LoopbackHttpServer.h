#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace korvanta::testing {

// A minimal HTTP server on 127.0.0.1 that answers each path with a fixed response, for tests only. A path
// without a response is accepted and never answered.
class LoopbackHttpServer {
public:
    LoopbackHttpServer() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(*socket); });
            }
        });
    }

    void respond(const QByteArray &path, int status, const QByteArray &body,
                 const QByteArray &extraHeaders = QByteArray()) {
        responses_.insert(path, "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n" + extraHeaders +
                                    "Content-Type: application/json\r\nContent-Length: " +
                                    QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    }

    QUrl url(const QByteArray &path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(QString(path)));
    }

private:
    void answer(QTcpSocket &socket) {
        QByteArray &request = requests_[&socket];
        request += socket.readAll();
        if (!request.contains("\r\n\r\n")) return;
        const QByteArray path = request.split(' ').value(1);
        if (!responses_.contains(path)) return;
        socket.write(responses_.value(path));
        socket.disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QByteArray, QByteArray> responses_;
    QHash<QTcpSocket *, QByteArray> requests_;
};

} // namespace korvanta::testing
