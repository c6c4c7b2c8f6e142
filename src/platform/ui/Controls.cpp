// TControl: its place, its inherited settings and its widget.
#include "platform/ui/Controls.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QStyleOption>
#include <QWidget>

#include "platform/core/Scope.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"

namespace tessor {
namespace {

int NextZOrder() {
    static int last = 0;
    return ++last;
}

// One axis of an anchored control whose parent has grown by `growth`.
std::pair<int, int> Anchor(int start, int length, int growth, bool toStart, bool toEnd) {
    if (toStart)
        return {start, toEnd ? length + growth : length};
    return {start + (toEnd ? growth : growth / 2), length};
}

}  // namespace

Qt::CursorShape ToQt(TCursor cursor) {
    switch (cursor) {
        case crIBeam: return Qt::IBeamCursor;
        case crHourGlass:
        case crSQLWait: return Qt::WaitCursor;
        case crDrag: return Qt::DragMoveCursor;
        case crNoDrop: return Qt::ForbiddenCursor;
        case crHSplit: return Qt::SplitHCursor;
        case crVSplit: return Qt::SplitVCursor;
        case crHandPoint: return Qt::PointingHandCursor;
        default: return Qt::ArrowCursor;
    }
}

bool IsAccel(QChar key, const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&' && caption[++i] != u'&')
            return caption[i].toUpper() == key.toUpper();
    }
    return false;
}

QString StripHotkey(const QString& caption) {
    QString text = caption;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&')
            text.remove(i, 1);
    }
    return text;
}

QString GetShortHint(const QString& hint) {
    return hint.section(u'|', 0, 0);
}

TControl::TControl(TComponent* owner) : TComponent(owner), zOrder_(NextZOrder()) {
    Application();
    font_.OnChange = [this](QObject*) { HandleFontChange(); };
}

TControl::~TControl() {
    if (widget_) {
        // Qt may be delivering an event to the widget further up the stack, so it has to outlive this call.
        const QWidgetList widgets = widget_->findChildren<QWidget*>() << widget_.data();
        for (QWidget* widget : widgets) {
            widget->removeEventFilter(this);
            widget->disconnect(this);
        }
        widget_->hide();
        widget_->deleteLater();
    }
    if (dragging_)
        Screen().SetCursor(crDefault);
    if (parent_)
        parent_->RemoveControl(*this);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_)
        return;
    if (const auto* self = qobject_cast<TWinControl*>(this); self && self->ContainsControl(parent))
        throw Exception("A control cannot have itself as its parent");
    ReleaseFocus();
    if (TWinControl* former = std::exchange(parent_, nullptr))
        former->RemoveControl(*this);
    parent_ = parent;
    if (widget_)
        widget_->setParent(parent ? parent->ClientWidget() : nullptr);
    if (parent) {
        RememberAnchors();
        FollowParent();
        parent->InsertControl(*this);
    }
    UpdateGeometry();
    Restack();
    UpdateShowing();
    ParentChanged();
}

TForm* TControl::ParentForm() const {
    const TControl* top = this;
    while (top->parent_)
        top = top->parent_;
    return qobject_cast<TForm*>(const_cast<TControl*>(top));
}

void TControl::SetBounds(const QRect& bounds) {
    if (bounds == bounds_)
        return;
    anchorBounds_ = bounds;
    anchorParentSize_ = parent_ ? parent_->ClientRect().size() : QSize();
    Place(bounds);
    if (parent_)
        parent_->Realign();
}

void TControl::Place(const QRect& bounds) {
    const QRect before = std::exchange(bounds_, {bounds.topLeft(), bounds.size().expandedTo({0, 0})});
    if (bounds_ == before)
        return;
    UpdateGeometry();
    const bool resized = bounds_.size() != before.size();
    if (resized)
        RealignChildren();
    BoundsChanged();
    if (resized)
        Resize();
}

void TControl::Resize() {
    if (!IsLoading())
        OnResize(this);
}

