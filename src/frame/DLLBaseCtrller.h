// The object through which the shell drives a program. The shell gets it from the library's GetController,
// owns it, and calls in this order: Open, SetRunMode, optionally SetParam, SetVisible or ShowModal,
// CloseForm. The order of the virtual operations is part of the interface. Nothing here needs the library's
// symbols.
#pragma once

#include <QString>

#include "platform/core/Event.h"
#include "platform/core/Variant.h"
#include "platform/ui/Forms.h"

namespace tessor {

using WordBool = qint16;
constexpr WordBool kWordTrue = -1;
constexpr WordBool kWordFalse = 0;

enum TNotifyCode : qint32 {
    ncFormCreated = 256,
    ncFormShown = 272,
    ncFormHidden = 288,
    ncFormDestroyed = 304,  // ResultCode and ResultValue are filled
    ncFormClosed = 320,
};

class TDLLBaseController {
public:
    // Those that answer an integer answer 0 for success, and -1 otherwise.
    virtual QString GetVersion() = 0;
    virtual WordBool GetVisible() = 0;
    virtual void SetVisible(WordBool value) = 0;
    virtual TWindowHandle GetHandle() = 0;
    // [user ID, company ID, company database, the shell's window, an extra value]. Failures are raised.
    virtual qint32 Open(const Variant& params) = 0;
    // [not read, a text or [text, value]]
    virtual qint32 SetParam(const Variant& params) = 0;
    virtual qint32 SetRunMode(qint32 mode, qint32 rights, const Variant& param) = 0;
    virtual Variant ShowModal() = 0;
    virtual void CloseForm(bool silent) = 0;
    // [user ID, company ID, program ID, program name]
    virtual qint32 GetProgramInfo(Variant& info) = 0;
    virtual bool IsClosed() = 0;

    virtual void FormCreated(QObject*) { Notify(ncFormCreated); }
    virtual void FormShow(QObject*) { Notify(ncFormShown); }
    virtual void FormHide(QObject*) { Notify(ncFormHidden); }
    virtual void FormDestroy(QObject*) { Notify(ncFormDestroyed); }
    virtual void FormClose(QObject*, TCloseAction&) { Notify(ncFormClosed); }
    virtual void Notify(qint32 code) { OnNotify(code, this); }
    virtual void Reserved() {}

    virtual ~TDLLBaseController() = default;

    // The shell sets Manager and OnNotify before Open. It must not free the controller from inside OnNotify.
    Variant Manager;
    qint32 ResultCode = 0;
    Variant ResultValue;
    Event<void(qint32 code, TDLLBaseController* controller)> OnNotify;
};

// The library's only export, with C linkage.
using GetControllerFunction = TDLLBaseController*();
constexpr char kGetControllerName[] = "GetController";

}  // namespace tessor
