/*
 * Fills a data set from a remote provider in packets and sends the local changes back in one call.
 * Load opens the result and GetNextPacket appends further rows while more_ is set; Unload closes a
 * result that was not read to its end. ApplyUpdates turns the store's log into a list through
 * Changes, sends it, and commits the log only when the server reports no errors.
 */
#include "platform/data/ClientDataSet.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/core/Scope.h"
#include "platform/core/Wording.h"
#include "platform/data/Cells.h"
#include "platform/data/RecordStore.h"

namespace tessor {

// The provider's name goes ahead of the arguments in each call, so one server object can tell its
// providers apart.
template <class... Args>
Variant TClientDataSet::CallProvider(const char* member, const Args&... args) {
    if (!RemoteServer || ProviderName.isEmpty()) {
        throw EDatabaseError(QString("%1: Missing data provider").arg(Name()));
    }
    return RemoteServer->AppServer().Call(member, ProviderName, args...);
}

Variant TClientDataSet::DataRequest(const Variant& request) {
    return CallProvider(provider::kDataRequest, request);
}

Packet TClientDataSet::Load() {
    if (!RemoteServer && ProviderName.isEmpty()) {
        return TDataSet::Load();
    }
    Packet packet = Packet::Decode(CallProvider(provider::kOpen, std::max(PacketRecords, 0)));
    more_ = packet.More;
    return packet;
}

// The flag is cleared before the call, so a second Unload asks nothing of the server.
void TClientDataSet::Unload() {
    // A server that has gone has dropped the result by itself.
    if (std::exchange(more_, false) && RemoteServer && RemoteServer->Connected()) {
        Attempt([this] { CallProvider(provider::kClose); });
    }
}

int TClientDataSet::GetNextPacket() {
    CheckBrowseMode();
    if (!more_) {
        return 0;
    }
    Packet packet = Packet::Decode(CallProvider(provider::kNextPacket, std::max(PacketRecords, 0)));
    // Checked before more_ or the records change, because values are matched to columns by
    // position.
    if (packet.Columns.size() != Columns().size()) {
        CellReader::Fail();
    }
    more_ = packet.More;
    const int count = static_cast<int>(packet.Rows.size());
    if (count > 0) {
        AddRecords(std::move(packet.Rows));
    }
    return count;
}

int TClientDataSet::ChangeCount() const {
    return Active() ? static_cast<int>(Store().Log().size()) : 0;
}

// Old receives all columns of a modified or deleted record, New only the columns whose cells
// differ. An inserted record has no original and is compared with an empty row.
std::vector<RowChange> TClientDataSet::Changes() const {
    const PackedRow nothing;
    std::vector<RowChange> changes;
    for (const auto& [record, original] : Store().Log()) {
        RowChange& change = changes.emplace_back();
        // A logged record without an original was added here; one with an original was modified if
        // it still exists, and deleted if not.
        change.Kind = !original ? ukInsert : Store().Exists(record) ? ukModify : ukDelete;
        const PackedRow& before = original ? *original : nothing;
        const PackedRow& now = Store().Values(record);
        for (int column = 0; column < std::ssize(Columns()); ++column) {
            const QString& name = Columns()[column].Name;
            if (original) {
                change.Old.insert(name, before.Value(column));
            }
            if (change.Kind != ukDelete && CompareCells(before.Cell(column), now.Cell(column)) != 0) {
                change.New.insert(name, now.Value(column));
            }
        }
    }
    // Deletions first and inserts last, so that a key which one record gives up is free for another.
    std::ranges::stable_sort(changes, {}, [](const RowChange& change) {
        return change.Kind == ukDelete ? 0 : change.Kind == ukModify ? 1 : 2;
    });
    return changes;
}

int TClientDataSet::ApplyUpdates() {
    CheckBrowseMode();
    const std::vector<RowChange> changes = Changes();
    if (changes.empty()) {
        return 0;
    }
    std::vector<RowError> errors;
    try {
        errors = DecodeErrors(CallProvider(provider::kApplyChanges, EncodeChanges(changes)));
    } catch (const EAnswerLost& error) {
        // The server may have stored the log before the line failed; only reading the records again tells.
        throw EAnswerLost(error.Message() + '\n' +
                          Say("更改可能已经保存，重新打开窗口即可看到。",
                              "The changes may have been stored; opening the window again shows them."));
    }
    // A single error keeps the whole log, so the next call sends all of the changes again.
    if (errors.empty()) {
        Store().Commit();
    }
    for (const RowError& error : errors) {
        // The index counts in the sorted list that was sent, not in the log. One outside the list
        // is still reported, as a modification.
        const bool known = error.Change >= 0 && error.Change < std::ssize(changes);
        OnReconcileError(this, error, known ? changes[error.Change].Kind : ukModify);
    }
    return static_cast<int>(errors.size());
}

void TClientDataSet::CancelUpdates() {
    Cancel();
    // Counted only after Cancel has dealt with the edit in progress. A closed set counts 0 and has
    // nothing to revert.
    if (ChangeCount() > 0) {
        CheckActive();
        RevertRecords();
    }
}

}  // namespace tessor
