// Stands on the line between the program and tessor-server, where a test can change or stop what passes.
#pragma once

#include <QTcpServer>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include "kit/SampleHome.h"

namespace tessor::kit {

class Relay {
public:
    // Sees each request and then its reply, on a thread of the relay's. Raising cuts that connection.
    using Tap = std::function<void(QByteArray& frame, bool isReply)>;

    // Starts the installation's server, and names the relay in the client settings instead.
    explicit Relay(SampleHome& home);
    Q_DISABLE_COPY_MOVE(Relay)
    ~Relay();

    void SetTap(Tap tap);

private:
    class Listener;

    void Pass(qintptr descriptor);
    QByteArray Tapped(QByteArray frame, bool isReply);

    int serverPort_;
    std::mutex mutex_;
    Tap tap_;
    std::atomic<bool> ending_ = false;
    std::thread listening_;
};

}  // namespace tessor::kit
