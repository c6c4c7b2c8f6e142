// The library's export, and the two class references through which the frame finds the program.
#pragma once

#include "frame/DLLBaseCtrller.h"

namespace tessor {

class TfrmRadical;

// Both are set while the library is loaded.
extern TDLLBaseController* (*DLLControllerClass)();
extern TfrmRadical* (*frmRadicalClass)();

// Raises the internal error for a class reference that is not set.
[[noreturn]] void FailUnassigned(const QString& variable);

}  // namespace tessor

extern "C" [[gnu::visibility("default")]] tessor::TDLLBaseController* GetController();