void TControl::UpdateGeometry() {
    if (widget_)
        widget_->setGeometry(bounds_);
}

void TControl::SetClientSize(int width, int height) {
    SetSize(Width() - ClientWidth() + width, Height() - ClientHeight() + height);
}

QPoint TControl::ClientToScreen(QPoint point) {
    return ClientWidget()->mapToGlobal(point);
}

QPoint TControl::ScreenToClient(QPoint point) {
    return ClientWidget()->mapFromGlobal(point);
}

void TControl::SetAlign(TAlign align) {
    align_ = align;
    RememberAnchors();
    if (parent_)
        parent_->Realign();
}

void TControl::SetAnchors(TAnchors anchors) {
    anchors_ = anchors;
    RememberAnchors();
}

void TControl::RememberAnchors() {
    anchorBounds_ = bounds_;
    anchorParentSize_ = parent_ ? parent_->ClientRect().size() : QSize();
}

QRect TControl::AnchoredBounds() const {
    const QSize growth = parent_->ClientRect().size() - anchorParentSize_;
    const auto [left, width] = Anchor(anchorBounds_.x(), anchorBounds_.width(), growth.width(),
                                      anchors_.testFlag(akLeft), anchors_.testFlag(akRight));
    const auto [top, height] = Anchor(anchorBounds_.y(), anchorBounds_.height(), growth.height(),
                                      anchors_.testFlag(akTop), anchors_.testFlag(akBottom));
    return {left, top, width, height};
}

void TControl::BringToFront() {
    zOrder_ = NextZOrder();
    Restack();
}

// Widgets are made in any order; windowed controls lie above the others, and later ones above earlier ones.
void TControl::Restack() {
    if (!widget_ || !parent_)
        return;
    const auto level = [](const TControl* control) {
        return std::pair(qobject_cast<const TWinControl*>(control) != nullptr, control->zOrder_);
    };
    const TControl* above = nullptr;
    for (const TControl* sibling : parent_->controls_) {
        if (sibling->widget_ && level(sibling) > level(this) && (!above || level(sibling) < level(above)))
            above = sibling;
    }
    if (above)
        widget_->stackUnder(above->widget_);
    else
        widget_->raise();
}

void TControl::SetVisible(bool visible) {
    if (visible == visible_)
        return;
    const QPointer self(this);
    visible_ = visible;
    if (!visible)
        ReleaseFocus();
    if (self && parent_)
        parent_->Realign();
    if (self)
        UpdateShowing();
    if (self)
        VisibleChanged();
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    const QPointer self(this);
    enabled_ = enabled;
    if (!enabled)
        ReleaseFocus();
    if (!self)
        return;
    if (widget_)
        widget_->setEnabled(enabled_);
    UpdateLook();
    EnabledChanged();
}

void TControl::ReleaseFocus() {
    const auto* self = qobject_cast<TWinControl*>(this);
    TForm* form = ParentForm();
    if (self && form && form != self && self->ContainsControl(form->ActiveControl()))
        form->DropFocus();
}

bool TControl::Showing() const {
    return visible_ && (parent_ ? parent_->Showing() : ParentForm() != nullptr);
}

bool TControl::IsOnScreen() const {
    return Showing() && ParentForm()->shown_;
}

bool TControl::AcceptsInput() const {
    return enabled_ && (!parent_ || parent_->AcceptsInput());
}

void TControl::UpdateShowing() {
    if (widget_ || IsOnScreen())
        Widget()->setVisible(visible_ && parent_);
}

void TControl::SetCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    Invalidate();
    CaptionChanged();
}

void TControl::SetColor(TColor color) {
    parentColor_ = false;
    ApplyColor(color);
    Invalidate();
}

void TControl::ApplyColor(TColor color) {
    if (color == color_)
        return;
    color_ = color;
    UpdateLook();
    ChildrenFollow();
    ColorChanged();
}

void TControl::SetParentColor(bool follow) {
    parentColor_ = follow;
    FollowParent();
}

