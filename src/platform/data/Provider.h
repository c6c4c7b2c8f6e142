// What a client data set and an application server agree on: the connection, the server's late-bound
// provider members, and the change log with the errors that answer it.
#pragma once

#include <QMap>
#include <QString>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Variant.h"
#include "platform/data/Packet.h"

namespace tessor {

// A client data set's way to its application server.
class TCustomRemoteServer : public TComponent {
    Q_OBJECT

public:
    using TComponent::TComponent;

    virtual bool Connected() const = 0;
    // The server's automation object. Connects first when needed; raises when that fails.
    virtual Variant AppServer() = 0;
};

// The members of the server's automation object. The first argument of each is the provider's name. A
// provider keeps one condition and one open result for each connection. Failures are raised.
namespace provider {

// (provider, request) -> any answer. The request holds for every later open, until the next request.
inline constexpr char kDataRequest[] = "DataRequest";
// (provider, packet size) -> the first packet of a fresh result. A size of 0 means all rows.
inline constexpr char kOpen[] = "OpenProvider";
// (provider, packet size) -> the rows after those delivered. Only called while the last packet said "more";
// changes may have been applied in between, and must not make the result skip or repeat a row.
inline constexpr char kNextPacket[] = "NextPacket";
// (provider, encoded changes) -> encoded errors. All changes are stored, or none and at least one error.
inline constexpr char kApplyChanges[] = "ApplyChanges";
// (provider). The client gives up a result that it has not read to its end.
inline constexpr char kClose[] = "CloseProvider";

}  // namespace provider

enum TUpdateKind { ukModify, ukInsert, ukDelete };

// Values by column name, spelt as in the packet.
using ColumnValues = QMap<QString, Variant>;

// All that happened to one record since it was read or last saved.
struct RowChange {
    TUpdateKind Kind = ukModify;
    ColumnValues Old;  // every column as read or last saved; empty for an insert
    ColumnValues New;  // a modification's changed columns, an insert's columns that are not null
};

// Why the server refused one change.
struct RowError {
    int Change = 0;  // position in the change log
    QString Message;
    QString Context;
    int PreviousError = 0;
};

// Like a packet, each travels as one narrow text of raw bytes. Decoding raises on anything malformed.
Variant EncodeChanges(const std::vector<RowChange>& changes);
std::vector<RowChange> DecodeChanges(const Variant& encoded);
Variant EncodeErrors(const std::vector<RowError>& errors);
std::vector<RowError> DecodeErrors(const Variant& encoded);

}  // namespace tessor
