// What list boxes and combo boxes share: the widget that shows lines, and the list that drops down.
#pragma once

#include <QListWidget>
#include <QPointer>
#include <functional>

#include "platform/ui/Controls.h"

namespace tessor {

class TStrings;

// Where the line at `index` of `before` is in `after`: -1 when it is gone. Lines rewritten one for one, as by
// a translation, keep their places.
int FollowLine(const QStringList& before, const QStringList& after, int index);
// Sorts without regard to case; every line keeps its data.
void SortLines(TStrings& lines);

// The height of a row of that font, when `wanted` is too low for it.
int RowHeightFor(const TFont& font, int wanted);

// Rows of one height, painted by its control.
class ItemListWidget : public QListWidget {
public:
    using Painter = std::function<void(TCanvas& canvas, int index, const QRect& rect, bool selected)>;

    ItemListWidget(TControl& control, Painter painter, QWidget* parent);

    void SetLines(const QStringList& lines);
    void SetRowHeight(int height);

private:
    class Delegate;

    QPointer<TControl> control_;
    Painter painter_;
    int rowHeight_ = 1;
};

// The choices of a combo box, with their pop-up list and their keys.
class DropDownList {
public:
    // What the list needs of its combo box.
    class Host {
    public:
        virtual QStringList ChoiceTexts() const = 0;
        virtual int ItemIndex() const = 0;
        // The user has picked that item, in the list or with a key; -1 when the list closed without one.
        virtual void Chosen(int index) = 0;
        virtual void DrawChoice(TCanvas& canvas, int index, const QRect& rect, bool selected) = 0;

    protected:
        ~Host() = default;
    };

    DropDownList(TWinControl& control, Host& host) : control_(control), host_(host) {}
    Q_DISABLE_COPY_MOVE(DropDownList)
    ~DropDownList();

    // A width of 0 is as wide as the texts need.
    void Open(int rows, int rowHeight, int width);
    void Close(bool accept);
    bool IsOpen() const;
    // The list's widget while it is open.
    QListWidget* Widget() const;

    // Alt+Down.
    static bool OpensList(const QEvent* event);
    // Up and Down; without `typing` also Home, End and the first letters. False for any other key.
    bool ChooseByKey(QEvent* event, bool typing);
    // The first choice from `from` on, wrapping, that starts so without regard to case; -1 when none does.
    int FindByStart(const QString& start, int from = 0) const;

private:
    class Popup;

    TWinControl& control_;
    Host& host_;
    QPointer<ItemListWidget> popup_;
};

}  // namespace tessor
