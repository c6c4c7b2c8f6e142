/*
 * Puts a square button beside a data-bound edit and keeps it in step with the edit's bounds and
 * enabled state; a click runs OnDialog when one is assigned and otherwise hands the edit and its
 * owner to RequestLookup.
 */
#include "controls/QzrEdit.h"

#include "controls/F2Button.h"
#include "controls/LookupMessage.h"

namespace tessor {

TKvBtnDBEdit::TKvBtnDBEdit(TComponent* owner) : TKvDBEdit(owner) {
    button_ = AddComponent<TGSpeedButton>("F2Button");
    button_->SetFlat(true);
    button_->SetGlyphIndex(glyphIndex_);
    button_->OnClick = {this, &TKvBtnDBEdit::F2ButtonClick};
    // Named in full because virtual calls made during construction do not reach overrides in
    // derived classes. The base constructor ran before the button existed.
    TKvBtnDBEdit::ArrangeCompanions();
}

void TKvBtnDBEdit::SetButtonSpacing(int spacing) {
    buttonSpacing_ = spacing;
    ArrangeCompanions();
}

void TKvBtnDBEdit::SetGlyphIndex(int index) {
    if (!button_)
        return;
    button_->SetGlyphIndex(index);
    glyphIndex_ = index;
}

void TKvBtnDBEdit::SetButtonHint(const QString& hint) {
    if (button_)
        button_->SetHint(hint);
}

void TKvBtnDBEdit::ArrangeCompanions() {
    TKvDBEdit::ArrangeCompanions();
    if (button_)
        button_->SetBounds(SquareBeside(*this, buttonSpacing_));
}

void TKvBtnDBEdit::HoldButton(bool hold) {
    held_ = hold;
    if (button_)
        button_->SetEnabled(Enabled() && !held_);
}

void TKvBtnDBEdit::UpdateCompanions() {
    TKvDBEdit::UpdateCompanions();
    Accompany(button_, *this);
    // Comes last, so that a held button ends up disabled whatever the steps before it did.
    if (button_ && held_)
        button_->SetEnabled(false);
}

void TKvBtnDBEdit::F2ButtonClick(QObject*) {
    if (OnDialog)
        OnDialog(this);
    else
        RequestLookup(*this, Owner());
}

}  // namespace tessor
