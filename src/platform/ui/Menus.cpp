#include "platform/ui/Menus.h"

#include <QActionGroup>
#include <QMenu>
#include <QPainter>
#include <algorithm>

#include "platform/core/Text.h"
#include "platform/ui/Application.h"

namespace tessor {

// The list of an item's sub-items. It is filled each time it opens, after the item's handler has run.
class TMenuItem::MenuWidget : public QMenu {
public:
    explicit MenuWidget(TMenuItem& item) : item_(&item) {
        connect(this, &QMenu::aboutToShow, &item, [this] {
            Guard([this] { item_->Click(); });
            if (item_)
                item_->Fill(*this);
        });
    }

private:
    void paintEvent(QPaintEvent* event) override {
        QMenu::paintEvent(event);
        if (!item_ || !item_->ParentMenu() || !item_->ParentMenu()->OwnerDraw)
            return;
        QPainter painter(this);
        for (TMenuItem* item : item_->Items()) {
            if (item->OnDrawItem && item->Visible())
                GuardPaint([&] { Draw(painter, *item); });
        }
    }

    void Draw(QPainter& painter, TMenuItem& item) {
        const bool selected = activeAction() == item.Action();
        const QRect rect = actionGeometry(item.Action());
        TCanvas canvas(painter);
        canvas.Font.Assign(Screen().MenuFont);
        canvas.Font.SetColor(selected ? clHighlightText : clMenuText);
        canvas.Brush.Color = selected ? clHighlight : clMenu;
        canvas.FillRect(rect);
        item.OnDrawItem(&item, canvas, rect, selected);
    }

    QPointer<TMenuItem> item_;
};

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem() {
    Detach();
    // The item may be freed by its own handler, while Qt is still working with these.
    if (action_)
        action_->deleteLater();
    if (subMenu_) {
        subMenu_->hide();
        subMenu_->deleteLater();
    }
}

void TMenuItem::SetCaption(const QString& caption) {
    caption_ = caption;
    UpdateAction();
}

void TMenuItem::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled)
        UpdateAction();
}

void TMenuItem::SetVisible(bool visible) {
    if (std::exchange(visible_, visible) != visible)
        UpdateAction();
}

void TMenuItem::SetChecked(bool checked) {
    checked_ = checked;
    UpdateAction();
    if (!checked || !RadioItem || !parent_)
        return;
    for (TMenuItem* sibling : parent_->items_) {
        if (sibling != this && sibling->RadioItem && sibling->GroupIndex == GroupIndex)
            sibling->SetChecked(false);
    }
}

TMenu* TMenuItem::ParentMenu() const {
    return parent_ ? parent_->ParentMenu() : menu_;
}

TMenuItem* TMenuItem::Item(int index) const {
    CheckIndex(index, Count());
    return items_[index];
}

int TMenuItem::MenuIndex() const {
    return parent_ ? static_cast<int>(std::ranges::find(parent_->items_, this) - parent_->items_.begin())
                   : -1;
}

TMenuItem* TMenuItem::FindCaption(const QString& caption) const {
    const auto found = std::ranges::find_if(items_, [&](const TMenuItem* item) {
        return SameText(StripHotkey(item->caption_), StripHotkey(caption));
    });
    return found == items_.end() ? nullptr : *found;
}

TMenuItem* TMenuItem::Add(const QString& name, const QString& caption, TNotifyEvent onClick) {
    TMenu* menu = ParentMenu();
    TComponent* owner = menu ? (menu->Owner() ? menu->Owner() : menu) : Owner();
    auto* item = Create<TMenuItem>(owner);
    item->SetName(name);
    item->caption_ = caption;
    item->OnClick = std::move(onClick);
    Add(item);
    return item;
}

void TMenuItem::Insert(int index, TMenuItem* item) {
    item->Detach();
    items_.insert(items_.begin() + std::clamp(index, 0, Count()), item);
    item->parent_ = this;
    ItemsChanged();
}

void TMenuItem::Detach() {
    if (TMenuItem* former = std::exchange(parent_, nullptr)) {
        std::erase(former->items_, this);
        former->ItemsChanged();
    }
}

