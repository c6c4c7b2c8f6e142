// Serves the automation classes of this process to socket connections.
#pragma once

#include <QTcpServer>
#include <memory>

namespace tessor::suite {

// Each connection has a thread and an object of its own, so a slow or broken client holds up no other. The
// server takes no more connections than its descriptors can serve, and no more of the requests that are on
// their way than its memory for them holds: a client beyond either hears that the server is busy, and the
// others are served on.
class SocketServer : public QTcpServer {
public:
    // Raises the process's limit of open descriptors as far as the system lets it.
    SocketServer();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Load;

    std::shared_ptr<Load> load_;
};

}  // namespace tessor::suite
