/*
 * Keeps a settings file in memory as raw byte lines, answers lookups by scanning them and writes
 * them back on Save. A lookup decodes the lines it compares and a write encodes the new line
 * first, so the bytes of untouched lines are never converted. Key lookup, listing, insertion and
 * erasure all build on one section search that gives a range of line indices. A process-wide store
 * of earlier readings, looked up by path and file stamp, lets the constructor skip reading and
 * parsing.
 */
#include "platform/system/IniFile.h"

#include <cerrno>

#include "platform/core/Errors.h"
#include "platform/core/Scope.h"
#include "platform/core/Strings.h"
#include "platform/core/Text.h"
#include "platform/core/Wording.h"
#include "platform/system/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"

namespace tessor {
namespace {

constexpr auto kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Expects a trimmed line. The name runs to the last closing bracket, so "[a]b] x" gives "a]b" and
// the text after it is ignored.
std::optional<QString> SectionOf(const QString& line) {
    if (!line.startsWith('[') || !line.contains(']'))
        return std::nullopt;
    return Trim(line.mid(1, line.lastIndexOf(']') - 1));
}

// Empty for a comment, and for a line without a key.
QString KeyOfLine(const QString& line) {
    return line.startsWith(';') ? QString() : Trim(NamePart(line));
}

// Settings files are read again and again by code that keeps none of them open, and another process may
// change them at any time. What was read of a file holds while the file is the same one, of the same size and
// times, and only when it had settled before it was read.

struct Reading {
    QList<QByteArray> Lines;
    QByteArray ByteOrderMark;
    QByteArray LineEnd;
    std::optional<int> CodePage;
};

// A local static is built at first use, so it also serves static objects that open a settings file
// during start-up.
KeptReadings<Reading>& Readings() {
    static KeptReadings<Reading> readings;
    return readings;
}

}  // namespace

TIniFile::TIniFile(QString path) : path_(std::move(path)) {
    const QString native = NativePath(path_);
    // The stamp is taken before the content. If the file changes in between, the reading is filed
    // under a stamp that the file no longer has, and is not recalled.
    const std::optional<FileStamp> stamp = StampOf(native);
    // Without a stamp the object stays empty and unreadable_ stays false, so Save does not refuse.
    if (!stamp || Recall(native, *stamp))
        return;
    QByteArray content;
    // A failed read leaves the content empty. The flag then makes Save refuse, or an empty list
    // would replace a file that does hold settings. Such a reading is not remembered, so the next
    // object tries again.
    unreadable_ = !Attempt([&] { content = ReadFile(native); });
    Parse(content);
    if (!unreadable_)
        Remember(native, *stamp);
}

// No member is touched before the answer is certain, because after false the constructor goes on
// to Parse, which counts on the initial values.
bool TIniFile::Recall(const QString& native, const FileStamp& stamp) {
    const std::optional<Reading> reading = Readings().Recall(native, stamp);
    // The system code page, which decodes a file that is not UTF-8, may have changed since; finding it may
    // read a settings file itself.
    if (!reading || (reading->CodePage && *reading->CodePage != SystemCodePage()))
        return false;
    lines_ = reading->Lines;
    byteOrderMark_ = reading->ByteOrderMark;
    lineEnd_ = reading->LineEnd;
    codePage_ = reading->CodePage;
    return true;
}

void TIniFile::Remember(const QString& native, const FileStamp& stamp) const {
    Readings().Remember(native, stamp, {lines_, byteOrderMark_, lineEnd_, codePage_});
}

void TIniFile::Parse(QByteArray content) {
    if (content.startsWith(kUtf8ByteOrderMark)) {
        byteOrderMark_ = kUtf8ByteOrderMark;
        content.remove(0, byteOrderMark_.size());
    }
    // One invalid sequence puts the whole file in the system code page. Pure ASCII passes as
    // UTF-8, so other characters written to such a file later are stored as UTF-8.
    if (!QByteArrayView(content).isValidUtf8())
        codePage_ = SystemCodePage();
    // Only a file without a single CR LF pair is saved with LF. A mixed file comes out with CR LF
    // throughout.
    if (content.contains('\n') && !content.contains("\r\n"))
        lineEnd_ = "\n";
    // "a\nb\n" splits into "a", "b" and an empty piece, which is dropped because Save ends each
    // line itself. Even empty content gives one piece, so back() is valid.
    lines_ = content.replace("\r\n", "\n").split('\n');
    if (lines_.back().isEmpty())
        lines_.pop_back();
}

QString TIniFile::Decode(const QByteArray& line) const {
    return Trim(codePage_ ? DecodeText(line, *codePage_) : QString::fromUtf8(line));
}

QByteArray TIniFile::Encode(const QString& line) const {
    if (line.contains('\r') || line.contains('\n') || line.contains(QChar(0)))
        throw Exception(Say("设置值不能含有换行。", "A setting cannot hold a line break."));
    if (codePage_ && !CanEncode(line, *codePage_))
        throw Exception(Say("“%1”无法用代码页%2写入。", "\"%1\" cannot be written in code page %2.")
                            .arg(line)
                            .arg(*codePage_));
    return codePage_ ? EncodeText(line, *codePage_) : line.toUtf8();
}

// The range ends before the next head of whatever name, or after the last line: for "[A]", "x=1",
// "[B]" the section A gives Head 0 and End 2. Of sections with the same name only the first is
// found.
std::optional<TIniFile::Range> TIniFile::FindSection(const QString& section) const {
    std::optional<Range> range;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        // A test on the raw bytes spares decoding. In a double-byte code page that byte may be
        // half of a character, so SectionOf decides on the decoded text.
        const auto name = lines_[i].contains('[') ? SectionOf(Decode(lines_[i])) : std::nullopt;
        if (name && range)
            return Range{range->Head, i};
        if (name && SameText(*name, Trim(section)))
            range = Range{i, lines_.size()};
    }
    return range;
}

