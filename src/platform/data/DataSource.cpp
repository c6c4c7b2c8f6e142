/*
 * Carries news from a data set to the links of the controls that show it, and their pending input
 * back. A source enters itself in the data set's list and a link in the source's, so both ends
 * have to be undone together. State news is filtered twice: a source drops a repeat of the state
 * it holds, and a link calls its hooks only when its active or editing flag flips. A field link
 * keeps a modified mark from the first keystroke until its control's value is written or the
 * change is forgotten.
 */
#include "platform/data/DataSource.h"

#include <algorithm>

#include "platform/core/Scope.h"

namespace tessor {

TDataSource::~TDataSource() {
    if (dataSet_) {
        std::erase(dataSet_->sources_, this);
    }
    while (!links_.empty()) {
        // The link leaves links_ before its hooks run, so the loop moves on even when a handler
        // throws.
        Attempt([this] { links_.back()->SetDataSource(nullptr); });
    }
}

template <class Action>
void TDataSource::ForEachLink(Action action) {
    // A handler may attach or detach links.
    const std::vector<TDataLink*> links = links_;
    for (std::size_t i = 0; i < links.size(); ++i) {
        // The cheap test by index holds while nothing has shifted. With links A, B and C, if A's
        // handler detaches B, then B is found nowhere and skipped, while C is found by the search.
        if ((i < links_.size() && links_[i] == links[i]) || std::ranges::count(links_, links[i]) > 0) {
            action(*links[i]);
        }
    }
}

void TDataSource::SetDataSet(TDataSet* dataSet) {
    if (dataSet == dataSet_) {
        return;
    }
    if (dataSet_) {
        std::erase(dataSet_->sources_, this);
        dataSet_ = nullptr;
        // Links must see an inactive state between two sets. Going from one browsing set straight
        // to another would look like no change, and they would keep the fields of the former one.
        StateChanged();
    }
    if (dataSet) {
        dataSet_ = dataSet;
        dataSet->sources_.push_back(this);
        StateChanged();
        if (dataSet->Active()) {
            OnDataChange(this, nullptr);
        }
    }
}

void TDataSource::StateChanged() {
    const TDataSetState state = dataSet_ ? dataSet_->State() : dsInactive;
    // The new state is stored before the links hear of it, because FollowState reads it back
    // through State().
    if (std::exchange(state_, state) != state) {
        ForEachLink([](TDataLink& link) { link.FollowState(); });
        if (!IsDestroying()) {
            OnStateChange(this);
        }
    }
}

void TDataSource::LayoutChanged(TField* field) {
    ForEachLink([field](TDataLink& link) { link.LayoutChanged(field); });
}

void TDataSource::DataSetChanged() {
    ForEachLink([](TDataLink& link) { link.DataSetChanged(); });
    OnDataChange(this, nullptr);
}

void TDataSource::FieldChanged(TField* field) {
    ForEachLink([field](TDataLink& link) { link.FieldChanged(field); });
    OnDataChange(this, field);
}

void TDataSource::UpdateRecord() {
    ForEachLink([](TDataLink& link) { link.UpdateData(); });
}

bool TDataSource::FocusControl(TField* field) {
    bool focused = false;
    // Once a link has taken the focus, the others are no longer asked.
    ForEachLink([&](TDataLink& link) { focused = focused || link.FocusControl(field); });
    return focused;
}

TDataLink::~TDataLink() {
    if (source_) {
        std::erase(source_->links_, this);
    }
}

void TDataLink::SetDataSource(TDataSource* source) {
    if (source == source_) {
        return;
    }
    if (source_) {
        std::erase(source_->links_, this);
        source_ = nullptr;
        FollowState();
    }
    if (source) {
        source_ = source;
        source->links_.push_back(this);
        FollowState();
    }
}

void TDataLink::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    FollowState();
}

void TDataLink::FollowState() {
    const TDataSetState state = source_ ? source_->State() : dsInactive;
    const bool active = state != dsInactive;
    const bool editing = (state == dsEdit || state == dsInsert) && !readOnly_;
    // Both flags are stored before either hook runs, so a handler called from ActiveChanged
    // already reads the right Editing().
    const bool editingChanged = std::exchange(editing_, editing) != editing;
    if (std::exchange(active_, active) != active) {
        ActiveChanged();
    }
    if (editingChanged) {
        EditingChanged();
    }
}

bool TDataLink::StartEditing() {
    if (!readOnly_ && source_ && source_->AutoEdit && source_->State() == dsBrowse) {
        DataSet()->Edit();
    }
    // Edit reports its new state back through FollowState, which sets this flag. It is also true
    // when an edit was already under way.
    return editing_;
}

void TFieldDataLink::SetFieldName(const QString& name) {
    if (std::exchange(fieldName_, name) != name) {
        Rebind();
    }
}

TField* TFieldDataLink::FindField() const {
    return Active() ? DataSet()->FindField(fieldName_) : nullptr;
}

void TFieldDataLink::Fire(const TNotifyEvent& event) const {
    // A control being destroyed is no longer told anything; a link without a control still fires.
    if (!control_ || !control_->IsDestroying()) {
        event(control_);
    }
}

void TFieldDataLink::Rebind() {
    field_ = FindField();
    Reset();
}

void TFieldDataLink::Reset() {
    modified_ = false;
    Fire(OnDataChange);
}

void TFieldDataLink::EditingChanged() {
    modified_ = false;
    Fire(OnEditingChange);
}

void TFieldDataLink::LayoutChanged(TField* field) {
    // A new look must not wipe out what the user is typing.
    if (FindField() != field_ || (!modified_ && (!field || field == field_))) {
        Rebind();
    }
}

void TFieldDataLink::FieldChanged(TField* field) {
    if (field == field_) {
        Reset();
    }
}

void TFieldDataLink::UpdateRecord() {
    if (!modified_ || updating_) {
        return;
    }
    // Writing the field can lead back here through the data set's notices, and the guard stops a
    // second write. If the handler throws, the line that clears modified_ is not reached.
    const ScopedValue updating(updating_, true);
    if (field_) {
        Fire(OnUpdateData);
    }
    modified_ = false;
}

bool TFieldDataLink::FocusControl(TField* field) {
    bool focused = false;
    if (field == field_) {
        OnFocusRequest(focused);
    }
    return focused;
}

}  // namespace tessor
