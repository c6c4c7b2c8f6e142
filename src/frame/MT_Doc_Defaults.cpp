// The form settings document: the default texts of combo boxes.
#include "frame/MT_Doc.h"

#include "platform/core/Text.h"
#include "platform/ui/DBControls.h"
#include "support/LibVCLs.h"

namespace tessor {

void TMT_Doc::ApplyDefaultTexts(TComponent& owner) const {
    for (const XmlNode& element : components_.ChildElements()) {
        const auto* combo = qobject_cast<TwwDBComboBox*>(TargetOf(owner, element));
        // TargetOf may find nothing or another kind of component. Hidden combo boxes, and those
        // placed at or beyond the left edge, get no default.
        if (!combo || !combo->Visible() || combo->Left() <= 0)
            continue;
        for (const XmlNode& setting : element.ChildElements()) {
            // The text is stored as the document holds it, without the conversion for display.
            if (SameText(setting.Name(), "DEFAULTTEXT") && !setting.Text().isEmpty())
                StoreFieldValue(combo->Field(), setting.Text());
        }
    }
}

}  // namespace tessor
