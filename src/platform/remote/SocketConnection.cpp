/*
 * Connects a component to a server's automation object and hands that object out as a Variant.
 * Connect tries the addresses in turn, has the server create its object and only then stores the
 * result. appServer_ alone decides whether the component counts as connected; remote_ is set only
 * for a socket connection and is kept to close the line.
 */
#include "platform/remote/SocketConnection.h"

#include "platform/remote/RemoteObject.h"
#include "platform/remote/Wire.h"
#include "platform/system/Library.h"

namespace tessor {

namespace {

// Loaded at the first connection, and kept. Failing to load it is failing to connect.
std::shared_ptr<RemoteObject> OpenRemoteObject(const QString& address, int port,
                                               std::chrono::milliseconds timeout) {
    // Initialized once; when loading throws, the static stays uninitialized and the next
    // connection tries again.
    static OpenRemoteObjectFunction& open = []() -> OpenRemoteObjectFunction& {
        try {
            static const Library sockets(kSocketsLibrary);
            return sockets.RequiredEntry<OpenRemoteObjectFunction>(kOpenRemoteObject);
        } catch (const EWin32Error& error) {
            throw ESocketError(error.Message());
        }
    }();
    return std::shared_ptr<RemoteObject>(open(address, port, timeout));
}

}  // namespace

TSocketConnection::~TSocketConnection() {
    Disconnect();
}

// A line that has failed still counts as connected, so connecting anew takes a disconnection
// first.
void TSocketConnection::SetConnected(bool connected) {
    if (!connected)
        Disconnect();
    else if (!Connected())
        Connect();
}

Variant TSocketConnection::AppServer() {
    SetConnected(true);
    return appServer_;
}

void TSocketConnection::SetAppServer(const Variant& server) {
    // Copied first, because the argument may refer to appServer_, which Disconnect clears.
    Variant kept = server;
    Disconnect();
    appServer_ = std::move(kept);
}

void TSocketConnection::Connect() {
    QStringList addresses = ObjectBroker ? ObjectBroker->Servers : QStringList();
    if (addresses.isEmpty())
        addresses << Address;
    std::shared_ptr<RemoteObject> remote;
    while (!remote) {
        try {
            remote = OpenRemoteObject(addresses.takeFirst(), Port, Timeout);
        } catch (const ESocketError&) {
            // An unreachable server leads on to the next address, and the last address's error
            // reaches the caller.
            if (addresses.isEmpty())
                throw;
        }
    }
    // If this call fails, the members are still unset and the component stays disconnected. No
    // further address is tried.
    Variant(remote).Call(wire::kCreateObject, ServerName, LanguageTag(TextLanguage()));
    remote_ = remote;
    appServer_ = remote;
}

void TSocketConnection::Disconnect() {
    // Closed explicitly, since callers may still hold the object that AppServer returned; their
    // later calls then fail.
    if (remote_)
        remote_->Close();
    remote_.reset();
    appServer_ = Variant();
}

}  // namespace tessor
