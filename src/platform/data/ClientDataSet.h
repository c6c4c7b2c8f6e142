// A data set whose records come from a provider of an application server, a packet at a time, and whose
// changes go back to it as a change log.
#pragma once

#include <QPointer>
#include <QString>

#include "platform/data/DataSet.h"
#include "platform/data/Provider.h"

namespace tessor {

using TReconcileErrorEvent = Event<void(TDataSet* dataSet, const RowError& error, TUpdateKind kind)>;

// With neither a server nor a provider, it opens empty with its declared fields and lives in memory.
class TClientDataSet : public TDataSet {
    Q_OBJECT

public:
    using TDataSet::TDataSet;

    // Sends a request, such as a condition, that the provider keeps for the opens that follow.
    Variant DataRequest(const Variant& request);
    // Packets after the first come only when asked for. Answers the number of records added, 0 at the end.
    // The cursor stays on its record, and is no longer at Eof when records came in behind it.
    int GetNextPacket();

    // The number of records with changes that are not saved yet.
    int ChangeCount() const;
    // Posts an edit in progress and sends the change log, which the server stores whole or not at all.
    // Answers the number of refused records, each reported to OnReconcileError. A refusal or failure keeps
    // the log. When the line fails after the log went out, EAnswerLost says that it may have been stored.
    int ApplyUpdates();
    // Cancels an edit in progress, and goes back to the records as they were read or last saved.
    void CancelUpdates();

    QPointer<TCustomRemoteServer> RemoteServer;
    QString ProviderName;
    // Records in a packet; 0 or less for all of them.
    int PacketRecords = 0;

    TReconcileErrorEvent OnReconcileError;

protected:
    Packet Load() override;
    void Unload() override;

private:
    template <class... Args>
    Variant CallProvider(const char* member, const Args&... args);
    std::vector<RowChange> Changes() const;

    bool more_ = false;
};

}  // namespace tessor
