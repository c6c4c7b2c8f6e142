#include "platform/ui/HintWindow.h"

#include <QWidget>

#include "platform/ui/Application.h"

namespace tessor {

THintWindow::THintWindow(TComponent* owner) : TControl(owner) {
    Hide();
    SetColor(clInfoBk);
    Font()->Assign(Screen().HintFont);
}

void THintWindow::ActivateHint(const QRect& screenRect, const QString& text) {
    SetCaption(text);
    SetBounds(screenRect);
    Show();
}

void THintWindow::VisibleChanged() {
    if (Visible())
        Widget()->show();
}

QWidget* THintWindow::CreateWidget(QWidget*) {
    QWidget* window = TControl::CreateWidget(nullptr);
    window->setWindowFlags(Qt::ToolTip | Qt::WindowTransparentForInput);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    return window;
}

void THintWindow::Paint(TCanvas& canvas) {
    canvas.Pen.Color = clWindowFrame;
    canvas.Rectangle(ClientRect());
    canvas.DrawTabbedText(ClientRect().adjusted(4, 0, 0, 0), Caption());
}

}  // namespace tessor
