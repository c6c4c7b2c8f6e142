// The component through which a form converts texts, values and its own controls between Simplified and
// Traditional Chinese, as the installation's code pages call for.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Variant.h"
#include "platform/ui/Dialogs.h"
#include "support/SettingTypes.h"

namespace tessor {

class TTranslator;

constexpr int kGBCharset = 134;

// Without an interface conversion (UIConvertMode is cvNone) nothing at all is converted.
class TCodeConverter : public TComponent {
    Q_OBJECT
    Q_PROPERTY(TDesignType DesignType MEMBER DesignType)

public:
    // The owner is the form. Raises Exception when the conversion library is needed and cannot be loaded.
    explicit TCodeConverter(TComponent* owner, TDesignType designType = dtClient);
    ~TCodeConverter() override;

    void ReadCodePages();
    const CodePageText& SystemCodePage() const { return systemCodePage_; }
    const CodePageText& UICodePage() const { return uiCodePage_; }
    const CodePageText& DBCodePage() const { return dbCodePage_; }
    TConversionMode UIConvertMode() const { return uiConvertMode_; }
    TConversionMode DBConvertMode() const { return dbConvertMode_; }

    // A value that is converted comes back as a text; empty and null values stay, also inside arrays. A
    // narrow text is taken as bytes of the source code page, and any other as Unicode.
    Variant ConvertVar(TConversionMode mode, const Variant& value) const;
    Variant ConvertVarArray(TConversionMode mode, const Variant& array) const;
    QString ConvertVar(TConversionMode mode, const QString& text) const;

    // From stored to shown text, by the interface mode and by the database mode.
    Variant ToUI(const Variant& value) const { return ConvertVar(uiConvertMode_, value); }
    QString ToUI(const QString& text) const { return ConvertVar(uiConvertMode_, text); }
    Variant DBToUI(const Variant& value) const { return ConvertVar(dbConvertMode_, value); }
    QString DBToUI(const QString& text) const { return ConvertVar(dbConvertMode_, text); }
    // And back. These never raise: what cannot be converted is answered as it is.
    Variant FromUI(const Variant& value) const { return ConvertBack(uiConvertMode_, value); }
    QString FromUI(const QString& text) const { return FromUI(Variant(text)).ToText(); }
    Variant UIToDB(const Variant& value) const { return ConvertBack(dbConvertMode_, value); }
    QString UIToDB(const QString& text) const { return UIToDB(Variant(text)).ToText(); }

    QString BIG5ToGBText(const QString& text) const { return ConvertVar(cvBIG5ToGB, text); }
    QString GBToBIG5Text(const QString& text) const { return ConvertVar(cvGBToBIG5, text); }

    // Converts the form and the components it owns. `deep` includes the contents of trees and string grids.
    void ConvertForm(TForm* form, bool useSpecList, bool deep);
    // The spec names what stays unconverted: ["A", ["B", "Caption", "Hint"]] is all of A, and B's caption and
    // hint.
    void ConvertFormBySpec(TForm* form, const Variant& spec, bool deep);
    void LoadSpecList(const Variant& spec, bool nested);
    // The system draws a window's title, so the title follows the system's code page and not the modes.
    void ConvertFormCaption(TForm* form) const;

    // Each does nothing for a component that does not publish the property.
    void ConvertCaption(TComponent* component, TConversionMode mode) const;
    void ConvertHint(TComponent* component, TConversionMode mode) const;
    void ConvertFont(TComponent* component, TConversionMode mode) const;
    void ConvertTitleFont(TComponent* component, TConversionMode mode) const;
    void ConvertItems(TComponent* component, TConversionMode mode) const;
    void ConvertLines(TComponent* component, TConversionMode mode) const;
    void ConvertText(TComponent* component, TConversionMode mode) const;
    void ConvertStyle(TComponent* component, TConversionMode mode) const;
    void ConvertPanels(TComponent* component, TConversionMode mode) const;

    static bool HasPropOfType(QObject* object, const QString& name, const QString& typeName);
    static void SetFontCharset(TConversionMode mode, TFont* font);

    // A message box with the form's caption. An empty text shows nothing, and gives 0.
    int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) const;

    TDesignType DesignType;

private:
    Variant ConvertBack(TConversionMode mode, const Variant& value) const;
    void ConvertStringProperty(TComponent* component, const QString& name, TConversionMode mode) const;
    void ConvertStringsProperty(TComponent* component, const QString& name, TConversionMode mode) const;
    QString FindSpecEntry(const TComponent& component) const;
    void ConvertProperties(TComponent* component, const QString& specEntry) const;
    void ConvertContents(TComponent* component, bool deep) const;

    std::unique_ptr<TTranslator> translator_;
    CodePageText systemCodePage_ = kGBCodePageText;
    CodePageText uiCodePage_ = kGBCodePageText;
    CodePageText dbCodePage_ = kGBCodePageText;
    TConversionMode uiConvertMode_ = cvNone;
    TConversionMode dbConvertMode_ = cvNone;
    QStringList specList_;
    QString specEntry_;
};

}  // namespace tessor
