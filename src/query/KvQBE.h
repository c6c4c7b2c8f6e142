// The query dialog: a condition as rows of a grid or as free text, a sort order, a row limit, and the user's
// saved schemes of these. It keeps what the user entered from one query to the next.
#pragma once

#include <QPointer>
#include <QString>
#include <optional>

#include "controls/ExtPage.h"
#include "controls/FDbChkBox.h"
#include "controls/QzrEdit.h"
#include "frame/RadicalCF.h"
#include "platform/data/DataSource.h"
#include "platform/ui/AlignGrid.h"
#include "platform/ui/Bars.h"
#include "platform/ui/HintWindow.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Menus.h"
#include "query/OwnerForm.h"
#include "query/QuerySql.h"
#include "query/SchemeText.h"
#include "query/SortLists.h"

namespace tessor {

class TQBEForm : public TKVForm {
    Q_OBJECT

public:
    // The owner is a program form, and an IQueryOwner.
    explicit TQBEForm(TComponent* owner);

    void Setup(TDataSet* dataSet, const QString& table, const QString& keyFields,
               const QString& joinedColumns, bool hideRowLimit);
    // Hides one of the eight rows of the key-filter page, counted from 1.
    void HideKeyFilter(int row);

    // Nothing after Cancel. Without a sort order of the user's, the order is that of the key fields.
    std::optional<QueryCondition> Execute();
    // The condition of the active page, without showing the dialog.
    QueryCondition GetCondition();
    // Those of the last result, as the user sees them.
    const QString& GetWhereText() const { return result_.Where; }
    const QString& GetSortText() const { return result_.OrderBy; }
    int GetTopRow() const;
    void SetTopRow(int rows);

    void LoadSchemes();
    bool SaveScheme(const QString& name, bool replace);
    // Makes the page active, and fills it from a stored text. A grid scheme that names a field or an operator
    // which the grid does not know is refused, and refusal then says which row and why.
    bool LoadScheme(int page, const QString& text, QString* refusal = nullptr);
    // Loads the scheme on which the data module's saved conditions stand; a failure is shown.
    bool OpenCurrentScheme();

protected:
    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;

private:
    enum Column { kFieldColumn, kOperatorColumn, kValueColumn, kConnectorColumn };
    static constexpr int kFirstRow = 1;
    enum Page { kGridPage, kFreePage, kDetailPage };
    // The lines of moMsgLNG.
    enum Message {
        kValueMissing,
        kSaveFailed,
        kNameHeading,
        kDateHeading,
        kLoadFailed,
        kConfirmDelete,
        kBadDate,
        kBadYearMonth,
        kNameBlank,
        kNameTooLong,
        kNameTaken,
        kRenameFailed,
    };

    // A page on which conditions are added to a free text: one for the table, one for its details.
    struct FreePage {
        QPointer<TDataSet> DataSet;
        QueryTable Table;
        QStringList FieldNames;  // by the items of cboField
        int ColumnStart = 0;     // of the columns in cboField's open list
        int WidestColumn = 0;
        TField* QBE = nullptr;  // the value being entered

        TComboBox *cboField, *CbOperator;
        TwwDBComboBox* cboValue;
        TFDbCheckBox* ckbValue;
        TRadioGroup* rgLogic;
        TMemo* Memo;
    };

    TfrmRadical& Form() const { return static_cast<TfrmRadical&>(*Owner()); }
    IQueryOwner& QueryOwner() const { return dynamic_cast<IQueryOwner&>(*Owner()); }
    TdmRadical& Data() const { return *Form().DataModule; }
    QString MessageText(Message message) const { return moMsgLNG->Lines()->Lines().value(message); }
    void ShowError(Message message) const { MessageDlg(MessageText(message), mtError); }

    // Layout
    void BuildSchemePanel();
    void BuildGridPage();
    void BuildFreePage(FreePage& page, TTabSheet& sheet, const QString& suffix);
    void BuildKeyFilterPage();

    // The dialog as a whole
    void BuildFieldLists();
    void StartAsFirstShown();
    void DoCondition();
    void FormActivate(QObject*);
    void ExtPageControl1Change(QObject*);
    void cbTopRowKeyPress(QObject*, QChar& key);
    void BBOKClick(QObject*);

