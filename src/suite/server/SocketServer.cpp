#include "suite/server/SocketServer.h"

#include <QTcpSocket>
#include <QThread>
#include <chrono>

#include "platform/core/Automation.h"
#include "platform/core/Scope.h"
#include "platform/remote/Wire.h"

namespace tessor::suite {

namespace {

// A client may be idle for any time between frames, but not inside one.
constexpr std::chrono::seconds kFrameLimit{10};

QByteArray Answer(Variant& object, wire::Request request) {
    try {
        if (object.IsObject())
            return wire::EncodeReply({false, object.ToObject()->Invoke(request.Member, request.Args)});
        if (request.Member != wire::kCreateObject || request.Args.size() != 1)
            throw EAutomationError("The connection has not named its server class.");
        object = CreateAutomationObject(request.Args.front().ToText());
        return wire::EncodeReply({});
    } catch (const std::exception& error) {
        return wire::EncodeReply({true, error.what()});
    }
}

void Serve(qintptr descriptor) {
    QTcpSocket socket;
    if (!socket.setSocketDescriptor(descriptor))
        return;
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    Variant object;
    while (socket.bytesAvailable() > 0 || socket.waitForReadyRead(-1)) {
        const QByteArray frame =
            wire::ReceiveFrame(socket, wire::kMaxRequestSize, QDeadlineTimer(kFrameLimit));
        const QByteArray reply = Answer(object, wire::DecodeRequest(frame));
        wire::SendFrame(socket, reply, QDeadlineTimer(kFrameLimit));
    }
}

}  // namespace

void SocketServer::incomingConnection(qintptr descriptor) {
    // A bad frame or a failed line ends its connection, and nothing else.
    QThread* thread = QThread::create([descriptor] { Attempt([descriptor] { Serve(descriptor); }); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

}  // namespace tessor::suite
