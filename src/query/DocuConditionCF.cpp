/*
 * Asks for a scheme name and closes with mrOk once that name is acceptable. The OK button leads to
 * AcceptName, which refuses a blank name, looks the name up through the brokers and, if it is
 * taken, asks whether to replace the scheme. A refusal leaves the dialog open with the focus back
 * in the edit. After mrOk the caller reads SchemeName and Replaces, and the brokers must outlive
 * the dialog, which keeps a reference to them.
 */
#include "query/DocuConditionCF.h"

#include "controls/DBLabel.h"
#include "platform/core/Text.h"
#include "query/DialogButtons.h"

namespace tessor {
namespace {

constexpr int kNameDialogWidth = 327;
constexpr ValidatorCheck kSchemeExists{"DOCUS", "01"};

}  // namespace

TfrmDocuCondition::TfrmDocuCondition(TComponent* owner, const TBrokers& brokers)
    : TKVForm(owner), brokers_(brokers) {
    SetSize(kNameDialogWidth, 177);
    BorderStyle = bsDialog;
    BorderIcons = {};
    OnKeyPress = {this, &TfrmDocuCondition::FormKeyPress};

    edConName = Add<TEdit>("edConName", {104, 48, 190, 23});
    edConName->MaxLength = kLongestSchemeName;
    edConName->SetColor(RGB(255, 255, 175));
    auto* lblCondition = Add<TDBLabel>("lblCondition");
    lblCondition->SetCaption("方案名");
    lblCondition->SetFocusControl(edConName);

    const auto [ok, cancel] = DialogButtons::Add(*this, {(kNameDialogWidth - kDialogButtonsWidth) / 2, 116},
                                                 {"btnOk", "确定"}, {"btnCancel", "取消"});
    // DialogButtons has made this the default button with mrOk, which would close the dialog
    // without a look at the name. Both are undone, so that btnOkClick decides and Enter is left to
    // FormKeyPress.
    ok->SetDefault(false);
    ok->ModalResult = mrNone;
    ok->OnClick = {this, &TfrmDocuCondition::btnOkClick};
    ok->SetHint(ok->Caption());
    cancel->SetHint(cancel->Caption());
}

void TfrmDocuCondition::FormCreate(QObject* sender) {
    TKVForm::FormCreate(sender);
    ConvertForm();
    // The cast is unchecked, so the owner has to be a form.
    SetCaption(static_cast<TForm*>(Owner())->Caption());
}

void TfrmDocuCondition::FormKeyPress(QObject*, QChar& key) {
    if (key == kEnterChar) {
        // Enter moves on to the next control instead of confirming; clearing the key ends its
        // handling here.
        key = {};
        SelectNext();
    }
}

void TfrmDocuCondition::btnOkClick(QObject*) {
    if (AcceptName())
        SetModalResult(mrOk);
    else
        edConName->SetFocus();
}

bool TfrmDocuCondition::AcceptName() {
    if (IsBlank(SchemeName())) {
        MessageDlg(GetLangText("TfrmDocuCondition", "sProjNameEmpty", "方案名不可空白!"), mtError);
        return false;
    }
    // The name is converted to the database's form before the search. A negative answer means that
    // the name is still free, and it is accepted without a question.
    if (!brokers_.CheckValue(kSchemeExists, VarArrayOf({KvConverter->UIToDB(SchemeName()), brokers_.UserID,
                                                        brokers_.ProgramID})))
        return true;
    const QString question =
        GetLangText("TfrmDocuCondition", "sReplaceProj", "此方案名已存在！是否将原来的方案替换为此方案?");
    replace_ = MessageDlg(question, mtConfirmation, {mbOK, mbCancel}) == mrOk;
    return replace_;
}

}  // namespace tessor