void TMenuItem::Clear() {
    while (!items_.empty()) {
        TMenuItem* last = items_.back();
        last->Detach();
        last->Free();
    }
}

void TMenuItem::ItemsChanged() {
    if (IsDestroying())
        return;
    if (menu_)
        menu_->TopItemsChanged();
    UpdateAction();
}

void TMenuItem::Click() {
    if (enabled_)
        OnClick(this);
}

QAction* TMenuItem::Action() {
    if (!action_) {
        action_ = new QAction;
        action_->setMenuRole(QAction::NoRole);
        connect(action_, &QAction::triggered, this, [this] {
            action_->setChecked(checked_);  // ticking is the handler's business
            if (items_.empty())
                Guard([this] { Click(); });
        });
        UpdateAction();
    }
    return action_;
}

void TMenuItem::UpdateAction() {
    if (!action_)
        return;
    // The shortcut is only shown: the form dispatches it.
    const QString keys = ShortCut.toString(QKeySequence::NativeText);
    const bool separator = caption_ == "-";
    action_->setText(separator ? QString() : keys.isEmpty() ? caption_ : caption_ + u'\t' + keys);
    action_->setSeparator(separator);
    action_->setVisible(visible_);
    action_->setEnabled(enabled_);
    action_->setIcon(Icon());
    action_->setCheckable(checked_ || RadioItem);
    action_->setChecked(checked_);
    if (RadioItem && !action_->actionGroup())
        action_->setActionGroup(new QActionGroup(action_));
    if (QMenu* wanted = items_.empty() ? nullptr : SubMenu(); action_->menu() != wanted)
        action_->setMenu(wanted);
}

QIcon TMenuItem::Icon() {
    if (const TMenu* menu = ParentMenu(); menu && menu->Images && ImageIndex >= 0)
        return menu->Images->Icon(ImageIndex);
    // Qt keeps what it has drawn of every new icon, so a picture made anew at each opening would pile up.
    if (const qint64 key = Bitmap.Image().cacheKey(); key != bitmapIconKey_) {
        bitmapIcon_ = Bitmap.IsEmpty() ? QIcon() : QIcon(QPixmap::fromImage(Bitmap.Picture()));
        bitmapIconKey_ = key;
    }
    return bitmapIcon_;
}

QMenu* TMenuItem::SubMenu() {
    if (!subMenu_)
        subMenu_ = new MenuWidget(*this);
    return subMenu_;
}

void TMenuItem::Fill(QWidget& container) {
    container.setFont(Screen().MenuFont.ToQFont());
    for (QAction* action : container.actions())
        container.removeAction(action);
    for (TMenuItem* item : items_) {
        item->UpdateAction();
        container.addAction(item->Action());
    }
}

TMenuItem* TMenuItem::FindShortCut(const QKeySequence& keys) {
    for (TMenuItem* item : items_) {
        if (TMenuItem* found = item->ShortCut == keys ? item : item->FindShortCut(keys))
            return found;
    }
    return nullptr;
}

TMenu::TMenu(TComponent* owner) : TComponent(owner), root_(Create<TMenuItem>(this)) {
    root_->menu_ = this;
}

bool TMenu::DispatchShortCut(const QKeySequence& keys) {
    const QPointer<TMenuItem> item = keys.isEmpty() ? nullptr : root_->FindShortCut(keys);
    if (!item)
        return false;
    std::vector<QPointer<TMenuItem>> path;
    for (TMenuItem* step = item; step != root_; step = step->parent_)
        path.emplace(path.begin(), step);
    for (const auto& step : path) {
        if (!step || !step->visible_)
            return false;
        // The keys of a command that is unavailable now do nothing, not what they do without the modifiers.
        if (!step->enabled_)
            return true;
        step->Click();
    }
    return true;
}

void TMainMenu::ShowIn(QWidget* bar) {
    bar_ = bar;
    TopItemsChanged();
}

void TMainMenu::TopItemsChanged() {
    if (bar_)
        Items()->Fill(*bar_);
}

void TPopupMenu::Popup(QPoint screenPosition) {
    const QPointer self(this);
    OnPopup(this);
    if (self && Items()->Count() > 0)
        Widget()->popup(screenPosition);
}

}  // namespace tessor
