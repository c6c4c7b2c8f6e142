// Fields, opening and closing, and what the data links are told.
#include "platform/data/DataSet.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/core/Scope.h"
#include "platform/core/Text.h"
#include "platform/core/Wording.h"
#include "platform/data/DataSource.h"
#include "platform/data/RecordStore.h"

namespace tessor {

// Opens and closes the data set, ties its fields to the columns of its records, and passes changes
// on to the attached data sources. Open takes a packet from Load or from the master's field, binds
// the fields, fills a new record store and only then turns active; Close takes the same state down
// again. Field columns hold good only between BindFields and UnbindFields. News goes through
// Notify, which lets open detail sets follow first and then tells the sources, or gathers the
// change bits in missed_ while controls are disabled.
TDataSet::TDataSet(TComponent* owner) : TComponent(owner) {}

TDataSet::~TDataSet() {
    // Declared fields belong to the owner and may outlive the data set, so their way back to it is
    // cut here.
    for (TField* field : fields_) {
        field->dataSet_ = nullptr;
    }
}

void TDataSet::BeforeDestruction() {
    Attempt([this] { Close(); });
    // The loop ends only when the list is empty, so each pass must take the last source off it.
    while (!sources_.empty()) {
        Attempt([this] { sources_.back()->SetDataSet(nullptr); });
    }
    TComponent::BeforeDestruction();
}

void TDataSet::Declare(TField& field, const QString& fieldName, std::optional<int> size) {
    field.SetName(Name() + fieldName);
    // AddToFields checks and files a field under its name, so the name must be set before the
    // field joins.
    field.SetFieldName(fieldName);
    field.SetSize(size.value_or(field.Size()));
    field.SetDataSet(this);
}

void TDataSet::AddToFields(TField* field) {
    // Open turns active only after BindFields, so the automatic fields made there still pass this
    // check.
    if (Active()) {
        throw EDatabaseError("Cannot add a field to an open data set");
    }
    if (FindField(field->FieldName())) {
        throw EDatabaseError(QString("Duplicate field name '%1'").arg(field->FieldName()));
    }
    fields_.push_back(field);
    fieldsByName_.insert(field->FieldName().toUpper(), field);
}

void TDataSet::RemoveFromFields(TField* field) {
    std::erase(fields_, field);
    // Searches by field and not by name, so the entry goes even if the name has changed since it
    // was filed.
    fieldsByName_.removeIf([field](const auto& entry) { return entry.value() == field; });
    if (!IsDestroying()) {
        Attempt([this] { Notify(kLayout); });
    }
}

void TDataSet::IndexFields() {
    fieldsByName_.clear();
    for (TField* field : fields_) {
        fieldsByName_.insert(field->FieldName().toUpper(), field);
    }
}

void TDataSet::MoveField(TField* field, int index) {
    // The index counts places after the field is taken out: with A B C D, moving A to 2 gives B C
    // A D. The field must already be in the list, which also keeps the upper bound from falling
    // below 0.
    index = std::clamp(index, 0, FieldCount() - 1);
    if (fields_[index] != field) {
        std::erase(fields_, field);
        fields_.insert(fields_.begin() + index, field);
        Notify(kLayout, field);
    }
}

TField* TDataSet::FindField(const QString& name) const {
    return name.isEmpty() ? nullptr : fieldsByName_.value(name.toUpper());
}

TField* TDataSet::FieldByName(const QString& name) const {
    TField* field = FindField(name);
    if (!field) {
        throw EDatabaseError(Say("%1：没有字段“%2”", "%1: Field '%2' not found").arg(Name(), name));
    }
    return field;
}

std::vector<TField*> TDataSet::FieldsOf(const QString& names) const {
    std::vector<TField*> fields;
    for (const QString& name : names.split(u';', Qt::SkipEmptyParts)) {
        fields.push_back(FieldByName(Trim(name)));
    }
    return fields;
}

TControlType TDataSet::ControlType(const QString& fieldName) const {
    return controlTypes_.value(fieldName.toUpper());
}

void TDataSet::SetControlType(const QString& fieldName, const QString& kind, const QString& parameter) {
    // Kept by name and not by field, so a control type can be set before the field exists and
    // outlasts the automatic fields of one open.
    controlTypes_.insert(fieldName.toUpper(), {kind, parameter});
    if (TField* field = FindField(fieldName)) {
        Notify(kLayout, field);
    }
}

TFieldDefs TDataSet::DeclaredColumns() const {
    TFieldDefs columns;
    for (const TField* field : fields_) {
        if (field->FieldKind() == fkData) {
            columns.push_back({field->FieldName(), field->DataType(), field->Size()});
        }
    }
    return columns;
}

Packet TDataSet::Load() {
    return {DeclaredColumns(), {}};
}

void TDataSet::BindFields() {
    // A declared field of another kind, such as a calculated one, does not stop the automatic
    // fields; a single data field does, and columns without a field then stay unbound.
    const bool automatic =
        std::ranges::none_of(fields_, [](TField* field) { return field->kind_ == fkData; });
    width_ = 0;
    for (const TFieldDef& column : columns_) {
        TField* field = FindField(column.Name);
        if (!field && automatic) {
            // A text column of unknown size must not cut what is written to it.
            const bool unlimited =
                column.Size == 0 && (column.DataType == ftString || column.DataType == ftWideString);
            field = CreateField(this, unlimited ? ftMemo : column.DataType);
            // Listed before it is set up, so that UnbindFields frees it if a later step raises.
            automaticFields_.emplace_back(field);
            field->SetFieldName(column.Name);
            field->SetSize(field->Size() > 0 && column.Size > 0 ? column.Size : field->Size());
            field->SetDataSet(this);
        }
        if (field && field->kind_ == fkData) {
            field->column_ = width_;
        }
        // A column without a field still takes its number, which keeps the numbers in step with
        // the packet. If only the first and third of three columns have fields, these get 0 and 2,
        // and a field that is no data field gets 3.
        ++width_;
    }
    for (TField* field : fields_) {
        if (field->kind_ != fkData) {
            field->column_ = width_++;
        } else if (field->column_ < 0) {
            throw EDatabaseError(
                Say("%1：没有字段“%2”", "%1: Field '%2' not found").arg(Name(), field->FieldName()));
        }
        if (auto* details = qobject_cast<TDataSetField*>(field)) {
            detailFields_.emplace_back(details);
        }
    }
}

void TDataSet::UnbindFields() {
    for (TField* field : fields_) {
        field->column_ = -1;
    }
    detailFields_.clear();
    // The list is emptied before the walk, so nothing that runs during Free can disturb it. A
    // field already destroyed elsewhere reads as null.
    for (const QPointer<TField>& field : std::exchange(automaticFields_, {})) {
        if (field) {
            field->Free();
        }
    }
}

void TDataSet::Open() {
    if (Active()) {
        return;
    }
    BeforeOpen(this);
    // Outside the try block: when loading raises, nothing is bound yet and Unload is not called.
    Packet packet = masterField_ ? LoadFromMaster() : Load();
    try {
        columns_ = std::move(packet.Columns);
        BindFields();
        store_ = std::make_unique<RecordStore>(static_cast<int>(columns_.size()));
        // Needs the column numbers from BindFields. An unknown index name raises here and undoes
        // the whole open.
        SortRecords();
        store_->AddFetched(std::move(packet.Rows));
    } catch (...) {
        store_.reset();
        UnbindFields();
        Unload();
        throw;
    }
    state_ = dsBrowse;
    PlaceCursor(0, true);
    Notify(kState | kLayout | kRecords);
    AfterOpen(this);
    // The AfterOpen handler may have closed the data set again.
    if (Active()) {
        AfterScroll(this);
    }
}

void TDataSet::Close() {
    if (!Active()) {
        return;
    }
    for (TDataSet* details : OpenDetails()) {
        details->Close();
    }
    // Moves past the numbers given out, so old bookmarks match nothing after the next open. With 5
    // issued from 0, the new record 0 gets bookmark 5, and the old bookmark 3 would mean record
    // -2.
    firstBookmark_ += store_->Issued();
    store_.reset();
    buffer_.clear();
    modified_ = false;
    state_ = dsInactive;
    // The store and the state must be reset first, since PlaceCursor counts rows from both; with
    // none left it sets Bof and Eof.
    PlaceCursor(0);
    Unload();
    // The links let go of their fields before the automatic ones are freed.
    const ScopeExit unbind([this] {
        // A handler told of the closing may have opened the data set again, and its fields must
        // then stay bound.
        if (!Active()) {
            UnbindFields();
        }
    });
    Notify(kState);
}

void TDataSet::CheckActive() const {
    if (!Active()) {
        throw EDatabaseError(QString("%1: Cannot perform this operation on a closed data set").arg(Name()));
    }
    if (peekRow_ >= 0) {
        throw EDatabaseError(QString("%1: Cannot perform this operation while a row is painted").arg(Name()));
    }
}

template <class Action>
void TDataSet::ForEachSource(Action action) {
    if (ControlsAreDisabled()) {
        return;
    }
    // A handler may attach or detach sources.
    for (TDataSource* source : std::vector(sources_)) {
        // A source detached by an earlier handler may be gone, so its pointer is only compared
        // here and not followed.
        if (std::ranges::count(sources_, source) > 0) {
            action(*source);
        }
    }
}

void TDataSet::Notify(int changes, TField* layoutField) {
    if (changes & kRecords) {
        // Details follow even while controls are disabled, so code that walks the master still
        // reads the matching detail records.
        for (TDataSet* details : OpenDetails()) {
            details->FollowMaster();
        }
    }
    if (ControlsAreDisabled()) {
        missed_ |= changes;
    } else {
        TellSources(changes, layoutField);
    }
}

void TDataSet::TellSources(int changes, TField* layoutField) {
    ForEachSource([&](TDataSource& source) {
        if (changes & kState) {
            source.StateChanged();
        }
        // Active is asked again before each step, because a handler of the step before may have
        // closed the data set. The state alone is also told when closed, as Close relies on it.
        if ((changes & kLayout) && Active()) {
            source.LayoutChanged(layoutField);
        }
        if ((changes & kRecords) && Active()) {
            source.DataSetChanged();
        }
    });
}

void TDataSet::NotifyField(TField& field) {
    if (ControlsAreDisabled()) {
        // missed_ has no room for a single field, so the change is kept as one of the records.
        missed_ |= kRecords;
    }
    ForEachSource([&](TDataSource& source) { source.FieldChanged(&field); });
}

void TDataSet::FocusControl(TField& field) {
    bool focused = false;
    // Once one source has focused a control, the rest are not asked.
    ForEachSource([&](TDataSource& source) { focused = focused || source.FocusControl(&field); });
}

void TDataSet::UpdateRecord() {
    CheckEditing();
    ForEachSource([](TDataSource& source) { source.UpdateRecord(); });
}

void TDataSet::EnableControls() {
    // An EnableControls too many does nothing, as the count never drops below 0. The missed bits
    // are cleared before the telling, so changes made by handlers meanwhile are not wiped out
    // afterwards.
    if (disabled_ > 0 && --disabled_ == 0 && missed_ != 0) {
        TellSources(std::exchange(missed_, 0), nullptr);
    }
}

ControlsDisabled::ControlsDisabled(TDataSet* dataSet) : dataSet_(dataSet) {
    if (dataSet_) {
        dataSet_->DisableControls();
    }
}

ControlsDisabled::~ControlsDisabled() noexcept(false) {
    if (!dataSet_) {
        return;
    }
    // A higher count than at construction means that an exception is ending the scope. A second
    // one leaving this destructor would then end the program, so it is held back by Attempt;
    // otherwise it may reach the caller.
    if (std::uncaught_exceptions() == pending_) {
        dataSet_->EnableControls();
    } else {
        Attempt([this] { dataSet_->EnableControls(); });
    }
}

}  // namespace tessor
