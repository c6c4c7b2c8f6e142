// The program's data module: defaults and field rules.
#include "program/Pkvi17CD.h"

#include "maintenance/SingleCF.h"
#include "support/LibVCLs.h"

namespace tessor {
namespace {

constexpr ValidatorCheck kReturnDocType{"CMSMQ", "22"};
constexpr ValidatorCheck kVoucherDocType{"CMSMQ", "25"};
constexpr ValidatorCheck kStoredSetting{"PKVMB", "02"};
constexpr ValidatorCheck kBookableAccount{"ACTMA", "06"};

// Written from top to bottom, each through its field's rule. So "N" in MB027 hides gb02, and "1"
// in MB034 closes edMB006A and empties MB006.
constexpr std::pair<const char*, const char*> kDefaults[] = {
    {"MB001", "24"}, {"MB004", "1"}, {"MB020", "2"}, {"MB021", "Y"}, {"MB027", "N"},
    {"MB034", "1"},  {"MB035", "1"}, {"MB036", "1"}, {"MB048", "1"}, {"MB049", "N"},
    {"MB050", "N"},  {"MB037", "1"}, {"MB038", "1"},
};

}  // namespace

void TdmPkvi17::Write(const QString& fieldName, const QString& text) {
    StoreFieldValue(cdsMain->FindField(fieldName), text);
}

TControl& TdmPkvi17::FormControl(const char* name) const {
    return *Form().Find<TControl>(name);
}

void TdmPkvi17::EnableEdit(const char* name, bool enabled) const {
    FormControl(name).SetEnabled(enabled);
    FormControl(name).SetColor(enabled ? kOpenAccountColor : clBtnFace);
}

// Knows two states only: open and required, or closed. The third, open but not required, is set by
// cdsMainAfterScroll itself.
void TdmPkvi17::OpenAccount(const AccountRule& rule, bool open) {
    EnableEdit(rule.Edit, open);
    Form().RequireMainField(rule.Account,
                            open ? TfrmBase::Requirement::Required : TfrmBase::Requirement::Closed);
}

void TdmPkvi17::SetDefaultValues() {
    // The inherited defaults come first, so that the ones here win where both set a field.
    TdmSingle::SetDefaultValues();
    for (const auto& [fieldName, value] : kDefaults)
        Write(fieldName, value);
}

void TdmPkvi17::cdsMainAfterScroll(TDataSet* dataSet) {
    TdmSingle::cdsMainAfterScroll(dataSet);
    FormControl("gb02").SetVisible(TextOf("MB027") == "Y");
    for (const AccountRule& rule : kAccounts) {
        // A rule whose source field does not exist is skipped, and its edit and requirement stay
        // as they are.
        const TField* source = cdsMain->FindField(rule.Source);
        if (!source)
            continue;
        // For kReturnAccount "2" makes the account required, "1" closes the edit, and anything
        // else, such as an empty source, leaves it open but not required. For kGiftAccount "1"
        // makes it required and anything else closes it.
        const bool required = source->AsString() == rule.OpensOn;
        // Where the item's own account is the other choice, only that choice closes the edit.
        const bool open = required || (rule.OpensOn != kFirstSource && source->AsString() != kFirstSource);
        EnableEdit(rule.Edit, open);
        using enum TfrmBase::Requirement;
        Form().RequireMainField(rule.Account, required ? Required : open ? Open : Closed);
    }
}

QString TdmPkvi17::CheckDocType(TField& field, ValidatorCheck check, const Variant& params) {
    const auto row = CheckValueList(field, check, params);
    // Refuse has to leave this function by raising, because the row is read right after it. A row
    // without columns gives an empty name.
    if (!row)
        Brokers->Refuse(msg::kUnknownDocType, {field.DisplayLabel()});
    return row->empty() ? QString() : row->front().ToTextOrEmpty();
}

// A refused code leaves the field as it was, and so its name must stay too.
void TdmPkvi17::cdsMainMB002Validate(TField* field) {
    const QString name =
        CheckDocType(*field, kReturnDocType, VarArrayOf({field->AsString(), "24", "29", ""}));
    CheckDuplicateKey(*field, kStoredSetting, "MB001,MB002,MB020", CheckKind::Error);
    Write("MB002C", name);
}

void TdmPkvi17::cdsMainMB003Validate(TField* field) {
    Write("MB003C", CheckDocType(*field, kVoucherDocType, VarArrayOf({field->AsString(), "91", "1"})));
}

void TdmPkvi17::AccountSetText(TField* field, const QString& text) {
    CostFieldSetText(field, text, "ACTMA", "68", VarArrayOf({text}));
}

void TdmPkvi17::AccountValidate(TField* field) {
    // The name goes to the field with a C added, so MB012 fills MB012C. The check is silent
    // because the refusal below gives its own message.
    if (!CheckValueAndFill(*field, kBookableAccount, field->FieldName() + 'C', field->AsString(),
                           CheckKind::Silent))
        Brokers->Refuse(msg::kUnknownAccount);
}

void TdmPkvi17::cdsMainMB012Validate(TField* field) {
    // Comes first, so that a refused account never reaches MB009. An empty MB012 is not copied and
    // leaves MB009 as it was.
    AccountValidate(field);
    if (TextOf("MB027") == "Y" && !field->AsString().isEmpty())
        Write("MB009", field->AsString());
}

void TdmPkvi17::cdsMainMB027Validate(TField* field) {
    const bool shipped = field->AsString() == "Y";
    FormControl("gb02").SetVisible(shipped);
    // Any value but "Y" only hides the box; the fields keep their values.
    if (!shipped)
        return;
    FormControl("cboMB034B").SetEnabled(false);
    EnableEdit("edMB006B", false);
    // The order matters: the rule of MB034 answers "2" by opening edMB006A and making MB006
    // required. MB006 and its name are emptied after that, so the account has to be entered anew.
    Write("MB034", kReturnAccount.OpensOn);
    Write("MB006", {});
    Write("MB006C", {});
}

void TdmPkvi17::cdsMainMB034Validate(TField* field) {
    const bool ownAccount = field->AsString() == kReturnAccount.OpensOn;
    OpenAccount(kReturnAccount, ownAccount);
    // Any source but "2" also empties the account, so none stays behind a closed edit. OpenAccount
    // has lifted the requirement by then.
    if (!ownAccount)
        Write("MB006", {});
}

}  // namespace tessor
