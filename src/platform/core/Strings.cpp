/*
 * Splits and joins text by lines, treats lines as NAME=VALUE pairs, and implements TStrings on top
 * of that. TStrings keeps two parallel lists, the lines and a value for each. Every change of the
 * lines updates both before OnChange fires, so a handler sees them in step.
 */
#include "platform/core/Strings.h"

#include "platform/core/Text.h"

namespace tessor {

QStringList SplitLines(const QString& text) {
    // CR LF has to go first, or its CR would become a second break and add an empty line.
    QStringList lines = QString(text).replace("\r\n", "\n").replace('\r', '\n').split('\n');
    // Split returns at least one piece, so back is valid. Empty text gives no lines, and "a\n\n"
    // gives "a" and one empty line.
    if (lines.back().isEmpty())
        lines.pop_back();
    return lines;
}

QString JoinLines(const QStringList& lines) {
    return lines.isEmpty() ? QString() : lines.join("\r\n") + "\r\n";
}

QString NamePart(const QString& line) {
    const qsizetype sign = line.indexOf('=');
    return sign < 0 ? QString() : line.left(sign);
}

QString ValuePart(const QString& line) {
    const qsizetype sign = line.indexOf('=');
    return sign < 0 ? QString() : line.mid(sign + 1);
}

int IndexOfName(const QStringList& lines, const QString& name) {
    for (int i = 0; i < lines.size(); ++i) {
        // The first "=" must stand right behind the name, so "AB=1" does not answer to "A".
        if (lines[i].indexOf('=') == name.size() && lines[i].startsWith(name, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

QString ValueOf(const QStringList& lines, const QString& name) {
    // An absent name gives index -1, for which value returns an empty string, so it looks the same
    // as "NAME=".
    return ValuePart(lines.value(IndexOfName(lines, name)));
}

// An existing line is rewritten with the name as passed, which may change its case. An empty value
// for an absent name does nothing.
void SetValueOf(QStringList& lines, const QString& name, const QString& value) {
    const int index = IndexOfName(lines, name);
    if (index >= 0 && value.isEmpty())
        lines.removeAt(index);
    else if (index >= 0)
        lines[index] = name + '=' + value;
    else if (!value.isEmpty())
        lines.append(name + '=' + value);
}

TStrings::TStrings(QStringList lines) : lines_(std::move(lines)), data_(lines_.size()) {}

const QString& TStrings::At(int index) const {
    CheckIndex(index, Count());
    return lines_[index];
}

int TStrings::IndexOf(const QString& line) const {
    for (int i = 0; i < Count(); ++i) {
        if (SameText(lines_[i], line))
            return i;
    }
    return -1;
}

void TStrings::Put(int index, const QString& line) {
    CheckIndex(index, Count());
    lines_[index] = line;
    OnChange(this);
}

int TStrings::Add(const QString& line) {
    // Taken before the insertion, because a handler of OnChange may change the list again.
    const int index = Count();
    Insert(index, line);
    return index;
}

void TStrings::Insert(int index, const QString& line) {
    // One more than the count, so that inserting behind the last line is allowed.
    CheckIndex(index, Count() + 1);
    lines_.insert(index, line);
    data_.insert(index, QVariant());
    OnChange(this);
}

void TStrings::Delete(int index) {
    CheckIndex(index, Count());
    lines_.removeAt(index);
    data_.removeAt(index);
    OnChange(this);
}

void TStrings::Move(int from, int to) {
    CheckIndex(from, Count());
    CheckIndex(to, Count());
    lines_.move(from, to);
    data_.move(from, to);
    OnChange(this);
}

void TStrings::SetLines(QStringList lines) {
    lines_ = std::move(lines);
    // Values are dropped even for lines that occur in the new list too.
    data_ = QList<QVariant>(lines_.size());
    OnChange(this);
}

QVariant TStrings::Data(int index) const {
    CheckIndex(index, Count());
    return data_[index];
}

void TStrings::SetData(int index, QVariant data) {
    CheckIndex(index, Count());
    // OnChange stays silent, since the lines themselves are unchanged.
    data_[index] = std::move(data);
}

}  // namespace tessor
