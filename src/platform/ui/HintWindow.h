// A hint that the program places and removes itself.
#pragma once

#include <QPointer>

#include "platform/ui/Controls.h"

namespace tessor {

// It stays above all windows, and takes neither the focus nor the mouse. Override Paint for another look.
class THintWindow : public TControl {
    Q_OBJECT

public:
    explicit THintWindow(TComponent* owner = nullptr);

    // Shows the text, as Caption, in that rectangle of the screen until Hide or Free.
    void ActivateHint(const QRect& screenRect, const QString& text);
    // The same for a part of a control, such as one item of a list, in its client area: the hint also goes
    // when the pointer leaves that part, and when the control scrolls or hides.
    void ActivateHintFor(TControl& control, const QRect& part, const QRect& screenRect, const QString& text);

protected:
    void Paint(TCanvas& canvas) override;
    QWidget* CreateWidget(QWidget* parent) override;
    void VisibleChanged() override;

private:
    QPointer<QObject> watch_;
};

}  // namespace tessor
