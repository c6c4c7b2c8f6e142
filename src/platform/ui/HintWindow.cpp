#include "platform/ui/HintWindow.h"

#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/ui/Application.h"

namespace tessor {
namespace {

// Hides the hint once the pointer is no longer over its part of the widget.
class PartWatch : public QObject {
public:
    PartWatch(THintWindow& hint, QWidget& widget, const QRect& part)
        : QObject(&hint), hint_(hint), widget_(&widget), part_(part) {
        widget.installEventFilter(this);
    }
    ~PartWatch() override {
        if (widget_)
            widget_->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseMove:
                if (!part_.contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
                    hint_.Hide();
                break;
            case QEvent::Leave:
            case QEvent::Wheel:
            case QEvent::Hide: hint_.Hide(); break;
            default: break;
        }
        return false;
    }

private:
    THintWindow& hint_;
    QPointer<QWidget> widget_;
    QRect part_;
};

}  // namespace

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

void THintWindow::ActivateHintFor(TControl& control, const QRect& part, const QRect& screenRect,
                                  const QString& text) {
    delete watch_;
    ActivateHint(screenRect, text);
    watch_ = new PartWatch(*this, *control.ClientWidget(), part);
}

void THintWindow::VisibleChanged() {
    if (!Visible()) {
        if (watch_)
            watch_->deleteLater();
        return;
    }
    // Qt's X11 platform maps a window able to take the mouse whatever its flags say, until they change. A
    // hint that appeared under the pointer would take it from the control below, and so end its own part. So
    // the window shows out of sight, lets the mouse through, and only then moves into place.
    QWidget* window = Widget();
    const QRect place = window->geometry();
    window->move(window->screen()->virtualGeometry().topLeft() - QPoint(place.width(), place.height()));
    window->show();
    window->windowHandle()->setFlag(Qt::WindowTransparentForInput, false);
    window->windowHandle()->setFlag(Qt::WindowTransparentForInput, true);
    window->setGeometry(place);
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
