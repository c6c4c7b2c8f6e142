#include "platform/sheet/ExternalSort.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace tessor {
namespace {

// Small beside the rows of a sheet: the records held before they go to a run, the bytes that each run being
// merged reads at once, and how many runs are merged together.
constexpr qsizetype kRunBytes = 64 * 1024;
constexpr qsizetype kBlockBytes = 4 * 1024;
constexpr std::size_t kFanIn = 64;

constexpr qsizetype kSizeBytes = 4;
constexpr qsizetype kPrefixBytes = sizeof(quint64);

inline bool Before(QByteArrayView left, QByteArrayView right) {
    // Most records differ in their first eight bytes, which compare at once as one number.
    if (left.size() >= kPrefixBytes && right.size() >= kPrefixBytes) {
        const auto first = qFromBigEndian<quint64>(left.data()),
                   second = qFromBigEndian<quint64>(right.data());
        if (first != second)
            return first < second;
    }
    const qsizetype common = std::min(left.size(), right.size());
    const int order = common == 0 ? 0 : std::memcmp(left.data(), right.data(), common);
    return order < 0 || (order == 0 && left.size() < right.size());
}

QByteArrayView RecordAt(QByteArrayView bytes, qsizetype start) {
    return bytes.sliced(start + kSizeBytes, qFromLittleEndian<quint32>(bytes.data() + start));
}

void AppendRecord(Spool& spool, QByteArrayView record) {
    char size[kSizeBytes];
    qToLittleEndian<quint32>(record.size(), size);
    spool.Append(QByteArrayView(size, kSizeBytes));
    spool.Append(record);
}

}  // namespace

// Reads the records of one run a block at a time.
class ExternalSort::Cursor {
public:
    Cursor(Spool& file, const Run& run) : file_(&file), next_(run.Start), end_(run.End) {}

    // To the next record, while there is one.
    bool Advance() {
        at_ += taken_;
        if (!Fill(kSizeBytes))
            return false;
        const qsizetype size = qFromLittleEndian<quint32>(block_.constData() + at_);
        Fill(kSizeBytes + size);
        taken_ = kSizeBytes + size;
        return true;
    }
    QByteArrayView Current() const { return RecordAt(block_, at_); }

private:
    // Whether the block holds that many bytes from the current one on.
    bool Fill(qsizetype needed) {
        if (block_.size() - at_ >= needed)
            return true;
        block_.remove(0, at_);
        at_ = 0;
        const qint64 more = std::min<qint64>(std::max(kBlockBytes, needed - block_.size()), end_ - next_);
        if (more > 0) {
            block_ += file_->Read(next_, more);
            next_ += more;
        }
        return block_.size() >= needed;
    }

    Spool* file_;
    qint64 next_;
    qint64 end_;
    QByteArray block_;
    qsizetype at_ = 0;
    qsizetype taken_ = 0;
};

void ExternalSort::Add(QByteArrayView record) {
    const qsizetype size = kSizeBytes + record.size();
    if (!starts_.empty() && held_.size() + size + sizeof(qsizetype) * (starts_.size() + 1) > kRunBytes)
        PutAwayHeld();
    if (held_.capacity() < kRunBytes)
        held_.reserve(kRunBytes);
    starts_.push_back(held_.size());
    held_.resize(held_.size() + size);
    qToLittleEndian<quint32>(record.size(), held_.data() + starts_.back());
    if (!record.isEmpty())
        std::memcpy(held_.data() + starts_.back() + kSizeBytes, record.data(), record.size());
}

void ExternalSort::SortHeld() {
    std::ranges::sort(starts_, [held = QByteArrayView(held_)](qsizetype left, qsizetype right) {
        return Before(RecordAt(held, left), RecordAt(held, right));
    });
}

void ExternalSort::PutAwayHeld() {
    SortHeld();
    Run run{file_.Size(), 0, 0};
    for (const qsizetype start : starts_)
        AppendRecord(file_, RecordAt(held_, start));
    // All in the file, where a cursor reads it.
    file_.Flush();
    run.End = file_.Size();
    runs_.push_back(run);
    held_.truncate(0);
    starts_.clear();

    // Runs of one level are merged as soon as there are enough of them, so that few wait at any time.
    while (runs_.size() >= kFanIn && std::all_of(runs_.end() - kFanIn, runs_.end(),
                                                 [&](const Run& each) { return each.Level == run.Level; })) {
        MergeLast(kFanIn);
        run = runs_.back();
    }
}

void ExternalSort::MergeLast(std::size_t count) {
    const std::span<const Run> merged(runs_.end() - count, runs_.end());
    Run run{file_.Size(), 0, merged.back().Level + 1};
    Merge(merged, [&](QByteArrayView record) { AppendRecord(file_, record); });
    file_.Flush();
    run.End = file_.Size();
    runs_.resize(runs_.size() - count);
    runs_.push_back(run);
}

void ExternalSort::Merge(std::span<const Run> runs, const Taker& take) {
    std::vector<Cursor> cursors;
    for (const Run& run : runs) {
        cursors.emplace_back(file_, run);
        if (!cursors.back().Advance())
            cursors.pop_back();
    }
    // A heap of the cursors, the one with the least record on top.
    std::vector<Cursor*> heap;
    for (Cursor& cursor : cursors)
        heap.push_back(&cursor);
    const auto after = [](const Cursor* left, const Cursor* right) {
        return Before(right->Current(), left->Current());
    };
    std::ranges::make_heap(heap, after);
    while (!heap.empty()) {
        std::ranges::pop_heap(heap, after);
        take(heap.back()->Current());
        if (heap.back()->Advance())
            std::ranges::push_heap(heap, after);
        else
            heap.pop_back();
    }
}

void ExternalSort::Drain(const Taker& take) {
    if (runs_.empty()) {
        SortHeld();
        for (const qsizetype start : starts_)
            take(RecordAt(held_, start));
    } else {
        if (!starts_.empty())
            PutAwayHeld();
        while (runs_.size() > kFanIn)
            MergeLast(kFanIn);
        Merge(runs_, take);
    }
    held_ = {};
    starts_ = {};
    runs_.clear();
}

}  // namespace tessor
