// The form settings document: how a company adjusts a program's form without changing the program.
//
//     <MT_User><Components><Component ID="edMB019"><Visible>N</Visible></Component></Components>
//              <gdHead><Field ID="MB002"><DisplayWidth>8</DisplayWidth></Field></gdHead></MT_User>
#pragma once

#include <QString>
#include <optional>

#include "platform/system/Xml.h"

namespace tessor {

class TCodeConverter;
class TComponent;
class TDataSet;

class TMT_Doc {
public:
    // The empty document, which changes nothing. Values are converted for display with the form's converter.
    explicit TMT_Doc(const TCodeConverter& converter);
    // Raises Exception for a text that does not load.
    static TMT_Doc CreateFromXML(const TCodeConverter& converter, const QString& xml);
    void LoadXML(const QString& xml);

    static XmlNode GetChild(const XmlNode& parent, const QString& name, bool create);
    static XmlNode GetChildByID(const XmlNode& parent, const QString& name, bool create, const QString& id);
    // Nothing for a value that the document lacks, which is not the same as an empty one.
    std::optional<QString> GetComponentValue(const QString& id, const QString& name) const;
    std::optional<QString> GetFieldValue(const QString& section, const QString& fieldId,
                                         const QString& name) const;
    // The last five characters of the ID of each element that the path selects, joined by ",".
    QString ListIDs(const QString& path) const;

    // A value that does not fit its property raises; names of nothing are ignored.
    void SetComponentProp(TComponent& component, const QString& name, const QString& value) const;
    // A setting whose value does not fit is shown in a message box, and left out; the others apply.
    void ApplyToForm(TComponent& form) const;
    void ApplyToGrid(TComponent& grid, const QString& section) const;
    // Writes the default texts of combo boxes into a new record. Current build only.
    void ApplyDefaultTexts(TComponent& owner) const;

private:
    static TComponent* TargetOf(TComponent& form, const XmlNode& element);
    void LocateNodes(const XmlDocument& document);
    void ApplyElement(TComponent& component, const XmlNode& element) const;
    void ApplySetting(TComponent& component, const XmlNode& element, const XmlNode& setting) const;
    void PlaceControl(TComponent& component, const QString& place) const;
    void ApplyFieldOrder(const TDataSet& dataSet, const XmlNode& section) const;

    const TCodeConverter* converter_;
    XmlNode root_;
    XmlNode components_;
};

}  // namespace tessor
