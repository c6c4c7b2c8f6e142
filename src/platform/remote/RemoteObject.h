// The line of a socket connection to its server's object. The sockets live in a library of their own, which a
// connection loads when it first connects, so that a process whose server runs inside it loads no network
// code.
#pragma once

#include <QString>
#include <chrono>

#include "platform/core/Automation.h"

namespace tessor {

// Each call blocks until the server answers, or raises ESocketError or EAnswerLost (see TSocketConnection).
class RemoteObject : public AutomationObject {
public:
    // Drops the line; every later call fails.
    virtual void Close() = 0;
};

inline constexpr char kSocketsLibrary[] = "libplatform-sockets.so";

// The library's entry point: connects, or raises ESocketError. The caller owns the object.
inline constexpr char kOpenRemoteObject[] = "OpenRemoteObject";
using OpenRemoteObjectFunction = RemoteObject*(const QString& address, int port,
                                               std::chrono::milliseconds timeout);

}  // namespace tessor
