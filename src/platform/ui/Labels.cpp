/*
 * Sizes, draws and answers keys for three controls that hold no input of their own. The label's
 * caption, font and the setters that affect measuring lead to AdjustSize, which measures with the
 * same TextFlags that Paint draws with. The gauge's limits and progress go through SetState, which
 * compares percentages before it repaints. The bevel keeps no state but its Shape, read at the
 * next paint.
 */
#include "platform/ui/Labels.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace tessor {

TLabel::TLabel(TComponent* owner) : TControl(owner) {
    SetSize(65, 17);
}

void TLabel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    Invalidate();
}

void TLabel::SetLayout(TTextLayout layout) {
    layout_ = layout;
    Invalidate();
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    AdjustSize();
}

void TLabel::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    AdjustSize();
}

void TLabel::SetShowAccelChar(bool show) {
    showAccelChar_ = show;
    AdjustSize();
}

int TLabel::TextFlags() const {
    return Qt::TextExpandTabs | (showAccelChar_ ? Qt::TextShowMnemonic : 0) |
           (wordWrap_ ? Qt::TextWordWrap : 0);
}

void TLabel::AdjustSize() {
    // Comes before the test of autoSize_, because a label of fixed size must still show its new
    // caption or flags.
    Invalidate();
    if (!autoSize_)
        return;
    const QString text = WithLineFeeds(Caption());
    // Without a caption it takes no room, so that it never lies over a neighbour. A wrapping label keeps its
    // width for the caption to come. Nothing need be measured then.
    const QSize needed =
        text.isEmpty()
            ? QSize()
            : QFontMetrics(Font()->ToQFont()).boundingRect({0, 0, Width(), 0}, TextFlags(), text).size();
    const int width = wordWrap_ ? Width() : text.isEmpty() ? 0 : needed.width();
    const int height = text.isEmpty() ? 0 : std::max(needed.height(), Font()->TextHeight());
    // The right edge stays put: at Left 100 and Width 65, a caption 40 wide moves Left to 125, and
    // 125 + 40 is still 165. An empty caption leaves Left at 165 with no width, so the next one
    // grows leftwards from there.
    const int left = alignment_ == taRightJustify ? Left() + Width() - width : Left();
    SetBounds({left, Top(), width, height});
}

void TLabel::CaptionChanged() {
    AdjustSize();
    FollowCaption();
}

void TLabel::FollowCaption() {
    // The mouse goes through a label that shows nothing to whatever lies below it.
    if (QWidget* widget = ExistingWidget())
        widget->setAttribute(Qt::WA_TransparentForMouseEvents, Caption().isEmpty());
}

bool TLabel::DialogChar(QChar key) {
    if (!showAccelChar_ || !focusControl_ || !focusControl_->CanFocus() || !IsAccel(key, Caption()))
        return false;
    focusControl_->SetFocus();
    return true;
}

void TLabel::Paint(TCanvas& canvas) {
    if (!ParentColor())
        canvas.FillRect(ClientRect());
    canvas.Font.SetColor(TextColor());
    canvas.DrawText(ClientRect(), WithLineFeeds(Caption()), TextFlags() | ToQt(alignment_) | ToQt(layout_));
}

TBevel::TBevel(TComponent* owner) : TControl(owner) {
    SetSize(50, 50);
}

void TBevel::Paint(TCanvas& canvas) {
    canvas.Pen.Color = clInactiveBorder;
    canvas.Brush.Style = bsClear;
    switch (Shape) {
        case bsBox: canvas.Rectangle(ClientRect()); break;
        case bsTopLine: canvas.Line({0, 0}, {Width(), 0}); break;
        case bsBottomLine: canvas.Line({0, Height() - 1}, {Width(), Height() - 1}); break;
        case bsLeftLine: canvas.Line({0, 0}, {0, Height()}); break;
        case bsRightLine: canvas.Line({Width() - 1, 0}, {Width() - 1, Height()}); break;
    }
}

TGauge::TGauge(TComponent* owner) : TControl(owner) {
    SetSize(100, 21);
}

int TGauge::PercentDone() const {
    // Widened before subtracting, since limits far apart or progress times 100 can overflow an
    // int. Equal or reversed limits give 0 instead of a division by zero. Fractions are cut: 2 of
    // 3 is 66.
    return max_ > min_ ? static_cast<int>((qint64{progress_} - min_) * 100 / (qint64{max_} - min_)) : 0;
}

void TGauge::SetState(int min, int max, int progress) {
    const int before = PercentDone();
    min_ = min;
    max_ = max;
    // std::clamp needs its low bound not above its high one, yet limits set one by one may cross.
    // Going from 0..100 to 200..300, SetMinValue(200) comes while max is 100; progress then
    // becomes 200.
    progress_ = std::clamp(progress, min, std::max(min, max));
    if (PercentDone() != before)
        Repaint();
}

void TGauge::Paint(TCanvas& canvas) {
    canvas.Pen.Color = clBtnShadow;
    canvas.Brush.Color = BackColor;
    canvas.Rectangle(ClientRect());
    const QString percent = QString::number(PercentDone()) + "%";
    canvas.DrawText(ClientRect(), percent, Qt::AlignCenter);

    // The bar lies inside the one-pixel frame: 100 wide at 50 percent fills 98 * 50 / 100 = 49
    // pixels. The percentage is drawn again, clipped to the bar and in BackColor, so a digit that
    // the bar's edge crosses changes colour there.
    const QRect done(1, 1, (Width() - 2) * PercentDone() / 100, Height() - 2);
    canvas.Painter().setClipRect(done);
    canvas.Brush.Color = ForeColor;
    canvas.FillRect(done);
    canvas.Font.SetColor(BackColor);
    canvas.DrawText(ClientRect(), percent, Qt::AlignCenter);
}

}  // namespace tessor
