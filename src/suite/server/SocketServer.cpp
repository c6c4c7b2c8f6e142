#include "suite/server/SocketServer.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <atomic>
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

// What one connection may hold open: its socket, its thread's wakeup, and the database connections of its
// session and of the open results of its three providers, each with the database file and its log.
constexpr int kDescriptorsPerConnection = 2 + 4 * 2;
// The process's own: the listening socket, the standard streams, what Qt and SQLite share among the
// connections, the spare database connections, and the connections being refused.
constexpr int kReservedDescriptors = 64;
// A refused connection is told why on a thread of its own; one beyond these is closed at once.
constexpr int kMostRefusals = 8;
// The first request of a refused connection names its client's language, and is small.
constexpr qsizetype kGreetingSize = 4 << 10;

// Each connection may buffer this much of a request; a larger one takes its size from the memory that all
// connections share for requests on their way, or is refused.
constexpr qint64 kReadBuffer = 64 << 10;
constexpr qsizetype kRequestMemory = 8 * wire::kMaxRequestSize;

constexpr std::chrono::milliseconds kAcceptRetry{100};

// Sets the soft limit to the hard one, and answers the limit.
int RaiseDescriptorLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    getrlimit(RLIMIT_NOFILE, &limit);
    return static_cast<int>(std::min<rlim_t>(limit.rlim_cur, std::numeric_limits<int>::max()));
}

QString BusyText() {
    return Say("应用服务器正忙，请稍后再试。", "The application server is busy. Try again in a moment.");
}

std::optional<Language> LanguageOf(const wire::Request& request) {
    if (request.Member == wire::kCreateObject && request.Args.size() == 2)
        return LanguageOfTag(request.Args[1].ToText());
    return std::nullopt;
}

// The first request names the server class, and may name the client's language, which this thread then
// speaks for the connection's life.
QByteArray Answer(Variant& object, std::optional<ThreadLanguage>& language, wire::Request request) {
    try {
        if (object.IsObject())
            return wire::EncodeReply({false, object.ToObject()->Invoke(request.Member, request.Args)});
        if (request.Member != wire::kCreateObject || request.Args.empty() || request.Args.size() > 2)
            throw EAutomationError(
                Say("连接尚未指明服务器类。", "The connection has not named its server class."));
        if (const std::optional<Language> named = LanguageOf(request))
            language.emplace(*named);
        object = CreateAutomationObject(request.Args.front().ToText());
        return wire::EncodeReply({});
    } catch (const std::exception& error) {
        return wire::EncodeReply({true, error.what()});
    }
}

}  // namespace

struct SocketServer::Load {
    // A number of places, taken and given back by any thread.
    class Places {
    public:
        explicit Places(qint64 count) : left_(count) {}

        bool Take(qint64 count) {
            qint64 left = left_.load();
            do {
                if (left < count)
                    return false;
            } while (!left_.compare_exchange_weak(left, left - count));
            return true;
        }
        void Give(qint64 count) { left_ += count; }

    private:
        std::atomic<qint64> left_;
    };

    explicit Load(int connections) : Connections(connections) {}

    Places Connections;
    Places Refusals{kMostRefusals};
    Places RequestMemory{kRequestMemory};

    void Serve(qintptr descriptor);
    void Refuse(qintptr descriptor);
};

void SocketServer::Load::Serve(qintptr descriptor) {
    QTcpSocket socket;
    if (!socket.setSocketDescriptor(descriptor))
        return;
    socket.setReadBufferSize(kReadBuffer);
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    Variant object;
    std::optional<ThreadLanguage> language;
    while (socket.bytesAvailable() > 0 || socket.waitForReadyRead(-1)) {
        qsizetype held = 0;
        const ScopeExit giveBack([&] { RequestMemory.Give(held); });
        const auto admit = [&](qsizetype size) {
            if (size <= kReadBuffer)
                return true;
            if (!RequestMemory.Take(size))
                return false;
            held = size;
            return true;
        };
        const QDeadlineTimer deadline(kFrameLimit);
        const std::optional<QByteArray> frame =
            wire::ReceiveFrame(socket, wire::kMaxRequestSize, deadline, admit);
        const QByteArray reply = frame ? Answer(object, language, wire::DecodeRequest(*frame))
                                       : wire::EncodeReply({true, BusyText()});
        wire::SendFrame(socket, reply, deadline);
    }
}

// The client of a connection that the server cannot serve hears so, in its language, in answer to its first
// request.
void SocketServer::Load::Refuse(qintptr descriptor) {
    QTcpSocket socket;
    if (!socket.setSocketDescriptor(descriptor))
        return;
    const QDeadlineTimer deadline(kFrameLimit);
    const wire::Request request = wire::DecodeRequest(wire::ReceiveFrame(socket, kGreetingSize, deadline));
    const ThreadLanguage language(LanguageOf(request).value_or(TextLanguage()));
    wire::SendFrame(socket, wire::EncodeReply({true, BusyText()}), deadline);
}

SocketServer::SocketServer()
    : load_(std::make_shared<Load>(
          std::max(0, (RaiseDescriptorLimit() - kReservedDescriptors) / kDescriptorsPerConnection))) {
    // Running out of descriptors would stop the accepting for good.
    connect(this, &QTcpServer::acceptError, this,
            [this] { QTimer::singleShot(kAcceptRetry, this, &QTcpServer::resumeAccepting); });
}

void SocketServer::incomingConnection(qintptr descriptor) {
    const bool served = load_->Connections.Take(1);
    Load::Places& places = served ? load_->Connections : load_->Refusals;
    if (!served && !places.Take(1)) {
        ::close(static_cast<int>(descriptor));
        return;
    }
    // A bad frame or a failed line ends its connection, and nothing else.
    QThread* thread = QThread::create([descriptor, served, &places, load = load_] {
        const ScopeExit leave([&] { places.Give(1); });
        Attempt([&] { served ? load->Serve(descriptor) : load->Refuse(descriptor); });
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    // The system may have made no thread.
    if (!thread->isRunning() && !thread->isFinished()) {
        delete thread;
        places.Give(1);
        ::close(static_cast<int>(descriptor));
    }
}

}  // namespace tessor::suite
