// The tool bar and the status bar.
#pragma once

#include "platform/core/Collection.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ImageList.h"

namespace tessor {

class TToolBar;

inline namespace bars {
Q_NAMESPACE
enum TToolButtonStyle { tbsButton, tbsDropDown, tbsSeparator };
Q_ENUM_NS(TToolButtonStyle)
}  // namespace bars

// A button of the tool bar that is its parent, which gives it its place and size. It shows no caption.
class TToolButton : public TControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TToolButtonStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)

public:
    explicit TToolButton(TComponent* owner = nullptr);

    TToolButtonStyle Style() const { return style_; }
    void SetStyle(TToolButtonStyle style);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    // The place among the bar's buttons.
    int Index() const;
    void SetIndex(int index);

    // Opened by the arrow of a tbsDropDown button.
    TPopupMenu* DropdownMenu() const;
    void SetDropdownMenu(TPopupMenu* menu);
    // Empty for any other style.
    QRect ArrowRect() const;

protected:
    void Paint(TCanvas& canvas) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    TToolBar* ToolBar() const;

    QPointer<QObject> dropdownMenu_;
    TToolButtonStyle style_ = tbsButton;
    int imageIndex_ = -1;
};

// One row of flat buttons at the top of its parent. The visible ones always stand side by side from the left,
// in the order of their indexes.
class TToolBar : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(int ButtonWidth READ ButtonWidth WRITE SetButtonWidth)
    Q_PROPERTY(int ButtonHeight READ ButtonHeight WRITE SetButtonHeight)

public:
    explicit TToolBar(TComponent* owner = nullptr);

    std::vector<TToolButton*> Buttons() const;
    int ButtonWidth() const { return buttonSize_.width(); }
    void SetButtonWidth(int width) { SetButtonSize(width, ButtonHeight()); }
    int ButtonHeight() const { return buttonSize_.height(); }
    void SetButtonHeight(int height) { SetButtonSize(ButtonWidth(), height); }
    // The bar's height follows.
    void SetButtonSize(int width, int height);

    QPointer<TImageList> Images;

protected:
    void AlignControls() override;
    void Paint(TCanvas& canvas) override;

private:
    friend class TToolButton;

    QSize buttonSize_;
};

class TStatusPanel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)

public:
    TStatusPanel(TControl& bar, QString text, int width) : bar_(bar), text_(std::move(text)), width_(width) {}

    const QString& Text() const { return text_; }
    void SetText(const QString& text);
    int Width() const { return width_; }
    void SetWidth(int width);

private:
    TControl& bar_;
    QString text_;
    int width_;
};

class TStatusPanels : public TCollectionOf<TStatusPanel> {
    Q_OBJECT
};

// Panels side by side at the bottom of its parent; the last one takes the rest of the width. A panel whose
// text does not fit borrows what it lacks from the one with the most room to spare.
class TStatusBar : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(TStatusPanels* Panels READ Panels)

public:
    explicit TStatusBar(TComponent* owner = nullptr);

    TStatusPanels* Panels() { return &panels_; }
    TStatusPanel& Panel(int index) const { return panels_.GetItem(index); }
    TStatusPanel& AddPanel(const QString& text, int width);

protected:
    void Paint(TCanvas& canvas) override;

private:
    std::vector<int> ShownWidths() const;

    TStatusPanels panels_;
};

}  // namespace tessor
