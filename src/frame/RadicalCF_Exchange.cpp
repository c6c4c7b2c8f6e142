// The root program form and its broker: the exchange with the lookup-combo package.
#include "frame/RadicalCF.h"

#include "platform/core/Scope.h"
#include "platform/ui/LookupCombo.h"

namespace tessor {
namespace {

// The program's own F2 code is replayed here for the lookup package, so that each program
// describes its lookups in one place only. The mode is set for the scope of this call.
void RunF2As(TfrmRadical& form, TfrmRadical::Exchange mode, QObject* control) {
    const ScopedValue exchanging(form.ExchangeMode, mode);
    // DoF2Key takes the key by reference. A change it makes ends with this local.
    int key = Qt::Key_F2;
    form.DoF2Key(key, dynamic_cast<TWinControl*>(control));
}

}  // namespace

bool TfrmRadical::IsExchanging() const {
    return ExchangeMode != Exchange::None;
}

void TfrmRadical::GetBaseClassParam(QObject* sender, TInteraParam* param) {
    // Cleared first, so that a control whose F2 code asks for no lookup leaves an empty request
    // and not that of the control before it.
    CapturedLookup = {};
    RunF2As(*this, Exchange::Collecting, sender);
    param->SetFF2OpenParam(CapturedLookup);
    param->DateSeparator = DateSeparator;
    param->DateStyle = DateStyle;
    param->SeesFieldGroup1 = RightSet.SeesFieldGroup1();
    param->SeesFieldGroup2 = RightSet.SeesFieldGroup2();
    param->FastInput = FastInput;
    // Both conversions hold a pointer to the form, so they must not be called once the form is
    // gone.
    param->ToUI = [this](Variant& value) { value = KvConverter->ToUI(value); };
    param->DBToUI = [this](Variant& value) { value = KvConverter->DBToUI(value); };
    param->Caption = Caption();
    param->UICodePage = GetUICodePage();
}

void TfrmRadical::SetReturn(QObject* sender, const TInteraReturn* chosen) {
    // Stored before the replay, because LookupExchange hands it out while the mode is Returning.
    ExchangeResult = chosen->Value;
    RunF2As(*this, Exchange::Returning, sender);
}

// Returning answers with the value already chosen. In any other mode the request is only recorded
// on the form and the answer is empty.
Variant TBrokers::LookupExchange(const F2LookupRequest& request) const {
    if (form_.ExchangeMode == TfrmRadical::Exchange::Returning)
        return form_.ExchangeResult;
    // Text12 and Text13 count only together with Text11. With Text11 empty, all three places hold
    // empty text, whatever the request says.
    const bool hasTexts = !request.Text11.isEmpty();
    // The order is a contract: the array goes on as a whole through SetFF2OpenParam, so its
    // elements are known by place alone.
    form_.CapturedLookup = VarArrayOf({
        request.Table,
        request.WindowNo,
        request.Params,
        1,
        request.CurrentText,
        Database,
        GetProductID(),
        request.Text11,
        hasTexts ? request.Text12 : QString(),
        hasTexts ? request.Text13 : QString(),
        ServerItem("BaseLimited"),
        "",
        "",
        "9",
    });
    return {};
}

}  // namespace tessor
