// The maintenance form: the company's form settings, and the user's own settings and grid views.
#include "maintenance/BaseCF.h"

#include "frame/KnlRadical.h"
#include "maintenance/LibXml.h"
#include "platform/core/Scope.h"
#include "platform/core/Text.h"

namespace tessor {

void TfrmBase::AfterInitialize() {
    TfrmRadical::AfterInitialize();
    if (DataModule) {
        // The read-only right is tested first and wins when the user holds both. With only the
        // usable right the group stays untouched, and with neither it is disabled.
        const auto restrict = [this](const RequiredFieldSpec& group, Right readOnly, Right usable) {
            if (RightSet.Has(readOnly))
                ApplyFieldRight(group, FieldRight::ReadOnly);
            else if (!RightSet.Has(usable))
                ApplyFieldRight(group, FieldRight::Disabled);
        };
        restrict(FieldGroup1, Right::ReadFieldGroup1, Right::UseFieldGroup1);
        restrict(FieldGroup2, Right::ReadFieldGroup2, Right::UseFieldGroup2);

        // "1" disables both field sets, "2" only Sys024Fields2 and "3" only Sys024Fields3. Any
        // other value leaves both alone.
        const QString unused = Brokers->GetSysParam("SYS024");
        if (unused == "1" || unused == "2")
            ApplyFieldRight(Sys024Fields2, FieldRight::Disabled);
        if (unused == "1" || unused == "3")
            ApplyFieldRight(Sys024Fields3, FieldRight::Disabled);

        for (TControl* control : Controls()) {
            // Concerns hints whose short part is blank: "|long text" becomes " |long text", so the
            // short part is no longer empty.
            if (!control->Hint().isEmpty() && IsBlank(GetShortHint(control->Hint())))
                control->SetHint(' ' + control->Hint());
        }
        Data().LoadNumberFieldsSetting();
    }
    FocusPageOne = Read(kFocusPageOneSetting);
    KeepOnAdd = Read(kKeepOnAddSetting);
}

void TfrmBase::PrepareOnShow() {
    TfrmRadical::PrepareOnShow();
    if (!DataModule)
        return;
    if (kEarlierBuild || OpenMode != omWithoutSettings)
        LoadFormSettings();
    // Follows the form settings, so the user's own order and widths are laid over those of the
    // company.
    LoadGridViews();
    AfterLoadGridViews();
    for (const char* item : {"M11_TABLE", "D11_TABLE", "H11_TABLE", "F11_TABLE"})
        Data().LoadNumberPrecisions(Brokers->ServerItem(item));
}

// Asks the server once and keeps the answer in formDoc_. If the call or the parsing fails, an
// empty document is kept instead, so callers always get a usable reference and later calls don't
// ask again.
const TMT_Doc& TfrmBase::GetFormDoc() {
    const auto fetch = [this] {
        const Variant xml = Data().AppServer.Call("GetFormat", Brokers->CompanyID, Brokers->ProgramID);
        formDoc_ = TMT_Doc::CreateFromXML(*KvConverter, xml.ToText());
    };
    if (!formDoc_ && !Attempt(fetch))
        formDoc_.emplace(*KvConverter);
    return *formDoc_;
}

void TfrmBase::LoadFormSettings() {
    TfrmRadical::LoadFormSettings();
    GetFormDoc().ApplyToForm(*this);
    const QString required = GetFormDoc().ListIDs("Components/*[Required='-1']");
    // Kept apart from requiredFields_ because RequireMainField needs to know, when it reopens a
    // field, whether the settings had asked for it.
    requiredBySettings_ = SplitNames(required);
    AddRequiredFields("cdsMain:" + required);
}

void TfrmBase::LoadGridViews() {
    // All data sets share one file per program, each with its own section. The suffix C has to
    // match the one in SaveGridViews, or saved views would not be found.
    for (TDataSet* dataSet : Data().ComponentsOf<TDataSet>())
        LoadGridView(Brokers->UserID, Brokers->ProgramID + 'C', *dataSet, kNoDetailNumber);
}

void TfrmBase::SaveGridViews() {
    for (const TDataSet* dataSet : Data().ComponentsOf<TDataSet>())
        SaveGridView(Brokers->UserID, Brokers->ProgramID + 'C', *dataSet, kNoDetailNumber);
}

// The fallback applies only if the setting is absent or can't be read. A setting that is present
// counts as true for exactly "True" and as false for any other text.
bool TfrmBase::ReadUserSettingFlag(const QString& section, const QString& name, bool fallback) const {
    XmlNode setting;
    Attempt([&] { setting = LoadXmlText(Brokers->GetUserDefine(section)).Root().Child(name); });
    return setting ? setting.Text() == "True" : fallback;
}

int TfrmBase::LocalMoneyDecimals() {
    return Data().GetCurrencyDigits(Brokers->GetSysParam(kLocalCurrency), cdtMoney);
}

}  // namespace tessor
