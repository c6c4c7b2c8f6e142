// The columns, the link to the data set, and the marked records.
#include "platform/ui/DBGrid.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace tessor {

namespace {

constexpr int kIndicatorWidth = 12;
constexpr int kTitlePadding = 6;

}  // namespace

// Turns data set events into grid work: opening, closing and layout changes rebuild the columns,
// cursor moves go through FollowDataSet, and a changed field or edit state only repaints.
class TwwDBGrid::Link : public TDataLink {
public:
    explicit Link(TwwDBGrid& grid) : grid_(grid) {}

    using TDataLink::StartEditing;

private:
    void ActiveChanged() override {
        grid_.BuildColumns();
        grid_.FollowDataSet();
        if (grid_.HasWidget())
            grid_.ScrollIntoView(grid_.Col(), -1);
    }
    void EditingChanged() override { grid_.Invalidate(); }
    void LayoutChanged(TField*) override { grid_.BuildColumns(); }
    void DataSetChanged() override { grid_.FollowDataSet(); }
    void FieldChanged(TField*) override { grid_.Invalidate(); }
    bool FocusControl(TField* field) override {
        if (!field->Visible() || !grid_.CanFocus() || ReadOnly())
            return false;
        grid_.SetFocus();
        grid_.SetSelectedField(field);
        return true;
    }

    TwwDBGrid& grid_;
};

TwwDBGrid::TwwDBGrid(TComponent* owner) : TCustomGrid(owner), link_(std::make_unique<Link>(*this)) {
    titleFont_.OnChange = [this](QObject*) { BuildColumns(); };
    SetSize(320, 120);
}

TwwDBGrid::~TwwDBGrid() = default;

TDataSource* TwwDBGrid::DataSource() const {
    return link_->DataSource();
}

void TwwDBGrid::SetDataSource(TDataSource* source) {
    link_->SetDataSource(source);
}

TDataSet* TwwDBGrid::DataSet() const {
    return link_->DataSet();
}

TDataSet* TwwDBGrid::OpenDataSet() const {
    return link_->Active() && DataSet() && DataSet()->Active() ? DataSet() : nullptr;
}

bool TwwDBGrid::StartEditing() {
    return link_->StartEditing();
}

bool TwwDBGrid::ReadOnly() const {
    return link_->ReadOnly();
}

void TwwDBGrid::SetReadOnly(bool readOnly) {
    // Hiding the editor writes its text, so it has to happen while the link still accepts changes.
    // If that raises, the link's setting stays as it was.
    if (readOnly)
        HideEditor();
    link_->SetReadOnly(readOnly);
}

void TwwDBGrid::SetOptions(TwwDBGridOptions options) {
    options_ = options;
    LayoutChanged();
}

void TwwDBGrid::SetTitleLines(int lines) {
    titleLines_ = std::max(lines, 1);
    BuildColumns();
}

void TwwDBGrid::SetFixedFieldCount(int count) {
    fixedFields_ = std::max(count, 0);
    BuildColumns();
}

void TwwDBGrid::WidgetCreated() {
    TCustomGrid::WidgetCreated();
    ScrollIntoView(-1, Row());
}

void TwwDBGrid::BoundsChanged() {
    TCustomGrid::BoundsChanged();
    if (HasWidget())
        ScrollIntoView(-1, Row());
}

void TwwDBGrid::FontChanged() {
    TCustomGrid::FontChanged();
    characterWidth_.reset();
    BuildColumns();
}

