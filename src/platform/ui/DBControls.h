// Controls that show and edit one field of a data source: the edit, the text, the mapped combo box and the
// edit with a dialog button.
#pragma once

#include "platform/data/DataSource.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Labels.h"

namespace tessor {

// It shows the field's display text, and its edit text under its mask while it has the focus. The first
// change by the user puts the data set into edit state, or is ignored when that cannot be done. The text is
// written to the field on leaving and before a post; a refusal keeps the focus, and Esc brings the field's
// text back.
class TCustomDBEdit : public TMaskEdit {
    Q_OBJECT
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
    Q_PROPERTY(TDataSource* DataSource READ DataSource WRITE SetDataSource)

public:
    explicit TCustomDBEdit(TComponent* owner = nullptr);

    QString DataField() const;
    virtual void SetDataField(const QString& name);
    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    void Bind(TDataSource* source, const QString& fieldName);
    // None while unbound or closed.
    TField* Field() const;
    TFieldDataLink& DataLink() { return link_; }

    void SetReadOnly(bool readOnly) override;
    // Writes a pending change to the field now.
    void UpdateRecord();

protected:
    // Whether the control is meant to show a field, even if that is closed at present.
    virtual bool IsBound() const { return true; }
    // Takes over the field's value; the field is none when there is none.
    virtual void LoadValue(TField* field);
    virtual void StoreValue(TField& field);
    // Whether the text is what the field takes, so that the field's size and characters bind it.
    virtual bool HoldsFieldText() const { return true; }

    bool BeginEdit() override;
    bool Fits(const QString& text) const override;
    Content Holding() const override;
    void Change() override;
    void DoEnter() override;
    void DoExit() override;
    void KeyPress(QChar& key) override;

private:
    void DataChange();
    void SetEntered(bool entered);

    TFieldDataLink link_;
    bool entered_ = false;
    bool loading_ = false;
};

class TDBEdit : public TCustomDBEdit {
    Q_OBJECT

public:
    using TCustomDBEdit::TCustomDBEdit;
};

// A data-aware edit that also works without a data source or a field name.
class TwwDBCustomEdit : public TCustomDBEdit {
    Q_OBJECT

public:
    using TCustomDBEdit::TCustomDBEdit;

protected:
    bool IsBound() const override { return DataSource() && !DataField().isEmpty(); }
};

// `select` is false when the list was closed without a choice.
using TwwComboCloseUpEvent = Event<void(QObject* sender, bool select)>;

// With MapList each line of Items is a display text, a tab and the code that is stored. OnChange fires
// whenever Value changes, also when it follows the record. A choice with the keys, without opening the list,
// fires OnCloseUp as well.
class TwwDBComboBox : public TwwDBCustomEdit, private DropDownList::Host {
    Q_OBJECT
    Q_PROPERTY(TStrings* Items READ Items)
    Q_PROPERTY(bool MapList READ MapList WRITE SetMapList)
    Q_PROPERTY(TComboBoxStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(bool ShowButton READ ShowButton WRITE SetShowButton)
    Q_PROPERTY(bool ShowMatchText MEMBER ShowMatchText)
    Q_PROPERTY(bool AllowClearKey MEMBER AllowClearKey)
    Q_PROPERTY(int DropDownCount MEMBER DropDownCount)
    Q_PROPERTY(int DropDownWidth MEMBER DropDownWidth)

public:
    explicit TwwDBComboBox(TComponent* owner = nullptr);

    TStrings* Items() { return &items_; }
    const TStrings* Items() const { return &items_; }
    bool MapList() const { return mapList_; }
    void SetMapList(bool mapList);
    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle style);
    bool ShowButton() const { return showButton_; }
    void SetShowButton(bool show);

    // What is stored: the chosen item's code. A value that no item has is shown as it is.
    const QString& Value() const { return value_; }
    void SetValue(const QString& value);
    // The first item with that value, or -1. Writing -1 empties a value that is an item's.
    int ItemIndex() const override;
    void SetItemIndex(int index);
    // Empty when no item matches.
    QString GetComboDisplay(const QString& value) const;

    void DropDown();
    DropDownList& List() { return list_; }

    // Typing completes the text to the first item that starts with it.
    bool ShowMatchText = false;
    // Delete and Backspace empty a box without typing.
    bool AllowClearKey = false;
    int DropDownCount = 8;
    int DropDownWidth = 0;

    TNotifyEvent OnDropDown;
    TwwComboCloseUpEvent OnCloseUp;

protected:
    void LoadValue(TField* field) override;
    void StoreValue(TField& field) override;
    bool HoldsFieldText() const override { return !mapList_; }
    void Change() override;
    void ButtonClick() override { DropDown(); }
    void DefaultKey(QEvent* event) override;

private:
    QStringList ChoiceTexts() const override;
    void Chosen(int index) override;
    void DrawChoice(TCanvas& canvas, int index, const QRect& rect, bool selected) override;

    QString DisplayOf(int index) const;
    QString CodeOf(int index) const;
    int IndexOfValue(const QString& value) const;
    void ShowValue();
    void CompleteText();
    void UpdateButton();

    TStrings items_;
    DropDownList list_;
    QString value_;
    TComboBoxStyle style_ = csDropDown;
    bool mapList_ = false;
    bool showButton_ = true;
    bool showing_ = false;
};

// An edit whose button, or Alt+Down, asks the program for a dialog.
class TwwDBComboDlg : public TwwDBCustomEdit {
    Q_OBJECT

public:
    explicit TwwDBComboDlg(TComponent* owner = nullptr);

    TNotifyEvent OnCustomDlg;

protected:
    void ButtonClick() override { OnCustomDlg(this); }
    void DefaultKey(QEvent* event) override;
};

// A field's display text. Its size does not follow the text unless AutoSize is set.
class TDBText : public TLabel {
    Q_OBJECT
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
    Q_PROPERTY(TDataSource* DataSource READ DataSource WRITE SetDataSource)

public:
    explicit TDBText(TComponent* owner = nullptr);

    QString DataField() const;
    void SetDataField(const QString& name);
    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    void Bind(TDataSource* source, const QString& fieldName);
    TField* Field() const;

private:
    TFieldDataLink link_;
};

}  // namespace tessor
