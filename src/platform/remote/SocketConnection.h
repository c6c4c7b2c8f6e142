// The connection of a data module to an application server's automation object.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Variant.h"
#include "platform/data/Provider.h"

namespace tessor {

class RemoteObject;

// The addresses of servers that can stand in for each other.
class TSimpleObjectBroker : public TComponent {
    Q_OBJECT

public:
    using TComponent::TComponent;

    QStringList Servers;
};

// Every call blocks until the server answers. A failure of the server's member raises EAutomationError and
// leaves the connection usable; a failure of the line raises ESocketError, as does every later call. When the
// line fails after the request went out, the error is EAnswerLost.
class TSocketConnection : public TCustomRemoteServer {
    Q_OBJECT

public:
    using TCustomRemoteServer::TCustomRemoteServer;
    ~TSocketConnection() override;

    bool Connected() const override { return appServer_.IsObject(); }
    // Connecting has the server create an object of the class ServerName, which lives until disconnection.
    void SetConnected(bool connected);

    Variant AppServer() override;
    // Connects to an object of this process instead.
    void SetAppServer(const Variant& server);

    // These count at the next connection.
    QString Address;
    int Port = 211;
    QString ServerName;
    QString ServerGUID;
    QPointer<TSimpleObjectBroker> ObjectBroker;  // when set, its first reachable server replaces Address
    std::chrono::milliseconds Timeout = std::chrono::seconds(30);  // of each call

private:
    void Connect();
    void Disconnect();

    Variant appServer_;
    std::shared_ptr<RemoteObject> remote_;
};

}  // namespace tessor
