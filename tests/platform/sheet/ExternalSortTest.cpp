#include "platform/sheet/ExternalSort.h"

#include <gmock/gmock.h>
#include <algorithm>

namespace tessor {
namespace {

std::vector<QByteArray> Sorted(const std::vector<QByteArray>& records) {
    ExternalSort sort;
    for (const QByteArray& record : records)
        sort.Add(record);
    std::vector<QByteArray> sorted;
    sort.Drain([&](QByteArrayView record) { sorted.push_back(record.toByteArray()); });
    return sorted;
}

// Records of every length up to `longest`, with repeats and with records that begin others.
std::vector<QByteArray> Records(int count, int longest) {
    std::vector<QByteArray> records;
    quint32 state = 17;
    for (int i = 0; i < count; ++i) {
        state = state * 1103515245 + 12345;
        QByteArray record(static_cast<qsizetype>(state >> 8) % (longest + 1), '\0');
        for (qsizetype at = 0; at < record.size(); ++at)
            record[at] = static_cast<char>("\x00\x01\x7F\x80\xFF"[(state >> (at % 24)) % 5]);
        records.push_back(record);
    }
    return records;
}

// From a few, which stay in memory, to so many that runs of runs are merged, and records longer than what
// is read of a run at once.
TEST(ExternalSort, PutsAnyNumberOfRecordsInTheOrderOfTheirBytes) {
    for (const auto& [count, longest] :
         {std::pair(0, 0), std::pair(1000, 12), std::pair(120'000, 300), std::pair(300, 40'000)}) {
        const std::vector<QByteArray> records = Records(count, longest);
        std::vector<QByteArray> expected = records;
        std::ranges::sort(expected);
        EXPECT_TRUE(Sorted(records) == expected) << count << ' ' << longest;
    }
}

}  // namespace
}  // namespace tessor
