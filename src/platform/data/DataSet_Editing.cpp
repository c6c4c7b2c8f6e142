// Editing, inserting and deleting, and nested data sets.
#include "platform/core/Errors.h"
#include "platform/core/Scope.h"
#include "platform/core/Wording.h"
#include "platform/data/DataSet.h"
#include "platform/data/RecordStore.h"

namespace tessor {

// A detail set needs a master record because StoreInMaster packs the detail's rows into a cell of
// that record.
void TDataSet::CheckCanModify() const {
    if (!CanModify()) {
        throw EDatabaseError(QString("%1: Cannot modify a read-only data set").arg(Name()));
    }
    if (masterField_ && masterField_->DataSet()->IsEmpty()) {
        throw EDatabaseError(QString("%1: There is no master record").arg(Name()));
    }
}

void TDataSet::CheckEditing() const {
    CheckActive();
    if (!IsEditing()) {
        throw EDatabaseError(QString("%1: The data set is not in edit or insert mode").arg(Name()));
    }
}

// Settles pending edits from the innermost details outwards. A detail that posts writes its rows
// into this set's buffer through StoreDetail and marks it modified, so this set then posts where
// it would otherwise have cancelled.
void TDataSet::CheckBrowseMode() {
    CheckActive();
    for (TDataSet* details : OpenDetails()) {
        details->CheckBrowseMode();
    }
    if (IsEditing()) {
        // Must come before modified_ is read, since input that a control still holds marks the
        // record only once it is written to its field.
        UpdateRecord();
        modified_ ? Post() : Cancel();
    }
}

std::vector<Variant> TDataSet::ValuesOf(int record) const {
    std::vector<Variant> values;
    values.reserve(width_);
    for (int column = 0; column < width_; ++column) {
        values.push_back(store_->Values(record).Value(column));
    }
    return values;
}

void TDataSet::WriteField(TField& field, Variant value) {
    CheckEditing();
    if (field.ReadOnly() || field.FieldKind() == fkAggregate) {
        throw EDatabaseError(
            Say("字段“%1”不能修改", "Field '%1' cannot be modified").arg(field.DisplayLabel()));
    }
    const int column = field.column_;
    // After the swap the buffer holds the new value, which is what OnValidate gets to see, and
    // `value` holds the old one for putting back.
    std::swap(buffer_[column], value);
    // A handler that corrects its own field is not asked about the correction.
    if (!field.validating_) {
        const ScopedValue validating(field.validating_, true);
        try {
            field.OnValidate(&field);
        } catch (...) {
            // The handler may have ended the edit before it threw. EndEditing has then emptied the
            // buffer, and there is no cell left to restore.
            if (IsEditing()) {
                buffer_[column] = std::move(value);
            }
            throw;
        }
    }
    // Stays false when OnValidate posted or cancelled the record, so no stale mark is left on a
    // browsing set.
    modified_ = IsEditing();
    // A new packet in a nested field replaces all the rows of the detail set, which therefore has
    // to load again.
    if (auto* details = qobject_cast<TDataSetField*>(&field); details && details->nested_) {
        static_cast<TDataSet*>(details->nested_.data())->FollowMaster();
    }
    const ScopeExit tellLinks([&] { NotifyField(field); });
    field.OnChange(&field);
}

void TDataSet::Edit() {
    if (IsEditing()) {
        return;
    }
    // This set is not editing here, so the call settles only the edits of open details, before the
    // buffer is filled from the record.
    CheckBrowseMode();
    if (IsEmpty()) {
        return Insert();
    }
    CheckCanModify();
    BeforeEdit(this);
    // A BeforeEdit handler may have closed the set.
    CheckActive();
    // The edit works on a copy. The stored record stays as it was until Post, and Cancel only has
    // to drop the buffer.
    buffer_ = ValuesOf(RecordAt(row_));
    state_ = dsEdit;
    Notify(kState);
    AfterEdit(this);
}

void TDataSet::BeginInsert(bool atEnd) {
    CheckBrowseMode();
    CheckCanModify();
    BeforeInsert(this);
    BeforeScroll(this);
    CheckActive();
    const int formerRow = row_;
    // With three records, appending gives row 3, one past the last, while inserting takes the
    // cursor's own row.
    const int row = atEnd ? RecordCount() : row_;
    buffer_.assign(width_, Variant::Null());
    state_ = dsInsert;
    PlaceCursor(row, false, row == RecordCount());
    try {
        // The controls show the empty record first, so that each default reaches them as a change.
        Notify(kState | kRecords);
        OnNewRecord(this);
    } catch (...) {
        // When the handler has already cancelled, the cursor and state are settled. Otherwise the
        // new record is dropped and the cursor returns to where it stood before the insert.
        if (IsEditing()) {
            EndEditing(formerRow);
        }
        throw;
    }
    // Defaults written by OnNewRecord went through WriteField and set the mark. Clearing it lets
    // CheckBrowseMode cancel a new record that nobody has touched instead of posting it.
    modified_ = false;
    AfterInsert(this);
    AfterScroll(this);
}

void TDataSet::EndEditing(int row) {
    buffer_.clear();
    modified_ = false;
    state_ = dsBrowse;
    PlaceCursor(row);
    Notify(kState | kRecords);
}

void TDataSet::CheckRequiredFields() {
    for (TField* field : fields_) {
        // Read-only fields are passed over because WriteField would not let anyone fill them. The
        // first missing value moves the focus and stops the post with the edit still open.
        if (field->Required && !field->ReadOnly() && field->FieldKind() == fkData && field->IsNull()) {
            field->FocusControl();
            throw EDatabaseError(
                Say("字段“%1”必须有值", "Field '%1' must have a value").arg(field->DisplayLabel()));
        }
    }
}

void TDataSet::Post() {
    UpdateRecord();
    for (TDataSet* details : OpenDetails()) {
        details->CheckBrowseMode();
    }
    BeforePost(this);
    // Tested after BeforePost, so it catches both a Post outside an edit and a handler that ended
    // the edit itself.
    CheckEditing();
    CheckRequiredFields();
    int record = RecordAt(row_);
    if (state_ == dsInsert) {
        record = store_->Insert(PackedRow(buffer_));
    } else {
        store_->Update(record, PackedRow(buffer_));
    }
    StoreInMaster();
    // The record number outlasts the write but its row may not, as sorting can move the record, so
    // the row is looked up afterwards.
    EndEditing(store_->RowOf(record));
    AfterPost(this);
}

void TDataSet::Cancel() {
    if (!IsEditing()) {
        return;
    }
    CheckActive();
    // Kept now because EndEditing resets the state. Only a cancelled insert counts as a scroll,
    // since a cancelled edit stays on its record.
    const bool scrolls = state_ == dsInsert;
    if (scrolls) {
        BeforeScroll(this);
    }
    EndEditing(row_);
    if (scrolls) {
        AfterScroll(this);
    }
}

void TDataSet::Delete() {
    CheckActive();
    if (state_ == dsInsert) {
        return Cancel();
    }
    if (IsEmpty()) {
        throw EDatabaseError(QString("%1: Cannot perform this operation on an empty data set").arg(Name()));
    }
    CheckCanModify();
    const int record = RecordAt(row_);
    const TBookmark bookmark = Bookmark();
    BeforeDelete(this);
    BeforeScroll(this);
    // Either handler may have removed the record or closed the set, and then nothing is left to
    // delete.
    if (!BookmarkValid(bookmark)) {
        return;
    }
    // Read while the record still has a row. Deleting row 2 of five puts the cursor on row 2
    // again, where the former row 3 now stands.
    const int row = store_->RowOf(record);
    store_->Delete(record);
    StoreInMaster();
    EndEditing(row);
    AfterDelete(this);
    AfterScroll(this);
}

void TDataSet::SetDataSetField(TDataSetField* field) {
    Close();
    if (masterField_) {
        masterField_->nested_ = nullptr;
    }
    // A field serves one nested set at a time, so the set that held it is closed and detached
    // first.
    if (field && field->nested_) {
        static_cast<TDataSet*>(field->nested_.data())->SetDataSetField(nullptr);
    }
    masterField_ = field;
    if (field) {
        field->nested_ = this;
    }
}

std::vector<TDataSet*> TDataSet::OpenDetails() const {
    std::vector<TDataSet*> open;
    for (const QPointer<TDataSetField>& field : detailFields_) {
        auto* details = field ? static_cast<TDataSet*>(field->nested_.data()) : nullptr;
        if (details && details->Active()) {
            open.push_back(details);
        }
    }
    return open;
}

Packet TDataSet::LoadFromMaster() const {
    TDataSet* master = masterField_->DataSet();
    if (!master || !master->Active()) {
        throw EDatabaseError(QString("%1: The master data set is closed").arg(Name()));
    }
    // A null cell means a master record without details. The set still needs columns, taken from
    // the master's column definition or, if that has none, from its own declaration.
    if (const Variant cell = masterField_->Value(); !cell.IsNull()) {
        return Packet::Decode(cell);
    }
    const std::size_t column = masterField_->column_;
    const TFieldDefs columns =
        column < master->columns_.size() ? master->columns_[column].Children : TFieldDefs();
    return {columns.empty() ? DeclaredColumns() : columns, {}};
}

// Shows the details of the master's current record, in place of whatever was there or being edited.
void TDataSet::FollowMaster() {
    if (!Active()) {
        return;
    }
    Packet packet = LoadFromMaster();
    // Record numbers start at 0 again in the new store. Moving the base past those already issued
    // keeps an old bookmark from matching a new record.
    firstBookmark_ += store_->Issued();
    store_ = std::make_unique<RecordStore>(static_cast<int>(columns_.size()));
    buffer_.clear();
    modified_ = false;
    state_ = dsBrowse;
    SortRecords();
    store_->AddFetched(std::move(packet.Rows));
    PlaceCursor(0, true);
    Notify(kState | kRecords);
}

void TDataSet::StoreInMaster() {
    if (!masterField_) {
        return;
    }
    PacketWriter packet(columns_);
    for (int record = 0; record < store_->Issued(); ++record) {
        // Numbers of deleted records are skipped: with records 0 to 2, two columns and record 1
        // deleted, the packet gets four values.
        for (int column = 0; store_->Exists(record) && column < std::ssize(columns_); ++column) {
            packet.Add(store_->Values(record).Value(column));
        }
    }
    store_->Commit();
    masterField_->DataSet()->StoreDetail(*masterField_, packet.Finish(false));
}

// The master's state does not change and none of its events fires.
void TDataSet::StoreDetail(const TField& field, const Variant& packet) {
    // During an edit the packet waits in the buffer and is posted or cancelled with the rest of
    // the record. Otherwise it goes straight into the stored record, and StoreInMaster carries it
    // on up through any further masters.
    if (IsEditing()) {
        buffer_[field.column_] = packet;
        modified_ = true;
        return;
    }
    const int record = RecordAt(row_);
    std::vector<Variant> values = ValuesOf(record);
    values[field.column_] = packet;
    store_->Update(record, PackedRow(values));
    StoreInMaster();
}

}  // namespace tessor
