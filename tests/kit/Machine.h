// A temporary folder that stands for the machine: it holds the registry while a test runs.
#pragma once

#include <QTemporaryDir>

#include "kit/Printers.h"

namespace tessor {

class Machine {
public:
    // The registry names the folder as the client path; the system code page is as given.
    explicit Machine(int codePage = 936);
    // Puts everything of platform/system/Host.h back.
    ~Machine();

    QString Path(const QString& name = {}) const;
    // Makes missing folders.
    void Write(const QString& name, const QByteArray& content) const;
    QByteArray Read(const QString& name) const;
    // Replaces the values of the suite's registry key by the given lines.
    void SetRegistry(const QString& values) const;
    // What is read of a file or a folder is kept only once it has been still for a while, as everything in
    // the folder is made to seem here.
    void SeemStill() const;

private:
    QTemporaryDir folder_;
    int codePage_;
};

}  // namespace tessor
