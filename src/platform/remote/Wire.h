// What travels between a socket connection and a server. A frame is a four-byte length, high byte first, and
// that many bytes of CBOR. The client sends a request and waits for its reply; the server never speaks first.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Variant.h"

class QTcpSocket;

namespace tessor {

namespace wire {

constexpr qsizetype kMaxRequestSize = 8 << 20;
constexpr qsizetype kMaxReplySize = 512 << 20;

// The first request of a connection. Its arguments name the class whose members the later ones call, and the
// language of the client's user ("chs", "cht" or "eng"), in which the server words its refusals.
inline constexpr char kCreateObject[] = "CreateObject";

// Arguments travel by value, and may be anything but automation references.
struct Request {
    QString Member;
    std::vector<Variant> Args;
};

struct Reply {
    bool Failed = false;
    Variant Value;  // the answer, or the error's text
};

// Decoding raises ESocketError for anything that encoding cannot have made.
QByteArray EncodeRequest(const Request& request);
Request DecodeRequest(const QByteArray& frame);
QByteArray EncodeReply(const Reply& reply);
Reply DecodeReply(const QByteArray& frame);

// Both block without an event loop, and raise ESocketError when the line fails or the deadline passes.
void SendFrame(QTcpSocket& socket, const QByteArray& frame, QDeadlineTimer deadline);
QByteArray ReceiveFrame(QTcpSocket& socket, qsizetype maxSize, QDeadlineTimer deadline);
// The same for a receiver that bounds the memory its frames take: `admit` is asked with the frame's size
// before the frame's bytes are read. A frame that it refuses is read past, and answers nothing. Either works
// with a socket whose read buffer is smaller than the frame.
std::optional<QByteArray> ReceiveFrame(QTcpSocket& socket, qsizetype maxSize, QDeadlineTimer deadline,
                                       const std::function<bool(qsizetype size)>& admit);

}  // namespace wire
}  // namespace tessor
