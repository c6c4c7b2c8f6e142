#include "platform/ui/Pages.h"

#include <algorithm>
#include <span>

#include "platform/ui/Forms.h"

namespace tessor {
namespace {

// The room around the pages, and the height by which the active tab stands above the others.
constexpr int kPageMargin = 4;
constexpr int kTabRise = 2;

template <class T>
int IndexIn(const std::vector<T*>& list, const T* item) {
    const auto found = std::ranges::find(list, item);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
    SetAlign(alClient);
    Hide();
}

TPageControl* TTabSheet::PageControl() const {
    return qobject_cast<TPageControl*>(Parent());
}

int TTabSheet::PageIndex() const {
    return PageControl() ? IndexIn(PageControl()->Pages(), this) : -1;
}

void TTabSheet::SetPageIndex(int index) {
    if (TPageControl* pages = PageControl())
        pages->MoveControl(*this, IndexIn<TControl>(pages->Controls(), pages->Page(index)));
}

void TTabSheet::SetTabVisible(bool visible) {
    if (std::exchange(tabVisible_, visible) != visible && PageControl())
        PageControl()->TabVisibilityChanged(*this);
}

void TTabSheet::CaptionChanged() {
    if (Parent())
        Parent()->Invalidate();
}

void TTabSheet::VisibleChanged() {
    if (Visible() && !IsLoading())
        OnShow(this);
}

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner) {
    SetSize(289, 193);
    ClickOnRelease = false;
}

std::vector<TTabSheet*> TPageControl::Pages() const {
    std::vector<TTabSheet*> pages;
    for (TControl* child : Controls()) {
        if (auto* page = qobject_cast<TTabSheet*>(child))
            pages.push_back(page);
    }
    return pages;
}

std::vector<TTabSheet*> TPageControl::TabPages() const {
    std::vector<TTabSheet*> pages = Pages();
    std::erase_if(pages, [](const TTabSheet* page) { return !page->TabVisible(); });
    return pages;
}

TTabSheet* TPageControl::Page(int index) const {
    CheckIndex(index, PageCount());
    return Pages()[index];
}

int TPageControl::ActivePageIndex() const {
    return IndexIn(Pages(), activePage_);
}

void TPageControl::SetActivePage(TTabSheet* page) {
    if (page == activePage_ || (page && page->PageControl() != this))
        return;
    const QPointer self(this);
    TForm* form = ParentForm();
    if (form && activePage_ && (!form->Defocus(*activePage_) || !self))
        return;

    TTabSheet* left = std::exchange(activePage_, page);
    Invalidate();
    if (left)
        left->Hide();
    if (page)
        page->Show();
    if (!self || !form || !page || !Showing() || form->ActiveControl())
        return;
    if (TWinControl* first = TForm::FirstTabStop(*page))
        first->SetFocus();
}

TTabSheet* TPageControl::FindNextPage(const TTabSheet* page, bool forward, bool checkTabVisible) const {
    std::vector<TTabSheet*> pages = Pages();
    if (!forward)
        std::ranges::reverse(pages);
    std::ranges::rotate(pages, pages.begin() + IndexIn(pages, page) + 1);
    const auto found = std::ranges::find_if(pages, [&](const TTabSheet* next) {
        return next != page && (!checkTabVisible || next->TabVisible());
    });
    return found == pages.end() ? nullptr : *found;
}

void TPageControl::SelectNextPage(bool forward) {
    SelectPage(FindNextPage(activePage_, forward, true));
}

void TPageControl::SelectPage(TTabSheet* page) {
    if (!page || page == activePage_)
        return;
    const QPointer self(this);
    bool allowChange = true;
    OnChanging(this, allowChange);
    if (!self || !allowChange)
        return;
    SetActivePage(page);
    if (self && activePage_ == page)
        OnChange(this);
}

void TPageControl::TabVisibilityChanged(TTabSheet& page) {
    Realign();
    Invalidate();
    if (page.TabVisible() || &page != activePage_)
        return;
    const std::vector<TTabSheet*> tabs = TabPages();
    const auto next =
        std::ranges::find_if(tabs, [&](TTabSheet* tab) { return tab->PageIndex() > page.PageIndex(); });
    if (!tabs.empty())
        SetActivePage(next != tabs.end() ? *next : tabs.back());
}

void TPageControl::ControlsChanged() {
    if (ActivePageIndex() < 0) {
        activePage_ = nullptr;
        SetActivePage(FindNextPage(nullptr, true, true));
    }
    Invalidate();
}

void TPageControl::SetTabHeight(int height) {
    tabHeight_ = height;
    Realign();
    Invalidate();
}

void TPageControl::SetTabWidth(int width) {
    tabWidth_ = width;
    Invalidate();
}

int TPageControl::StripHeight() const {
    if (TabPages().empty())
        return 0;
    return kTabRise + (tabHeight_ > 0 ? tabHeight_ : Font()->TextHeight() + 8);
}

QRect TPageControl::AlignRect() const {
    return ClientRect().adjusted(kPageMargin, StripHeight() + kPageMargin, -kPageMargin, -kPageMargin);
}

QRect TPageControl::TabRect(int tabIndex) const {
    constexpr int kCaptionMargins = 20;
    const std::vector<TTabSheet*> tabs = TabPages();
    CheckIndex(tabIndex, std::ssize(tabs));
    QRect tab(kTabRise, kTabRise, 0, StripHeight() - kTabRise);
    for (const TTabSheet* page : std::span(tabs).first(tabIndex + 1)) {
        tab.translate(tab.width(), 0);
        tab.setWidth(std::max(tabWidth_, Font()->TextWidth(StripHotkey(page->Caption())) + kCaptionMargins));
    }
    return tab;
}

void TPageControl::Paint(TCanvas& canvas) {
    canvas.FillRect(ClientRect());
    const std::vector<TTabSheet*> tabs = TabPages();
    if (tabs.empty())
        return;
    canvas.Pen.Color = clActiveBorder;
    canvas.Rectangle(ClientRect().adjusted(0, StripHeight(), 0, 0));
    const int active = IndexIn(tabs, activePage_);
    for (int i = 0; i < std::ssize(tabs); ++i) {
        if (i != active)
            PaintTab(canvas, i, false);
    }
    if (active >= 0)
        PaintTab(canvas, active, true);
}

void TPageControl::PaintTab(TCanvas& canvas, int tabIndex, bool active) {
    const QRect tab = TabRect(tabIndex).adjusted(active ? -kTabRise : 0, active ? -kTabRise : 0,
                                                 active ? kTabRise + 1 : 1, 1);
    canvas.Font.Assign(*Font());
    canvas.Font.SetColor(TextColor());
    canvas.Pen = {clActiveBorder};
    canvas.Brush = {active ? Color() : cl3DLight};
    canvas.Rectangle(tab);
    // The active tab opens into its page.
    const QRect inside = tab.adjusted(1, 1, -1, active ? 0 : -1);
    canvas.FillRect(inside);
    if (OwnerDraw)
        DrawTab(canvas, tabIndex, inside, active);
    else
        TPageControl::DrawTab(canvas, tabIndex, inside, active);
}

void TPageControl::DrawTab(TCanvas& canvas, int tabIndex, const QRect& rect, bool) {
    canvas.DrawText(rect, TabPages()[tabIndex]->Caption(), Qt::AlignCenter | Qt::TextShowMnemonic);
}

void TPageControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    const std::vector<TTabSheet*> tabs = TabPages();
    for (int i = 0; i < std::ssize(tabs) && button == Qt::LeftButton; ++i) {
        if (TabRect(i).contains(x, y)) {
            SelectPage(tabs[i]);
            return;
        }
    }
    TWinControl::MouseDown(button, shift, x, y);
}

void TPageControl::ChildKeyDown(TWinControl&, int& key, TShiftState shift) {
    if (key != Qt::Key_Tab || !shift.testFlag(Qt::ControlModifier))
        return;
    key = 0;
    SelectNextPage(!shift.testFlag(Qt::ShiftModifier));
}

bool TPageControl::DialogChar(QChar key) {
    for (TTabSheet* page : TabPages()) {
        if (IsAccel(key, page->Caption())) {
            SelectPage(page);
            return true;
        }
    }
    return false;
}

}  // namespace tessor
