/*
 * Carries automation calls to a server over one blocking TCP socket. The constructor connects, and
 * Invoke then encodes each call as a request and hands it to Exchange, which sends it and waits
 * for the one reply. An error reported by the server leaves the line open, whereas a failure
 * during the exchange closes it for good. OpenRemoteObject is the entry point through which the
 * library's user gets such an object.
 */
#include "platform/remote/RemoteObject.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <algorithm>

#include "platform/core/Waiting.h"
#include "platform/core/Wording.h"
#include "platform/remote/Wire.h"

namespace tessor {
namespace {

constexpr std::chrono::milliseconds kConnectTimeout = std::chrono::seconds(5);
constexpr int kHighestPort = 65535;

// Stands for the server's object, and passes each call over the socket.
class SocketObject final : public RemoteObject {
public:
    SocketObject(const QString& address, int port, std::chrono::milliseconds timeout)
        : place_(QString("%1:%2").arg(address).arg(port)), timeout_(timeout) {
        // The range is checked before the cast to quint16, which would silently turn port 65747
        // into 211.
        if (address.isEmpty() || port <= 0 || port > kHighestPort)
            throw ESocketError(
                Say("“%1”不是应用服务器的地址。", "\"%1\" is not the address of an application server.")
                    .arg(place_));
        // Keeps a proxy set for the whole application from being used for this connection.
        socket_.setProxy(QNetworkProxy::NoProxy);
        socket_.connectToHost(address, static_cast<quint16>(port));
        // Connecting gets the call timeout but at most five seconds: a timeout of 30 s gives 5 s
        // here, one of 2 s gives 2 s.
        const QDeadlineTimer deadline(std::min(timeout, kConnectTimeout));
        const Waiting waiting;
        while (!socket_.waitForConnected(Waiting::Slice(deadline))) {
            if (deadline.hasExpired() || socket_.error() != QAbstractSocket::SocketTimeoutError) {
                throw ESocketError(
                    Say("无法连接%1的应用服务器：%2。", "The application server at %1 cannot be reached: %2.")
                        .arg(place_, socket_.errorString()));
            }
        }
        // Sends small requests at once instead of holding them back to be joined with later data.
        socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    }

    Variant Invoke(const QString& member, std::span<Variant> args) override {
        const QByteArray request = wire::EncodeRequest({member, {args.begin(), args.end()}});
        // Tested before anything is sent, so the connection stays usable, as it does when
        // EncodeRequest refuses an argument.
        if (request.size() > wire::kMaxRequestSize)
            throw EAutomationError(Say("一次调用应用服务器的数据太多。",
                                       "There is too much data for one call of the application server."));
        const wire::Reply reply = Exchange(request);
        if (reply.Failed)
            throw EAutomationError(reply.Value.ToText());
        return reply.Value;
    }

    void Put(const QString& property, std::span<Variant>) override {
        throw EAutomationError(
            Say("服务器的属性%1不能写入。", "The server's property %1 cannot be written.").arg(property));
    }

    // Later calls fail because SendFrame raises on a socket that is not connected.
    void Close() override { socket_.abort(); }

private:
    wire::Reply Exchange(const QByteArray& request) {
        const Waiting waiting;
        bool sent = false;
        try {
            // One deadline covers sending and receiving together, so the timeout limits the whole
            // call.
            const QDeadlineTimer deadline(timeout_);
            wire::SendFrame(socket_, request, deadline);
            // Once the request is out, the server may have carried it out even if no reply
            // arrives. EAnswerLost tells the caller so, and a plain ESocketError is raised for a
            // failure before this point.
            sent = true;
            return wire::DecodeReply(wire::ReceiveFrame(socket_, wire::kMaxReplySize, deadline));
        } catch (const Exception& error) {
            // A late reply would be taken for the answer to the next call.
            Close();
            const QString lost = Say("与%1的应用服务器的连接已中断：%2。",
                                     "The connection to the application server at %1 is lost: %2.")
                                     .arg(place_, error.Message());
            if (sent)
                throw EAnswerLost(lost);
            throw ESocketError(lost);
        }
    }

    QString place_;
    std::chrono::milliseconds timeout_;
    QTcpSocket socket_;
};

}  // namespace
}  // namespace tessor

// C linkage keeps the exported name plain, so that it can be looked up as a string. The signature
// must match OpenRemoteObjectFunction, since the compiler cannot check it across the library
// boundary.
extern "C" Q_DECL_EXPORT tessor::RemoteObject* OpenRemoteObject(const QString& address, int port,
                                                                std::chrono::milliseconds timeout) {
    return new tessor::SocketObject(address, port, timeout);
}
