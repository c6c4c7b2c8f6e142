// The program's window: lookups, summary sources and the choice of account sources.
#include "program/Pkvi17CF.h"

#include "platform/core/Automation.h"
#include "platform/core/Text.h"
#include "support/LibVCLs.h"

namespace tessor {
namespace {

constexpr int kFirstSummarySources = 6;
// The seventh source exists in the current build alone. MB018 and MB022 may use it, while the list
// for MB025 and MB026 ends at the sixth.
constexpr int kSummarySources = kEarlierBuild ? kFirstSummarySources : 7;
// Equals the declared size of MB018, MB022, MB025 and MB026, one digit for a source. Where seven
// sources are offered, they can therefore not be combined in full.
constexpr int kMostSummaryDigits = 6;

// A field has the tree if a rule in kAccounts names it as its account. The spare-part account is
// taken out again for the earlier build, so F2 does nothing more there than the inherited
// handling.
bool HasAccountTree(const QString& fieldName) {
    return std::ranges::any_of(kAccounts,
                               [&](const AccountRule& rule) { return fieldName == rule.Account; }) &&
           !(kEarlierBuild && fieldName == kSparePartAccount.Account);
}

// The cast is unchecked, so this may be called just with the sender of a combo box event. Items
// count from 0.
int ChosenItem(const QObject* combo) {
    return static_cast<const TwwDBComboBox*>(combo)->ItemIndex();
}

}  // namespace

TfrmRadical::TDataModuleClass TfrmPkvi17::DataModuleClass() const {
    return [](TComponent* owner) -> TdmRadical* { return Create<TdmPkvi17>(owner); };
}

void TfrmPkvi17::FormCreate(QObject* sender) {
    // Data() dereferences DataModule, so nothing that calls it may run before this line. The
    // window passes itself as the module's owner.
    DataModule = DataModuleClass()(this);
    TfrmSingle::FormCreate(sender);
    VersionText = kProgramVersion;
}

void TfrmPkvi17::InitDefaults() {
    TfrmSingle::InitDefaults();
    // The names are those that AddDocType builds from ed and the field name. A control renamed
    // there has to be renamed here too.
    AddFocusControl = Find<TWinControl>("edMB002");
    EditFocusControl = Find<TWinControl>("edMB003");
    SetRequiredFields("cdsMain:MB002,MB003");
}

bool TfrmPkvi17::QueryRecords() {
    // The first and the third key field are the same in every record.
    if (QueryDialog) {
        // Positions count from 1, so the second key field keeps its filter. The filters have to be
        // hidden before the inherited call below runs the query.
        QueryDialog->HideKeyFilter(1);
        QueryDialog->HideKeyFilter(3);
    }
    return TfrmSingle::QueryRecords();
}

bool TfrmPkvi17::CancelRecord(bool confirm) {
    const bool cancelled = TfrmSingle::CancelRecord(confirm);
    // Called by hand, and also when the inherited call reports that nothing was cancelled. The
    // caller still gets that report unchanged.
    Data().cdsMainAfterScroll(Data().cdsMain);
    return cancelled;
}

// The choice goes by the field behind the control, not by the control's name, so two edits bound
// to the same field behave alike. A control that is no data-bound edit, or has no field, gets the
// inherited handling and nothing else.
void TfrmPkvi17::DoF2Key(int& key, TWinControl* control) {
    TfrmSingle::DoF2Key(key, control);
    auto* edit = qobject_cast<TCustomDBEdit*>(control);
    TField* field = edit ? edit->Field() : nullptr;
    if (!field)
        return;

    const QString& name = field->FieldName();
    if (name == "MB002")
        OpenFieldLookup(*field, "CMSMQ", "19", VarArrayOf({"24", "29"}));
    else if (name == "MB003")
        OpenFieldLookup(*field, "CMSMQ", "23", VarArrayOf({"91", "1"}));
    else if (HasAccountTree(name))
        PickAccount(*field, edit->Text());
    else if (name == "MB025" || name == "MB026")
        PickSummarySource(*edit, kFirstSummarySources);
    else if (name == "MB018" || name == "MB022")
        PickSummarySource(*edit, kSummarySources);
    else if (name == "MB019")
        PickPhrase(*field);
}

void TfrmPkvi17::PickAccount(TField& field, const QString& currentText) {
    const Variant request = VarArrayOf({"ACTMA", Brokers->CompanyID, Brokers->Database, currentText,
                                        VarArrayOf({"ACTMA", "09", ""}), Brokers->UserID});
    // A result without text becomes an empty string before it is handed on to be stored.
    StoreFieldValue(&field,
                    CreateAutomationObject("VexotC.Class1").Call("ShowTree", request).ToTextOrEmpty());
}

// Adds at most one source to those in the edit. The field holds a string of digits, in which a
// digit is the place of a name in memolng counted from 1.
void TfrmPkvi17::PickSummarySource(TCustomDBEdit& edit, int sourceCount) {
    // If the memo has fewer lines than sourceCount, the list is shorter, and digits is built to
    // the same length, so the two columns match row by row.
    const QStringList names = memolng->Lines()->Lines().mid(0, sourceCount);
    QStringList digits;
    while (digits.size() < names.size())
        digits += QString::number(digits.size() + 1);

    const auto cell = ShowArrayDialog(VarArrayOfTexts(names), VarArrayOfTexts(digits));
    // Either cell of a row stands for its digit.
    for (int i = 0; cell && i < digits.size(); ++i) {
        // The digit is put at the end, without sorting: with 31 in the edit, choosing 2 gives 312.
        // Choosing 3 again changes nothing, and neither does a choice when six digits are there
        // already.
        const QString text = edit.Text();
        if ((*cell == digits[i] || *cell == Trim(names[i])) && text.size() < kMostSummaryDigits &&
            !text.contains(digits[i]))
            SetFieldValue(edit.Field(), text + digits[i]);
    }
}

void TfrmPkvi17::SummarySourceKeyPress(QObject* sender, QChar& key) {
    const auto& edit = *static_cast<TCustomDBEdit*>(sender);
    const bool isSource = key >= u'1' && key.unicode() <= u'0' + kSummarySources;
    // What is selected is about to be replaced.
    const QString kept = edit.Text().remove(edit.SelStart(), edit.SelLength());
    // Clearing the key swallows it. Backspace has to be let through by name, because it is not a
    // source digit.
    if (key != kBackspaceChar && (!isSource || kept.contains(key)))
        key = {};
}

// Serves the boxes of the return account in both groups. The first item writes 1 and the second
// writes 2. Unlike ChooseSource, it neither clears nor opens the account itself.
void TfrmPkvi17::cboMB034ACloseUp(QObject* sender, bool select) {
    // The field's validation opens or closes the account.
    if (IsChoice(select))
        Data().Write(kReturnAccount.Source, QString::number(ChosenItem(sender) + 1));
}

void TfrmPkvi17::cboMB035CloseUp(QObject* sender, bool select) {
    ChooseSource(kInventoryAccount, sender, select);
}

void TfrmPkvi17::cboMB036CloseUp(QObject* sender, bool select) {
    ChooseSource(kCostAccount, sender, select);
}

// A list closed with Esc, or by a click elsewhere, chose nothing, and the record stays as it is.
bool TfrmPkvi17::IsChoice(bool select) const {
    return select && Data().cdsMain->IsEditing();
}

// Carries a choice through in three steps: write the source, empty the account if it is no longer
// the record's own, then open or close the account. Without a real choice none of them happens.
void TfrmPkvi17::ChooseSource(const AccountRule& rule, const QObject* combo, bool select) {
    if (!IsChoice(select))
        return;
    // Item 1 is the second in the list, the one with the record's own setting.
    const bool ownAccount = ChosenItem(combo) == 1;
    Data().Write(rule.Source, ownAccount ? kSecondSource : kFirstSource);
    // An account code left over from the other source would otherwise stay in the record. It is
    // emptied before OpenAccount is told to close the account.
    if (!ownAccount)
        Data().Write(rule.Account, {});
    Data().OpenAccount(rule, ownAccount);
}

}  // namespace tessor
