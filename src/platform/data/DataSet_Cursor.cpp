// Moving, bookmarks, order and searching.
#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/core/Scope.h"
#include "platform/core/Text.h"
#include "platform/core/Wording.h"
#include "platform/data/DataSet.h"
#include "platform/data/RecordStore.h"

namespace tessor {

// Moves the cursor, keeps the order of the records and searches them. A row is a place in the
// current order, a record is the store's own number, and a bookmark is that number plus
// firstBookmark_. Moves first settle an edit, then raise BeforeScroll, and end in ScrollTo.
// Changes to the rows themselves note the current record, alter the store and call FollowRecord to
// find it again. A RowPeek changes only the row that reads use.
RowPeek::RowPeek(TDataSet& dataSet, int row) : dataSet_(dataSet), saved_(dataSet.peekRow_) {
    // Checked before peekRow_ is set, because no destructor puts it back when the constructor
    // raises.
    CheckIndex(row, dataSet.RowCount());
    dataSet.peekRow_ = row;
}

int TDataSet::RecordCount() const {
    return store_ ? store_->RowCount() : 0;
}

int TDataSet::RecordAt(int row) const {
    // A new record takes a row that the store does not know, so the rows behind it are shifted by
    // one. With three stored records and the new one at row 1, rows 0 to 3 stand for stored row 0,
    // none, and stored rows 1 and 2.
    if (state_ == dsInsert && row >= row_) {
        row = row == row_ ? -1 : row - 1;
    }
    return row >= 0 && row < RecordCount() ? store_->RecordAt(row) : -1;
}

int TDataSet::RecNo() const {
    const int row = ReadRow();
    // Stored records keep their numbers around a new one: inserted at row 1, the rows read 1, -1,
    // 2, 3.
    if (state_ == dsInsert && row >= row_) {
        return row == row_ ? -1 : row;
    }
    return IsEmpty() ? 0 : row + 1;
}

Variant TDataSet::ReadColumn(int column) const {
    const int row = ReadRow();
    // Only the row being edited reads from the buffer; a peek at another row gets stored values
    // even during an edit.
    if (IsEditing() && row == row_) {
        return buffer_[column];
    }
    const int record = RecordAt(row);
    return record < 0 ? Variant::Null() : store_->Values(record).Value(column);
}

void TDataSet::PlaceCursor(int row, bool bof, bool eof) {
    // After the last of five rows is gone, row 4 becomes 3. The inner max keeps the range valid
    // when there are no rows.
    row_ = std::clamp(row, 0, std::max(RowCount() - 1, 0));
    bof_ = bof || IsEmpty();
    eof_ = eof || IsEmpty();
}

void TDataSet::ScrollTo(int row, bool bof, bool eof) {
    PlaceCursor(row, bof, eof);
    Notify(kRecords);
    AfterScroll(this);
}

// In each move the target is worked out after BeforeScroll, whose handler may fetch further records.

void TDataSet::First() {
    CheckBrowseMode();
    BeforeScroll(this);
    ScrollTo(0, true, false);
}

void TDataSet::Last() {
    CheckBrowseMode();
    BeforeScroll(this);
    ScrollTo(RecordCount() - 1, false, true);
}

int TDataSet::MoveBy(int distance) {
    CheckBrowseMode();
    BeforeScroll(this);
    // Worked out in 64 bits, so that a huge distance cannot overflow.
    const qint64 target = qint64(row_) + distance;
    const int row = static_cast<int>(std::clamp<qint64>(target, 0, std::max(RecordCount() - 1, 0)));
    const int covered = row - row_;
    // On row 3 of five records, MoveBy(4) aims at 7, lands on 4, answers 1 and sets Eof. MoveBy(1)
    // also lands on 4 but leaves Eof unset, as it did not run past the end. A distance of 0 keeps
    // both flags.
    ScrollTo(row, distance == 0 ? bof_ : target < row, distance == 0 ? eof_ : target > row);
    return covered;
}

void TDataSet::GoToRecord(int record) {
    // Taken before the handler runs: if that closes and reopens the data set, firstBookmark_ has
    // moved on and the old number is not mistaken for a new record.
    const TBookmark bookmark{firstBookmark_ + record};
    BeforeScroll(this);
    if (BookmarkValid(bookmark)) {
        ScrollTo(store_->RowOf(record), false, false);
    }
}

TBookmark TDataSet::Bookmark() const {
    const int record = RecordAt(ReadRow());
    return record < 0 ? TBookmark() : TBookmark{firstBookmark_ + record};
}

bool TDataSet::BookmarkValid(TBookmark bookmark) const {
    return store_ && store_->Exists(bookmark.Id - firstBookmark_);
}

void TDataSet::GotoBookmark(TBookmark bookmark) {
    CheckBrowseMode();
    // The bookmark of an empty data set names no record, and going back to it is no error.
    if (bookmark == TBookmark()) {
        return;
    }
    if (!BookmarkValid(bookmark)) {
        throw EDatabaseError(Say("%1：没有这笔记录", "%1: Record not found").arg(Name()));
    }
    GoToRecord(static_cast<int>(bookmark.Id - firstBookmark_));
}

bool TDataSet::Locate(const QString& keyFields, const Variant& keyValues) {
    CheckBrowseMode();
    return LocateValues(FieldsOf(keyFields),
                        keyValues.IsArray() ? keyValues.Items() : std::span(&keyValues, 1));
}

bool TDataSet::FindKey(const std::vector<Variant>& keyValues) {
    CheckBrowseMode();
    std::vector<TField*> fields = FieldsOf(ActiveIndex().Fields);
    // Two values against the index "A;B;C" compare A and B only. With more values than index
    // fields the counts still differ, and LocateValues raises.
    fields.resize(std::min(fields.size(), keyValues.size()));
    return LocateValues(fields, keyValues);
}

bool TDataSet::LocateValues(const std::vector<TField*>& fields, std::span<const Variant> values) {
    if (fields.empty() || fields.size() != values.size()) {
        throw EDatabaseError(QString("%1: The values do not match the key fields").arg(Name()));
    }
    std::vector<int> columns;
    std::vector<Variant> key(values.begin(), values.end());
    for (TField* field : fields) {
        // "05" must find the number 5, but a text must not be cut to fit.
        Variant& value = key[columns.size()];
        // A value that the field cannot take, such as "abc" for a number, matches no record, so
        // the answer is false and not an error. Null and empty values go to the search as they
        // are.
        if (!qobject_cast<TStringField*>(field) && !value.ToTextOrEmpty().isEmpty() &&
            !Attempt([&] { value = field->Coerce(value); })) {
            return false;
        }
        columns.push_back(field->column_);
    }
    const int record = store_->Find(columns, key);
    if (record >= 0) {
        GoToRecord(record);
    }
    return record >= 0;
}

TIndexDef* TDataSet::FindIndexDef(const QString& name) {
    const auto found =
        std::ranges::find_if(IndexDefs, [&](const TIndexDef& def) { return SameText(def.Name, name); });
    return found == IndexDefs.end() ? nullptr : &*found;
}

TIndexDef TDataSet::ActiveIndex() {
    if (indexName_.isEmpty()) {
        // With no index chosen either way the field list is empty, which gives no sort keys and so
        // the order of arrival.
        return {{}, indexFields_};
    }
    const TIndexDef* index = FindIndexDef(indexName_);
    if (!index) {
        throw EDatabaseError(Say("%1：没有索引“%2”", "%1: Index '%2' not found").arg(Name(), indexName_));
    }
    return *index;
}

void TDataSet::SortRecords() {
    const TIndexDef index = ActiveIndex();
    const std::vector<TField*> backwards = FieldsOf(index.DescFields);
    std::vector<RecordStore::SortKey> keys;
    for (TField* field : FieldsOf(index.Fields)) {
        // With Fields "A;B;C" and DescFields "B", only B runs backwards, and Descending is not
        // looked at.
        keys.push_back({field->column_,
                        backwards.empty() ? index.Descending : std::ranges::count(backwards, field) > 0});
    }
    store_->Sort(std::move(keys));
}

void TDataSet::SetIndexFieldNames(const QString& fieldNames) {
    // Clearing this kind of index leaves the other in force; only a name that is not empty
    // replaces it.
    ChooseIndex(fieldNames, fieldNames.isEmpty() ? indexName_ : QString());
}

void TDataSet::SetIndexName(const QString& name) {
    ChooseIndex(name.isEmpty() ? indexFields_ : QString(), name);
}

void TDataSet::ChooseIndex(QString fieldNames, QString name) {
    if (Active()) {
        CheckBrowseMode();
    }
    // After the swaps the parameters hold the former choice, ready to be put back. On a closed
    // data set the names are not checked until it opens.
    std::swap(indexFields_, fieldNames);
    std::swap(indexName_, name);
    if (!Active()) {
        return;
    }
    const int record = RecordAt(row_);
    try {
        SortRecords();
    } catch (...) {
        indexFields_ = fieldNames;
        indexName_ = name;
        throw;
    }
    FollowRecord(record);
}

// After the rows have changed around the cursor. AfterScroll fires when the record number is another one now.
void TDataSet::FollowRecord(int record) {
    // A record that is gone leaves the cursor at its row number, or at the last row if there are
    // fewer now.
    const bool survives = store_->Exists(record);
    const int formerRow = row_;
    const int row = survives ? store_->RowOf(record) : row_;
    // Eof lasts only while the record is still the last one: at Eof on row 9 of 10, ten more rows
    // behind it clear the flag, and Next can go on.
    PlaceCursor(row, record < 0 || (bof_ && row == 0), survives && eof_ && row == RecordCount() - 1);
    Notify(kRecords);
    // The second test catches another record that has moved into the same row.
    if (row_ != formerRow || RecordAt(row_) != record) {
        AfterScroll(this);
    }
}

void TDataSet::AddRecords(std::vector<PackedRow> rows) {
    const int record = RecordAt(row_);
    store_->AddFetched(std::move(rows));
    FollowRecord(record);
}

void TDataSet::RevertRecords() {
    // Noted before the store changes, since the same row may stand for another record afterwards.
    const int record = RecordAt(row_);
    store_->Revert();
    FollowRecord(record);
}

}  // namespace tessor
