// The single-table form: what ties a record to things outside its table, attachments and links.
#include "maintenance/SingleCF.h"

#include "maintenance/LinkCondition.h"
#include "platform/core/Automation.h"
#include "platform/core/Scope.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"

namespace tessor {
namespace {

// Connects a record with its attachments and with other programs. Attachments are found by the
// record's key values joined with this separator; attachmentKeys_ holds the keys that have some,
// so loading, testing, opening and deleting must all build the key alike. Links are defined in
// ADMMR: LoadLinkColumns collects the columns that carry one, the grid events show and arm them
// through SetLinkHint and ArmLink, and FollowLink reads the definition, builds a condition and
// starts the target program.
constexpr char kKeySeparator[] = "||";

// The columns of ADMMR that FollowLink asks for.
constexpr char kLinkColumns[] = "MR002,MR003,MR004,MR005,MR006,MR007,MR008,MR009,MR010,MR011";
// Positions within kLinkColumns, so both must change together. Counting starts at 1 because MR002,
// at 0, is not read; kSelectorValue is 8, which is MR010.
enum LinkColumn {
    kSelectorField = 1,
    kSource1,
    kSource2,
    kProgram,
    kTarget1,
    kTarget2,
    kSeparator,
    kSelectorValue
};

QString TextAt(const Variant& row, int column) {
    // Trimmed so that values padded with blanks still match names and selector values.
    return Trim(row[column].ToTextOrEmpty());
}

QString AttachmentsOf(const TBrokers& brokers) {
    // Begins at FROM so that the same restriction to program and company serves both the SELECT
    // and the DELETE.
    return " FROM ATTACH WHERE Parent = " + QuotedStr(brokers.ProgramID) +
           " AND CompanyID = " + QuotedStr(brokers.CompanyID);
}

// A column may lead to different programs, depending on another field of the record.
const Variant* ChooseLink(const std::vector<Variant>& rows, const TDataSet& record) {
    // The first row decides: if it names no selector field, it applies to every record.
    if (rows.empty() || TextAt(rows[0], kSelectorField).isEmpty())
        return rows.empty() ? nullptr : &rows[0];
    const QString selector = record.FieldByName(TextAt(rows[0], kSelectorField))->AsString();
    const auto found =
        std::ranges::find(rows, selector, [](const Variant& row) { return TextAt(row, kSelectorValue); });
    // With selector values 1 and 2 in the rows, a record holding 2 gets the second row. An empty
    // selector or one without a row means no link.
    return selector.isEmpty() || found == rows.end() ? nullptr : &*found;
}

}  // namespace

void TfrmSingle::OpenAttachments() {
    // A new record has no attachments to open yet, and in browse mode a disabled miLast also stops
    // the command.
    if (!AttachmentsEnabled || EditMode() == emAdd || (EditMode() == emBrowse && !miLast->Enabled()))
        return;
    LastAttachmentKey = GetKeyText(kKeySeparator);
    const Variant window = CreateAutomationObject("PlumaC.Class1");
    // The field names are joined like the key values, so "MB002,MB003" goes over as
    // "MB002||MB003".
    window.Call("Init", VarArrayOf({Brokers->CompanyID, Brokers->UserID, GetProgID(), LastAttachmentKey,
                                    ReplaceAllText(Data().KeyFields, ",", kKeySeparator, true), "1"}));
    window.Set("ParentHandle", Handle());
    window.Call("ShowModal");
}

bool TfrmSingle::HasAttachment() const {
    return attachmentKeys_.contains(GetKeyText(kKeySeparator));
}

void TfrmSingle::LoadAttachmentKeys() {
    attachmentKeys_.clear();
    for (const Variant& row :
         Brokers->SimpleSql(" SELECT DISTINCT KeyValues" + AttachmentsOf(*Brokers), "KeyValues"))
        attachmentKeys_ += row[0].ToTextOrEmpty();
    attachmentKeys_.sort();
}

bool TfrmSingle::DeleteRecord(bool confirm) {
    // Read before the deletion, since afterwards the record is no longer the current one.
    const QString key = DataModule ? GetKeyText(kKeySeparator) : QString();
    if (!TfrmBase::DeleteRecord(confirm))
        return false;
    LastAttachmentKey.clear();
    const QString sql = "DELETE" + AttachmentsOf(*Brokers) + " AND KeyValues = " + QuotedStr(key);
    Attempt([&] { Brokers->CallServer("TransactionSQL", VarArrayOf({VarArrayOf({sql}), ""})); });
    // Keeps the list in step without loading it again, so HasAttachment no longer finds the
    // deleted key.
    attachmentKeys_.removeAll(key);
    UpdateRecordState(*Data().cdsMain);
    return true;
}

void TfrmSingle::LoadLinkColumns() {
    const QString sql = "SELECT MR004,MR005 FROM ADMMR WHERE MR001= " + QuotedStr(Brokers->ProgramID);
    linkColumns_.clear();
    for (const Variant& row : Brokers->SimpleSql(sql, "MR004,MR005"))
        linkColumns_ << TextAt(row, 0) << TextAt(row, 1);
    linkColumns_.removeDuplicates();
    linkArmed_ = false;
}

bool TfrmSingle::IsLinkColumn(const TField& field) const {
    return linkColumns_.contains(field.FieldName(), Qt::CaseInsensitive);
}

void TfrmSingle::SetLinkHint(bool on) {
    // gdHeadKeyDown takes a hint that is not empty as the sign of a link, so it must be cleared
    // when off one.
    gdHead->SetHint(on ? GetLangText("TfrmSingle", "sGridHint", "按住CTRL并单击鼠标以跟踪链接") : QString());
    gdHead->SetShowHint(on);
    ArmLink(on);
}

void TfrmSingle::ArmLink(bool armed) {
    linkArmed_ = armed;
    gdHead->SetCursor(armed ? crHandPoint : crDefault);
}

void TfrmSingle::FollowLink(TwwDBGrid& grid, const TDataSet& dataSet) {
    const WaitCursor wait;
    const TField* field = grid.SelectedField();
    if (!field || IsBlank(field->AsString()))
        return;
    const QString name = QuotedStr(field->FieldName());
    // The name may stand in either source column, so a click on either field of a two-column link
    // finds it. The order by MR011 settles which row comes first, and ChooseLink takes the
    // selector field from that row.
    const std::vector<Variant> rows =
        Brokers->SimpleSql("SELECT * FROM ADMMR AS ADMMR  WHERE MR001=" + QuotedStr(Brokers->ProgramID) +
                               " and (MR004=" + name + " or MR005=" + name + ")  order by MR011",
                           kLinkColumns);
    const Variant* row = ChooseLink(rows, dataSet);
    if (!row)
        return;

    const LinkDefinition link{TextAt(*row, kSource1), TextAt(*row, kSource2), TextAt(*row, kTarget1),
                              TextAt(*row, kTarget2), TextAt(*row, kSeparator)};
    const QString condition = LinkCondition(link, dataSet.FieldByName(link.Source1)->AsString(),
                                            dataSet.FieldByName(link.Source2)->AsString(), SqlDialect);
    // An empty condition starts no program.
    if (!condition.isEmpty())
        ExecWork(TextAt(*row, kProgram), condition);
}

}  // namespace tessor
