/*
 * Translates calls and answers between Variant and CBOR, and moves them over a socket as frames
 * with a length in front. ToCbor and FromCbor are recursive counterparts, so a kind added to one
 * needs its match in the other. Decoding distrusts its input: Expect turns whatever does not fit
 * into ESocketError. Sending and receiving loop around WaitOn under one deadline for the frame,
 * and a receiver must consume a frame to its end before the next header can be read.
 */
#include "platform/remote/Wire.h"

#include <QCborArray>
#include <QCborStreamReader>
#include <QCborValue>
#include <QTcpSocket>
#include <QtEndian>

#include "platform/core/Waiting.h"
#include "platform/core/Wording.h"

namespace tessor::wire {

namespace {

// The kinds of variant that CBOR has no type for.
constexpr QCborTag kInt64Tag{80001};
constexpr QCborTag kDateTimeTag{80002};
constexpr QCborTag kBoundedArrayTag{80003};  // [[low, high, low, high, ...], [elements]]

// Bounds the recursion of decoding, so that deeply nested input raises an error instead of
// exhausting the stack.
constexpr int kMaxNesting = 32;
constexpr qsizetype kHeaderSize = sizeof(quint32);

void Expect(bool wellFormed) {
    if (!wellFormed)
        throw ESocketError(Say("数据帧格式错误", "malformed frame"));
}

QCborValue ToCbor(const Variant& value);

QCborArray ListToCbor(std::span<const Variant> items) {
    QCborArray list;
    for (const Variant& item : items)
        list.append(ToCbor(item));
    return list;
}

// An ordinary list from index 0 travels as a bare CBOR array. Other arrays carry their bounds: one
// running from 1 to 3 becomes [[1, 3], [a, b, c]] under the tag, and a two by three array from 0
// has the bounds [0, 1, 0, 2] and six elements.
QCborValue ArrayToCbor(const Variant& array) {
    if (array.DimCount() == 1 && array.Low() == 0)
        return ListToCbor(array.Items());
    QCborArray bounds;
    for (int dimension = 1; dimension <= array.DimCount(); ++dimension)
        bounds << array.Low(dimension) << array.High(dimension);
    return QCborValue(kBoundedArrayTag, QCborArray{bounds, ListToCbor(array.Items())});
}

QCborValue ToCbor(const Variant& value) {
    switch (value.Type()) {
        case Variant::Kind::Empty: return QCborValue::Undefined;
        case Variant::Kind::Null: return QCborValue::Null;
        case Variant::Kind::Boolean: return value.ToBool();
        case Variant::Kind::Integer: return value.ToInt();
        // The tag keeps the kind: an Int64 of 5 would otherwise come back as an Integer.
        case Variant::Kind::Int64: return QCborValue(kInt64Tag, value.ToInt64());
        case Variant::Kind::Float: return value.ToFloat();
        case Variant::Kind::DateTime: return QCborValue(kDateTimeTag, value.ToDateTime());
        // Narrow text goes as a byte string and wide text as a text string, which lets the
        // receiver tell them apart and keeps raw bytes unchanged.
        case Variant::Kind::Narrow: return value.ToNarrow();
        case Variant::Kind::Wide: return value.ToText();
        case Variant::Kind::Array: return ArrayToCbor(value);
        case Variant::Kind::Object: break;
    }
    throw EAutomationError(Say("自动化对象的引用不能传到另一个进程。",
                               "An automation reference cannot travel to another process."));
}

Variant FromCbor(const QCborValue& value, int depth);

// An untagged number stands for an Integer, so 2147483648 is refused here; as an Int64 it would
// have come with its tag.
int IntFromCbor(const QCborValue& value) {
    Expect(value.isInteger() && std::in_range<int>(value.toInteger()));
    return static_cast<int>(value.toInteger());
}

std::vector<Variant> ListFromCbor(const QCborValue& list, int depth) {
    // Tested before descending. The outermost list has depth 0, so lists at depths 0 to 31 are
    // accepted.
    Expect(list.isArray() && depth < kMaxNesting);
    std::vector<Variant> items;
    for (const QCborValue item : list.toArray())
        items.push_back(FromCbor(item, depth + 1));
    return items;
}

Variant BoundedArrayFromCbor(const QCborArray& parts, int depth) {
    // A missing or mistyped part reads as an empty array, which the next test refuses.
    const QCborArray limits = parts.at(0).toArray();
    Expect(!limits.isEmpty() && limits.size() % 2 == 0);
    std::vector<Variant> items = ListFromCbor(parts.at(1), depth);
    std::vector<Variant::Bounds> dimensions;
    double expected = 1;  // cannot overflow
    for (qsizetype i = 0; i < limits.size(); i += 2) {
        dimensions.push_back({IntFromCbor(limits.at(i)), IntFromCbor(limits.at(i + 1))});
        // Widened first, since the distance between two int bounds may not fit an int. Bounds of 1
        // and 3 give 3, and bounds of 0 and -1 give an empty dimension.
        const qint64 count = qint64(dimensions.back().High) - dimensions.back().Low + 1;
        Expect(count >= 0 && count <= kMaxRequestSize);
        expected *= static_cast<double>(count);
    }
    // The bounds must account for exactly the elements that arrived, so announced bounds alone
    // cannot make NewArray build a large array.
    Expect(expected == static_cast<double>(items.size()));
    return Variant::NewArray(std::move(dimensions)).WithItems(std::move(items));
}

Variant TaggedFromCbor(QCborTag tag, const QCborValue& content, int depth) {
    if (tag == kInt64Tag && content.isInteger())
        return content.toInteger();
    if (tag == kDateTimeTag && content.isDouble())
        return Variant::FromDateTime(content.toDouble());
    // A known tag with the wrong content, such as an Int64 tag on a text, also ends here and
    // raises.
    Expect(tag == kBoundedArrayTag);
    return BoundedArrayFromCbor(content.toArray(), depth);
}

Variant FromCbor(const QCborValue& value, int depth) {
    switch (value.type()) {
        case QCborValue::Undefined: return {};
        case QCborValue::Null: return Variant::Null();
        case QCborValue::False:
        case QCborValue::True: return value.toBool();
        case QCborValue::Integer: return IntFromCbor(value);
        case QCborValue::Double: return value.toDouble();
        case QCborValue::ByteArray: return Variant::Narrow(value.toByteArray());
        case QCborValue::String: return value.toString();
        case QCborValue::Tag: return TaggedFromCbor(value.tag(), value.taggedValue(), depth);
        // Maps and other foreign types come here too, and ListFromCbor refuses them because they
        // are not arrays.
        default: return VarArrayOf(ListFromCbor(value, depth));
    }
}

// Requests and replies are both arrays of two.
QCborArray DecodePair(const QByteArray& frame) {
    QCborStreamReader reader(frame);
    const QCborValue value = QCborValue::fromCbor(reader);
    // The value must fill the whole frame; trailing bytes are an error.
    Expect(reader.lastError() == QCborError::NoError && reader.currentOffset() == frame.size());
    // Something other than an array converts to an empty one and fails this test as well.
    Expect(value.toArray().size() == 2);
    return value.toArray();
}

[[noreturn]] void RaiseLineError(const QTcpSocket& socket) {
    const bool open = socket.state() == QAbstractSocket::ConnectedState;
    throw ESocketError(open ? Say("没有及时回答", "no answer in time")
                            : Say("线路已断开", "the line is closed"));
}

// Blocks in slices, so that a long wait can show itself; raises when the line fails or the deadline passes.
template <class Wait>
void WaitOn(QTcpSocket& socket, const QDeadlineTimer& deadline, Wait wait) {
    // Also returns normally when just a slice has run out on a connected socket, so callers must
    // test their own condition again in a loop.
    const bool happened = !deadline.hasExpired() && (socket.*wait)(Waiting::Slice(deadline));
    if (!happened && (deadline.hasExpired() || socket.error() != QAbstractSocket::SocketTimeoutError ||
                      socket.state() != QAbstractSocket::ConnectedState))
        RaiseLineError(socket);
}

// Takes what has arrived as it comes, so that the socket's buffer may be smaller than the size. Beyond the
// largest request, the memory grows with the bytes that come, not with what a frame announces.
QByteArray Receive(QTcpSocket& socket, qsizetype size, const QDeadlineTimer& deadline) {
    QByteArray bytes;
    // A frame that announces 500 MB reserves 8 MB at first.
    bytes.reserve(std::min(size, kMaxRequestSize));
    while (bytes.size() < size) {
        // Waiting is only for new data: with bytes already buffered it could block although there
        // is something to read.
        if (socket.bytesAvailable() == 0)
            WaitOn(socket, deadline, &QTcpSocket::waitForReadyRead);
        // Asks for no more than is missing, so that bytes of a following frame stay in the socket.
        bytes += socket.read(size - bytes.size());
    }
    return bytes;
}

// Discards a frame's bytes without storing them, which leaves the socket at the next frame's
// header. One call may skip less than asked, hence the loop.
void Skip(QTcpSocket& socket, qsizetype size, const QDeadlineTimer& deadline) {
    for (qint64 left = size; left > 0;) {
        if (socket.bytesAvailable() == 0)
            WaitOn(socket, deadline, &QTcpSocket::waitForReadyRead);
        const qint64 skipped = socket.skip(left);
        if (skipped < 0)
            RaiseLineError(socket);
        left -= skipped;
    }
}

qsizetype ReceiveFrameSize(QTcpSocket& socket, qsizetype maxSize, const QDeadlineTimer& deadline) {
    // The header bytes 0, 0, 1, 0 give a size of 256.
    const qsizetype size = qFromBigEndian<quint32>(Receive(socket, kHeaderSize, deadline).constData());
    // The frame's bytes stay unread after this error, so the line can no longer be used for
    // frames.
    if (size > maxSize)
        throw ESocketError(Say("数据帧太大", "oversized frame"));
    return size;
}

}  // namespace

QByteArray EncodeRequest(const Request& request) {
    return QCborValue(QCborArray{request.Member, ListToCbor(request.Args)}).toCbor();
}

Request DecodeRequest(const QByteArray& frame) {
    const QCborArray pair = DecodePair(frame);
    Expect(pair.at(0).isString());
    return {pair.at(0).toString(), ListFromCbor(pair.at(1), 0)};
}

QByteArray EncodeReply(const Reply& reply) {
    return QCborValue(QCborArray{reply.Failed, ToCbor(reply.Value)}).toCbor();
}

Reply DecodeReply(const QByteArray& frame) {
    const QCborArray pair = DecodePair(frame);
    // A failure must carry a text, because the caller turns the value into an error message.
    Expect(pair.at(0).isFalse() || (pair.at(0).isTrue() && pair.at(1).isString()));
    return {pair.at(0).toBool(), FromCbor(pair.at(1), 0)};
}

void SendFrame(QTcpSocket& socket, const QByteArray& frame, QDeadlineTimer deadline) {
    // Without this test a closed socket would take no bytes, leave nothing to write and make the
    // frame look sent.
    if (socket.state() != QAbstractSocket::ConnectedState)
        RaiseLineError(socket);
    QByteArray bytes(kHeaderSize, Qt::Uninitialized);
    qToBigEndian(static_cast<quint32>(frame.size()), bytes.data());
    socket.write(bytes + frame);
    // Ends when the socket has passed on its last byte to the system, which does not prove that
    // the other side has received it.
    while (socket.bytesToWrite() > 0)
        WaitOn(socket, deadline, &QTcpSocket::waitForBytesWritten);
}

QByteArray ReceiveFrame(QTcpSocket& socket, qsizetype maxSize, QDeadlineTimer deadline) {
    return Receive(socket, ReceiveFrameSize(socket, maxSize, deadline), deadline);
}

std::optional<QByteArray> ReceiveFrame(QTcpSocket& socket, qsizetype maxSize, QDeadlineTimer deadline,
                                       const std::function<bool(qsizetype size)>& admit) {
    const qsizetype size = ReceiveFrameSize(socket, maxSize, deadline);
    // Asked before Receive reserves any memory. A refused frame is still read past, so the
    // connection stays in step for the next one.
    if (admit(size))
        return Receive(socket, size, deadline);
    Skip(socket, size, deadline);
    return std::nullopt;
}

}  // namespace tessor::wire
