// The list view: items with a picture, as icons, as a list, or as a report with columns.
#pragma once

#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>

#include "platform/core/Collection.h"
#include "platform/core/Strings.h"
#include "platform/ui/CellView.h"
#include "platform/ui/ImageList.h"

namespace tessor {

class TListView;

inline namespace list_view {
Q_NAMESPACE
enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
Q_ENUM_NS(TViewStyle)
}  // namespace list_view

class TListColumn : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)

public:
    TListColumn(TListView& view, QString caption) : view_(view), caption_(std::move(caption)) {}

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    int Width() const { return width_; }
    void SetWidth(int width);

    TAlignment Alignment = taLeftJustify;
    // Such columns share what the others leave of the view's width.
    bool AutoSize = false;

private:
    TListView& view_;
    QString caption_;
    int width_ = 50;
};

class TListColumns : public TCollectionOf<TListColumn> {
    Q_OBJECT

public:
    explicit TListColumns(TListView& view) : view_(view) {}

    TListColumn& Add(const QString& caption = {});
    void Clear();

private:
    TListView& view_;
};

class TListItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int ImageIndex MEMBER ImageIndex)
    Q_PROPERTY(TStrings* SubItems READ SubItems)

public:
    TListItem(TListView& view, QString caption);

    int Index() const;
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    // The texts of the report's further columns.
    TStrings* SubItems() { return &subItems_; }
    // The caption for column 0; empty for a sub-item that is missing.
    QString ColumnText(int column) const {
        return column == 0 ? caption_ : subItems_.Lines().value(column - 1);
    }
    bool Selected() const { return selected_; }
    void SetSelected(bool selected);

    int ImageIndex = 0;

private:
    TListView& view_;
    QString caption_;
    TStrings subItems_;
    bool selected_ = false;
};

// An index out of range raises EListError.
class TListItems : public QObject {
    Q_OBJECT

public:
    explicit TListItems(TListView& view) : view_(view) {}

    int Count() const { return static_cast<int>(items_.size()); }
    TListItem& GetItem(int index) const;
    // At the end, or in its place when the view is sorted.
    TListItem& Add(const QString& caption);
    void Delete(int index);
    void Clear();

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    friend class TListView;

    TListView& view_;
    std::vector<std::unique_ptr<TListItem>> items_;
};

// The order arrives as 0; negative puts `a` first.
using TLVCompareEvent = Event<void(QObject* sender, TListItem* a, TListItem* b, int& order)>;
using TLVColumnClickEvent = Event<void(QObject* sender, int column)>;
using TLVSelectItemEvent = Event<void(QObject* sender, TListItem* item, bool selected)>;
// An item's caption or selection.
using TLVChangeEvent = Event<void(QObject* sender, TListItem* item)>;
using TLVChangingEvent = Event<void(QObject* sender, TListItem* item, bool& allow)>;
// The item takes the caption as the handler leaves it, and keeps its own when the handler raises.
using TLVEditedEvent = Event<void(QObject* sender, TListItem* item, QString& caption)>;

// Unless the view is read-only, F2 or a second, slow click edits the selected item's caption.
class TListView : public TCellView {
    Q_OBJECT
    Q_PROPERTY(TListColumns* Columns READ Columns)
    Q_PROPERTY(TListItems* Items READ Items)
    Q_PROPERTY(TViewStyle ViewStyle READ ViewStyle WRITE SetViewStyle)
    Q_PROPERTY(bool ReadOnly MEMBER ReadOnly)

public:
    explicit TListView(TComponent* owner = nullptr);

    TListColumns* Columns() { return &columns_; }
    TListItems* Items() { return &items_; }
    TViewStyle ViewStyle() const { return style_; }
    void SetViewStyle(TViewStyle style);
    bool ShowColumnHeaders() const { return showHeaders_; }
    void SetShowColumnHeaders(bool show);

    // The first selected item, or none. Writing it leaves no other selected, and scrolls to it.
    TListItem* Selected() const;
    void SetSelected(TListItem* item);
    int SelCount() const;
    // Empty for an item that is not on screen.
    QRect ItemRect(int index) const;

    // A sorted view keeps new and renamed items in order: by OnCompare, or else by caption, whatever its
    // case.
    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    void AlphaSort();

    void EditCaption();
    // The edit of a caption, while there is one.
    TEdit* Editor() const { return InplaceEdit(); }

    int ColCount() const override;
    int RowCount() const override;
    int FixedRows() const override { return style_ == vsReport && showHeaders_ ? 1 : 0; }
    int ColWidth(int col) const override;
    void SetColWidth(int col, int width) override;
    int RowHeight(int row) const override;

    bool MultiSelect = false;
    bool ReadOnly = false;
    // The selection covers a report's whole row, not only the caption.
    bool RowSelect = false;
    // The selection shows only while the view has the focus.
    bool HideSelection = false;
    bool ColumnClick = true;
    QPointer<TImageList> LargeImages;
    QPointer<TImageList> SmallImages;

    TLVCompareEvent OnCompare;
    TLVColumnClickEvent OnColumnClick;
    TLVSelectItemEvent OnSelectItem;
    TLVChangeEvent OnChange;
    TLVChangingEvent OnChanging;
    TLVEditedEvent OnEdited;

protected:
    void DrawCell(TCanvas& canvas, int col, int row, const QRect& rect) override;
    bool CanSize(Qt::Orientation direction, int index) const override;
    void CellPressed(TGridCoord cell, TMouseButton button, TShiftState shift, QPoint position) override;
    void CellClicked(TGridCoord cell) override;
    void PlaceEditor() override;
    void DblClick() override;
    bool WantsKey(int key, TShiftState shift) const override;
    void KeyDown(int& key, TShiftState shift) override;
    void DoExit() override;

private:
    friend class TListColumn;
    friend class TListColumns;
    friend class TListItem;
    friend class TListItems;

    int ItemsPerRow() const;
    int UsableWidth() const;
    TGridCoord CellOf(int index) const;
    TListItem* ItemIn(TGridCoord cell) const;
    TImageList* Images() const { return style_ == vsIcon ? LargeImages : SmallImages; }
    QSize ImageSize() const;
    QRect CaptionRect(const QRect& cell) const;
    void DrawHeader(TCanvas& canvas, int col, const QRect& rect);

    bool Before(TListItem& a, TListItem& b);
    void KeepSorted(TListItem& item);
    bool AllowsChange(TListItem& item);
    void UnselectOthers(const TListItem* kept);
    void Choose(TListItem* item, TShiftState shift);
    void EndEdit(bool accept);

    TListColumns columns_;
    TListItems items_;
    TViewStyle style_ = vsIcon;
    bool showHeaders_ = true;
    bool sorted_ = false;
    QPointer<TListItem> current_;
    QPointer<TListItem> anchor_;
    QPointer<TListItem> edited_;
    bool pressedSelected_ = false;
    QTimer editDelay_;
    InplaceOf<TEdit>* edit_;
};

}  // namespace tessor
