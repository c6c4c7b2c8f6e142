/*
 * Converts single values and arrays, and shows message boxes in the interface's script. The
 * constructor reads the modes first and makes the translator just when the interface mode is not
 * cvNone; without a translator, ConvertVar hands its input back. Arrays recurse between ConvertVar
 * and ConvertVarArray, and the way back from shown to stored text runs through ConvertBack with
 * the mode inverted. A later ReadCodePages renews the modes but not the translator.
 */
#include "support/CodeConverter.h"

#include <vector>

#include "platform/core/Scope.h"
#include "platform/ui/Buttons.h"
#include "support/LibStrs.h"
#include "support/TranslatorU.h"
#include "support/WelkorINI.h"

namespace tessor {
namespace {

constexpr char kChineseFont[] = "SimSun";
constexpr int kBIG5Charset = 136;

// Keeps the end of a Simplified Chinese message clear of the box's edge.
constexpr int kMessagePadding = 6;

TConversionMode Inverse(TConversionMode mode) {
    if (!ConvertsTexts(mode))
        return cvNone;
    return mode == cvBIG5ToGB ? cvGBToBIG5 : cvBIG5ToGB;
}

}  // namespace

TCodeConverter::TCodeConverter(TComponent* owner, TDesignType designType)
    : TComponent(owner), DesignType(designType) {
    ReadCodePages();
    if (uiConvertMode_ != cvNone)
        translator_ = std::make_unique<TTranslator>();
}

// Defaulted here because the header only declares TTranslator, and the unique_ptr needs the
// complete type to delete it.
TCodeConverter::~TCodeConverter() = default;

void TCodeConverter::ReadCodePages() {
    const TWelkorIni settings = ReadDesignSettings(DesignType).Settings;
    systemCodePage_ = settings.SystemCodePage;
    uiCodePage_ = settings.UICodePage;
    dbCodePage_ = settings.DBCodePage;
    uiConvertMode_ = settings.UIConvertMode;
    dbConvertMode_ = settings.DBConvertMode;
}

QString TCodeConverter::ConvertVar(TConversionMode mode, const QString& text) const {
    if (!translator_ || !ConvertsTexts(mode))
        return text;
    return mode == cvBIG5ToGB ? translator_->BIG5ToGB(text) : translator_->GBToBIG5(text);
}

Variant TCodeConverter::ConvertVar(TConversionMode mode, const Variant& value) const {
    if (!translator_ || !ConvertsTexts(mode) || value.IsEmpty() || value.IsNull())
        return value;
    if (value.IsArray())
        return ConvertVarArray(mode, value);
    // Whatever is not narrow goes through its text, so a number 12 would leave as the text "12".
    // Narrow bytes skip that step and stay narrow.
    if (value.Type() != Variant::Kind::Narrow)
        return ConvertVar(mode, value.ToText());
    const QByteArray bytes = value.ToNarrow();
    return Variant::Narrow(mode == cvBIG5ToGB ? translator_->BIG5ToGB(bytes) : translator_->GBToBIG5(bytes));
}

Variant TCodeConverter::ConvertVarArray(TConversionMode mode, const Variant& array) const {
    if (array.DimCount() > 2)
        return array;
    std::vector<Variant> items;
    for (const Variant& item : array.Items())
        items.push_back(ConvertVar(mode, item));
    return array.WithItems(std::move(items));
}

// The result starts as the value itself and is replaced only once the whole conversion has
// succeeded, so a failure inside an array leaves no half-converted array behind.
Variant TCodeConverter::ConvertBack(TConversionMode mode, const Variant& value) const {
    Variant result = value;
    Attempt([&] { result = ConvertVar(Inverse(mode), value); });
    return result;
}

// cvNone and cvGBOnBIG5System convert no texts here but still set the font, with the GB charset;
// the BIG5 charset is for cvGBToBIG5 alone.
void TCodeConverter::SetFontCharset(TConversionMode mode, TFont* font) {
    if (!font || (mode != cvNone && mode != cvGBOnBIG5System && !ConvertsTexts(mode)))
        return;
    font->SetName(kChineseFont);
    font->SetCharset(mode == cvGBToBIG5 ? kBIG5Charset : kGBCharset);
}

int TCodeConverter::MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) const {
    if (text.isEmpty())
        return mrNone;
    const bool simplified = uiCodePage_ == kGBCodePageText || systemCodePage_ == kGBCodePageText;
    const Scoped<TMessageForm> box(nullptr, text + QString(simplified ? kMessagePadding : 0, u' '), type,
                                   std::move(buttons));
    if (auto* form = dynamic_cast<TForm*>(Owner())) {
        if (form->WindowState() == wsMinimized)
            form->SetWindowState(wsNormal);
        box->SetCaption(form->Caption());
    }
    // Under these two code pages the captions are looked up by button name and converted; under
    // others the box keeps its own. The message text is not converted here, so the caller passes
    // it ready to show.
    if (uiCodePage_ == kGBCodePageText || uiCodePage_ == kBIG5CodePageText) {
        for (TButton* button : box->Buttons())
            button->SetCaption(ToUI(DlgButtonCaption(button->Name())));
    }
    SetFontCharset(uiConvertMode_, box->Font());
    return box->ShowModal();
}

}  // namespace tessor
