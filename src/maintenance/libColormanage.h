// Colour rules: which components of a form take their colours from the record, and under which conditions.
// The server evaluates the conditions, and sends a style text such as "bkcolor=255;colorx=0;bold=Y;msg=Late;"
// for each component and record.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Variant.h"
#include "platform/ui/Graphics.h"

namespace tessor {

class TDataSet;
class TField;

// The value as it is written; GetStyleValue reads a lone "'" as empty.
QString GetRawStyleValue(const QString& style, const QString& name);
QString GetStyleValue(const QString& style, const QString& name);
// A decimal colour number; nothing for any other text.
std::optional<TColor> ColorOfText(const QString& text);
TColor InvertColor(TColor color);

struct TColorCondition {
    QString Value;  // an SQL predicate
    QString FontColor;
    QString BackColor;
    QString Message;
    bool Selected = false;  // for the colour filter
};

using TColorConditions = std::vector<TColorCondition>;

class TColorComponent {
public:
    void SaveCurrent();
    // Both do nothing until the control's own look has been saved.
    void RestoreSaved() const;
    // A control with a colour of its own, as a required field has, keeps it. An unreadable style restores.
    void ApplyStyle(const QString& style) const;

    QString Name;
    QPointer<TComponent> Control;
    QString Column;  // of the detail grid; empty for a rule on a whole control
    TColorConditions Conditions;

private:
    struct Look {
        TColor Color;
        TColor FontColor;
        TFontStyles FontStyle;
    };

    std::optional<Look> saved_;
};

// A rule that cannot be used: its component, message and condition, and why.
struct TUnusableColorRule {
    QString Rule;
    QString Reason;
};

class TColorComponents {
public:
    // The enabled components of a section, "head" or "body". A text that is not XML has none. A component or
    // a condition that lacks an attribute is left out, and listed in LeftOut; the others are kept.
    static TColorComponents CreateFromXml(const TComponent& form, const QString& section, const QString& xml);
    // Leaves out each condition for which `refusal` answers a reason, and lists it in LeftOut.
    void LeaveOut(const std::function<std::optional<QString>(const TColorCondition&)>& refusal);
    // Each condition and component that was left out, in the order of the rules.
    std::vector<TUnusableColorRule> LeftOut;
    // Every condition of every component.
    std::vector<const TColorCondition*> AllConditions() const;

    TColorComponent* Find(const QString& name, const QString& column = {});
    const TColorComponent* FindColumn(const QString& fieldName) const;

    void SaveControls();
    void RestoreControls() const;
    // From the current record of the colour data. A component without a column there raises.
    void ApplyControlColors(const TDataSet& colorData) const;
    // Colours one cell of a grid by the row of the colour data that has the key. False when a style is
    // faulty.
    bool ApplyGridColors(const TComponent& grid, const TField& cellField, TBrush& brush, TFont& font,
                         TDataSet& colorData, const Variant& keyValues, const QString& keyFields) const;

private:
    std::vector<TColorComponent> items_;
};

// Goes to the row of the colour data that has the key. The fields are a comma list.
bool LocateColorRow(TDataSet& colorData, const QString& keyFields, const Variant& keyValues);

}  // namespace tessor
