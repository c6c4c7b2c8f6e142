// Serves the automation classes of this process to socket connections.
#pragma once

#include <QTcpServer>

namespace tessor::suite {

// Each connection has a thread and an object of its own, so a slow or broken client holds up no other.
class SocketServer : public QTcpServer {
protected:
    void incomingConnection(qintptr descriptor) override;
};

}  // namespace tessor::suite
