// The root of the module's forms: code pages, language files, and message boxes in the form's own style.
#pragma once

#include <QString>

#include "platform/ui/Forms.h"
#include "support/CodeConverter.h"
#include "support/LanguageController.h"

namespace tessor {

class TKVForm : public TForm {
    Q_OBJECT

public:
    explicit TKVForm(TComponent* owner = nullptr);

    const CodePageText& GetSystemCodePage() const { return KvConverter->SystemCodePage(); }
    const CodePageText& GetUICodePage() const { return KvConverter->UICodePage(); }
    TConversionMode GetDBConversion() const { return KvConverter->DBConvertMode(); }
    TConversionMode GetUIConversion() const { return KvConverter->UIConvertMode(); }
    bool HasEnglishInterface() const { return GetUICodePage() == kEnglishCodePageText; }
    bool HasChineseInterface() const;

    // Converts the form's texts for the interface, once.
    void ConvertForm();
    // A shown text as a window's title, which the system draws in its own code page.
    QString ToTitle(const QString& shown) const;
    TModalResult MessageDlg(const QString& text, TMsgDlgType type,
                            const TMsgDlgButtons& buttons = {mbOK}) const;

    // Applies the language file of the object's class, and first those of its ancestors.
    virtual void LoadLanguage(TComponent& object, bool withAncestors = true);
    // The same, leaving out this class's own file.
    virtual void LoadLanguageBelowForm(TComponent& object, bool withAncestors = true);
    void ApplyLanguage(bool withAncestors = true) { LoadLanguage(*this, withAncestors); }
    QString GetLangText(const QString& section, const QString& key, const QString& defaultText,
                        bool convertDefault = true) const;

    TCodeConverter* KvConverter;
    TKvLangController* LangController;

protected:
    // Descendants call these first.
    virtual void FormCreate(QObject* sender);
    virtual void FormShow(QObject* sender);

    bool ReloadLanguageOnShow = true;

private:
    void LoadLanguageFiles(TComponent& object, bool withAncestors, const QMetaObject& stopAt);

    bool converted_ = false;
};

// Disabled looks for buttons; current build only.
// The picture's shape, embossed on the button face.
TBitmap MakeDisabledGlyph(const TBitmap& glyph);
// The picture with its disabled look beside it.
TBitmap AddDisabledGlyph(const TBitmap& glyph);
// Gives that second image to each button of the component that has only one.
void AddDisabledGlyphs(TComponent& component);

}  // namespace tessor
