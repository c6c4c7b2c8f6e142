// The page control and its tab sheets.
#pragma once

#include "platform/ui/Controls.h"

namespace tessor {

class TPageControl;

// A page of the page control that is its parent: `pages->Add<TTabSheet>("tbsFirst")`. It is visible while it
// is the active page.
class TTabSheet : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool TabVisible READ TabVisible WRITE SetTabVisible)
    Q_PROPERTY(int PageIndex READ PageIndex WRITE SetPageIndex)

public:
    explicit TTabSheet(TComponent* owner = nullptr);

    TPageControl* PageControl() const;
    int PageIndex() const;
    void SetPageIndex(int index);
    // Hiding the active page's tab activates the next page that has one, else the previous; when no page has
    // one, the page stays.
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool visible);

    TNotifyEvent OnShow;

protected:
    void CaptionChanged() override;
    void VisibleChanged() override;

private:
    bool tabVisible_ = true;
};

using TTabChangingEvent = Event<void(QObject* sender, bool& allowChange)>;

// When the focus is on the page that is left, that control is left first, and may refuse the change by
// raising; then the focus goes to the first tab stop of the new page.
class TPageControl : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(int TabHeight READ TabHeight WRITE SetTabHeight)
    Q_PROPERTY(int TabWidth READ TabWidth WRITE SetTabWidth)

public:
    explicit TPageControl(TComponent* owner = nullptr);

    std::vector<TTabSheet*> Pages() const;
    int PageCount() const { return static_cast<int>(Pages().size()); }
    // Raises EListError for an index out of range.
    TTabSheet* Page(int index) const;

    // Writing either fires neither OnChanging nor OnChange; the page's tab may be hidden.
    TTabSheet* ActivePage() const { return activePage_; }
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int index) { SetActivePage(Page(index)); }
    // The neighbour of a page, wrapping; none when there is no other.
    TTabSheet* FindNextPage(const TTabSheet* page, bool forward, bool checkTabVisible) const;
    // As the user would, with both events.
    void SelectNextPage(bool forward);

    // 0 follows the font and the captions. A tab grows beyond TabWidth when its caption needs it.
    int TabHeight() const { return tabHeight_; }
    void SetTabHeight(int height);
    int TabWidth() const { return tabWidth_; }
    void SetTabWidth(int width);
    // Tabs count only the pages whose tab is visible.
    std::vector<TTabSheet*> TabPages() const;
    QRect TabRect(int tabIndex) const;

    // DrawTab paints the inside of the tabs.
    bool OwnerDraw = false;

    TTabChangingEvent OnChanging;
    TNotifyEvent OnChange;

protected:
    // The tab's frame is already painted; by default this adds the caption.
    virtual void DrawTab(TCanvas& canvas, int tabIndex, const QRect& rect, bool active);

    QRect AlignRect() const override;
    void ControlsChanged() override;
    void FontChanged() override { Realign(); }
    void Paint(TCanvas& canvas) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void ChildKeyDown(TWinControl& child, int& key, TShiftState shift) override;
    bool DialogChar(QChar key) override;

private:
    friend class TTabSheet;

    int StripHeight() const;
    void PaintTab(TCanvas& canvas, int tabIndex, bool active);
    void SelectPage(TTabSheet* page);
    void TabVisibilityChanged(TTabSheet& page);

    TTabSheet* activePage_ = nullptr;
    int tabHeight_ = 0;
    int tabWidth_ = 0;
};

}  // namespace tessor
