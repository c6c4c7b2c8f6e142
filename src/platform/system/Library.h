// Libraries loaded at run time, and the start-up and shut-down steps of the units inside them.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace tessor {

// A loaded library, freed with this object. The first load runs the library's unit initialisations and the
// last free its finalisations. The code itself stays mapped, because Qt keeps pointers into it.
class Library {
public:
    // A bare name such as "Name.dll" means Name.so, beside the platform's library or else beside the
    // executable; a name with a folder is taken as it is. Raises EWin32Error.
    explicit Library(const QString& name);
    Q_DISABLE_COPY_MOVE(Library)
    ~Library();

    // An entry point exported with C linkage, or none.
    template <class Function>
    Function* Entry(const char* name) const {
        return reinterpret_cast<Function*>(Address(name));
    }
    // The same, raising EWin32Error when there is none.
    template <class Function>
    Function& RequiredEntry(const char* name) const {
        return *reinterpret_cast<Function*>(RequiredAddress(name));
    }

private:
    void* Address(const char* name) const;
    void* RequiredAddress(const char* name) const;

    void* handle_ = nullptr;
    QString path_;
};

// The units of a library, as one static object of it. They are initialised in order and finalised in reverse.
class LibraryUnits {
public:
    struct Unit {
        void (*Initialize)();
        void (*Finalize)();  // either may be none
    };

    explicit LibraryUnits(std::vector<Unit> units);
    Q_DISABLE_COPY_MOVE(LibraryUnits)

private:
    friend class Library;

    void Acquire();
    void Release();
    void FinalizeFirst(std::size_t count);

    std::vector<Unit> units_;
    int loads_ = 0;
};

// The full path of the library or executable that holds an address.
QString ModulePathOf(const void* address);

struct FileVersion {
    QString File;
    QString Product;
};

// A library carries its versions as the text "@(#)FileVersion=9.0.0.0;ProductVersion=9.0;".
std::optional<FileVersion> ReadFileVersion(const QString& path);

}  // namespace tessor
