// The edits and combo boxes of the record pages. Each carries its caption in a label of its own.
#pragma once

#include <QPointer>

#include "controls/Binding.h"
#include "controls/GSpdBtn.h"
#include "controls/Labelled.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DBControls.h"

namespace tessor {

class TKvDBEdit : public Labelled<TDBEdit> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TLabelPosition LabelPosition READ LabelPosition WRITE SetLabelPosition)
    Q_PROPERTY(int LabelSpacing READ LabelSpacing WRITE SetLabelSpacing)

public:
    explicit TKvDBEdit(TComponent* owner = nullptr) : Labelled(owner) {}

    Binding<TKvDBEdit> Bind(TDataSource* source, const QString& fieldName) {
        return {this, source, fieldName};
    }
};

// With a button at its right that asks the form for the field's lookup.
class TKvBtnDBEdit : public TKvDBEdit {
    Q_OBJECT
    Q_PROPERTY(int ButtonSpacing READ ButtonSpacing WRITE SetButtonSpacing)
    Q_PROPERTY(int GlyphIndex READ GlyphIndex WRITE SetGlyphIndex)
    Q_PROPERTY(QString ButtonHint READ ButtonHint WRITE SetButtonHint)

public:
    explicit TKvBtnDBEdit(TComponent* owner = nullptr);

    Binding<TKvBtnDBEdit> Bind(TDataSource* source, const QString& fieldName) {
        return {this, source, fieldName};
    }

    // None once it has been freed.
    TGSpeedButton* F2Button() const { return button_; }
    int ButtonSpacing() const { return buttonSpacing_; }
    void SetButtonSpacing(int spacing);
    int GlyphIndex() const { return glyphIndex_; }
    void SetGlyphIndex(int index);
    QString ButtonHint() const { return button_ ? button_->Hint() : QString(); }
    void SetButtonHint(const QString& hint);
    // The button is enabled with the edit, unless it is held: a form holds its lookups while it browses.
    void HoldButton(bool hold);

    // When assigned, the button runs this in place of the lookup.
    TNotifyEvent OnDialog;

protected:
    void ArrangeCompanions() override;
    void UpdateCompanions() override;

private:
    void F2ButtonClick(QObject* sender);

    QPointer<TGSpeedButton> button_;
    bool held_ = false;
    int buttonSpacing_ = 2;
    int glyphIndex_ = kLookupGlyph;
};

class TKvDBComboBox : public Labelled<TwwDBComboBox> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TLabelPosition LabelPosition READ LabelPosition WRITE SetLabelPosition)
    Q_PROPERTY(int LabelSpacing READ LabelSpacing WRITE SetLabelSpacing)

public:
    explicit TKvDBComboBox(TComponent* owner = nullptr) : Labelled(owner) {}

    Binding<TKvDBComboBox> Bind(TDataSource* source, const QString& fieldName) {
        return {this, source, fieldName};
    }
};

class TKvComboBox : public Labelled<TComboBox> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TLabelPosition LabelPosition READ LabelPosition WRITE SetLabelPosition)
    Q_PROPERTY(int LabelSpacing READ LabelSpacing WRITE SetLabelSpacing)

public:
    explicit TKvComboBox(TComponent* owner = nullptr) : Labelled(owner) {}
};

}  // namespace tessor
