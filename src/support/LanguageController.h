// Language files: XML documents, one for each class, that replace the captions, hints, lists and messages of
// a form or data module. An element is named after a component, and its attributes are property paths:
//
//     <TfrmSingle Caption="Settings">
//       <btnOK Caption="OK" Font.Color="clRed"/>
//       <cboKind Items_0="First" Items_1="Second"/>
//       <sQuery Msg="Query"/>
//     </TfrmSingle>
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Errors.h"
#include "platform/core/Strings.h"
#include "platform/core/Variant.h"
#include "platform/system/Xml.h"
#include "support/SettingTypes.h"

namespace tessor {

class LanguageControllerError : public Exception {
public:
    using Exception::Exception;
};

// The message of that key in the package's language file, as stored; otherwise the default. Never raises.
QString GetLangMsg(TDesignType designType, const QString& package, const QString& key,
                   const QString& defaultText);
// The folder of the interface language, ending with "\"; empty when the installation has none.
QString LangFolder(TDesignType designType);
QString LangFolderName(const CodePageText& codePage);
// A file that has not changed since it was last read is not read again: the document is the one given then,
// to be read and never changed.
XmlDocument LangXmlFromFile(const QString& fileName);
XmlDocument LangXmlFromText(const QString& xml);

// Applies the attributes of one element to one component.
class ILangRead {
public:
    virtual ~ILangRead() = default;

    virtual TComponent* GetComponent() const = 0;
    virtual XmlNode GetNode() const = 0;
    virtual void SetComponent(TComponent* component) = 0;
    virtual void SetNode(const XmlNode& node) = 0;
    // By its position or its name.
    virtual void ReadAttribute(const Variant& attribute) = 0;
    virtual void ReadAttributes() = 0;
};

class TComponentRead : public ILangRead {
public:
    TComponentRead(TComponent* component, XmlNode node);

    TComponent* GetComponent() const override { return component_; }
    XmlNode GetNode() const override { return node_; }
    void SetComponent(TComponent* component) override { component_ = component; }
    void SetNode(const XmlNode& node) override { node_ = node; }
    void ReadAttribute(const Variant& attribute) override;
    void ReadAttributes() override;
    // An attribute that names nothing, or whose value does not fit, is skipped.
    virtual void ApplyAttribute(const XmlNode& attribute);

private:
    TComponent* component_;
    XmlNode node_;
};

// The two readers of combo boxes keep the selection while the items are replaced.
class TCustomComboBoxRead : public TComponentRead {
public:
    using TComponentRead::TComponentRead;
    void ReadAttributes() override;
};

class TwwDBCustomComboBoxRead : public TComponentRead {
public:
    using TComponentRead::TComponentRead;
    void ReadAttributes() override;
};

class TReaderFactory {
public:
    static std::unique_ptr<ILangRead> CreateReader(TComponent* component, const XmlNode& node);
};

using TLoadComponentEvent = Event<void(TComponent* xComponent, const XmlNode& xComponentNode)>;

// Applies one document to a component and to everything that it owns.
class TLangReader {
public:
    explicit TLangReader(XmlDocument document);
    virtual ~TLangReader() = default;

    virtual void ReadComponent(TComponent* component);
    bool IsExcluded(const QString& name) const;
    XmlNode FindComponentNode(const QString& name) const;

    QStringList ExcludeControls;
    TLoadComponentEvent BeforeLoadComponent;
    TLoadComponentEvent AfterLoadComponent;

private:
    void Apply(TComponent* component, const XmlNode& node) const;

    XmlDocument document_;
    std::map<QString, XmlNode> elements_;  // the first of each name
};

// Opens one language file, or a text in its place.
class TLanguageController : public TComponent {
    Q_OBJECT

public:
    explicit TLanguageController(TComponent* owner);

    bool Active() const { return reader_ != nullptr; }
    // Raises LanguageControllerError when there is nothing to open, or it is not well-formed.
    void SetActive(bool value);
    // Raises LanguageControllerError unless active.
    TLangReader& Reader() const;

    // Changing either source empties the other one, and closes the document.
    const QString& FileName() const { return fileName_; }
    void SetFileName(const QString& fileName);
    TStrings* XmlText() { return &xmlText_; }

    // Names of components that keep their texts. What they own is still read.
    TStrings* ExcludeControls() { return &excludeControls_; }
    void SetExcludeControls(TStrings* names);

    TLoadComponentEvent BeforeLoadComponent;
    TLoadComponentEvent AfterLoadComponent;
    TNotifyEvent BeforeClose;
    TNotifyEvent BeforeOpen;
    TNotifyEvent AfterOpen;
    TNotifyEvent AfterClose;

protected:
    void Loaded() override;

private:
    void Open();
    void Close();
    XmlDocument LoadDocument() const;
    void XmlTextChanged(QObject* sender);
    void ExcludeControlsChanged(QObject* sender);

    QString fileName_;
    TStrings excludeControls_;
    std::unique_ptr<TLangReader> reader_;
    TStrings xmlText_;
    bool activeOnceLoaded_ = false;
};

// The controller that every form owns: it finds the file of a class in the installation's language folder.
class TKvLangController : public TLanguageController {
    Q_OBJECT
    Q_PROPERTY(bool Active READ Active WRITE SetActive)
    Q_PROPERTY(TStrings* ExcludeControls READ ExcludeControls WRITE SetExcludeControls)
    Q_PROPERTY(QString LangPackageName READ LangPackageName WRITE SetLangPackageName)
    Q_PROPERTY(TDesignType DesignType MEMBER DesignType)

public:
    using TLanguageController::TLanguageController;

    const QString& LangPackageName() const { return packageName_; }
    void SetLangPackageName(const QString& name);

    TDesignType DesignType = dtClient;

private:
    QString packageName_;
};

}  // namespace tessor
