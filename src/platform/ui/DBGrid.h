// The data grid: a row for each record of a data source, and a column for each visible field.
#pragma once

#include <QHash>
#include <QPointer>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/data/DataSource.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/ImageList.h"

namespace tessor {

inline namespace db_grid {
Q_NAMESPACE

enum TwwDBGridOption {
    dgEditing = 1 << 0,
    dgTitles = 1 << 1,
    dgIndicator = 1 << 2,
    dgColumnResize = 1 << 3,  // and moving
    dgColLines = 1 << 4,
    dgRowLines = 1 << 5,
    dgTabs = 1 << 6,
    dgRowSelect = 1 << 7,
    dgAlwaysShowSelection = 1 << 8,
    dgConfirmDelete = 1 << 9,
    dgCancelOnExit = 1 << 10,
    dgWordWrap = 1 << 11,
    dgMultiSelect = 1 << 12,  // by Ctrl and Shift with a click
};
Q_DECLARE_FLAGS(TwwDBGridOptions, TwwDBGridOption)
Q_FLAG_NS(TwwDBGridOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(TwwDBGridOptions)

enum TwwDBGridKeyOption { dgAllowDelete = 1, dgAllowInsert = 2 };
Q_DECLARE_FLAGS(TwwDBGridKeyOptions, TwwDBGridKeyOption)
Q_FLAG_NS(TwwDBGridKeyOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(TwwDBGridKeyOptions)
}  // namespace db_grid

// The font and the brush are those that the cell is about to be painted with. The fields read the cell's row.
using TCalcCellColorsEvent = Event<void(QObject* sender, TField* field, TGridDrawState state, bool highlight,
                                        TFont& font, TBrush& brush)>;
using TCalcTitleAttributesEvent =
    Event<void(QObject* sender, const QString& fieldName, TFont& font, TBrush& brush, TAlignment& alignment)>;
// The image arrives as -1, for none.
using TCalcTitleImageEvent = Event<void(QObject* sender, TField* field, int& image)>;
using TTitleButtonClickEvent = Event<void(QObject* sender, const QString& fieldName)>;

// Columns count the indicator, and rows the title row. Sizing and moving a column change its field's display
// width and index. Scrolling moves the cursor; running into the end moves once more, which lets the data
// set's owner fetch a further packet.
//
// The data set's control types make a column one of check boxes, or give it a data-aware edit of the form as
// its editor. The grid takes such an edit as its hidden child and binds it; a mapped combo box also supplies
// the column's texts. OnMouseDown fires after the click has made its cell the current one.
class TwwDBGrid : public TCustomGrid {
    Q_OBJECT
    Q_PROPERTY(TDataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(TwwDBGridOptions Options READ Options WRITE SetOptions)
    Q_PROPERTY(TwwDBGridKeyOptions KeyOptions MEMBER KeyOptions)
    Q_PROPERTY(int FixedCols READ FixedFieldCount WRITE SetFixedFieldCount)
    Q_PROPERTY(TFont* TitleFont READ TitleFont)
    Q_PROPERTY(TColor TitleColor MEMBER TitleColor)
    Q_PROPERTY(TAlignment TitleAlignment MEMBER TitleAlignment)
    Q_PROPERTY(int TitleLines READ TitleLines WRITE SetTitleLines)
    Q_PROPERTY(bool TitleButtons MEMBER TitleButtons)
    Q_PROPERTY(TStrings* Selected READ Selected STORED false)

public:
    explicit TwwDBGrid(TComponent* owner = nullptr);
    ~TwwDBGrid() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    // That of the data source, open or not.
    TDataSet* DataSet() const;
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    TwwDBGridOptions Options() const { return options_; }
    void SetOptions(TwwDBGridOptions options);
    TFont* TitleFont() { return &titleFont_; }
    int TitleLines() const { return titleLines_; }
    void SetTitleLines(int lines);
    // How many of the first fields do not scroll.
    int FixedFieldCount() const { return fixedFields_; }
    void SetFixedFieldCount(int count);

    // The fields on show, from 0; there are none while the data set is closed.
    int FieldCount() const { return static_cast<int>(columns_.size()); }
    TField* Field(int index) const;
    // None for the indicator and outside the grid.
    TField* FieldOfColumn(int col) const { return Field(col - IndicatorOffset()); }
    int IndicatorOffset() const { return options_.testFlag(dgIndicator) ? 1 : 0; }
    // The text that the user sees for a field in the current record.
    QString GetFieldText(int index) const;
    // For reading: a line for each field on show, with its name, display width and label between tabs.
    TStrings* Selected();

    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index);
    TField* SelectedField() const { return Field(selectedIndex_); }
    // A field that is not on show is ignored.
    void SetSelectedField(TField* field);

    // The marked records. These work whatever the options say; the first four are about the current record.
    bool IsSelected() const;
    void ToggleRecord();
    // Those fetched so far.
    void SelectAll();
    void UnselectAll();
    // In the data set's order.
    std::vector<TBookmark> SelectedList() const;

    // The edit on the current cell, or none. Hiding it writes its text first, which may raise.
    TCustomDBEdit* Editor() const { return editor_; }
    void ShowEditor();
    void HideEditor();

    int ColCount() const override { return IndicatorOffset() + FieldCount(); }
    int RowCount() const override;
    int FixedCols() const override;
    int FixedRows() const override { return options_.testFlag(dgTitles) ? 1 : 0; }
    // A column is at least as wide as its title, until it is given a width here or by the user.
    int ColWidth(int col) const override;
    void SetColWidth(int col, int width) override;
    int RowHeight(int row) const override;
    int Col() const override { return IndicatorOffset() + selectedIndex_; }
    int Row() const override { return FixedRows() + currentRow_; }

    TwwDBGridKeyOptions KeyOptions = dgAllowDelete | dgAllowInsert;
    TColor TitleColor = clBtnFace;
    TAlignment TitleAlignment = taLeftJustify;
    bool TitleButtons = false;
    QPointer<TImageList> TitleImageList;

    TCalcCellColorsEvent OnCalcCellColors;
    TCalcTitleAttributesEvent OnCalcTitleAttributes;
    TCalcTitleImageEvent OnCalcTitleImage;
    TTitleButtonClickEvent OnTitleButtonClick;
    TNotifyEvent OnColEnter;

protected:
    // For each cell of a record: first the colours, then the drawing.
    virtual void DoCalcCellColors(TField* field, TGridDrawState state, bool highlight, TFont& font,
                                  TBrush& brush);
    virtual void DrawDataCell(TCanvas& canvas, const QRect& rect, int index);
    bool PaintsCurrentRecord() const { return paintedRow_ == Row(); }
    bool CanInsert() const;
    // A new record that neither a field nor the editor has modified yet.
    bool InsertsUntouchedRecord() const;

    QSize LineSize() const override;
    void PaintCells(TCanvas& canvas) override;
    void PaintRow(TCanvas& canvas, const Span& row, const std::vector<Span>& cols) override;
    void DrawCell(TCanvas& canvas, int col, int row, const QRect& rect) override;
    bool CanSize(Qt::Orientation direction, int index) const override;
    void CellPressed(TGridCoord cell, TMouseButton button, TShiftState shift, QPoint position) override;
    void CellClicked(TGridCoord cell) override;
    bool NeedsVerticalBar(int) const override { return true; }
    ScrollRange VerticalRange() const override;
    void ScrollVertically(int position) override;
    void PlaceEditor() override;

    void WidgetCreated() override;
    void BoundsChanged() override;
    void FontChanged() override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool MouseWheel(TShiftState shift, int steps, QPoint position) override;
    bool WantsKey(int key, TShiftState shift) const override;
    void KeyDown(int& key, TShiftState shift) override;
    void ChildKeyDown(TWinControl& child, int& key, TShiftState shift) override;
    void DefaultKey(QEvent* event) override;
    void DoExit() override;

private:
    class Link;

    struct Column {
        QPointer<TField> Field;
        // A check-box column has the checked and the unchecked value.
        QStringList CheckValues;
        QPointer<TCustomDBEdit> Editor;
        mutable int Width = 0;  // measured when first needed
    };
    // A width in pixels, which holds while the field keeps the display width that goes with it.
    struct ExactWidth {
        int Characters = 0;
        int Pixels = 0;
    };

    // None unless it is open.
    TDataSet* OpenDataSet() const;
    bool StartEditing();
    void BuildColumns();
    TCustomDBEdit* AdoptEditor(const QString& name, TField& field);
    void FollowDataSet();
    int CharacterWidth() const;
    int MeasureColumn(const TField& field) const;
    void MarkRows(int from, int to);

    void DrawTitle(TCanvas& canvas, int col, const QRect& rect);
    void DrawIndicator(TCanvas& canvas, const QRect& rect);
    void DrawRecordCell(TCanvas& canvas, int col, const QRect& rect);
    bool IsChecked(const Column& column) const;

    bool HandleKey(int key, TShiftState shift);
    bool HandleRecordKey(int key, TShiftState shift);
    void MoveRows(int distance);
    void MoveDown();
    void GoToCell(TGridCoord cell);
    bool CanEditCell() const;
    bool ToggleCheckBox();

    std::unique_ptr<Link> link_;
    std::vector<Column> columns_;
    QHash<QString, ExactWidth> exactWidths_;
    mutable std::optional<int> characterWidth_;  // measured once for each font that the grid takes
    std::set<TBookmark> marked_;
    TStrings selected_;
    TFont titleFont_;
    TwwDBGridOptions options_ = dgEditing | dgTitles | dgIndicator | dgColumnResize | dgColLines |
                                dgRowLines | dgTabs | dgConfirmDelete | dgCancelOnExit | dgWordWrap;
    int titleLines_ = 1;
    int fixedFields_ = 0;
    int selectedIndex_ = 0;
    // The data set's row as last heard of.
    int currentRow_ = 0;
    int paintedRow_ = -1;
    // The column that a dragged title is over, or -1.
    int dropCol_ = -1;
    bool pressedCurrentCell_ = false;
    QPointer<TCustomDBEdit> editor_;
    TCustomDBEdit* plainEditor_ = nullptr;
};

}  // namespace tessor