void TControl::SetParentFont(bool follow) {
    parentFont_ = follow;
    FollowParent();
}

void TControl::FollowParent() {
    if (parent_ && parentColor_)
        ApplyColor(parent_->color_);
    if (parent_ && parentFont_) {
        const ScopedValue following(followingFont_, true);
        font_.Assign(parent_->font_);
    }
}

void TControl::HandleFontChange() {
    if (!followingFont_)
        parentFont_ = false;
    UpdateLook();
    ChildrenFollow();
    FontChanged();
}

bool TControl::ShowHint() const {
    return parentShowHint_ && parent_ ? parent_->ShowHint() : showHint_;
}

void TControl::SetShowHint(bool show) {
    showHint_ = show;
    parentShowHint_ = false;
}

void TControl::SetCursor(TCursor cursor) {
    cursor_ = cursor;
    if (widget_)
        ClientWidget()->setCursor(ToQt(cursor));
}

TPopupMenu* TControl::PopupMenu() const {
    return static_cast<TPopupMenu*>(popupMenu_.data());
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
    popupMenu_ = menu;
}

void TControl::Invalidate() {
    if (widget_)
        ClientWidget()->update();
}

void TControl::Repaint() {
    if (widget_)
        ClientWidget()->repaint();
}

qintptr TControl::Perform(int msg, qintptr wParam, QObject* lParam) {
    TMessage message{msg, wParam, lParam};
    WndProc(message);
    return message.Result;
}

QWidget* TControl::Widget() {
    if (widget_)
        return widget_;
    QWidget* parent = parent_ ? parent_->ClientWidget() : nullptr;
    widget_ = CreateWidget(parent);
    widget_->setObjectName(Name());
    widget_->setEnabled(enabled_);
    WatchWidget(widget_);
    WatchWidget(ClientWidget());
    ClientWidget()->setMouseTracking(true);
    if (cursor_ != crDefault)
        SetCursor(cursor_);
    UpdateGeometry();
    UpdateLook();
    Restack();
    WidgetCreated();
    if (parent)
        widget_->setVisible(visible_);
    return widget_;
}

QWidget* TControl::ClientWidget() {
    auto* area = qobject_cast<QAbstractScrollArea*>(Widget());
    return area ? area->viewport() : widget_.data();
}

QWidget* TControl::CreateWidget(QWidget* parent) {
    paintsItself_ = true;
    return new QWidget(parent);
}

void TControl::WatchWidget(QWidget* widget) {
    widget->setFocusPolicy(Qt::NoFocus);
    widget->installEventFilter(this);
}

void TControl::UpdateLook() {
    if (!widget_)
        return;
    if (!paintsItself_) {
        // The same colours in every group: a disabled parent must not grey the text.
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Base, ToQColor(color_));
        palette.setColor(QPalette::Text, ToQColor(TextColor()));
        widget_->setPalette(palette);
        widget_->setFont(font_.ToQFont());
    }
    Invalidate();
}

void TControl::InitStyleOption(QStyleOption& option) {
    option.rect = ClientRect();
    option.palette = QApplication::palette();
    option.palette.setCurrentColorGroup(enabled_ ? QPalette::Active : QPalette::Disabled);
    option.fontMetrics = QFontMetrics(font_.ToQFont());
    option.state = QStyle::State_Active;
    option.state.setFlag(QStyle::State_Enabled, enabled_);
    option.state.setFlag(QStyle::State_MouseOver, IsHot());
    option.state.setFlag(QStyle::State_Sunken, IsPressed());
    if (const auto* self = qobject_cast<TWinControl*>(this); self && self->Focused())
        option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
}

TColor TControl::TextColor() const {
    // Grey cannot be read on a strong colour, such as that of a key field.
    constexpr int kLightGround = 192;
    return enabled_ || qGray(ToQColor(color_).rgb()) < kLightGround ? font_.Color() : clGrayText;
}

bool TControl::IsHot() const {
    return widget_ && widget_->underMouse() && AcceptsInput();
}

}  // namespace tessor
