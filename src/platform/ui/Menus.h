// Main menus and pop-up menus.
#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QPointer>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ImageList.h"

class QAction;
class QMenu;
class QWidget;

namespace tessor {

class TMenu;

using TMenuDrawItemEvent = Event<void(QObject* sender, TCanvas& canvas, const QRect& rect, bool selected)>;

// An item with the caption "-" is a separator. The OnClick of an item that has sub-items fires before they
// are shown, and before the shortcut of one of them is tried.
class TMenuItem : public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString Hint MEMBER Hint)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(bool RadioItem MEMBER RadioItem)
    Q_PROPERTY(int GroupIndex MEMBER GroupIndex)
    Q_PROPERTY(int ImageIndex MEMBER ImageIndex)

public:
    explicit TMenuItem(TComponent* owner = nullptr);
    ~TMenuItem() override;

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Checked() const { return checked_; }
    // Checking a radio item unchecks the other radio items of its group.
    void SetChecked(bool checked);

    TMenuItem* Parent() const { return parent_; }
    TMenu* ParentMenu() const;
    const std::vector<TMenuItem*>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    // Raises EListError for an index out of range.
    TMenuItem* Item(int index) const;
    // The place in the parent; -1 without one.
    int MenuIndex() const;
    // The first sub-item of that caption, without regard to case and "&".
    TMenuItem* FindCaption(const QString& caption) const;

    // Makes a sub-item, owned by the menu's owner.
    TMenuItem* Add(const QString& name, const QString& caption, TNotifyEvent onClick = {});
    void Add(TMenuItem* item) { Insert(Count(), item); }
    // Takes the item from where it was, also from another place of this one.
    void Insert(int index, TMenuItem* item);
    // Frees all sub-items.
    void Clear();

    // Fires OnClick when the item is enabled.
    void Click();
    // The item as Qt shows it.
    QAction* Action();

    // These are read each time the item's menu opens.
    QKeySequence ShortCut;
    QString Hint;
    int ImageIndex = -1;
    // Shown when there is no image.
    TBitmap Bitmap;
    bool RadioItem = false;
    int GroupIndex = 0;

    TNotifyEvent OnClick;
    // Used when the menu is owner-drawn.
    TMenuDrawItemEvent OnDrawItem;

protected:
    void BeforeDestruction() override { Clear(); }

private:
    friend class TMenu;
    friend class TMainMenu;
    friend class TPopupMenu;
    class MenuWidget;

    void Detach();
    void ItemsChanged();
    void UpdateAction();
    QIcon Icon();
    QMenu* SubMenu();
    void Fill(QWidget& container);
    TMenuItem* FindShortCut(const QKeySequence& keys);

    QString caption_;
    TMenuItem* parent_ = nullptr;
    TMenu* menu_ = nullptr;  // of the root item only
    std::vector<TMenuItem*> items_;
    QPointer<QAction> action_;
    QPointer<QMenu> subMenu_;
    QIcon bitmapIcon_;  // made from Bitmap, whose image has the key
    qint64 bitmapIconKey_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
};

class TMenu : public TComponent {
    Q_OBJECT
    Q_PROPERTY(bool OwnerDraw MEMBER OwnerDraw)

public:
    explicit TMenu(TComponent* owner = nullptr);

    // The root, whose sub-items the menu shows.
    TMenuItem* Items() const { return root_; }
    // Clicks the item with that shortcut, if it and its parents are visible and enabled once they were asked.
    // Answers whether the keys were used up: those of a visible item that is disabled are, and do nothing.
    bool DispatchShortCut(const QKeySequence& keys);

    QPointer<TImageList> Images;
    bool OwnerDraw = false;

protected:
    friend class TMenuItem;
    virtual void TopItemsChanged() {}

private:
    TMenuItem* root_;
};

// Shown by the form whose SetMenu it is given to.
class TMainMenu : public TMenu {
    Q_OBJECT

public:
    using TMenu::TMenu;

private:
    friend class TForm;

    void ShowIn(QWidget* bar);
    void TopItemsChanged() override;

    QPointer<QWidget> bar_;
};

class TPopupMenu : public TMenu {
    Q_OBJECT

public:
    using TMenu::TMenu;

    // Fires OnPopup and opens the menu at that point of the screen, without waiting for a choice.
    void Popup(QPoint screenPosition);
    QMenu* Widget() { return Items()->SubMenu(); }

    TNotifyEvent OnPopup;
};

}  // namespace tessor
