#include "frame/DLLFunc.h"

#include "platform/core/Errors.h"

namespace tessor {

TDLLBaseController* (*DLLControllerClass)() = nullptr;
TfrmRadical* (*frmRadicalClass)() = nullptr;

void FailUnassigned(const QString& variable) {
    throw Exception("QZR DLL Internal Error :\rNot Assign \"" + variable + "\" varible");
}

}  // namespace tessor

tessor::TDLLBaseController* GetController() {
    if (!tessor::DLLControllerClass)
        tessor::FailUnassigned("DLLControllerClass");
    return tessor::DLLControllerClass();
}
