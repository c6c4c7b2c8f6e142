// The records of an open data set: their order, the look-up by key and the change log.
#pragma once

#include <QMultiHash>
#include <QString>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "platform/data/PackedRow.h"

namespace tessor {

// A record is known by the number that it got on arrival; a row is its place in the current order.
class RecordStore {
public:
    struct SortKey {
        int Column;
        bool Descending;
    };
    // For each changed record, its values as read or last saved; none for a record that was inserted.
    using ChangeLog = std::map<int, std::optional<PackedRow>>;

    // Only changes to the first `dataColumns` columns are logged.
    explicit RecordStore(int dataColumns) : dataColumns_(dataColumns) {}

    int RowCount() const { return static_cast<int>(order_.size()); }
    int RecordAt(int row) const { return order_[row]; }
    int RowOf(int record) const;
    // How many numbers have been given out.
    int Issued() const { return static_cast<int>(records_.size()); }
    bool Exists(qint64 record) const { return record >= 0 && record < Issued() && !records_[record].Deleted; }
    const PackedRow& Values(int record) const { return records_[record].Values; }

    // Records that compare equal keep their order of arrival.
    void Sort(std::vector<SortKey> keys);
    // The first record in order whose columns read as these texts; -1 when there is none. The first search
    // over some columns builds their index, which is kept up from then on.
    int Find(const std::vector<int>& columns, std::span<const Variant> values);

    void AddFetched(std::vector<PackedRow> rows);
    int Insert(PackedRow values);
    void Update(int record, PackedRow values);
    void Delete(int record);

    const ChangeLog& Log() const { return log_; }
    void Commit();
    void Revert();

private:
    struct Record {
        PackedRow Values;
        bool Deleted = false;
    };

    bool Before(int a, int b) const;
    auto Ordering() const {
        return [this](int a, int b) { return Before(a, b); };
    }
    bool SameData(const PackedRow& a, const PackedRow& b) const;
    QString KeyOf(int record, const std::vector<int>& columns) const;
    void AddKeys(int record);
    void Link(int record);
    void Unlink(int record);

    int dataColumns_;
    std::vector<Record> records_;
    std::vector<int> order_;
    std::vector<SortKey> sortKeys_;
    std::map<std::vector<int>, QMultiHash<QString, int>> keyIndexes_;
    ChangeLog log_;
};

}  // namespace tessor
