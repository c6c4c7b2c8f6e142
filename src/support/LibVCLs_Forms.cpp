#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/Scope.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Pages.h"
#include "support/ControlTraits.h"
#include "support/LibStrs.h"
#include "support/LibVCLs.h"

namespace tessor {
namespace {

constexpr int kGridFrame = 2;
constexpr int kMostRecordPages = 16;

// Without the pages at the end that show the grid and the user-defined fields.
std::vector<TTabSheet*> RecordPages(const TPageControl& pageControl) {
    std::vector<TTabSheet*> pages = pageControl.Pages();
    for (const char* name : {"TbsBrowse", "TbsUDF"}) {
        if (!pages.empty() && SameText(pages.back()->Name(), name))
            pages.pop_back();
    }
    pages.resize(std::min<std::size_t>(pages.size(), kMostRecordPages));
    return pages;
}

TWinControl* LastControlOn(const TTabSheet& page, const TComponent& owner) {
    TWinControl* last = nullptr;
    for (TWinControl* control : owner.ComponentsOf<TWinControl>()) {
        if (control->Parent() == &page && control->Visible() && control->Enabled() &&
            (!last || control->TabOrder() > last->TabOrder()))
            last = control;
    }
    return last;
}

// The components of a form that show each of a list of fields. Each component's field is read once for the
// whole list, at the first field asked for: reading a property by its name costs far more than comparing
// names.
class FieldComponents {
public:
    explicit FieldComponents(const TComponent& form) : form_(form) {}

    // An empty name is the field of none, although that is what an unbound component answers.
    std::vector<TComponent*> Of(const QString& fieldName) {
        std::vector<TComponent*> components;
        if (fieldName.isEmpty())
            return components;
        if (!bound_) {
            bound_.emplace();
            for (TComponent* component : form_.Components()) {
                if (QString field = GetStrPropByName(component, QStringLiteral("DataField"));
                    !field.isEmpty())
                    bound_->emplace_back(component, std::move(field));
            }
        }
        for (const auto& [component, field] : *bound_) {
            if (SameText(field, fieldName))
                components.push_back(component);
        }
        return components;
    }

private:
    const TComponent& form_;
    std::optional<std::vector<std::pair<TComponent*, QString>>> bound_;
};

}  // namespace

void FitGridColumns(TwwDBGrid* grid) {
    if (grid->FieldCount() == 0)
        return;
    const ScopeExit restore([grid, enabled = grid->Enabled()] { grid->SetEnabled(enabled); });
    grid->SetEnabled(false);

    int needed = kGridFrame + Screen().ScrollBarSize();
    for (int col = 0; col < grid->ColCount(); ++col)
        needed += grid->ColWidth(col) + grid->GridLineWidth();
    if (needed < grid->ClientWidth()) {
        const int share = (grid->ClientWidth() - needed) / grid->FieldCount();
        for (int col = grid->IndicatorOffset(); col < grid->ColCount(); ++col)
            grid->SetColWidth(col, grid->ColWidth(col) + share);
    } else if (grid->Parent()) {
        grid->Parent()->SetClientWidth(needed);
    }
}

void CopySelectedCheckItems(TListBox* source, TListBox* target) {
    for (int i = 0; i < source->Items()->Count(); ++i) {
        const QString& text = source->Items()->At(i);
        if (source->Selected(i) && target->Items()->IndexOf(text) < 0)
            target->Items()->Add(text);
    }
}

TLastTabControls GetLastTabControls(TPageControl* pageControl) {
    TLastTabControls found;
    for (const TTabSheet* page : RecordPages(*pageControl)) {
        if (TWinControl* last = LastControlOn(*page, *pageControl->Owner())) {
            found.Names << last->Name();
            found.Last = last;
        }
    }
    return found;
}

void ColorControlsByField(TComponent* form, const QString& fields, const QString& separator, TColor color) {
    FieldComponents shown(*form);
    QString rest = fields;
    for (QString field; !(field = Trim(FetchToken(rest, separator))).isEmpty();) {
        for (TComponent* component : shown.Of(field)) {
            const bool keyColorOnly =
                dynamic_cast<TwwDBComboBox*>(component) || dynamic_cast<IKeyColorOnly*>(component);
            if (!keyColorOnly || color == kKeyFieldColor)
                SetOrdPropByName(component, "Color", color);
        }
    }
}

void EnableControlsByField(TComponent* form, const QString& fields, const QString& separator, bool enabled) {
    FieldComponents shown(*form);
    for (QString rest = fields; !rest.isEmpty();) {
        const QString field = Trim(GetToken(Trim(FetchToken(rest, separator)), " ", 1));
        for (TComponent* component : shown.Of(field))
            SetOrdPropByName(component, "Enabled", enabled);
    }
}

}  // namespace tessor
