// Controls that hold or divide others: the panel, the group box, the scroll box and the splitter.
#pragma once

#include <optional>

#include "platform/ui/Controls.h"

namespace tessor {

inline namespace panels {
Q_NAMESPACE
enum TBevelCut { bvNone, bvLowered, bvRaised };
Q_ENUM_NS(TBevelCut)
}  // namespace panels

class TPanel : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)

public:
    explicit TPanel(TComponent* owner = nullptr);

    // bvRaised at first. A bevel is one pixel wide.
    TBevelCut BevelOuter() const { return bevel_; }
    void SetBevelOuter(TBevelCut bevel);
    int BevelWidth() const { return 1; }

    TAlignment Alignment = taCenter;

protected:
    QRect AlignRect() const override;
    void Paint(TCanvas& canvas) override;

private:
    TBevelCut bevel_ = bvRaised;
};

// Its children count their places from its corner, not from inside the frame.
class TGroupBox : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TGroupBox(TComponent* owner = nullptr);

protected:
    int CaptionHeight() const;
    QRect AlignRect() const override;
    void FontChanged() override { Realign(); }
    bool DialogChar(QChar key) override;
    void Paint(TCanvas& canvas) override;
};

// Shows scroll bars when its children reach beyond it, and scrolls to the one that gets the focus.
class TScrollBox : public TWinControl {
    Q_OBJECT

public:
    explicit TScrollBox(TComponent* owner = nullptr);

    QRect ClientRect() const override;
    QWidget* ClientWidget() override;
    void ScrollInView(TControl& control);

protected:
    void AlignControls() override;
    QWidget* CreateWidget(QWidget* parent) override;
    void WidgetCreated() override { Realign(); }
    void Paint(TCanvas& canvas) override;
};

// Dragging it resizes the sibling that has the same alignment (alLeft at first) and came just before it.
class TSplitter : public TControl {
    Q_OBJECT

public:
    explicit TSplitter(TComponent* owner = nullptr);

    // What is left of either side at the least.
    int MinSize = 30;
    TNotifyEvent OnMoved;

protected:
    void BoundsChanged() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    bool IsUpright() const { return Align() != alTop && Align() != alBottom; }
    TControl* Neighbour() const;

    std::optional<QPoint> grip_;
};

}  // namespace tessor
