// A string grid whose cells can be edited, each with its own alignment, font, hint and editor.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/ui/ComboBox.h"
#include "platform/ui/Grids.h"

namespace tessor {

enum TCellControl { ccDefault, ccPickList, ccCheckBox };

// What a cell leaves unset comes from its column, then from its row.
//     grid->SetColStyle(1, {.Control = ccPickList, .PickList = SplitLines(text), .MapList = true});
struct TCellStyle {
    std::optional<TAlignment> Alignment;
    QString EditMask;
    TCellControl Control = ccDefault;
    QStringList PickList;
    // Each line of the list is a display text, a tab and a code. The cell holds the display text.
    bool MapList = false;
    QString ValueChecked;
    QString ValueUnchecked;
    QString Hint;
    // What the cell's editor holds: text that arrives whole drops the blanks at the ends of a number.
    TEdit::Content Holds = TEdit::Content::Text;
    std::shared_ptr<TFont> Font;
    // For the fixed cells of a column or row.
    std::shared_ptr<TFont> FixedFont;
};

// Where Enter leads from the last cell.
enum TLastCellAction { lcStop, lcFirstCell, lcNewRow };

using TCellColorsEvent = Event<void(QObject* sender, int col, int row, TBrush& brush, TFont& font)>;
using TValidateEditEvent = Event<void(QObject* sender, int col, int row, bool& valid)>;

// What is typed is in the cell at once. Leaving an edited cell, or the grid, asks OnValidateEdit; a refusal
// keeps the cell and the focus.
class TStringAlignGrid : public TStringGrid {
    Q_OBJECT

public:
    explicit TStringAlignGrid(TComponent* owner = nullptr);

    // A check-box cell answers its checked value when it holds that, and its unchecked value otherwise.
    QString Cell(int col, int row) const override;
    void SetCell(int col, int row, const QString& text) override;
    // The styles move with their rows.
    void InsertRow(int row) override;
    void RemoveRow(int row) override;

    // Each answers what was set at that level alone.
    TCellStyle CellStyle(int col, int row) const { return StyleAt({row, col}); }
    TCellStyle ColStyle(int col) const { return StyleAt({kWhole, col}); }
    TCellStyle RowStyle(int row) const { return StyleAt({row, kWhole}); }
    void SetCellStyle(int col, int row, TCellStyle style) { SetStyleAt({row, col}, std::move(style)); }
    void SetColStyle(int col, TCellStyle style) { SetStyleAt({kWhole, col}, std::move(style)); }
    void SetRowStyle(int row, TCellStyle style) { SetStyleAt({row, kWhole}, std::move(style)); }
    void ResetCell(int col, int row) { SetCellStyle(col, row, {}); }

    // For a cell of a mapped pick list: the code of the line that the user chose there, or else that of the
    // first line that shows the cell's text; empty when none does. Lines may share a text. Setting the cell's
    // text forgets the choice.
    QString CellCode(int col, int row) const;
    // Of the lines that show the cell's text, that with the code becomes the chosen one; nothing when none
    // has it.
    void ChooseCode(int col, int row, const QString& code);

    // The masked edit or combo box on the current cell, or none.
    TEdit* Editor() const { return InplaceEdit(); }

    // Enter moves on to the next cell.
    bool NextCellEdit = false;
    TLastCellAction AfterLastCell = lcStop;

    TCellColorsEvent OnCalcCellColors;
    TValidateEditEvent OnValidateEdit;
    // The user has chosen from the current cell's pick list, or is leaving it after typing into it.
    TNotifyEvent OnPickListClick;

protected:
    bool LeaveCell() override;
    void EnterCell() override;
    void PlaceEditor() override;
    void PrepareCell(TCanvas& canvas, int col, int row) override;
    void DrawContent(TCanvas& canvas, int col, int row, const QRect& rect) override;
    void CellPressed(TGridCoord cell, TMouseButton button, TShiftState shift, QPoint position) override;
    void CellClicked(TGridCoord cell) override;
    TGridCoord CellForKey(int key, TShiftState shift) const override;
    QString HintAt(QPoint position) override;
    bool WantsKey(int key, TShiftState shift) const override;
    void KeyPress(QChar& key) override;
    void DefaultKey(QEvent* event) override;
    void DoEnter() override;
    void DoExit() override;

private:
    using StyleKey = std::pair<int, int>;  // row, column
    static constexpr int kWhole = -1;

    TCellStyle StyleAt(StyleKey key) const;
    void SetStyleAt(StyleKey key, TCellStyle style);
    TCellStyle EffectiveStyle(int col, int row) const;
    // The line of the cell's mapped pick list that it stands for; -1 for none.
    int LineOfCell(int col, int row, const TCellStyle& style) const;
    void ShiftRows(int fromRow, int distance);
    void LoadEditor();
    void EditorChanged();
    bool ToggleCheckBox();
    void FinishCell();

    std::map<StyleKey, TCellStyle> styles_;
    std::map<StyleKey, QString> chosenLines_;  // of the mapped pick lists
    InplaceOf<TMaskEdit>* edit_;
    InplaceOf<TComboBox>* combo_;
    bool entered_ = false;
    bool editorWanted_ = false;
    bool edited_ = false;
    bool syncing_ = false;
};

}  // namespace tessor
