// The shared texts of a sheet, numbered in the order of first use without holding them all.
#include <QtEndian>

#include "platform/sheet/ExternalSort.h"
#include "platform/sheet/Sheet.h"

namespace tessor {
namespace {

// The texts known in memory: enough for the few that most columns repeat, few enough to cost nothing beside
// the rest of an export.
constexpr qsizetype kKnownTexts = 4096;
constexpr qsizetype kKnownCharacters = 128 * 1024;

constexpr qsizetype kNumberBytes = 4;

// Big-endian, so that the bytes sort as the numbers do.
void AppendNumber(QByteArray& bytes, quint32 number) {
    char raw[kNumberBytes];
    qToBigEndian(number, raw);
    bytes.append(raw, kNumberBytes);
}

quint32 NumberAt(QByteArrayView bytes, qsizetype at) {
    return qFromBigEndian<quint32>(bytes.data() + at);
}

// Two numbers, as one record to sort.
class Pair {
public:
    Pair(quint32 first, quint32 second) {
        qToBigEndian(first, bytes_);
        qToBigEndian(second, bytes_ + kNumberBytes);
    }
    operator QByteArrayView() const { return QByteArrayView(bytes_, sizeof bytes_); }

private:
    char bytes_[2 * kNumberBytes];
};

}  // namespace

int Sheet::CellTexts::Intern(const QString& text) {
    if (const auto known = known_.constFind(text); known != known_.constEnd())
        return *known;
    char length[kNumberBytes];
    qToBigEndian<quint32>(text.size(), length);
    spool_.Append(QByteArrayView(length, kNumberBytes));
    spool_.Append(QByteArrayView(reinterpret_cast<const char*>(text.utf16()), 2 * text.size()));
    // Once one text is not known, no later one can be: its number would come before those given already.
    full_ = full_ || known_.size() >= kKnownTexts || knownCharacters_ + text.size() > kKnownCharacters;
    if (full_)
        return static_cast<int>(known_.size()) + provisional_++;
    knownCharacters_ += text.size();
    return *known_.insert(text, static_cast<int>(known_.size()));
}

QString Sheet::CellTexts::Take(Spool::Reader& texts) {
    const quint32 length = NumberAt(texts.Next(kNumberBytes), 0);
    return QString(reinterpret_cast<const QChar*>(texts.Next(2 * length).data()), length);
}

void Sheet::CellTexts::Settle() {
    if (settled_ == provisional_)
        return;
    const auto known = static_cast<quint32>(known_.size());

    // Equal texts come together, each use after the one before: a text after its length, then its
    // provisional number.
    ExternalSort byText;
    {
        Spool::Reader texts(spool_);
        QByteArray record;
        for (quint32 number = 0; number < known + provisional_; ++number) {
            const quint32 length = NumberAt(texts.Next(kNumberBytes), 0);
            const QByteArrayView text = texts.Next(2 * length);
            if (number >= known) {
                record.resize(0);
                AppendNumber(record, length);
                record.append(text);
                AppendNumber(record, number);
                byText.Add(record);
            }
        }
    }

    // Each use with the first use of its text.
    ExternalSort byFirstUse;
    QByteArray text;
    quint32 firstUse = 0;
    byText.Drain([&](QByteArrayView record) {
        const QByteArrayView sameText = record.chopped(kNumberBytes);
        const quint32 use = NumberAt(record, sameText.size());
        if (sameText != text) {
            text = sameText.toByteArray();
            firstUse = use;
        }
        byFirstUse.Add(Pair(firstUse, use));
    });

    // The distinct texts take their numbers in the order of their first uses, after the known ones.
    ExternalSort byUse;
    int distinct = 0;
    quint32 previous = 0;
    byFirstUse.Drain([&](QByteArrayView record) {
        if (distinct == 0 || NumberAt(record, 0) != previous) {
            previous = NumberAt(record, 0);
            ++distinct;
        }
        byUse.Add(Pair(NumberAt(record, kNumberBytes), known + distinct - 1));
    });
    numbers_.emplace();
    byUse.Drain([&](QByteArrayView record) { numbers_->Append(record.sliced(kNumberBytes)); });

    settled_ = provisional_;
    settledCount_ = distinct;
}

Sheet::CellTexts::Numbers::Numbers(CellTexts& texts) {
    if (texts.numbers_)
        numbers_.emplace(*texts.numbers_);
}

int Sheet::CellTexts::Numbers::Next() {
    return static_cast<int>(NumberAt(numbers_->Next(kNumberBytes), 0));
}

QString Sheet::CellTexts::Reader::Next() {
    for (;;) {
        QString text = Take(texts_);
        if (read_++ < known_)
            return text;
        // A provisional text is new where its settled number is the next one.
        if (numbers_.Next() == next_) {
            ++next_;
            return text;
        }
    }
}

}  // namespace tessor
