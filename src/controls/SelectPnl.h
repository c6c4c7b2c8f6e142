// A group box in which the user selects a range of values, or a list of them, or chooses between the two.
#pragma once

#include <array>

#include "controls/BtChkBox.h"
#include "controls/F2Button.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Labels.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Panels.h"
#include "support/ControlTraits.h"

namespace tessor {

inline namespace select_panel {
Q_NAMESPACE
enum TSelectStyle { sp_Range, sp_Discrete, sp_UserChoice };
Q_ENUM_NS(TSelectStyle)
enum TValueType { vt_String, vt_Number, vt_Date, vt_Time, vt_Float, vt_OtherMask };
Q_ENUM_NS(TValueType)
// The last two have Republic of China years.
enum TDateType { dt_NoneCare, dt_YYYYMMDD, dt_MMDDYYYY, dt_DDMMYYYY, dt_YYMMDD, dt_YYYMMDD };
Q_ENUM_NS(TDateType)
enum TCheckDuplicate { cd_None, cd_CheckCase, cd_CaseInsensitive };
Q_ENUM_NS(TCheckDuplicate)
}  // namespace select_panel

using TOruCheckBox = TBitCheckBox;
using TOruMaskEdit = TMaskEdit;
using TOruListView = TListView;

// Leaving the panel puts a reversed range in order. The click, mouse, key and drag events of the inner
// controls fire the panel's; clicks and mouse events of the edits and the list keep their sender and their
// positions.
class TSelectPanel : public TGroupBox, public IConvertibleTexts {
    Q_OBJECT
    Q_PROPERTY(TSelectStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(bool UserChoice READ UserChoice WRITE SetUserChoice)
    Q_PROPERTY(QString HintWord READ HintWord WRITE SetHintWord)
    Q_PROPERTY(TStrings* BeginWords READ BeginWords WRITE SetBeginWords)
    Q_PROPERTY(TStrings* FinalWords READ FinalWords WRITE SetFinalWords)
    Q_PROPERTY(bool UseVertical READ UseVertical WRITE SetUseVertical)
    Q_PROPERTY(bool CanOpenWin READ CanOpenWin WRITE SetCanOpenWin)
    Q_PROPERTY(int GlyphIndex READ GlyphIndex WRITE SetGlyphIndex)
    Q_PROPERTY(QString EditMask READ EditMask WRITE SetEditMask)
    Q_PROPERTY(TValueType ValueType MEMBER ValueType)
    Q_PROPERTY(TDateType DateType MEMBER DateType)
    Q_PROPERTY(QString DateSign MEMBER DateSign)
    Q_PROPERTY(bool AutoChangeDateSite MEMBER AutoChangeDateSite)
    Q_PROPERTY(bool UseDiscard MEMBER UseDiscard)
    Q_PROPERTY(QString Discard MEMBER Discard)
    Q_PROPERTY(TCheckDuplicate CheckDuplicate READ CheckDuplicate WRITE SetCheckDuplicate)
    Q_PROPERTY(bool SortListBox READ SortListBox WRITE SetSortListBox)
    Q_PROPERTY(TListItems* Items READ Items)
    Q_PROPERTY(TListColumns* Columns READ Columns)
    Q_PROPERTY(TStrings* ColumnCaptions READ ColumnCaptions)
    Q_PROPERTY(bool ShowColumnHeader READ ShowColumnHeader WRITE SetShowColumnHeader)
    Q_PROPERTY(bool HideSelection READ HideSelection WRITE SetHideSelection)
    Q_PROPERTY(bool ColumnsAutoSize MEMBER ColumnsAutoSize)
    Q_PROPERTY(TStrings* ChildHints READ ChildHints)
    Q_PROPERTY(int OtherWidth MEMBER OtherWidth)
    Q_PROPERTY(int OtherHeight MEMBER OtherHeight)

public:
    explicit TSelectPanel(TComponent* owner = nullptr);

    TSelectStyle Style() const { return style_; }
    void SetStyle(TSelectStyle style);
    // True for the range, false for the list. It can be written only in sp_UserChoice.
    bool UserChoice() const { return choiceBox_->Checked(); }
    void SetUserChoice(bool range);
    // The range edits stand one above the other. It can be written only in sp_Range.
    bool UseVertical() const { return useVertical_; }
    void SetUseVertical(bool vertical);
    // Shows the lookup buttons.
    bool CanOpenWin() const { return canOpenWin_; }
    void SetCanOpenWin(bool canOpen);
    int GlyphIndex() const { return listButton_->GlyphIndex(); }
    void SetGlyphIndex(int index);
    const QString& EditMask() const { return begin_.Edit->EditMask(); }
    void SetEditMask(const QString& mask);

    // The caption of the check box.
    QString HintWord() const { return choiceBox_->Caption(); }
    void SetHintWord(const QString& word);
    // The labels of the range edits: a line for the horizontal layout and one for the vertical.
    TStrings* BeginWords() { return &beginWords_; }
    void SetBeginWords(TStrings* words);
    TStrings* FinalWords() { return &finalWords_; }
    void SetFinalWords(TStrings* words);
    // Of the check box, the begin edit and its button, the end edit and its button, the list and its three
    // buttons.
    TStrings* ChildHints() { return &childHints_; }
    void ConvertTexts(const TextConversion& convert) override;

    TListItems* Items() { return list_->Items(); }
    TListColumns* Columns() { return list_->Columns(); }
    // A line for each column; further lines add columns.
    TStrings* ColumnCaptions() { return &columnCaptions_; }
    bool ShowColumnHeader() const { return list_->ShowColumnHeaders(); }
    void SetShowColumnHeader(bool show) { list_->SetShowColumnHeaders(show); }
    bool HideSelection() const { return list_->HideSelection; }
    void SetHideSelection(bool hide) { list_->HideSelection = hide; }
    bool SortListBox() const { return list_->Sorted(); }
    void SetSortListBox(bool sorted) { list_->SetSorted(sorted); }
    // Duplicates are removed when this is written and after each lookup of the list. It switches sorting on.
    TCheckDuplicate CheckDuplicate() const { return checkDuplicate_; }
    void SetCheckDuplicate(TCheckDuplicate check);

    TOruCheckBox* ChoiceBox() const { return choiceBox_; }
    TOruMaskEdit* BeginEdit() const { return begin_.Edit; }
    TOruMaskEdit* FinalEdit() const { return final_.Edit; }
    TOruListView* List() const { return list_; }
    // Of the begin edit, the end edit and the list.
    std::array<TF2Button*, 3> LookupButtons() const { return {begin_.Button, final_.Button, listButton_}; }
    TGSpeedButton* DeleteButton() const { return deleteButton_; }
    TGSpeedButton* ClearButton() const { return clearButton_; }

    // Focuses the begin edit, or the list when the range is not shown.
    void SetFocus() override;

    // How the two ends of the range are compared.
    TValueType ValueType = vt_String;
    TDateType DateType = dt_NoneCare;
    QString DateSign = "/";
    bool AutoChangeDateSite = true;
    // A range of texts, times or dates is left as it is when one end reads as Discard.
    bool UseDiscard = false;
    QString Discard;

    bool ColumnsAutoSize = true;
    // Exchanged with the panel's size when it changes between the single row and the higher layouts.
    int OtherWidth = 200;
    int OtherHeight = 105;

    Event<void(QObject* sender, TWinControl* control)> OnOpenWinClick;
    TNotifyEvent OnClearClick;
    Event<void(QObject* sender, bool& accept)> OnDeleteClick;
    TNotifyEvent OnTypeClick;
    Event<void(QObject* sender, TSelectStyle current, TSelectStyle& newStyle, bool& accept)> OnStyleChanging;
    // Style answers the new style only after this.
    Event<void(QObject* sender, TSelectStyle oldStyle, TSelectStyle newStyle)> OnStyleChange;
    Event<void(QObject* sender, TListItem* item, int index, bool selected)> OnItemSelect;
    TLVChangeEvent OnItemChange;
    TLVChangingEvent OnItemChanging;

protected:
    void BoundsChanged() override;
    void FontChanged() override;
    void EnabledChanged() override;
    void DoExit() override;

private:
    // One end of the range.
    struct RangeEnd {
        TLabel* Label = nullptr;
        TOruMaskEdit* Edit = nullptr;
        TF2Button* Button = nullptr;
    };

    template <class T>
    T* AddInner(TWinControl* parent, const QString& name);
    template <class Button>
    Button* AddButton(TWinControl* parent, const QString& name, int glyph);
    TF2Button* AddLookupButton(TWinControl* control, const QString& name);
    RangeEnd AddRangeEnd(const QString& name);
    void AddList();
    void PassClicksOn(TControl* inner, bool asPanel);
    void PassKeysAndDragsOn(TWinControl* inner);
    QPoint ToPanel(const TControl* inner, int x, int y) const;

    void ShowChildHints();
    void ShowColumnCaptions();
    void ExchangeSize();
    void Arrange() { Arrange(style_); }
    void Arrange(TSelectStyle style);
    void ArrangeRangeInRow();
    void ArrangeRangeInColumn();
    void ArrangeList();

    void ChoiceChanged();
    void Lookup(TWinControl* control);
    void DeleteButtonClick(QObject* sender);
    void ClearButtonClick(QObject* sender);
    void ListColumnClick(QObject* sender, int column);
    void ListCompare(QObject* sender, TListItem* a, TListItem* b, int& order);
    void RemoveDuplicates();

    bool IsRangeReversed() const;
    TDateTime ReadDate(const QString& text) const;

    TOruCheckBox* choiceBox_ = nullptr;
    TPanel* rangePanel_ = nullptr;
    RangeEnd begin_;
    RangeEnd final_;
    TPanel* listPanel_ = nullptr;
    TOruListView* list_ = nullptr;
    TF2Button* listButton_ = nullptr;
    TGSpeedButton* deleteButton_ = nullptr;
    TGSpeedButton* clearButton_ = nullptr;

    TStrings beginWords_{QStringList{"起", "起"}};
    TStrings finalWords_{QStringList{"止", "止"}};
    TStrings childHints_;
    TStrings columnCaptions_;
    TSelectStyle style_ = sp_Range;
    TCheckDuplicate checkDuplicate_ = cd_None;
    bool useVertical_ = false;
    bool canOpenWin_ = true;
    int sortColumn_ = 0;
    bool sortDescending_ = false;
};

}  // namespace tessor
