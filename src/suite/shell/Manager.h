// The shell's automation object, through which a program reaches everything else of the shell.
#pragma once

#include <functional>

#include "platform/core/Automation.h"
#include "platform/system/IniFile.h"
#include "suite/components/Workplace.h"

namespace tessor::suite {

// What a program is started for.
struct ProgramCall {
    int Mode = 0;       // the shell's mode code
    QString Text;       // a condition, or a document to import
    Variant ModeParam;  // the caller's values
    int Rights = 0xff;  // a clear bit withholds a right
};

class Manager : public Dispatch {
public:
    static constexpr char kClass[] = "TessorWorkCenter.Manager";

    // Answers of ExecWork.
    static constexpr int kStarted = 0;
    static constexpr int kNoSuchProgram = -1;
    static constexpr int kLoadFailed = -2;
    static constexpr int kStartFailed = -6;

    Manager(WorkplacePtr workplace, int dependencyVersion);

    // Does the work of ExecWork.
    std::function<int(const QString& program, const ProgramCall& call)> RunProgram;

private:
    QString GetMessage(const QString& kind, const QString& code) const;
    // caller: [user, company, program, window]; run: [mode code, window style, the caller's values].
    int ExecWork(const Variant& caller, const Variant& condition, const Variant& run, Variant& number,
                 Variant& result);

    WorkplacePtr workplace_;
    TIniFile messages_;
};

}  // namespace tessor::suite
