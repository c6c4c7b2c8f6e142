#include "frame/KVForm.h"

#include "platform/system/Files.h"
#include "support/Build.h"
#include "support/LibRTTI.h"

namespace tessor {

TKVForm::TKVForm(TComponent* owner)
    : TForm(owner),
      KvConverter(AddComponent<TCodeConverter>("KvConverter")),
      LangController(AddComponent<TKvLangController>("LangController")) {
    SetCaption("KVForm");
    Font()->SetName("宋体");
    Font()->SetHeight(-13);
    SetShowHint(true);
    KeyPreview = true;
    Position = poScreenCenter;
    OnCreate = {this, &TKVForm::FormCreate};
    OnShow = {this, &TKVForm::FormShow};
}

void TKVForm::FormCreate(QObject*) {
    for (TComponent* component : Components()) {
        SetStrPropByName(component, QStringLiteral("ImeName"), {});
        if (TFont* font = HasEnglishInterface() ? GetObjectPropByName<TFont>(component, "Font") : nullptr) {
            font->SetCharset(kGBCharset);
            font->SetName("Tahoma");
        }
        if constexpr (!kEarlierBuild)
            AddDisabledGlyphs(*component);
    }
}

void TKVForm::FormShow(QObject*) {
    if (ReloadLanguageOnShow)
        ApplyLanguage();
}

bool TKVForm::HasChineseInterface() const {
    return GetUICodePage() == kGBCodePageText || GetUICodePage() == kBIG5CodePageText;
}

void TKVForm::ConvertForm() {
    if (!std::exchange(converted_, true))
        KvConverter->ConvertForm(this, false, true);
}

QString TKVForm::ToTitle(const QString& shown) const {
    const QString stored = KvConverter->FromUI(shown);
    return GetSystemCodePage() == kBIG5CodePageText ? KvConverter->GBToBIG5Text(stored) : stored;
}

TModalResult TKVForm::MessageDlg(const QString& text, TMsgDlgType type, const TMsgDlgButtons& buttons) const {
    return KvConverter->MessageDlg(text, type, buttons);
}

void TKVForm::LoadLanguage(TComponent& object, bool withAncestors) {
    LoadLanguageFiles(object, withAncestors, TForm::staticMetaObject);
}

void TKVForm::LoadLanguageBelowForm(TComponent& object, bool withAncestors) {
    LoadLanguageFiles(object, withAncestors, TKVForm::staticMetaObject);
}

void TKVForm::LoadLanguageFiles(TComponent& object, bool withAncestors, const QMetaObject& stopAt) {
    QStringList classes{ClassName(object)};
    for (auto* type = object.metaObject()->superClass(); withAncestors && type && !stopAt.inherits(type);
         type = type->superClass())
        classes.prepend(ClassName(*type));

    for (const QString& name : classes) {
        LangController->SetLangPackageName(name);
        if (FileExists(LangController->FileName())) {
            LangController->SetActive(true);
            LangController->Reader().ReadComponent(&object);
        }
    }
}

QString TKVForm::GetLangText(const QString& section, const QString& key, const QString& defaultText,
                             bool convertDefault) const {
    return GetLangMsg(LangController->DesignType, section, key,
                      convertDefault ? KvConverter->ToUI(defaultText) : defaultText);
}

}  // namespace tessor
