#include "suite/server/SocketServer.h"

#include <QTcpSocket>
#include <QThread>
#include <chrono>
#include <optional>

#include "platform/core/Automation.h"
#include "platform/core/Scope.h"
#include "platform/core/Wording.h"
#include "platform/remote/Wire.h"

namespace tessor::suite {

namespace {

// A client may be idle for any time between frames, but not inside one.
constexpr std::chrono::seconds kFrameLimit{10};

// The first request names the server class, and may name the client's language, which this thread then
// speaks for the connection's life.
QByteArray Answer(Variant& object, std::optional<ThreadLanguage>& language, wire::Request request) {
    try {
        if (object.IsObject())
            return wire::EncodeReply({false, object.ToObject()->Invoke(request.Member, request.Args)});
        if (request.Member != wire::kCreateObject || request.Args.empty() || request.Args.size() > 2)
            throw EAutomationError(
                Say("连接尚未指明服务器类。", "The connection has not named its server class."));
        if (request.Args.size() == 2) {
            if (const std::optional<Language> named = LanguageOfTag(request.Args[1].ToText()))
                language.emplace(*named);
        }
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
    std::optional<ThreadLanguage> language;
    while (socket.bytesAvailable() > 0 || socket.waitForReadyRead(-1)) {
        const QByteArray frame =
            wire::ReceiveFrame(socket, wire::kMaxRequestSize, QDeadlineTimer(kFrameLimit));
        const QByteArray reply = Answer(object, language, wire::DecodeRequest(frame));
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
