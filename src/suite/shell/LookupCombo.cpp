/*
 * Gives a combo box a button that opens a pick list for the field. The form and the control talk
 * through two published methods of the form: GetBaseClassParam describes the lookup, and SetReturn
 * takes the chosen row. Between the two, DropDown runs the query itself.
 */
#include "suite/shell/LookupCombo.h"

#include "platform/core/Properties.h"
#include "suite/shell/Lookups.h"

namespace tessor::suite {
namespace {

// Elements of the lookup that the form describes.
enum Captured { kCapturedTable, kCapturedWindow, kCapturedParams, kCapturedText = 4, kCapturedColumns = 8 };

}  // namespace

TLookupCombo::TLookupCombo(TComponent* owner, WorkplacePtr workplace)
    : TKvBtnDBCombo(owner), workplace_(std::move(workplace)), button_(AddComponent<TSpeedButton>("Button")) {
    button_->SetCaption("…");
    button_->OnClick = [this](QObject*) { DropDown(); };
}

void TLookupCombo::ParentChanged() {
    TKvBtnDBCombo::ParentChanged();
    // The QPointer reads null once the button is destroyed, so late calls pass it by.
    if (button_)
        button_->SetParent(Parent());
}

void TLookupCombo::BoundsChanged() {
    TKvBtnDBCombo::BoundsChanged();
    // The button is a square just outside the right edge: a combo at 10, 120 wide and 24 high,
    // puts it at 130, 24 by 24.
    if (button_)
        button_->SetBounds({Left() + Width(), Top(), Height(), Height()});
}

void TLookupCombo::DropDown() {
    QObject* const sender = this;
    TInteraParam description;
    TInteraParam* const toFill = &description;
    if (!CallPublished(*Owner(), "GetBaseClassParam", sender, toFill) || !description.F2OpenParam.IsArray())
        return;

    const Variant& request = description.F2OpenParam;
    const Lookup lookup = Lookup::Run(*workplace_, request[kCapturedTable].ToText(),
                                      request[kCapturedWindow].ToText(), request[kCapturedParams]);
    const Scoped<TPickList> list(nullptr, *workplace_, description.Caption, lookup.Columns,
                                 lookup.Table.Rows);
    // Without a choice, SetReturn is not called and the form hears nothing.
    if (const std::optional<int> row = list->Choose(request[kCapturedText].ToText())) {
        const TInteraReturn chosen{lookup.Answer(*row, request[kCapturedColumns].ToText())};
        const TInteraReturn* const answer = &chosen;
        CallPublished(*Owner(), "SetReturn", sender, answer);
    }
}

}  // namespace tessor::suite
