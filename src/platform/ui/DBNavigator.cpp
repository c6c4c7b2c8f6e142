/*
 * Builds a row of buttons from one table, which gives each its hint, its glyph, the data set
 * method it calls and the test that enables it. Link passes changes of the data set on to
 * UpdateButtons, which runs the tests again. The table, buttons_ and the lines of hints_ share one
 * index, so their order must stay the same as that of TNavigateBtn.
 */
#include "platform/ui/DBNavigator.h"

#include "platform/ui/Dialogs.h"

namespace tessor {

namespace {

constexpr int kGlyphSize = 12;

struct NavigatorButton {
    const char* Hint;
    const char* Path;
    void (TDataSet::*Action)();
    bool (*Applies)(const TDataSet&);
};

bool CanGoBack(const TDataSet& dataSet) {
    return !dataSet.Bof();
}

bool CanGoOn(const TDataSet& dataSet) {
    return !dataSet.Eof();
}

bool IsEditing(const TDataSet& dataSet) {
    return dataSet.IsEditing();
}

// In the order of TNavigateBtn.
constexpr NavigatorButton kNavigatorButtons[] = {
    {"First record", "M3 2v8M9 2L5 6l4 4", &TDataSet::First, CanGoBack},
    {"Prior record", "M8 2L4 6l4 4", &TDataSet::Prior, CanGoBack},
    {"Next record", "M4 2l4 4-4 4", &TDataSet::Next, CanGoOn},
    {"Last record", "M9 2v8M3 2l4 4-4 4", &TDataSet::Last, CanGoOn},
    {"Insert record", "M6 2v8M2 6h8", &TDataSet::Insert, [](const TDataSet& set) { return set.CanModify(); }},
    {"Delete record", "M2 6h8", &TDataSet::Delete,
     [](const TDataSet& set) { return set.CanModify() && !set.IsEmpty(); }},
    {"Edit record", "M2 8l4-4 4 4", &TDataSet::Edit,
     [](const TDataSet& set) { return set.CanModify() && !set.IsEditing(); }},
    {"Post edit", "M2 6l3 3 5-6", &TDataSet::Post, IsEditing},
    {"Cancel edit", "M3 3l6 6M9 3l-6 6", &TDataSet::Cancel, IsEditing},
};

TBitmap GlyphOf(const char* path) {
    // The paths are drawn in a box of 12 by 12, the same as kGlyphSize, so one unit of a path is
    // one pixel.
    return TBitmap::FromSvg(
        QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 12 12"><path d=")") + path +
            R"(" fill="none" stroke="#222" stroke-width="1.8"/></svg>)",
        {kGlyphSize, kGlyphSize});
}

}  // namespace

class TDBNavigator::Link : public TDataLink {
public:
    explicit Link(TDBNavigator& navigator) : navigator_(navigator) {}

private:
    void ActiveChanged() override { navigator_.UpdateButtons(); }
    void EditingChanged() override { navigator_.UpdateButtons(); }
    void DataSetChanged() override { navigator_.UpdateButtons(); }

    TDBNavigator& navigator_;
};

TDBNavigator::TDBNavigator(TComponent* owner) : TWinControl(owner), link_(std::make_unique<Link>(*this)) {
    for (const NavigatorButton& entry : kNavigatorButtons) {
        auto* button = buttons_.emplace_back(Create<TSpeedButton>(this));
        button->SetParent(this);
        button->SetGlyph(GlyphOf(entry.Path));
        // The data set is used without a test for null. The click relies on UpdateButtons having
        // disabled the button while the link is inactive.
        button->OnClick = [this, action = entry.Action](QObject*) {
            if (action != &TDataSet::Delete ||
                MessageDlg("Delete record?", mtConfirmation, {mbOK, mbCancel}) == mrOk)
                (link_->DataSet()->*action)();
        };
        hints_.Add(entry.Hint);
    }
    // Connected after the loop, so that adding the default hints does not update the buttons while
    // they are still being made.
    hints_.OnChange = [this](QObject*) { UpdateButtons(); };
    SetSize(216, 25);
    UpdateButtons();
}

// Defined here because the unique_ptr needs the complete Link to delete it, and the header only
// declares that class.
TDBNavigator::~TDBNavigator() = default;

TDataSource* TDBNavigator::DataSource() const {
    return link_->DataSource();
}

void TDBNavigator::SetDataSource(TDataSource* source) {
    link_->SetDataSource(source);
}

void TDBNavigator::UpdateButtons() {
    for (int index = 0; !IsDestroying() && index < std::ssize(buttons_); ++index) {
        // A missing line gives an empty hint, so Hints may hold fewer lines than there are
        // buttons.
        buttons_[index]->SetHint(hints_.Lines().value(index));
        // Active is tested before the data set is dereferenced.
        buttons_[index]->SetEnabled(Enabled() && link_->Active() &&
                                    kNavigatorButtons[index].Applies(*link_->DataSet()));
    }
}

void TDBNavigator::AlignControls() {
    // Whole pixels only: 216 gives nine buttons of 24, while 220 gives the same and leaves 4
    // pixels free on the right.
    const int width = Width() / static_cast<int>(std::size(kNavigatorButtons));
    for (int index = 0; !IsDestroying() && index < std::ssize(buttons_); ++index)
        buttons_[index]->SetBounds({index * width, 0, width, Height()});
}

void TDBNavigator::EnabledChanged() {
    TWinControl::EnabledChanged();
    // The control's own enabled state is part of the test for every button, so they are all set
    // again.
    UpdateButtons();
}

}  // namespace tessor
