#include "platform/system/Files.h"

#include <sys/stat.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Wording.h"

namespace tessor {
namespace {

qsizetype NameStart(const QString& path) {
    return std::max(path.lastIndexOf('\\'), path.lastIndexOf('/')) + 1;
}

constexpr qint64 kSettledMs = 2000;
constexpr qint64 kNsPerMs = 1'000'000;

// Nothing unless the native path names an entry of that type.
std::optional<FileStamp> StampOfEntry(const QString& native, mode_t type) {
    constexpr qint64 kNsPerSecond = 1'000'000'000;
    struct stat status {};
    if (stat(QFile::encodeName(native).constData(), &status) != 0 || (status.st_mode & S_IFMT) != type)
        return std::nullopt;
    return FileStamp{status.st_dev, status.st_ino, status.st_size,
                     status.st_mtim.tv_sec * kNsPerSecond + status.st_mtim.tv_nsec,
                     status.st_ctim.tv_sec * kNsPerSecond + status.st_ctim.tv_nsec};
}

// QFileInfo, made for much more, costs several times as much for this answer.
bool Exists(const QString& native) {
    struct stat status {};
    return stat(QFile::encodeName(native).constData(), &status) == 0;
}

// The path as it is, when nothing needs matching.
QString Slashed(const QString& path) {
    QString slashed = QString(path).replace('\\', '/');
    while (slashed.contains("//"))
        slashed.replace("//", "/");
    return slashed;
}

// The names in a native folder. A folder's times change whenever an entry is added, removed or renamed, so
// its listing is kept for as long as its stamp stays the same.
QStringList EntriesOf(const QString& folder) {
    static KeptReadings<QStringList> listings;
    return listings.Get(folder, StampOfEntry(folder.isEmpty() ? "." : folder, S_IFDIR),
                        [&] { return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden); });
}

// The entry of the folder that has this name in any case; the name itself when there is none.
QString MatchEntry(const QString& folder, const QString& name) {
    if (name.isEmpty() || Exists(folder + name))
        return name;
    const QStringList entries = EntriesOf(folder);
    const auto found =
        std::ranges::find_if(entries, [&](const QString& entry) { return SameText(entry, name); });
    return found == entries.end() ? name : *found;
}

enum class Access { Read, Write };

[[noreturn]] void Fail(Access access, const QFileDevice& file, const QString& name = {}) {
    const int code = errno;
    const QString text = access == Access::Read ? Say("无法读取“%1”：%2", "Cannot read \"%1\": %2")
                                                : Say("无法写入“%1”：%2", "Cannot write \"%1\": %2");
    throw EInOutError(text.arg(NativePath(name.isEmpty() ? file.fileName() : name), file.errorString()),
                      code);
}

}  // namespace

QString NativePath(const QString& path) {
    const QString slashed = Slashed(path);
    if (slashed.isEmpty() || Exists(slashed))
        return slashed;
    // The folders on the way to an entry that exists exist themselves, by the very names given: only the
    // names after the longest part of the path that exists are matched.
    qsizetype known = slashed.lastIndexOf('/');
    while (known > 0 && !Exists(slashed.left(known)))
        known = slashed.lastIndexOf('/', known - 1);
    QString native = slashed.left(known + 1);
    for (const QStringView name : QStringView(slashed).sliced(known + 1).tokenize(u'/'))
        native += MatchEntry(native, name.toString()) + '/';
    return native.chopped(1);
}

QString ExtractFileName(const QString& path) {
    return path.mid(NameStart(path));
}

QString ExtractFilePath(const QString& path) {
    return path.left(NameStart(path));
}

QString ExtractFileExt(const QString& path) {
    const qsizetype dot = path.lastIndexOf('.');
    return dot < NameStart(path) ? QString() : path.mid(dot);
}

QString WithTrailingBackslash(const QString& path) {
    return path.endsWith('\\') || path.endsWith('/') ? path : path + '\\';
}

bool IsPlainFileName(const QString& name) {
    const auto forbidden = [](QChar c) { return c < u' ' || c == '/' || c == '\\' || c == ':'; };
    return !IsBlank(name) && name != "." && name != ".." && std::ranges::none_of(name, forbidden);
}

bool FileExists(const QString& path) {
    return QFileInfo(NativePath(path)).isFile();
}

std::optional<FileStamp> StampOf(const QString& path) {
    // Stamps are taken far more often of files that exist under the very name given than of others.
    const std::optional<FileStamp> stamp = StampOfEntry(Slashed(path), S_IFREG);
    return stamp ? stamp : StampOfEntry(NativePath(path), S_IFREG);
}

bool IsSettled(const FileStamp& stamp) {
    return QDateTime::currentMSecsSinceEpoch() - stamp.ModifiedNs / kNsPerMs >= kSettledMs;
}

std::optional<FileStamp> FileStates::Add(const QString& path) {
    return files_.emplace_back(path, StampOf(path)).second;
}

bool FileStates::Unchanged() const {
    return std::ranges::all_of(files_, [](const auto& file) { return StampOf(file.first) == file.second; });
}

bool FileStates::Settled() const {
    return std::ranges::all_of(files_,
                               [](const auto& file) { return !file.second || IsSettled(*file.second); });
}

bool DirectoryExists(const QString& path) {
    return QFileInfo(NativePath(path)).isDir();
}

bool CreateDir(const QString& path) {
    return DirectoryExists(path) || (!path.isEmpty() && QDir().mkdir(NativePath(path)));
}

bool ForceDirectories(const QString& path) {
    return !path.isEmpty() && QDir().mkpath(NativePath(path));
}

QString TempFolder() {
    return QDir::tempPath();
}

QByteArray ReadFile(const QString& path) {
    QFile file(NativePath(path));
    if (!file.open(QIODevice::ReadOnly))
        Fail(Access::Read, file);
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        Fail(Access::Read, file);
    return content;
}

void WriteFile(const QString& path, const QByteArray& content) {
    WriteFile(path, [&](QFileDevice& file) { WriteBytes(file, content); });
}

void WriteFile(const QString& path, const std::function<void(QFileDevice& file)>& write) {
    QSaveFile file(NativePath(path));
    if (!file.open(QIODevice::WriteOnly))
        Fail(Access::Write, file);
    write(file);
    if (!file.commit())
        Fail(Access::Write, file);
}

void WriteBytes(QFileDevice& file, const QByteArray& bytes) {
    if (file.write(bytes) != bytes.size())
        Fail(Access::Write, file);
}

void FailToWrite(const QFileDevice& file, const QString& place) {
    Fail(Access::Write, file, place);
}

void AppendToFile(const QString& path, const QByteArray& content) {
    QFile file(NativePath(path));
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered) || file.write(content) != content.size())
        Fail(Access::Write, file);
}

}  // namespace tessor
