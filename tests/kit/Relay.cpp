/*
 * Passes frames between the program and the server, one request and then its reply, and shows both
 * to the tap. One thread polls for connections, and each connection gets a thread of its own that
 * blocks in Pass. The atomic flag ends these loops, and the mutex guards the tap.
 */
#include "kit/Relay.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <future>

#include "platform/core/Scope.h"
#include "platform/remote/Wire.h"

namespace tessor::kit {
namespace {

constexpr int kPollMilliseconds = 20;

}  // namespace

class Relay::Listener : public QTcpServer {
public:
    explicit Listener(Relay& relay) : relay_(relay) { setProxy(QNetworkProxy::NoProxy); }

private:
    // The bare descriptor goes to the new thread, so that Pass creates the socket in the thread
    // that uses it.
    void incomingConnection(qintptr descriptor) override {
        lines_.emplace_back([this, descriptor] { Attempt([&] { relay_.Pass(descriptor); }); });
    }

    Relay& relay_;
    // Joined when the listener goes at the end of its thread, after ending_ was set; Pass would
    // not return before.
    std::vector<std::jthread> lines_;
};

Relay::Relay(SampleHome& home) : serverPort_(home.StartServer()) {
    std::promise<int> listens;
    std::future<int> port = listens.get_future();
    listening_ = std::thread([this, listens = std::move(listens)]() mutable {
        Listener listener(*this);
        listener.listen(QHostAddress(SampleHome::kServerAddress));
        // Known only after listen. The constructor waits for it, then replaces the port that
        // StartServer wrote.
        listens.set_value(listener.serverPort());
        while (!ending_)
            listener.waitForNewConnection(kPollMilliseconds);
    });
    home.Configure("WelkorC.ini", "Server Information", "ServerPort", QString::number(port.get()));
}

Relay::~Relay() {
    ending_ = true;
    listening_.join();
}

void Relay::SetTap(Tap tap) {
    const std::scoped_lock lock(mutex_);
    tap_ = std::move(tap);
}

// The lock is held while the tap runs, so a tap must not call SetTap.
QByteArray Relay::Tapped(QByteArray frame, bool isReply) {
    const std::scoped_lock lock(mutex_);
    if (tap_)
        tap_(frame, isReply);
    return frame;
}

void Relay::Pass(qintptr descriptor) {
    QTcpSocket program;
    program.setSocketDescriptor(descriptor);
    QTcpSocket server;
    server.setProxy(QNetworkProxy::NoProxy);
    server.connectToHost(SampleHome::kServerAddress, static_cast<quint16>(serverPort_));
    server.waitForConnected();

    const auto forward = [this](QTcpSocket& from, QTcpSocket& to, bool isReply) {
        const QDeadlineTimer patient(std::chrono::minutes(1));
        wire::SendFrame(to, Tapped(wire::ReceiveFrame(from, wire::kMaxReplySize, patient), isReply), patient);
    };
    while (!ending_ && program.state() == QAbstractSocket::ConnectedState) {
        if (program.waitForReadyRead(kPollMilliseconds)) {
            forward(program, server, false);
            forward(server, program, true);
        }
    }
}

}  // namespace tessor::kit
