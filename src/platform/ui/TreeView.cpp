/*
 * Owns a tree of nodes and shows the open part of it as the rows of a one-column cell view. The
 * flat lists of nodes and rows are caches: changes to the structure or to what is open go through
 * NodesChanged, which marks them stale and queues a single layout, and the next reader rebuilds
 * both in one walk. Mouse, arrow keys and typing all end in SetSelected or SetExpanded, which open
 * parents, scroll and report the change.
 */
#include "platform/ui/TreeView.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace tessor {

namespace {

constexpr int kIndent = 18;
constexpr int kNodePadding = 5;
constexpr int kTypingPause = 1000;  // milliseconds, after which typing starts a new search

}  // namespace

TTreeNode::TTreeNode(TTreeView& view, TTreeNode* parent, QString text)
    : view_(view), parent_(parent), text_(std::move(text)) {}

void TTreeNode::SetText(const QString& text) {
    text_ = text;
    // A repaint is enough, since row heights depend on the font and not on the text.
    view_.Invalidate();
}

void TTreeNode::SetExpanded(bool expanded) {
    if (std::exchange(expanded_, expanded) == expanded)
        return;
    view_.NodesChanged();
    // Closing a branch that hides the selected node moves the selection to the closed node.
    // SelectedRow rebuilds the rows, so this has to follow NodesChanged.
    if (!expanded && view_.Selected() && view_.SelectedRow() < 0)
        view_.SetSelected(this);
}

TTreeView::TTreeView(TComponent* owner) : TCellView(owner) {
    SetSize(120, 100);
}

// Many changes in a row cost one walk over the tree.
void TTreeView::NodesChanged() {
    stale_ = true;
    // The widget is tested first so that layoutPending_ is set only when a call is really queued;
    // otherwise nothing would clear it and later layouts would be lost.
    if (!HasWidget() || std::exchange(layoutPending_, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the layout, so that a change made during it can queue another.
            layoutPending_ = false;
            LayoutChanged();
        },
        Qt::QueuedConnection);
}

TTreeNode& TTreeView::Add(TTreeNode* parent, const QString& text) {
    NodesChanged();
    // The nodes live on the heap, so the returned reference survives further additions; it ends
    // with Clear. The parent must be a node of this view.
    return *(parent ? parent->children_ : roots_)
                .emplace_back(std::make_unique<TTreeNode>(*this, parent, text));
}

void TTreeView::Clear() {
    // The selection is a QPointer and becomes null by itself, without OnChange. The flat lists
    // still point at the destroyed nodes, so NodesChanged must follow.
    roots_.clear();
    NodesChanged();
}

// Walks depth first; `shown` stays true only while each node above is open. With A closed over B,
// followed by C, nodes_ gets A, B, C and rows_ gets A, C.
void TTreeView::Collect(const std::vector<std::unique_ptr<TTreeNode>>& nodes, bool shown) const {
    for (const auto& node : nodes) {
        nodes_.push_back(node.get());
        if (shown)
            rows_.push_back(node.get());
        Collect(node->children_, shown && node->expanded_);
    }
}

const std::vector<TTreeNode*>& TTreeView::Nodes() const {
    if (std::exchange(stale_, false)) {
        nodes_.clear();
        rows_.clear();
        Collect(roots_, true);
    }
    return nodes_;
}

const std::vector<TTreeNode*>& TTreeView::Rows() const {
    Nodes();
    return rows_;
}

void TTreeView::FullExpand() {
    // Sets the flag directly to cause one NodesChanged instead of one per node. Leaves are marked
    // open too, so children added to them later show at once.
    for (TTreeNode* node : Nodes())
        node->expanded_ = true;
    NodesChanged();
}

