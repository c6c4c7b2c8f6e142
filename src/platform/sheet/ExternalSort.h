// Byte strings put in order, however many there are: a bounded number of them waits in memory, and the rest
// in sorted runs in a temporary file, which are merged as they accumulate and at the end.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <functional>
#include <span>
#include <vector>

#include "platform/sheet/Spool.h"

namespace tessor {

// Failures of the temporary file raise EInOutError.
class ExternalSort {
public:
    using Taker = std::function<void(QByteArrayView)>;

    void Add(QByteArrayView record);
    // Once: every record in the order of its bytes, a string before those that it begins.
    void Drain(const Taker& take);

private:
    // Records in the file, from `Start` to `End`. A run of level 0 was sorted in memory; one of the next
    // level was merged from runs of the level before.
    struct Run {
        qint64 Start = 0;
        qint64 End = 0;
        int Level = 0;
    };
    class Cursor;

    void SortHeld();
    void PutAwayHeld();
    void MergeLast(std::size_t count);
    void Merge(std::span<const Run> runs, const Taker& take);

    QByteArray held_;  // each record after its size
    std::vector<qsizetype> starts_;
    Spool file_;
    std::vector<Run> runs_;
};

}  // namespace tessor
