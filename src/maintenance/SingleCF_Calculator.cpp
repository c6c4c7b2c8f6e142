// The single-table form: the calculator, and the tool buttons for it and for the colour filter.
#include "maintenance/SingleCF.h"

#include "maintenance/CommandImages.h"
#include "platform/core/Scope.h"
#include "platform/core/Text.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DBControls.h"
#include "support/LibVCLs.h"

namespace tessor {
namespace {

bool HoldsNumbers(const TField& field) {
    constexpr TFieldType kTypes[] = {ftSmallint, ftInteger, ftWord, ftFloat, ftCurrency, ftLargeint};
    return std::ranges::count(kTypes, field.DataType()) > 0;
}

bool ShowsPercent(TField& field) {
    const QString shown = field.Text();
    return shown != field.AsString() && shown.endsWith('%') && shown.count('%') == 1;
}

// An edit that takes any text; a combo box does not.
TCustomEdit* AsFreeEdit(TWinControl* control) {
    return qobject_cast<TwwDBComboBox*>(control) || qobject_cast<TComboBox*>(control)
               ? nullptr
               : qobject_cast<TCustomEdit*>(control);
}

}  // namespace

void TfrmSingle::AddCalculatorCommand() {
    miTools->Add("miCacl", "计算器", {this, &TfrmSingle::miCaclClick})->Bitmap =
        TBitmap::FromSvg(CommandImageSvg(kCalculatorImage), {kCommandImageSize, kCommandImageSize});
}

void TfrmSingle::AddRunTimeButtons() {
    const int calculatorImage = ImageList1->AddSvg(CommandImageSvg(kCalculatorImage));
    const int filterImage = ImageList1->AddSvg(CommandImageSvg(kColorFilterImage));

    pmColorCondition = AddComponent<TPopupMenu>("pmColorCondition");
    ColorFilterButton =
        AddToolButton("ColorFilterButton", {}, filterImage, {this, &TfrmSingle::btnColorQueryClick});
    ColorFilterButton->SetStyle(tbsDropDown);
    ColorFilterButton->SetDropdownMenu(pmColorCondition);
    CalculatorButton =
        AddToolButton("CalculatorButton", {}, calculatorImage, {this, &TfrmSingle::btnCalcClick});
}

void TfrmSingle::SetRunTimeButtonHints() {
    ColorFilterButton->SetHint(GetLangText("TfrmSingle", "sColorFilter", "颜色筛选"));
    CalculatorButton->SetHint(GetLangText("TfrmSingle", "sCalculator", "计算器"));
}

void TfrmSingle::HandleCalculatorKey(QChar& key) {
    const TField* field = key == '+' || key == '*' || key == '/' ? FieldOf(ActiveControl()) : nullptr;
    if (field && HoldsNumbers(*field)) {
        key = {};
        RunCalculator(ActiveControl());
    }
}

void TfrmSingle::RunCalculator(TWinControl* control) {
    Attempt([&] {
        TCustomEdit* edit = AsFreeEdit(control);
        TField* field = edit || qobject_cast<TFDBGrid*>(control) ? FieldOf(control) : nullptr;
        // Such an edit works with the text that it shows.
        const bool asShown = !field || qobject_cast<TwwDBCustomEdit*>(edit);
        QString result = Brokers->GetCalcValue(!asShown ? field->AsString()
                                               : edit   ? edit->Text()
                                                        : QString());
        if (result.isEmpty() || (edit && (!edit->Enabled() || edit->ReadOnly())) ||
            (field && field->ReadOnly()))
            return;
        if (!asShown && ShowsPercent(*field))
            result = FloatToStr(StrToFloat(result) * 100);
        if (field)
            SetFieldValue(field, result, true);
        else if (edit)
            edit->SetText(result);
    });
}

}  // namespace tessor
