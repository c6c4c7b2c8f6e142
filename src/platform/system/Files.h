// Paths and files. Paths keep their backslashes inside the module; every routine here takes either form,
// and matches each component without regard to case. A path that starts with "/" is absolute.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QFileDevice;

namespace tessor {

// The path as the file system knows it, and as a user is shown it.
QString NativePath(const QString& path);

QString ExtractFileName(const QString& path);
// The folder with its closing separator; empty when the path names none.
QString ExtractFilePath(const QString& path);
// With its dot; empty when there is none.
QString ExtractFileExt(const QString& path);
// Appends "\" unless the path ends with a separator.
QString WithTrailingBackslash(const QString& path);
// True for a name that can only mean one entry of the folder it is appended to.
bool IsPlainFileName(const QString& name);

bool FileExists(const QString& path);
// What tells one state of a file from another: which file the name leads to, its size and its times.
struct FileStamp {
    quint64 Device;
    quint64 Node;
    qint64 Size;
    qint64 ModifiedNs;  // since the epoch
    qint64 ChangedNs;

    bool operator==(const FileStamp&) const = default;
};
// Nothing for a path that names no plain file.
std::optional<FileStamp> StampOf(const QString& path);
// False while the file's last write is so recent that another write could leave the same stamp: a file
// system's clock ticks coarsely. Only what was read of a settled file can be told from a later state.
bool IsSettled(const FileStamp& stamp);

// What was read of files, each kept with the state that its file was in, and given back only while the file
// is still in that state. What was read of a file that had not settled is not kept.
template <class Value>
class KeptReadings {
public:
    std::optional<Value> Recall(const QString& path, const FileStamp& stamp) const {
        const QMutexLocker locked(&lock_);
        const auto found = kept_.constFind(path);
        return found != kept_.cend() && found->first == stamp ? std::optional(found->second) : std::nullopt;
    }
    void Remember(const QString& path, const FileStamp& stamp, const Value& value) {
        const QMutexLocker locked(&lock_);
        if (IsSettled(stamp))
            kept_.insert(path, {stamp, value});
        else
            kept_.remove(path);
    }
    // What was kept of the file in this state, or else what `read` reads now, kept for the next time. A
    // missing file is read every time.
    template <class Read>
    Value Get(const QString& path, const std::optional<FileStamp>& stamp, Read read) {
        if (std::optional<Value> kept = stamp ? Recall(path, *stamp) : std::nullopt)
            return *std::move(kept);
        Value value = read();
        if (stamp)
            Remember(path, *stamp, value);
        return value;
    }

private:
    mutable QMutex lock_;
    QHash<QString, std::pair<FileStamp, Value>> kept_;
};

// The states of the files that something was read from, so that it can be kept while none of them changes.
// Add each file before reading it: a change while it is read then shows as a change afterwards.
class FileStates {
public:
    // The file's state as added; nothing for a path that names no plain file.
    std::optional<FileStamp> Add(const QString& path);
    // True while every file is in the state it was added in, a missing one still missing.
    bool Unchanged() const;
    // True when every file that existed was settled when it was added.
    bool Settled() const;

private:
    std::vector<std::pair<QString, std::optional<FileStamp>>> files_;
};

bool DirectoryExists(const QString& path);
// Both answer whether the folder exists afterwards; the second also makes missing parents.
bool CreateDir(const QString& path);
bool ForceDirectories(const QString& path);
QString TempFolder();

// These raise EInOutError.
QByteArray ReadFile(const QString& path);
// Replaces the file at one stroke: it holds the old content or the new, never a part.
void WriteFile(const QString& path, const QByteArray& content);
// The same, for content that `write` writes to the file as it goes.
void WriteFile(const QString& path, const std::function<void(QFileDevice& file)>& write);
// Writes the bytes whole to the open file.
void WriteBytes(QFileDevice& file, const QByteArray& bytes);
// Raises the EInOutError of a file that could not be written. The place names a file that has no name yet.
[[noreturn]] void FailToWrite(const QFileDevice& file, const QString& place = {});
void AppendToFile(const QString& path, const QByteArray& content);

}  // namespace tessor
