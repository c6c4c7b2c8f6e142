// The query dialog: the pages on which conditions are added to a free text, and the hints of the sort lists.
#include "query/KvQBE.h"

#include <QFontMetrics>

#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "query/FieldInfo.h"

namespace tessor {
namespace {

constexpr int kItemIndent = 3;
constexpr int kColumnGap = 6;
// Tab stops are counted in characters half as wide as the font is high: at a height of 12, the
// Chinese interface gets a stop every 6 * 6 = 36 pixels.
constexpr int kChineseTabChars = 6;
constexpr int kOtherTabChars = 10;

// Shows the whole of an item that its list cuts off.
class TListHint : public THintWindow {
public:
    using THintWindow::THintWindow;

protected:
    void Paint(TCanvas& canvas) override {
        canvas.Brush.Color = RGB(255, 255, 221);
        canvas.Pen.Color = clBtnShadow;
        canvas.Rectangle(ClientRect());
        // This offset belongs with the size that ListBox1MouseMove gives the window: of the 18
        // extra pixels in width, 8 lie to the left of the text.
        canvas.TextOut(8, 2, Caption());
    }
};

}  // namespace

// FieldNames runs parallel to the items of cboField, so the item index finds the name. With
// nothing selected the index is -1, for which value() returns an empty string.
const TField* TQBEForm::ChosenField(const FreePage& page) const {
    return page.DataSet ? page.DataSet->FindField(page.FieldNames.value(page.cboField->ItemIndex()))
                        : nullptr;
}

void TQBEForm::ChooseField(FreePage& page) {
    const TField* field = ChosenField(page);
    if (!field)
        return;
    // Must come before the check box is set up, because it clears page.QBE and would wipe out the
    // unticked value written below.
    PrepareValueEditor(page, *field);
    const TControlType control = page.DataSet->ControlType(field->FieldName());
    const bool isCheckBox = control.Kind == kCheckBoxControl;
    // Both editors work on the same page.QBE. Writing the unticked value at once lets the user add
    // the condition without touching the box; AddCondition would refuse an empty value.
    if (isCheckBox) {
        page.ckbValue->SetValueChecked(GetToken(control.Parameter, ";", 1));
        page.ckbValue->SetValueUnchecked(GetToken(control.Parameter, ";", 2));
        // An empty box is a value too.
        page.QBE->SetAsString(page.ckbValue->ValueUnchecked());
    }
    page.ckbValue->SetVisible(isCheckBox);
    page.cboValue->SetVisible(!isCheckBox);
}

// Sets every property on each call, with a plain value where the field has no special need, so
// nothing of the field chosen before stays behind in the shared editor.
void TQBEForm::PrepareValueEditor(FreePage& page, const TField& field) {
    TwwDBComboBox& box = *page.cboValue;
    const DateKind dates = DateKindOf(field, Data());
    page.QBE->Clear();
    MakeDateField(*page.QBE, dates, Data());
    const bool number = TakesOnlyNumbers(field.DataType());
    box.Holds = number ? TEdit::Content::Number : TEdit::Content::Text;
    box.OnKeyPress = number ? TKeyPressEvent(this, &TQBEForm::ForFloatKeyPress) : TKeyPressEvent();
    box.OnExit =
        dates == DateKind::Date ? TNotifyEvent(this, &TQBEForm::DateFieldDBComboDlgExit) : TNotifyEvent();

    const TControlType control = page.DataSet->ControlType(field.FieldName());
    // A field edited through a combo box on the program form borrows that box's style, map setting
    // and items, so the user picks from the same list here. If no such box is found, the editor is
    // a simple one with an empty list.
    const auto* model =
        control.Kind == kCustomEditControl ? Form().Find<TwwDBComboBox>(control.Parameter) : nullptr;
    box.SetStyle(model ? model->Style() : csSimple);
    box.SetMapList(model && model->MapList());
    box.Items()->SetLines(model ? model->Items()->Lines() : QStringList());
}

// Judges single characters and not their order: a second point is dropped, but "1-2" can be typed.
// AddCondition refuses that, as it does not convert to a number.
void TQBEForm::ForFloatKeyPress(QObject* sender, QChar& key) {
    const bool firstPoint = key == '.' && !static_cast<TCustomEdit*>(sender)->Text().contains('.');
    if (key != kBackspaceChar && key != '-' && !IsDigit(key) && !firstPoint)
        key = {};
}

void TQBEForm::DateFieldDBComboDlgExit(QObject* sender) {
    ClearErasedDate(*static_cast<TCustomDBEdit*>(sender), Data());
}

void TQBEForm::AddCondition(FreePage& page) {
    // Brings what is still only in the editor into page.QBE; without it the value read below could
    // be the one from before the last typing.
    page.QBE->DataSet()->UpdateRecord();
    const TField* field = ChosenField(page);
    const QString value = page.QBE->AsString();
    // The field is tested first because the later parts use it. A typed 0 is not empty and passes.
    if (!field || value.isEmpty() || (TakesOnlyNumbers(field->DataType()) && !TryStrToFloat(value))) {
        ShowError(kValueMissing);
        FocusIfPossible(page.cboValue);
        return;
    }
    // An item of cboField is the label, a tab and the column, so section 1 is the column. If no
    // operator is selected, the index -1 becomes 0, the first operator.
    const FreeCondition condition{field->FieldName(), page.cboField->Text().section('\t', 1),
                                  field->DataType(), std::max(page.CbOperator->ItemIndex(), 0), value};
    const QString sql = FreeConditionToSQL(condition, page.Table, Form().SqlDialect == kRowLimitDialect);
    TStrings& lines = *page.Memo->Lines();
    // The first condition stands alone; each later one gets a line of its own that begins with two
    // blanks and the chosen item of rgLogic. A condition that yields no SQL adds no line.
    if (!sql.isEmpty())
        lines.Add(lines.IsEmpty() ? sql
                                  : "  " + page.rgLogic->Items()->At(page.rgLogic->ItemIndex()) + ' ' + sql);
}

// The tick also decides whether DoCondition adds the detail condition. The tab is made visible
// before its page becomes the active one.
void TQBEForm::chkBodyClick(QObject*) {
    TabSheet3->SetTabVisible(chkBody->Checked());
    ExtPageControl1->SetActivePageIndex(chkBody->Checked() ? kDetailPage : kFreePage);
}

void TQBEForm::cboFieldDrawItem(QObject* sender, TCanvas& canvas, int index, const QRect& rect, bool) {
    TComboBox& box = *static_cast<TComboBox*>(sender);
    const QRect area = rect.adjusted(kItemIndent, 0, 0, 0);
    const QString line = box.Items()->At(index);
    canvas.FillRect(rect);
    // Only the open list has room for the columns.
    if (rect.width() < box.Width())
        return DrawColumnLine(canvas, area, line);

    // Every column starts where the widest label ends, at the next tab stop, as far as the list's room
    // allows; a label that reaches past its column's start is cut, and shows that it is.
    const FreePage& page = &box == header_.cboField ? header_ : detail_;
    // With a column start of 108, an area 200 wide and a widest column of 120, the columns move
    // left to 200 - 120 - 6 = 74, and labels are cut at 68.
    const int columnStart = std::min(page.ColumnStart, area.width() - page.WidestColumn - kColumnGap);
    const QString label = TrimRight(line.section('\t', 0, 0));
    constexpr int kLine = Qt::AlignVCenter | Qt::TextSingleLine;
    canvas.DrawText(
        area, QFontMetrics(canvas.Font.ToQFont()).elidedText(label, Qt::ElideRight, columnStart - kColumnGap),
        kLine);
    canvas.DrawText(area.adjusted(columnStart, 0, 0, 0), line.section('\t', 1), kLine);
}

// Measures the items as they are now, so it has to run again after the lists or the font change;
// FormShow does so at each showing. cboFieldDrawItem relies on the two widths that it leaves in
// the page.
void TQBEForm::SizeComboDropDowns(FreePage& page) {
    const TFont& font = *page.cboField->Font();
    // Padding counts as it would in a font of fixed pitch.
    const int charWidth = std::abs(font.Height()) / 2;
    // At least 1, since a very small font height gives a character width of 0 and the tab stop is
    // a divisor below.
    const int tabStop = std::max(1, (HasChineseInterface() ? kChineseTabChars : kOtherTabChars) * charWidth);
    int widestLabel = 0;
    page.WidestColumn = 0;
    for (const QString& line : page.cboField->Items()->Lines()) {
        const QString label = line.section('\t', 0, 0);
        widestLabel = std::max(
            {widestLabel, font.TextWidth(TrimRight(label)), static_cast<int>(label.size()) * charWidth});
        page.WidestColumn = std::max(page.WidestColumn, font.TextWidth(line.section('\t', 1)));
    }
    // Rounds up to the next tab stop: a widest label of 84 with the gap of 6 and stops every 36
    // gives (84 + 6 + 35) / 36 = 3 stops, so 108.
    page.ColumnStart = (widestLabel + kColumnGap + tabStop - 1) / tabStop * tabStop;

    const auto size = [](TComboBox& box, int widest) {
        // The list may grow until 5 pixels before the parent's right edge, but is never narrower
        // than its box.
        box.DropDownWidth = std::max(box.Width(), std::min(widest, box.Parent()->Width() - box.Left() - 5));
    };
    // Adds up the same parts that cboFieldDrawItem lays out, plus a scroll bar. When the list gets
    // this full width, no label has to be cut.
    size(*page.cboField,
         kItemIndent + page.ColumnStart + page.WidestColumn + kColumnGap + Screen().ScrollBarSize());
    int widestOperator = 0;
    for (const QString& item : page.CbOperator->Items()->Lines())
        widestOperator = std::max(widestOperator, page.CbOperator->Font()->TextWidth(item));
    size(*page.CbOperator, widestOperator + 5);
}

void TQBEForm::ListBox1MouseMove(QObject* sender, TShiftState, int x, int y) {
    TListBox& list = *static_cast<TListBox*>(sender);
    const int index = list.ItemAtPos({x, y}, true);
    // The hint goes by itself when the pointer leaves its item.
    if (index < 0 || (index == hintIndex_ && listHint_ && listHint_->Visible()))
        return;
    // Comes before the index is stored, because HideListHint resets it to -1.
    HideListHint();
    hintIndex_ = index;

    const QString item = list.Items()->At(index);
    const QRect place = list.ItemRect(index);
    // An item that fits needs no hint, and any earlier one is already gone by now.
    if (list.Font()->TextWidth(item) < place.width())
        return;
    const QString text = Trim(QString(item).replace('\t', ' '));
    QRect area(list.ClientToScreen(place.topLeft()),
               QSize(std::max(list.Font()->TextWidth(text), place.width()), place.height()));
    // Moves the hint left, at unchanged width, if it would pass the right edge of the desktop: at
    // a width of 1920 its last pixel column is 1919 at most.
    area.moveRight(std::min(area.right(), Screen().DesktopWidth() - 1));
    // The list owns the hint. listHint_ is a QPointer and turns null when the window is destroyed,
    // so the tests of it stay valid however the hint ends.
    listHint_ = Create<TListHint>(&list);
    listHint_->Font()->Assign(*list.Font());
    listHint_->ActivateHintFor(
        list, place, {area.topLeft() - QPoint(1, 1), area.size() + QSize(18, HasEnglishInterface() ? 6 : 2)},
        text);
}

void TQBEForm::HideListHint() {
    // Forgetting the index lets the same item show its hint again.
    hintIndex_ = -1;
    if (listHint_)
        listHint_->Free();
}

}  // namespace tessor
