/*
 * Takes the broker, the date settings and the caption from the owning form, and turns F2, F3 and
 * F4 into calls of one virtual method each. The keys come by two ways, as key events of the form
 * and as window messages that carry a control; both meet in RunLookupKey, so a derived dialog
 * overrides only the DoF methods.
 */
#include "query/KVDialogCF.h"

#include "controls/LookupMessage.h"
#include "platform/core/Scope.h"
#include "platform/ui/DBControls.h"

namespace tessor {

TfrmKVDialog::TfrmKVDialog(TComponent* owner) : TKVForm(owner) {
    BorderStyle = bsDialog;
    SetClientSize(394, 322);
    OnKeyDown = {this, &TfrmKVDialog::FormKeyDown};
    OnKeyPress = {this, &TfrmKVDialog::FormKeyPress};
}

void TfrmKVDialog::FormCreate(QObject* sender) {
    TKVForm::FormCreate(sender);
    // The cast is unchecked: the owner must be a TfrmRadical.
    const auto& form = static_cast<TfrmRadical&>(*Owner());
    Brokers = form.Brokers;
    DateStyle = form.DateStyle;
    DateSeparator = form.DateSeparator;
    ConvertForm();
    // Set after ConvertForm, so the conversion does not run over the caption taken from the owner.
    SetCaption(form.Caption());
}

void TfrmKVDialog::FormShow(QObject* sender) {
    TKVForm::FormShow(sender);
    if (GetUIConversion() == cvNone && GetDBConversion() == cvNone)
        return;
    for (TwwDBComboBox* combo : ComponentsOf<TwwDBComboBox>()) {
        // Puts the text of the selected item back into a bound combo box; one without a selection
        // has no item to read and is passed over.
        if (combo->Field() && combo->ItemIndex() >= 0)
            Attempt([&] { combo->SetText(GetToken(combo->Items()->At(combo->ItemIndex()), "\t", 1)); });
    }
}

void TfrmKVDialog::FormKeyDown(QObject*, int& key, TShiftState) {
    RunLookupKey(key, ActiveControl());
}

void TfrmKVDialog::FormKeyPress(QObject*, QChar& key) {
    // A memo and a grid need Enter for themselves. Elsewhere the key is cleared, so that it only
    // moves the focus.
    if (key == kEnterChar && !qobject_cast<TMemo*>(ActiveControl()) && !GridOf(ActiveControl())) {
        key = {};
        SelectNext();
    }
}

void TfrmKVDialog::WndProc(TMessage& message) {
    TKVForm::WndProc(message);
    // This key is a local copy, so what a DoF method does to it ends here, while in FormKeyDown it
    // reaches the caller.
    int key = LookupKeyOf(message.Msg);
    RunLookupKey(key, qobject_cast<TWinControl*>(message.LParam));
}

void TfrmKVDialog::RunLookupKey(int& key, TWinControl* control) {
    switch (key) {
        case Qt::Key_F2: return DoF2Key(key, control);
        case Qt::Key_F3: return DoF3Key(key, control);
        case Qt::Key_F4: return DoF4Key(key, control);
    }
}

void TfrmKVDialog::DoF2Key(int&, TWinControl* control) {
    FocusIfPossible(control);
}

void TfrmKVDialog::DoF3Key(int&, TWinControl* control) {
    FocusIfPossible(control);
}

void TfrmKVDialog::DoF4Key(int&, TWinControl* control) {
    FocusIfPossible(control);
}

}  // namespace tessor
