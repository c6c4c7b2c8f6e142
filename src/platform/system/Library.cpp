/*
 * Loads shared libraries with dlopen and runs the start-up and shut-down steps of their units. A
 * static LibraryUnits inside a library enters itself in a map while dlopen runs the static
 * constructors; Library then finds it there and counts its loads. Both use the canonical path as
 * the key, so a library reached through a link meets the same entry.
 */
#include "platform/system/Library.h"

#include <dlfcn.h>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <map>

#include "platform/core/Errors.h"
#include "platform/core/Scope.h"
#include "platform/core/Wording.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"

namespace tessor {
namespace {

// By the path of their library.
std::map<QString, LibraryUnits*>& KnownUnits() {
    static std::map<QString, LibraryUnits*> units;
    return units;
}

LibraryUnits* UnitsOf(const QString& path) {
    const auto found = KnownUnits().find(path);
    return found == KnownUnits().end() ? nullptr : found->second;
}

QString Locate(const QString& name) {
    if (!ExtractFilePath(name).isEmpty())
        return NativePath(name);
    const QString file = name.chopped(ExtractFileExt(name).size()) + ".so";
    // The map is a static object of this module, so its address tells which file the platform code
    // was loaded from.
    const QString besidePlatform = ExtractFilePath(ModulePathOf(&KnownUnits())) + file;
    return NativePath(FileExists(besidePlatform) ? besidePlatform : ExtractFilePath(ExecutablePath()) + file);
}

}  // namespace

Library::Library(const QString& name) {
    const QString path = QFileInfo(Locate(name)).absoluteFilePath();
    // RTLD_NOW makes an unresolved symbol fail here and not at some later call. With RTLD_NODELETE
    // the static constructors do not run again on a later load, so the units stay registered and
    // loads_ alone decides when they are initialised again.
    handle_ = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle_)
        throw EWin32Error(Say("无法加载程序库：%1", "The library cannot be loaded: %1")
                              .arg(QString::fromLocal8Bit(dlerror())),
                          ENOENT);
    path_ = QFileInfo(path).canonicalFilePath();
    if (LibraryUnits* units = UnitsOf(path_))
        units->Acquire();
}

Library::~Library() {
    // The finalisers are code of the library, so they run before the handle is given up.
    if (LibraryUnits* units = UnitsOf(path_))
        units->Release();
    dlclose(handle_);
}

void* Library::Address(const char* name) const {
    return dlsym(handle_, name);
}

void* Library::RequiredAddress(const char* name) const {
    if (void* address = Address(name))
        return address;
    throw EWin32Error(Say("程序库%1没有入口%2。", "The library %1 has no entry point %2.").arg(path_, name),
                      ENOENT);
}

LibraryUnits::LibraryUnits(std::vector<Unit> units) : units_(std::move(units)) {
    KnownUnits()[ModulePathOf(this)] = this;
}

// Only a load that finds the count at zero initialises. If unit 2 throws, units 1 and 0 are
// finalised in that order, the count stays zero and the next load starts from unit 0.
void LibraryUnits::Acquire() {
    for (std::size_t i = 0; loads_ == 0 && i < units_.size(); ++i) {
        try {
            if (units_[i].Initialize)
                units_[i].Initialize();
        } catch (...) {
            FinalizeFirst(i);
            throw;
        }
    }
    ++loads_;
}

void LibraryUnits::Release() {
    if (--loads_ == 0)
        FinalizeFirst(units_.size());
}

void LibraryUnits::FinalizeFirst(std::size_t count) {
    while (count-- > 0) {
        // Attempt keeps a failing finaliser from stopping those of the units before it.
        if (units_[count].Finalize)
            Attempt(units_[count].Finalize);
    }
}

QString ModulePathOf(const void* address) {
    Dl_info info{};
    const QString path =
        dladdr(address, &info) ? QFileInfo(QFile::decodeName(info.dli_fname)).canonicalFilePath() : "";
    // An address in no known module, or a module path that cannot be resolved, counts as the
    // executable's.
    return path.isEmpty() ? ExecutablePath() : path;
}

std::optional<FileVersion> ReadFileVersion(const QString& path) {
    static const QRegularExpression kVersions(R"(@\(#\)FileVersion=([0-9.]+);ProductVersion=([0-9.]+);)");
    QByteArray content;
    Attempt([&] { content = ReadFile(path); });
    // Latin-1 turns each byte into one character, so a binary can be searched as text. A file that
    // cannot be read leaves the content empty and gives no version.
    const QRegularExpressionMatch match = kVersions.match(QString::fromLatin1(content));
    return match.hasMatch() ? std::optional(FileVersion{match.captured(1), match.captured(2)}) : std::nullopt;
}

}  // namespace tessor
