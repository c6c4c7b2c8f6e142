/*
 * Lays out, paints and handles the mouse for four controls that hold or divide others. The panel
 * and the group box narrow the area for aligned children through AlignRect, and realign when a
 * bevel or font change moves it. The scroll box is two nested widgets, a scroll area outside and
 * the client widget inside, whose minimum size follows the children. The splitter works in three
 * steps that share grip_: the press sets it, each move resizes the neighbour, and the release
 * clears it and fires OnMoved.
 */
#include "platform/ui/Panels.h"

#include <QPainter>
#include <QScrollArea>
#include <algorithm>

#include "platform/ui/Forms.h"

namespace tessor {

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {
    SetSize(185, 41);
}

void TPanel::SetBevelOuter(TBevelCut bevel) {
    bevel_ = bevel;
    Realign();
    Invalidate();
}

QRect TPanel::AlignRect() const {
    // A client area of 185 by 41 leaves 183 by 39 for aligned children inside a bevel, and all of
    // it with bvNone. That is why SetBevelOuter realigns as well as repaints.
    const int edge = bevel_ == bvNone ? 0 : BevelWidth();
    return ClientRect().adjusted(edge, edge, -edge, -edge);
}

void TPanel::Paint(TCanvas& canvas) {
    // The outline is drawn even without a bevel; bvNone gives it the panel's own colour instead.
    canvas.Pen.Color = bevel_ == bvNone ? Color() : bevel_ == bvRaised ? cl3DLight : clInactiveBorder;
    canvas.Rectangle(ClientRect());
    canvas.Font.SetColor(TextColor());
    canvas.DrawText(AlignRect(), Caption(), Qt::AlignVCenter | Qt::TextShowMnemonic | ToQt(Alignment));
}

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner) {
    SetSize(185, 105);
}

int TGroupBox::CaptionHeight() const {
    return Caption().isEmpty() ? 0 : Font()->TextHeight();
}

QRect TGroupBox::AlignRect() const {
    // Room for a line of text is kept even when the caption is empty, unlike in CaptionHeight, so
    // aligned children do not jump when the caption comes or goes.
    return ClientRect().adjusted(2, Font()->TextHeight() + 2, -2, -2);
}

bool TGroupBox::DialogChar(QChar key) {
    // A group without a tab stop answers false, so the key counts as not handled.
    TWinControl* first = IsAccel(key, Caption()) ? TForm::FirstTabStop(*this) : nullptr;
    if (first)
        first->SetFocus();
    return first != nullptr;
}

void TGroupBox::Paint(TCanvas& canvas) {
    constexpr int kCaptionLeft = 8;
    constexpr int kCaptionMargin = 3;
    constexpr double kCornerRadius = 3;
    canvas.FillRect(ClientRect());

    QPainter& painter = canvas.Painter();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(ToQColor(clInactiveBorder));
    // The frame's top edge runs through the middle of the caption: a text height of 16 puts it at
    // 8, no caption at 0. The half pixels below centre the thin line on a pixel, which
    // antialiasing would otherwise smear over two.
    const int frameTop = CaptionHeight() / 2;
    painter.drawRoundedRect(QRectF(ClientRect()).adjusted(0.5, frameTop + 0.5, -0.5, -0.5), kCornerRadius,
                            kCornerRadius);
    if (Caption().isEmpty())
        return;
    // A caption 60 wide gets a box from x 5 to a width of 66. Filling it cuts the gap in the
    // frame, so this must come after the frame is drawn and before the text.
    const QRect caption(kCaptionLeft - kCaptionMargin, 0,
                        canvas.TextWidth(StripHotkey(Caption())) + 2 * kCaptionMargin, canvas.TextHeight());
    canvas.FillRect(caption);
    canvas.Font.SetColor(TextColor());
    canvas.DrawText(caption, Caption(), Qt::AlignCenter | Qt::TextShowMnemonic);
}

TScrollBox::TScrollBox(TComponent* owner) : TWinControl(owner) {
    SetSize(185, 41);
}