    // The condition grid
    void SetUpGridColumns();
    void FitConnectorColumn();
    void BuildGridFieldInfo();
    QStringList GridChoices(const TField& field) const;
    void FillKeyRows();
    void ResetGrid();
    // The row's field is that which the label and the name stand for.
    int AddGridRow(const GridRow& field, bool first);
    // Shows the first row that names an unknown field or operator, and takes the focus there.
    bool AcceptsGridRows();
    QString RefusalOf(const UnknownName& unknown) const;
    GridRow GridRowAt(int row) const;
    std::vector<GridRow> GridRows() const;
    // The label, and the field that it stands for: two fields may share a label.
    using FieldCell = std::pair<QString, QString>;
    FieldCell FieldCellOf(int row) const;
    void TypeValueCell(int row);
    int RemoveEmptyRows();
    bool CanAddRow() const;
    bool IsNumberCell(int col, int row) const;
    bool TakesList(int row) const;
    void sg1PickListClick(QObject*);
    void sg1SelectCell(QObject*, int col, int row, bool& canSelect);
    void sg1KeyDown(QObject*, int& key, TShiftState shift);
    void sg1KeyPress(QObject*, QChar& key);
    void sg1MouseDown(QObject*, TMouseButton, TShiftState, int x, int y);
    void sg1MouseWheel(QObject*, bool& handled);
    void sg1ValidateEdit(QObject*, int col, int row, bool& valid);
    void sg1CalcCellColors(QObject*, int col, int row, TBrush& brush, TFont& font);

    // The free text
    const TField* ChosenField(const FreePage& page) const;
    void AddCondition(FreePage& page);
    void ChooseField(FreePage& page);
    void PrepareValueEditor(FreePage& page, const TField& field);
    void SizeComboDropDowns(FreePage& page);
    void ForFloatKeyPress(QObject* sender, QChar& key);
    void DateFieldDBComboDlgExit(QObject* sender);
    void cboFieldDrawItem(QObject* sender, TCanvas& canvas, int index, const QRect& rect, bool selected);
    void chkBodyClick(QObject*);
    void ListBox1MouseMove(QObject* sender, TShiftState, int x, int y);
    void HideListHint();

    // Schemes
    void SetUpSchemeColumns();
    QString StoredSchemeName(const QString& caption) const;
    Variant SchemeKey(const QString& storedName) const;
    QString SchemeText() const;
    // Nothing is loaded of a scheme that names what the grid does not know.
    std::optional<UnknownName> LoadGridScheme(const GridScheme& scheme);
    void LoadFreeScheme(const FreeScheme& scheme);
    std::optional<Message> FaultOfName(const QString& name) const;
    void RefreshSchemes();
    void FormKeyDown(QObject*, int& key, TShiftState shift);
    void btnInsertClick(QObject*);
    void btnOpenClick(QObject*);
    void btnDeleteClick(QObject*);
    void lstConditionEdited(QObject*, TListItem* item, QString& caption);
    void ToolButton1Click(QObject* sender);
    void SetViewStyle(TViewStyle style);

    TPanel* Panel2;
    TKvComboBox* cbTopRow;
    TListView* lstCondition;
    TPopupMenu* mnList;
    TExtPageControl* ExtPageControl1;
    TTabSheet* TabSheet3;
    TStringAlignGrid* sg1;
    TMemo* moMsgLNG;
    TBitCheckBox* chkBody;
    TBitBtn* BBOK;

    FreePage header_;
    FreePage detail_;  // its data set and table stay empty until a form with details supplies them
    QString detailAliasSuffix_;
    SortLists sortLists_;
    GridSyntax syntax_;
    QueryCondition result_;
    QStringList storedSchemeNames_;

    FieldCell typedField_;               // that for which the current row's value cell was prepared
    Column startColumn_ = kFieldColumn;  // where each showing starts, in the first row
    bool quietValidation_ = false;       // a refused value is not told
    bool textsConverted_ = false;
    bool firstActivation_ = true;
    QPointer<THintWindow> listHint_;
    int hintIndex_ = -1;
};

}  // namespace tessor
