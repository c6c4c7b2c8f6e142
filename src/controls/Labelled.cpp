/*
 * Works out where a companion label stands and hands it the parent and state of its control.
 */
#include "controls/Labelled.h"

namespace tessor {

QRect LabelBounds(const QRect& control, QSize label, TLabelPosition position, int spacing) {
    // For a label at either side: a control at y 10, 22 high, and a label 16 high give 13.
    const int middle = control.y() + (control.height() - label.height()) / 2;
    switch (position) {
        case lpAbove: return {{control.x(), control.y() - label.height() - spacing}, label};
        case lpBelow: return {{control.x(), control.y() + control.height() + spacing}, label};
        case lpLeft: return {{control.x() - label.width() - spacing, middle}, label};
        default: return {{control.x() + control.width() + spacing, middle}, label};
    }
}

void Accompany(TControl* companion, const TControl& control) {
    if (!companion)
        return;
    companion->SetParent(control.Parent());
    companion->SetVisible(control.Visible());
    companion->SetEnabled(control.Enabled());
}

}  // namespace tessor
