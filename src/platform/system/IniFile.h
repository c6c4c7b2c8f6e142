// Settings files of sections and KEY=VALUE lines. Sections and keys compare without regard to case.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/system/Files.h"

namespace tessor {

// The file is read once, as UTF-8 when it is valid UTF-8 and otherwise in the system code page; a missing or
// unreadable one reads as empty. Changes stay in memory until Save. A file that has not changed since another
// object read it is not read again.
class TIniFile {
public:
    explicit TIniFile(QString path);

    bool SectionExists(const QString& section) const;
    // Keys and values are trimmed. The fallback stands for a missing key, not for an empty value.
    QString ReadString(const QString& section, const QString& key, const QString& fallback = {}) const;
    int ReadInteger(const QString& section, const QString& key, int fallback) const;
    // The section's KEY=VALUE lines in file order.
    QStringList ReadSectionValues(const QString& section) const;

    // A section, key or value that would not read back as itself, as with a line break, raises Exception.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void DeleteKey(const QString& section, const QString& key);
    void EraseSection(const QString& section);
    // Replaces the file, in the encoding found and with all other lines intact. Raises EInOutError, also for
    // a file that exists but could not be read.
    void Save() const;

private:
    // The lines of a section: its head, and the end of its body.
    struct Range {
        qsizetype Head;
        qsizetype End;
    };

    void Parse(QByteArray content);
    // Takes what was read of the file in that state, if anything.
    bool Recall(const QString& native, const FileStamp& stamp);
    void Remember(const QString& native, const FileStamp& stamp) const;
    std::optional<Range> FindSection(const QString& section) const;
    std::optional<qsizetype> FindKey(const QString& section, const QString& key) const;
    QString Decode(const QByteArray& line) const;
    QByteArray Encode(const QString& line) const;

    QString path_;
    QList<QByteArray> lines_;  // as in the file, so that those not written to stay byte for byte
    QByteArray byteOrderMark_;
    QByteArray lineEnd_ = "\r\n";
    std::optional<int> codePage_;  // nothing for UTF-8
    bool unreadable_ = false;
};

}  // namespace tessor