QRect TScrollBox::ClientRect() const {
    return {0, 0, Width() - 2, Height() - 2};
}

QWidget* TScrollBox::CreateWidget(QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setWidgetResizable(true);
    // The ordinary client widget is made without a parent because setWidget hands it to the scroll
    // area, which then owns it. From here on Widget() is the area and ClientWidget() the inner
    // widget.
    area->setWidget(TWinControl::CreateWidget(nullptr));
    return area;
}

QWidget* TScrollBox::ClientWidget() {
    return static_cast<QScrollArea*>(Widget())->widget();
}

void TScrollBox::Paint(TCanvas& canvas) {
    canvas.FillRect(ClientWidget()->rect());
}

void TScrollBox::AlignControls() {
    TWinControl::AlignControls();
    // Without a widget there is nothing to size yet; WidgetCreated realigns later and makes up for
    // it.
    if (!HasWidget())
        return;
    QSize extent(0, 0);
    for (const TControl* child : Controls()) {
        // Aligned children take their size from the box, so only the alNone ones may stretch it.
        // Children at (10, 100) sized 100 by 20 and at (150, 5) sized 50 by 20 give 200 by 120.
        if (child->Visible() && child->Align() == alNone)
            extent = extent.expandedTo({child->Left() + child->Width(), child->Top() + child->Height()});
    }
    ClientWidget()->setMinimumSize(extent);
}

void TScrollBox::ScrollInView(TControl& control) {
    static_cast<QScrollArea*>(Widget())->ensureWidgetVisible(control.Widget(), 0, 0);
}

TSplitter::TSplitter(TComponent* owner) : TControl(owner) {
    SetSize(4, 4);
    SetAlign(alLeft);
    SetCursor(crHSplit);
}

void TSplitter::BoundsChanged() {
    SetCursor(IsUpright() ? crHSplit : crVSplit);
}

// The last match before the splitter wins: with two visible alLeft panels ahead of it, the second
// is resized. The result is null when there is no match, and dragging then does nothing.
TControl* TSplitter::Neighbour() const {
    TControl* neighbour = nullptr;
    for (TControl* sibling : Parent()->Controls()) {
        if (sibling == this)
            break;
        if (sibling->Visible() && sibling->Align() == Align())
            neighbour = sibling;
    }
    return neighbour;
}

void TSplitter::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == Qt::LeftButton)
        grip_ = QPoint(x, y);
    TControl::MouseDown(button, shift, x, y);
}

void TSplitter::MouseMove(TShiftState shift, int x, int y) {
    if (TControl* neighbour = grip_ ? Neighbour() : nullptr) {
        const auto along = [this](QSize size) { return IsUpright() ? size.width() : size.height(); };
        const int moved = along({x - grip_->x(), y - grip_->y()});
        // The distance is added to the neighbour's present size while grip_ stays as it was at the
        // press. For alRight and alBottom the neighbour lies on the far side, so moving towards it
        // must shrink it.
        const int wanted =
            along(neighbour->Bounds().size()) + (Align() == alLeft || Align() == alTop ? moved : -moved);
        // In a parent 400 wide, a splitter of 4 and a MinSize of 30 allow at most 366. In one only
        // 50 wide this is 16, below the minimum; the outer max then settles on 30, a case that
        // std::clamp does not permit.
        const int most = along(Parent()->ClientRect().size() - Bounds().size()) - MinSize;
        const int size = std::max(MinSize, std::min(wanted, most));
        if (IsUpright())
            neighbour->SetWidth(size);
        else
            neighbour->SetHeight(size);
    }
    TControl::MouseMove(shift, x, y);
}

void TSplitter::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TControl::MouseUp(button, shift, x, y);
    // The grip is cleared before the event, so a handler already finds the drag ended, and a
    // release without a grip fires nothing.
    if (std::exchange(grip_, std::nullopt))
        OnMoved(this);
}

}  // namespace tessor
