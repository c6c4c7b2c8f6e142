#include "support/LanguageController.h"

#include <algorithm>
#include <utility>

#include "platform/core/Format.h"
#include "platform/core/Scope.h"
#include "platform/core/Text.h"
#include "platform/system/Files.h"
#include "platform/ui/Forms.h"
#include "support/WelkorINI.h"

namespace tessor {
namespace {

// Empty without a language folder: a bare name would find a file in whatever folder the shell was started
// from.
QString LangFileName(TDesignType designType, const QString& package) {
    const QString folder = LangFolder(designType);
    return folder.isEmpty() ? QString() : folder + package + ".Lng";
}

}  // namespace

QString GetLangMsg(TDesignType designType, const QString& package, const QString& key,
                   const QString& defaultText) {
    XmlNode message;
    Attempt([&] {
        const QString fileName = LangFileName(designType, package);
        if (FileExists(fileName))
            message = LangXmlFromFile(fileName).Root().SelectNode("//" + key + "/@Msg");
    });
    return message ? message.Text() : defaultText;
}

QString LangFolder(TDesignType designType) {
    const auto [settings, installation] = ReadDesignSettings(designType);
    const QString language = LangFolderName(settings.UICodePage);
    const QString folder = installation + "MultiLanguage\\" + language + u'\\';
    return !language.isEmpty() && DirectoryExists(folder) ? folder : QString();
}

QString LangFolderName(const CodePageText& codePage) {
    return ValueOf({"936=CHS", "950=CHT", "437=ENG"}, codePage);
}

XmlDocument LangXmlFromFile(const QString& fileName) {
    // Every form reads its file, and messages are asked for one at a time, many of them from the same files.
    static KeptReadings<XmlDocument> parsed;
    return parsed.Get(fileName, StampOf(fileName), [&] { return XmlDocument::FromFile(fileName); });
}

XmlDocument LangXmlFromText(const QString& xml) {
    return XmlDocument::FromText(xml);
}

TLangReader::TLangReader(XmlDocument document) : document_(std::move(document)) {
    // Indexed once, because a form asks for each of its hundreds of components.
    for (const XmlNode& element : document_.SelectNodes("//*"))
        elements_.try_emplace(element.Name(), element);
}

void TLangReader::ReadComponent(TComponent* component) {
    if (dynamic_cast<TForm*>(component) || dynamic_cast<TDataModule*>(component))
        Apply(component, document_.Root());
    if (!IsExcluded(component->Name()))
        Apply(component, FindComponentNode(component->Name()));
    for (TComponent* owned : component->ComponentsOf<TComponent>())
        ReadComponent(owned);
}

bool TLangReader::IsExcluded(const QString& name) const {
    return std::ranges::any_of(ExcludeControls,
                               [&](const QString& entry) { return SameText(Trim(entry), Trim(name)); });
}

XmlNode TLangReader::FindComponentNode(const QString& name) const {
    const auto found = elements_.find(name);
    return found == elements_.end() ? XmlNode() : found->second;
}

void TLangReader::Apply(TComponent* component, const XmlNode& node) const {
    if (!node)
        return;
    BeforeLoadComponent(component, node);
    TReaderFactory::CreateReader(component, node)->ReadAttributes();
    AfterLoadComponent(component, node);
}

TLanguageController::TLanguageController(TComponent* owner) : TComponent(owner) {
    xmlText_.OnChange = {this, &TLanguageController::XmlTextChanged};
    excludeControls_.OnChange = {this, &TLanguageController::ExcludeControlsChanged};
}

void TLanguageController::SetActive(bool value) {
    if (IsLoading())
        activeOnceLoaded_ = value;
    else if (value != Active())
        value ? Open() : Close();
}

TLangReader& TLanguageController::Reader() const {
    if (!reader_)
        throw LanguageControllerError("No active LanguageController!");
    return *reader_;
}

void TLanguageController::SetFileName(const QString& fileName) {
    // Naming a file, even none, also leaves a text that was read in its place.
    if (fileName == fileName_ && xmlText_.IsEmpty())
        return;
    fileName_ = fileName;
    xmlText_.Clear();
    if (!IsLoading())
        SetActive(false);
}

void TLanguageController::SetExcludeControls(TStrings* names) {
    excludeControls_.SetLines(names ? names->Lines() : QStringList());
}

void TLanguageController::Loaded() {
    TComponent::Loaded();
    if (std::exchange(activeOnceLoaded_, false))
        Open();
}

void TLanguageController::Open() {
    BeforeOpen(this);
    reader_ = std::make_unique<TLangReader>(LoadDocument());
    reader_->ExcludeControls = excludeControls_.Lines();
    reader_->BeforeLoadComponent = BeforeLoadComponent;
    reader_->AfterLoadComponent = AfterLoadComponent;
    AfterOpen(this);
}

void TLanguageController::Close() {
    BeforeClose(this);
    reader_.reset();
    AfterClose(this);
}

XmlDocument TLanguageController::LoadDocument() const {
    if (xmlText_.IsEmpty() && fileName_.isEmpty())
        throw LanguageControllerError(Format("Cannot Find File %s!", fileName_));
    XmlDocument document = xmlText_.IsEmpty() ? LangXmlFromFile(fileName_) : LangXmlFromText(xmlText_.Text());
    if (!document.Root()) {
        const QString place = fileName_.isEmpty() ? QString() : NativePath(fileName_) + ": ";
        throw LanguageControllerError(place + document.ParseError());
    }
    return document;
}

void TLanguageController::XmlTextChanged(QObject*) {
    if (IsLoading())
        return;
    if (!xmlText_.IsEmpty())
        fileName_.clear();
    SetActive(false);
}

void TLanguageController::ExcludeControlsChanged(QObject*) {
    if (reader_)
        reader_->ExcludeControls = excludeControls_.Lines();
}

void TKvLangController::SetLangPackageName(const QString& name) {
    if (name == packageName_)
        return;
    packageName_ = name;
    SetFileName(LangFileName(DesignType, name));
}

}  // namespace tessor
