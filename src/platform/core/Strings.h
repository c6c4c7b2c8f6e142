// Lists of lines: plain ones as QStringList, and TStrings where a control publishes a list and follows it.
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>

#include "platform/core/Event.h"

namespace tessor {

// Splits at CR, LF and CR LF; a break at the very end adds no line.
QStringList SplitLines(const QString& text);
// Ends every line with CR LF.
QString JoinLines(const QStringList& lines);

// Lines of the form NAME=VALUE. Names compare without regard to case, and the first line of a name counts.
QString NamePart(const QString& line);  // empty without "="
QString ValuePart(const QString& line);
int IndexOfName(const QStringList& lines, const QString& name);
QString ValueOf(const QStringList& lines, const QString& name);
// An empty value removes the line.
void SetValueOf(QStringList& lines, const QString& name, const QString& value);

// An index out of range raises EListError.
class TStrings : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)

public:
    explicit TStrings(QStringList lines = {});

    int Count() const { return static_cast<int>(lines_.size()); }
    bool IsEmpty() const { return lines_.isEmpty(); }
    const QString& At(int index) const;
    const QStringList& Lines() const { return lines_; }
    QString Text() const { return JoinLines(lines_); }
    // Without regard to case; -1 when absent.
    int IndexOf(const QString& line) const;

    void Put(int index, const QString& line);
    int Add(const QString& line);
    void Insert(int index, const QString& line);
    void Delete(int index);
    void Move(int from, int to);
    void Clear() { SetLines({}); }
    void SetLines(QStringList lines);
    void SetText(const QString& text) { SetLines(SplitLines(text)); }

    // A value that stays with its line until the line is deleted or the whole list replaced.
    QVariant Data(int index) const;
    void SetData(int index, QVariant data);

    // Fired after every change of the lines; it belongs to whoever owns the list.
    TNotifyEvent OnChange;

private:
    QStringList lines_;
    QList<QVariant> data_;
};

}  // namespace tessor