// The new columns are gathered aside and replace the old ones in one step, since binding an editor
// may call back into the grid. Their widths start at 0 and are measured again, or taken from
// exactWidths_, when next asked for.
void TwwDBGrid::BuildColumns() {
    if (IsDestroying())
        return;
    TField* const selected = SelectedField();
    std::vector<Column> columns;
    if (const TDataSet* dataSet = OpenDataSet()) {
        for (TField* field : dataSet->Fields()) {
            if (!field->Visible())
                continue;
            Column& column = columns.emplace_back(Column{field});
            const TControlType type = dataSet->ControlType(field->FieldName());
            if (SameText(type.Kind, kCheckBoxControl))
                column.CheckValues =
                    QStringList{type.Parameter.section(u';', 0, 0), type.Parameter.section(u';', 1, 1)};
            else if (SameText(type.Kind, kCustomEditControl))
                column.Editor = AdoptEditor(type.Parameter, *field);
        }
    }
    columns_ = std::move(columns);
    // The selection stays with its field; a closed data set keeps the position for the next open.
    const auto kept =
        std::ranges::find(columns_, selected, [](const Column& column) { return column.Field.data(); });
    if (!columns_.empty()) {
        // With five fields and two of them fixed, the index is held to 2 to 4. The lower bound
        // cannot pass the upper one, because FixedCols() leaves at least one field out.
        const int index = kept == columns_.end() ? selectedIndex_ : static_cast<int>(kept - columns_.begin());
        selectedIndex_ = std::clamp(index, FixedCols() - IndicatorOffset(), FieldCount() - 1);
    }
    LayoutChanged();
}

// The edit is looked up by name in the grid's owner; with none found, the column has no editor of
// its own. The one open on a cell is left as it is, since a rebuild during editing would otherwise
// hide it.
TCustomDBEdit* TwwDBGrid::AdoptEditor(const QString& name, TField& field) {
    auto* editor = Owner() ? Owner()->Find<TCustomDBEdit>(name) : nullptr;
    if (editor && editor != editor_) {
        editor->Hide();
        editor->SetTabStop(false);
        editor->SetParent(this);
        if (editor->DataSource() != DataSource() || editor->DataField() != field.FieldName())
            editor->Bind(DataSource(), field.FieldName());
    }
    return editor;
}

void TwwDBGrid::FollowDataSet() {
    if (IsDestroying())
        return;
    const TDataSet* dataSet = OpenDataSet();
    const int row = dataSet ? dataSet->CurrentRow() : 0;
    // An edit that began with the first key typed may have inserted the record.
    if (std::exchange(currentRow_, row) != row || !dataSet || !dataSet->IsEditing())
        HideEditor();
    if (!dataSet)
        marked_.clear();
    if (HasWidget())
        ScrollIntoView(-1, Row());
}

TField* TwwDBGrid::Field(int index) const {
    return index >= 0 && index < FieldCount() ? columns_[index].Field.data() : nullptr;
}

QString TwwDBGrid::GetFieldText(int index) const {
    TField* field = Field(index);
    if (!field)
        return {};
    const QString text = field->DisplayText();
    // A mapped combo box turns the stored code into its item's text, such as R into Red. A code
    // that no item has is shown as it is.
    const auto* combo = qobject_cast<const TwwDBComboBox*>(columns_[index].Editor);
    const QString mapped =
        combo && combo->MapList() && !text.isEmpty() ? combo->GetComboDisplay(text) : QString();
    return mapped.isEmpty() ? text : mapped;
}

// The list is rebuilt at each call, so lines changed by a caller do not reach the columns and are
// lost at the next call.
TStrings* TwwDBGrid::Selected() {
    QStringList lines;
    for (const Column& column : columns_) {
        if (const TField* field = column.Field)
            lines +=
                QStringList{field->FieldName(), QString::number(field->DisplayWidth()), field->DisplayLabel()}
                    .join(u'\t');
    }
    selected_.SetLines(lines);
    return &selected_;
}

void TwwDBGrid::SetSelectedIndex(int index) {
    if (columns_.empty())
        return;
    index = std::clamp(index, FixedCols() - IndicatorOffset(), FieldCount() - 1);
    const bool changes = index != selectedIndex_;
    // HideEditor may raise when the text is refused; the selection has not moved by then, and so
    // stays with the edited cell.
    if (changes)
        HideEditor();
    selectedIndex_ = index;
    ScrollIntoView(Col(), -1);
    if (changes)
        OnColEnter(this);
}

void TwwDBGrid::SetSelectedField(TField* field) {
    for (int index = 0; field && index < FieldCount(); ++index) {
        if (Field(index) == field)
            return SetSelectedIndex(index);
    }
}

int TwwDBGrid::RowCount() const {
    const TDataSet* dataSet = OpenDataSet();
    return FixedRows() + (dataSet ? dataSet->RowCount() : 0);
}

