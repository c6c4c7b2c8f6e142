// The broker: the shell's calculator.
#include "frame/Brokers.h"

#include "frame/RadicalCF.h"
#include "platform/core/Scope.h"

namespace tessor {

QString TBrokers::GetCalcValue(const QString& value) const {
    QString result;
    if (Zavlo.IsObject() &&
        !Attempt([&] { result = Zavlo.Call("GetCalcValue", value, form_.Handle()).ToText(); }))
        ShowMsg(msg::kError, {form_.GetLangText("TfrmRadical", "sUpdateLookups", "请更新ZavloC.dll")});
    return result;
}

}  // namespace tessor
