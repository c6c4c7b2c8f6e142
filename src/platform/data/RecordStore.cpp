/*
 * Keeps records under fixed numbers and maintains around them a sorted row order, hash indexes for
 * key searches and a log of original values. records_ only grows, so a number stays valid for the
 * life of the store, while order_ and the indexes hold just the records that exist. Both depend on
 * a record's current values, so a change takes the record out with Unlink, replaces its values and
 * puts it back with Link.
 */
#include "platform/data/RecordStore.h"

#include <algorithm>

#include "platform/data/Cells.h"

namespace tessor {

namespace {

// The null character ends each part, so that the keys ("ab", "c") and ("a", "bc") stay different.
void AppendKeyPart(QString& key, const Variant& value) {
    key += value.ToTextOrEmpty();
    key += QChar::Null;
}

}  // namespace

// The record number breaks ties, so two different records never compare equal. RowOf needs this to
// find one exact place by bisection; without sort keys the order is that of arrival.
bool RecordStore::Before(int a, int b) const {
    for (const SortKey& key : sortKeys_) {
        if (const int order = CompareCells(Values(a).Cell(key.Column), Values(b).Cell(key.Column))) {
            return key.Descending ? order > 0 : order < 0;
        }
    }
    return a < b;
}

// For a record that is not in order_, this is the row where it belongs, which Link uses to insert
// it.
int RecordStore::RowOf(int record) const {
    return static_cast<int>(std::lower_bound(order_.begin(), order_.end(), record, Ordering()) -
                            order_.begin());
}

void RecordStore::Sort(std::vector<SortKey> keys) {
    sortKeys_ = std::move(keys);
    std::stable_sort(order_.begin(), order_.end(), Ordering());
}

QString RecordStore::KeyOf(int record, const std::vector<int>& columns) const {
    QString key;
    for (const int column : columns) {
        AppendKeyPart(key, Values(record).Value(column));
    }
    return key;
}

int RecordStore::Find(const std::vector<int>& columns, std::span<const Variant> values) {
    auto index = keyIndexes_.find(columns);
    if (index == keyIndexes_.end()) {
        QMultiHash<QString, int> records;
        for (const int record : order_) {
            records.insert(KeyOf(record, columns), record);
        }
        index = keyIndexes_.emplace(columns, std::move(records)).first;
    }
    QString key;
    for (const Variant& value : values) {
        AppendKeyPart(key, value);
    }
    const auto [first, last] = std::as_const(index->second).equal_range(key);
    // Several records may share a key, and the hash keeps them in no useful order, so the earliest
    // row is picked here.
    return first == last ? -1 : *std::min_element(first, last, Ordering());
}

void RecordStore::AddKeys(int record) {
    for (auto& [columns, index] : keyIndexes_) {
        index.insert(KeyOf(record, columns), record);
    }
}

void RecordStore::Link(int record) {
    records_[record].Deleted = false;
    order_.insert(order_.begin() + RowOf(record), record);
    AddKeys(record);
}

// Must run while the record still has the values it was linked with: both the bisection and the
// key are computed from them, and new values would lead to the wrong row and leave a stale index
// entry.
void RecordStore::Unlink(int record) {
    records_[record].Deleted = true;
    order_.erase(order_.begin() + RowOf(record));
    for (auto& [columns, index] : keyIndexes_) {
        index.remove(KeyOf(record, columns), record);
    }
}

void RecordStore::AddFetched(std::vector<PackedRow> rows) {
    std::vector<int> added;
    for (PackedRow& row : rows) {
        added.push_back(Issued());
        records_.push_back({std::move(row)});
        AddKeys(added.back());
    }
    std::stable_sort(added.begin(), added.end(), Ordering());
    // Merged from the back by bisection, so that a packet costs few comparisons however many came before it.
    order_.resize(order_.size() + added.size());
    auto oldEnd = order_.end() - std::ssize(added);
    auto target = order_.end();
    for (auto record = added.rbegin(); record != added.rend(); ++record) {
        // With the sort values 10, 30, 50 in place and 20, 40 added, 40 first moves 50 to the last
        // slot and lands before it, then 20 moves 30 up and lands before that; 10 is not touched.
        // The search stops at oldEnd because the slots behind it are unfilled or already merged.
        const auto place = std::upper_bound(order_.begin(), oldEnd, *record, Ordering());
        target = std::move_backward(place, oldEnd, target);
        *--target = *record;
        oldEnd = place;
    }
}

int RecordStore::Insert(PackedRow values) {
    const int record = Issued();
    records_.push_back({std::move(values)});
    Link(record);
    log_.emplace(record, std::nullopt);
    return record;
}

bool RecordStore::SameData(const PackedRow& a, const PackedRow& b) const {
    for (int column = 0; column < dataColumns_; ++column) {
        if (CompareCells(a.Cell(column), b.Cell(column)) != 0) {
            return false;
        }
    }
    return true;
}

// try_emplace keeps an existing entry, so the log holds the values from before the first change,
// and an inserted record stays an insert. A value changed from 5 to 7 and back to 5 leaves no
// entry.
void RecordStore::Update(int record, PackedRow values) {
    const auto entry = log_.try_emplace(record, Values(record)).first;
    if (entry->second && SameData(*entry->second, values)) {
        log_.erase(entry);
    }
    Unlink(record);
    records_[record].Values = std::move(values);
    Link(record);
}

void RecordStore::Delete(int record) {
    const auto entry = log_.try_emplace(record, Values(record)).first;
    // A record inserted since the last save leaves no trace in the log when it is deleted again.
    if (!entry->second) {
        log_.erase(entry);
    }
    Unlink(record);
    records_[record].Values = {};
}

void RecordStore::Commit() {
    log_.clear();
}

void RecordStore::Revert() {
    for (auto& [record, original] : log_) {
        // A deleted record is already out of the order and the indexes; unlinking it again would
        // erase another record's row.
        if (Exists(record)) {
            Unlink(record);
        }
        records_[record].Values = original.value_or(PackedRow());
        if (original) {
            Link(record);
        }
    }
    log_.clear();
}

}  // namespace tessor
