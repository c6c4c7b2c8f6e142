// Controls that only show something: the label, the bevel and the gauge.
#pragma once

#include "platform/ui/Controls.h"

namespace tessor {

// It has no background until it is given a colour of its own. Without a caption the mouse passes through it.
class TLabel : public TControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(TTextLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(bool ShowAccelChar READ ShowAccelChar WRITE SetShowAccelChar)
    Q_PROPERTY(TWinControl* FocusControl READ FocusControl WRITE SetFocusControl)

public:
    explicit TLabel(TComponent* owner = nullptr);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout layout);
    // On at first: the size follows the caption and the font, and is empty without a caption. A right-aligned
    // label keeps its right edge, a wrapping one its width.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool show);
    // The control that the caption's accelerator focuses.
    TWinControl* FocusControl() const { return focusControl_; }
    virtual void SetFocusControl(TWinControl* control) { focusControl_ = control; }

protected:
    void CaptionChanged() override;
    void FontChanged() override { AdjustSize(); }
    void WidgetCreated() override { FollowCaption(); }
    bool DialogChar(QChar key) override;
    void Paint(TCanvas& canvas) override;

private:
    void AdjustSize();
    void FollowCaption();
    int TextFlags() const;

    QPointer<TWinControl> focusControl_;
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool showAccelChar_ = true;
};

enum TBevelShape { bsBox, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine };

class TBevel : public TControl {
    Q_OBJECT

public:
    explicit TBevel(TComponent* owner = nullptr);

    TBevelShape Shape = bsBox;

protected:
    void Paint(TCanvas& canvas) override;
};

// A progress bar with its percentage. A showing gauge paints at once whenever that changes, so that it moves
// during work that never returns to the event loop.
class TGauge : public TControl {
    Q_OBJECT

public:
    explicit TGauge(TComponent* owner = nullptr);

    void SetMinValue(int value) { SetState(value, max_, progress_); }
    void SetMaxValue(int value) { SetState(min_, value, progress_); }
    // Held between the two limits.
    int Progress() const { return progress_; }
    void SetProgress(int value) { SetState(min_, max_, value); }
    int PercentDone() const;

    TColor ForeColor = clHighlight;
    TColor BackColor = clWindow;

protected:
    void Paint(TCanvas& canvas) override;

private:
    void SetState(int min, int max, int progress);

    int min_ = 0;
    int max_ = 100;
    int progress_ = 0;
};

}  // namespace tessor
