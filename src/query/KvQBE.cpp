// The query dialog: set-up and the result.
#include "query/KvQBE.h"

#include "platform/core/Format.h"
#include "platform/core/Scope.h"
#include "platform/core/Text.h"

namespace tessor {
namespace {

constexpr int kUsualRowLimit = 500;
// What an edit of the grid needs beside its text: its margins, and its widest drop-down button.
constexpr int kEditorRoom = 8 + 17;
constexpr int kChineseLabelWidth = 14;
constexpr int kOtherLabelWidth = 22;

constexpr char kAttachmentColumns[] =
    "QZRMA.MA002 UserName, ADM.MB002 ProgName, QZR.MB002 CompanyName, ORVN.Status, ORVN.DocName, "
    "ORVN.DocType, "
    "ORVN.Description";

}  // namespace

void TQBEForm::FormCreate(QObject* sender) {
    TKVForm::FormCreate(sender);
    SetUpGridColumns();
    FitConnectorColumn();
    moMsgLNG->Lines()->SetText(GetLangText("TQBEForm", "moMsgLngLines", moMsgLNG->Lines()->Text()));
    for (const FreePage* page : {&header_, &detail_})
        page->cboField->SetItemHeight(Font()->TextHeight() + (HasChineseInterface() ? 2 : 5));
}

// The connector's editor shows "AND" whole beside its button, in the room that the value column can spare.
void TQBEForm::FitConnectorColumn() {
    int widest = 0;
    for (const QString& line : sg1->ColStyle(kConnectorColumn).PickList)
        widest = std::max(widest, sg1->Font()->TextWidth(line.section('\t', 0, 0)));
    const int grown = std::max(0, widest + kEditorRoom - sg1->ColWidth(kConnectorColumn));
    sg1->SetColWidth(kValueColumn, sg1->ColWidth(kValueColumn) - grown);
    sg1->SetColWidth(kConnectorColumn, sg1->ColWidth(kConnectorColumn) + grown);
}

void TQBEForm::FormShow(QObject* sender) {
    TKVForm::FormShow(sender);
    SizeComboDropDowns(header_);
    SizeComboDropDowns(detail_);
    ExtPageControl1Change(this);
    StartAsFirstShown();
}

// Every showing starts as the first one did, ready for typing: the grid on its first key's value, and the
// focus on the first control of the page, not on the button that ended the last showing. A value that the
// grid refuses keeps its cell, and is refused aloud only when the user leaves it.
void TQBEForm::StartAsFirstShown() {
    const ScopedValue quiet(quietValidation_, true);
    Attempt([this] {
        if (ExtPageControl1->ActivePageIndex() != kGridPage || sg1->MoveTo(startColumn_, kFirstRow))
            SetActiveControl(nullptr);
    });
}

void TQBEForm::FormActivate(QObject*) {
    // A scheme run from the owner's menu may have turned to another page before the dialog was ever shown.
    if (std::exchange(firstActivation_, false)) {
        ExtPageControl1->SetActivePageIndex(kGridPage);
        header_.Memo->SetHeight(header_.Memo->Height() + 10);
    }
    ExtPageControl1Change(this);
}

// On the first page Enter serves the grid.
void TQBEForm::ExtPageControl1Change(QObject*) {
    BBOK->SetDefault(ExtPageControl1->ActivePageIndex() != kGridPage);
}

void TQBEForm::Setup(TDataSet* dataSet, const QString& table, const QString& keyFields,
                     const QString& joinedColumns, bool hideRowLimit) {
    // Before the lists are filled, since the fields' labels are converted already.
    if (!std::exchange(textsConverted_, true))
        KvConverter->ConvertFormBySpec(this, VarArrayOf({""}), true);
    // The conversion has made it a box that holds only its items, but a scheme may bring any row limit.
    if (GetUICodePage() == kBIG5CodePageText)
        cbTopRow->SetStyle(csDropDown);

    header_.DataSet = dataSet;
    header_.Table = {table, keyFields, table == "ATTACH" ? kAttachmentColumns : Trim(joinedColumns)};
    BuildFieldLists();
    if (Panel2->Visible() == hideRowLimit) {
        Panel2->SetVisible(!hideRowLimit);
        SetHeight(Height() + (hideRowLimit ? -Panel2->Height() : Panel2->Height()));
    }
    ExtPageControl1->SetActivePageIndex(kGridPage);
    SetUpSchemeColumns();
    LoadSchemes();
    BuildGridFieldInfo();
    FillKeyRows();
}

void TQBEForm::BuildFieldLists() {
    if (!header_.DataSet)
        return;
    std::vector<TField*> fields = header_.DataSet->Fields();
    std::ranges::stable_partition(fields,
                                  [](const TField* field) { return !IsAuditField(field->FieldName()); });

    QStringList lines;
    header_.FieldNames.clear();
    for (const TField* field : fields) {
        const auto column = header_.Table.ListedColumn(field->FieldName(), field->Visible());
        if (field->FieldKind() != fkData || !column)
            continue;
        lines +=
            PadRight(field->DisplayLabel(), HasChineseInterface() ? kChineseLabelWidth : kOtherLabelWidth) +
            '\t' + *column;
        header_.FieldNames += field->FieldName();
    }
    sortLists_.ListBox1->Items()->SetLines(lines);
    header_.cboField->Items()->SetLines(lines);
    if (!lines.isEmpty()) {
        header_.cboField->SetItemIndex(0);
        ChooseField(header_);
    }
}

void TQBEForm::DoCondition() {
    if (ExtPageControl1->ActivePageIndex() == kGridPage) {
        result_ = {GridToSQL(GridRows(), syntax_), {}};
        return;
    }
    result_ = {header_.Memo->Text(), SortToSQL(sortLists_.Chosen(), header_.Table)};
    if (chkBody->Checked()) {
        result_.Where = WithDetailCondition(Trim(result_.Where), header_.Table, Trim(detail_.Memo->Text()),
                                            detail_.Table, detailAliasSuffix_, Form().DatabaseName);
    }
}

void TQBEForm::BBOKClick(QObject*) {
    // Leaving the grid ends its edit, which it may refuse.
    if (Defocus(*sg1) && (ExtPageControl1->ActivePageIndex() != kGridPage || AcceptsGridRows()))
        SetModalResult(mrOk);
}

bool TQBEForm::AcceptsGridRows() {
    const auto unknown = FindUnknownName(GridRows(), syntax_);
    if (!unknown)
        return true;
    MessageDlg(RefusalOf(*unknown), mtError);
    const int row = kFirstRow + unknown->Row;
    sg1->MoveTo(unknown->IsOperator ? kOperatorColumn : kFieldColumn, row);
    SetActiveControl(sg1);
    return false;
}

QString TQBEForm::RefusalOf(const UnknownName& unknown) const {
    std::vector<Variant> names{QString::number(kFirstRow + unknown.Row), unknown.Text};
    QString refusal;
    if (unknown.IsOperator) {
        refusal = GetLangText("TQBEForm", "sUnknownOperator", "第%s行的操作符“%s”不存在。");
    } else if (unknown.FieldName.isEmpty()) {
        refusal = GetLangText("TQBEForm", "sUnknownField", "第%s行的查询字段“%s”不存在。");
    } else {
        refusal = GetLangText("TQBEForm", "sUnknownFieldName", "第%s行的查询字段“%s”（%s）不存在。");
        names.push_back(unknown.FieldName);
    }
    return FormatLeniently(refusal, names);
}

QueryCondition TQBEForm::GetCondition() {
    DoCondition();
    return {KvConverter->FromUI(result_.Where), result_.OrderBy};
}

std::optional<QueryCondition> TQBEForm::Execute() {
    if (ShowModal() != mrOk)
        return std::nullopt;
    QueryCondition condition = GetCondition();
    if (IsBlank(condition.OrderBy))
        condition.OrderBy = header_.Table.KeyFields;
    return condition;
}

int TQBEForm::GetTopRow() const {
    return StrToIntDef(cbTopRow->Text(), kUsualRowLimit);
}

void TQBEForm::SetTopRow(int rows) {
    const QString text = QString::number(rows);
    if (cbTopRow->Items()->IndexOf(text) < 0)
        cbTopRow->Items()->Insert(0, text);
    cbTopRow->SetItemIndex(cbTopRow->Items()->IndexOf(text));
}

void TQBEForm::cbTopRowKeyPress(QObject*, QChar& key) {
    if (key != kBackspaceChar && !IsDigit(key))
        key = {};
}

}  // namespace tessor
