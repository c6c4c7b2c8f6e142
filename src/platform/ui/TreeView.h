// The tree view.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/ui/CellView.h"

namespace tessor {

class TTreeView;

class TTreeNode : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)

public:
    TTreeNode(TTreeView& view, TTreeNode* parent, QString text);

    const QString& Text() const { return text_; }
    void SetText(const QString& text);
    TTreeNode* Parent() const { return parent_; }
    // 0 for a node at the top.
    int Level() const { return parent_ ? parent_->Level() + 1 : 0; }
    bool HasChildren() const { return !children_.empty(); }
    bool Expanded() const { return expanded_; }
    void SetExpanded(bool expanded);

    QVariant Data;

private:
    friend class TTreeView;

    TTreeView& view_;
    TTreeNode* parent_;
    QString text_;
    std::vector<std::unique_ptr<TTreeNode>> children_;
    bool expanded_ = false;
};

// Left and Right close and open a node, and typing finds the next node whose text starts that way.
class TTreeView : public TCellView {
    Q_OBJECT

public:
    explicit TTreeView(TComponent* owner = nullptr);

    // As the last child of `parent`, or at the top without one.
    TTreeNode& Add(TTreeNode* parent, const QString& text);
    void Clear();
    // All nodes, open or not, each before its children.
    const std::vector<TTreeNode*>& Nodes() const;
    void FullExpand();

    TTreeNode* Selected() const { return selected_; }
    // Opens the node's parents and scrolls to it.
    void SetSelected(TTreeNode* node);

    int ColCount() const override { return 1; }
    int RowCount() const override { return static_cast<int>(Rows().size()); }
    int ColWidth(int) const override { return Width(); }
    int RowHeight(int) const override;

    // The selection has changed.
    TNotifyEvent OnChange;

protected:
    void DrawCell(TCanvas& canvas, int col, int row, const QRect& rect) override;
    void CellPressed(TGridCoord cell, TMouseButton button, TShiftState shift, QPoint position) override;
    void DblClick() override;
    void KeyDown(int& key, TShiftState shift) override;
    void KeyPress(QChar& key) override;

private:
    friend class TTreeNode;

    // The nodes whose parents are all open.
    const std::vector<TTreeNode*>& Rows() const;
    void Collect(const std::vector<std::unique_ptr<TTreeNode>>& nodes, bool shown) const;
    void NodesChanged();
    int SelectedRow() const;
    bool HandleKey(int key);

    std::vector<std::unique_ptr<TTreeNode>> roots_;
    mutable std::vector<TTreeNode*> nodes_;
    mutable std::vector<TTreeNode*> rows_;
    mutable bool stale_ = false;
    bool layoutPending_ = false;
    bool pressedText_ = false;
    QPointer<TTreeNode> selected_;
    QString typed_;
    QElapsedTimer sinceTyped_;
};

}  // namespace tessor
