// The library: what happens when the shell loads and frees it, and the versions that it carries.
#include "frame/DLLFunc.h"
#include "frame/DLLMTCtrller.h"
#include "platform/system/Library.h"
#include "program/Pkvi17CF.h"
#include "support/FixWideCharCodepage.h"
#include "support/Language_Convert.h"

namespace tessor {
namespace {

// No code reads this string. The attributes make the compiler emit it and the linker keep it, so
// that it can be found in the finished binary.
[[gnu::used, gnu::retain]] const char* const kVersions = kEarlierBuild
                                                             ? "@(#)FileVersion=8.0.6.0;ProductVersion=8.0;"
                                                             : "@(#)FileVersion=9.0.0.0;ProductVersion=9.0;";

// Each entry pairs a step for loading with one for freeing; a null first half means that loading
// needs nothing. The class hooks go back to null because their functions lie in this library and
// would dangle once it is unloaded.
LibraryUnits units({
    {[] { RegisterClasses(StandardFieldClasses()); }, [] { UnregisterClasses(StandardFieldClasses()); }},
    {[] { DLLControllerClass = []() -> TDLLBaseController* { return new TDLLMTCtrller; }; },
     [] { DLLControllerClass = nullptr; }},
    {nullptr, ClearLanguageTable},
    {InstallCodePageFix, RemoveCodePageFix},
    {[] { frmRadicalClass = []() -> TfrmRadical* { return Create<TfrmPkvi17>(nullptr); }; },
     [] { frmRadicalClass = nullptr; }},
});

}  // namespace
}  // namespace tessor