int TTreeView::SelectedRow() const {
    const auto found = std::ranges::find(Rows(), selected_.data());
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

void TTreeView::SetSelected(TTreeNode* node) {
    // The new selection is stored first and OnChange comes last, so a handler sees the parents
    // open and the row in view. Selecting the same node again still opens and scrolls, but fires
    // nothing.
    const bool changes = std::exchange(selected_, node) != node;
    for (TTreeNode* above = node ? node->Parent() : nullptr; above; above = above->Parent())
        above->SetExpanded(true);
    ScrollIntoView(0, SelectedRow());
    if (changes)
        OnChange(this);
}

int TTreeView::RowHeight(int) const {
    return Font()->TextHeight() + kNodePadding;
}

void TTreeView::DrawCell(TCanvas& canvas, int, int row, const QRect& rect) {
    const TTreeNode& node = *Rows()[row];
    // A node of level 2 has its branch sign from x 36 to 53 and its label from 54. CellPressed
    // divides by the same kIndent to tell a press on the sign, so the two must change together.
    const QRect branch(node.Level() * kIndent, rect.y(), kIndent, rect.height());
    if (node.HasChildren()) {
        QStyleOption option;
        InitStyleOption(option);
        option.rect = branch;
        option.state = QStyle::State_Enabled | QStyle::State_Children;
        option.state.setFlag(QStyle::State_Open, node.Expanded());
        Widget()->style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, &canvas.Painter());
    }
    const QRect label(branch.x() + kIndent, rect.y(), canvas.TextWidth(node.Text()) + 2 * kTextMargin,
                      rect.height());
    if (&node == selected_) {
        canvas.Brush.Color = Focused() ? clHighlight : clSilver;
        canvas.Font.SetColor(Focused() ? clHighlightText : TextColor());
        canvas.FillRect(label);
    }
    canvas.DrawText(label, node.Text(), Qt::AlignCenter | Qt::TextSingleLine);
}

void TTreeView::CellPressed(TGridCoord cell, TMouseButton, TShiftState, QPoint position) {
    TTreeNode* node = cell.Y < 0 ? nullptr : Rows()[cell.Y];
    const bool onBranch = node && node->HasChildren() && position.x() / kIndent == node->Level();
    // Kept for DblClick, which must not toggle the selected node when the press was on a branch
    // sign or on no node.
    pressedText_ = node && !onBranch;
    if (onBranch)
        node->SetExpanded(!node->Expanded());
    else if (node)
        SetSelected(node);
}

void TTreeView::DblClick() {
    if (!pressedText_ || !selected_)
        return;
    selected_->SetExpanded(!selected_->Expanded());
    TCellView::DblClick();
}

bool TTreeView::HandleKey(int key) {
    if (const std::optional<int> row = RowForKey(key, SelectedRow())) {
        SetSelected(Rows()[*row]);
        return true;
    }
    if (!selected_ || (key != Qt::Key_Left && key != Qt::Key_Right))
        return false;
    const bool opens = key == Qt::Key_Right;
    // Right opens a closed node and, pressed again, goes to its first child; Left closes an open
    // node and, pressed again, goes to its parent. HasChildren is tested as well because a leaf
    // can be marked open. Both keys count as handled even when there is nowhere to go.
    if (selected_->HasChildren() && selected_->Expanded() != opens)
        selected_->SetExpanded(opens);
    else if (opens && selected_->HasChildren())
        SetSelected(selected_->children_.front().get());
    else if (!opens && selected_->Parent())
        SetSelected(selected_->Parent());
    return true;
}

void TTreeView::KeyDown(int& key, TShiftState shift) {
    TCellView::KeyDown(key, shift);
    if (!shift.testFlag(Qt::AltModifier) && HandleKey(key)) {
        key = 0;
        // Moving by key ends the typed search, so the next character starts a new one from the new
        // selection.
        typed_.clear();
    }
}

void TTreeView::KeyPress(QChar& key) {
    TCellView::KeyPress(key);
    if (!key.isPrint())
        return;
    // The clock restarts with each character, so the pause is measured between characters and not
    // from the first one.
    if (!sinceTyped_.isValid() || sinceTyped_.hasExpired(kTypingPause))
        typed_.clear();
    sinceTyped_.start();
    typed_ += std::exchange(key, QChar());
    // A first character looks beyond the selected node; the following ones may stay on it.
    const std::vector<TTreeNode*>& nodes = Nodes();
    // With node 4 selected, typing "a" starts at 5, and a following "b" searches for "ab" from 4
    // again, so a node that still matches keeps the selection.
    const std::size_t start =
        selected_ ? std::ranges::find(nodes, selected_.data()) - nodes.begin() + (typed_.size() == 1) : 0;
    // Goes round the whole list once. The modulo also covers a start just past the last node, and
    // an empty list never reaches it. Nodes in closed branches are found too; SetSelected opens
    // their parents.
    for (std::size_t step = 0; step < nodes.size(); ++step) {
        if (TTreeNode* node = nodes[(start + step) % nodes.size()];
            node->Text().startsWith(typed_, Qt::CaseInsensitive))
            return SetSelected(node);
    }
}

}  // namespace tessor