// At least one field stays scrollable: with three fields and five asked for, two are fixed.
int TwwDBGrid::FixedCols() const {
    return IndicatorOffset() + std::min(fixedFields_, std::max(FieldCount() - 1, 0));
}

int TwwDBGrid::RowHeight(int row) const {
    return row < FixedRows() ? titleLines_ * titleFont_.TextHeight() + kTitlePadding : DefaultRowHeight();
}

QSize TwwDBGrid::LineSize() const {
    return {options_.testFlag(dgColLines) ? GridLineWidth() : 0,
            options_.testFlag(dgRowLines) ? GridLineWidth() : 0};
}

int TwwDBGrid::MeasureColumn(const TField& field) const {
    // A width set in pixels counts only while the field still has the display width stored with
    // it; after a change from elsewhere the column is measured again.
    const ExactWidth exact = exactWidths_.value(field.FieldName());
    if (exact.Characters == field.DisplayWidth())
        return exact.Pixels;
    const int image = TitleImageList ? TitleImageList->Width - kTextMargin : 0;
    // A title spreads over its lines, so one of 120 pixels on two lines counts as 60.
    const int title = titleFont_.TextWidth(field.DisplayLabel()) / titleLines_ + image;
    return std::max(field.DisplayWidth() * CharacterWidth(), title) + 2 * kTextMargin;
}

int TwwDBGrid::CharacterWidth() const {
    if (!characterWidth_)
        characterWidth_ = std::max(Font()->TextWidth("0"), 1);
    return *characterWidth_;
}

int TwwDBGrid::ColWidth(int col) const {
    const TField* field = FieldOfColumn(col);
    if (!field)
        return kIndicatorWidth;
    int& width = columns_[col - IndicatorOffset()].Width;
    return width > 0 ? width : width = MeasureColumn(*field);
}

void TwwDBGrid::SetColWidth(int col, int width) {
    TField* field = FieldOfColumn(col);
    if (!field)
        return;
    const int characters = std::max(qRound(double(width - 2 * kTextMargin) / CharacterWidth()), 1);
    // The pixel width is stored before SetDisplayWidth, which can come back through LayoutChanged
    // and rebuild the columns. With 7 pixels a character, a text area of 100 becomes 14
    // characters, and this entry keeps the exact width.
    exactWidths_[field->FieldName()] = {characters, width};
    columns_[col - IndicatorOffset()].Width = width;
    field->SetDisplayWidth(characters);
    LayoutChanged();
}

bool TwwDBGrid::IsSelected() const {
    return OpenDataSet() && marked_.contains(DataSet()->Bookmark());
}

void TwwDBGrid::ToggleRecord() {
    const TBookmark bookmark = OpenDataSet() ? DataSet()->Bookmark() : TBookmark();
    // erase returns 0 when the record was not marked, and only then is it added; an empty bookmark
    // never enters the set.
    if (marked_.erase(bookmark) == 0 && bookmark != TBookmark())
        marked_.insert(bookmark);
    Invalidate();
}

void TwwDBGrid::MarkRows(int from, int to) {
    for (int row = from; row <= to; ++row) {
        // The peek makes the data set read that row while it lives, so Bookmark() is the row's and
        // not the current record's.
        const RowPeek peek(*DataSet(), row);
        if (DataSet()->Bookmark() != TBookmark())
            marked_.insert(DataSet()->Bookmark());
    }
    Invalidate();
}

void TwwDBGrid::SelectAll() {
    // Without records the range is 0 to -1, so the loop does not touch a data set that may not be
    // there.
    MarkRows(0, RowCount() - FixedRows() - 1);
}

void TwwDBGrid::UnselectAll() {
    marked_.clear();
    Invalidate();
}

std::vector<TBookmark> TwwDBGrid::SelectedList() const {
    std::vector<TBookmark> list;
    // marked_ is sorted by bookmark, so the rows are walked to give the data set's order. The walk
    // ends once as many are found as are marked; a mark whose record is gone makes it run to the
    // end.
    for (int row = 0; row < RowCount() - FixedRows() && list.size() < marked_.size(); ++row) {
        const RowPeek peek(*DataSet(), row);
        if (IsSelected())
            list.push_back(DataSet()->Bookmark());
    }
    return list;
}

}  // namespace tessor