std::optional<qsizetype> TIniFile::FindKey(const QString& section, const QString& key) const {
    // KeyOfLine is empty for comments, so a blank key would match the first of them.
    const auto range = IsBlank(key) ? std::nullopt : FindSection(section);
    for (qsizetype i = range ? range->Head + 1 : 0; range && i < range->End; ++i) {
        if (SameText(KeyOfLine(Decode(lines_[i])), Trim(key)))
            return i;
    }
    return std::nullopt;
}

bool TIniFile::SectionExists(const QString& section) const {
    return FindSection(section).has_value();
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const {
    const auto line = FindKey(section, key);
    return line ? Trim(ValuePart(Decode(lines_[*line]))) : fallback;
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int fallback) const {
    return StrToIntDef(ReadString(section, key), fallback);
}

// A repeated key is listed each time it occurs, while ReadString answers with its first line only.
QStringList TIniFile::ReadSectionValues(const QString& section) const {
    QStringList values;
    const auto range = FindSection(section);
    for (qsizetype i = range ? range->Head + 1 : 0; range && i < range->End; ++i) {
        const QString line = Decode(lines_[i]);
        if (const QString key = KeyOfLine(line); !key.isEmpty())
            values += key + '=' + Trim(ValuePart(line));
    }
    return values;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    // Both lines are encoded before the list is changed, so an exception leaves the settings as
    // they were.
    const QByteArray head = Encode('[' + section + ']');
    const QByteArray line = Encode(key + '=' + value);
    // The key must survive being read back: ";x" would return as a comment with no key. A leading
    // bracket is refused because "[a" with the value "b]" would make a section head.
    if (IsBlank(key) || KeyOfLine(Decode(line)) != Trim(key) || Trim(key).startsWith('['))
        throw Exception(Say("“%1”不能作为设置的名称。", "\"%1\" cannot be the key of a setting.").arg(key));

    if (const auto existing = FindKey(section, key)) {
        lines_[*existing] = line;
    } else if (auto range = FindSection(section)) {
        // The new line goes above the blank lines that part this section from the next. The loop
        // stops at the head at the latest, since that is not blank.
        while (lines_[range->End - 1].trimmed().isEmpty())
            --range->End;
        lines_.insert(range->End, line);
    } else {
        lines_ += {head, line};
    }
}

void TIniFile::DeleteKey(const QString& section, const QString& key) {
    // Removing only the first of several equal keys would bring the next one to light. The search
    // starts anew each time because a removal moves the indices.
    while (const auto line = FindKey(section, key))
        lines_.removeAt(*line);
}

void TIniFile::EraseSection(const QString& section) {
    // Repeated sections of the name go as well, each with its comments and blank lines.
    while (const auto range = FindSection(section))
        lines_.remove(range->Head, range->End - range->Head);
}

void TIniFile::Save() const {
    if (unreadable_)
        throw EInOutError(Say("无法读取“%1”。", "Cannot read \"%1\".").arg(NativePath(path_)), EACCES);
    QByteArray content = byteOrderMark_;
    for (const QByteArray& line : lines_)
        content += line + lineEnd_;
    WriteFile(path_, content);
}

}  // namespace tessor
