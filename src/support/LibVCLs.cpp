/*
 * Events are muted by moving their handlers out of the data set or source into a value that the
 * caller keeps and later hands back. Fixed events go through a table of member pointers, named
 * ones through the property routines. Field writes share WriteUnlocked, which lifts the read-only
 * flag for the length of one write.
 */
#include "support/LibVCLs.h"

#include <utility>

#include "platform/core/Scope.h"
#include "platform/data/DataSource.h"

namespace tessor {
namespace {

// In the order of TDataSetEvents.
constexpr std::array kMutedEvents = {
    &TDataSet::AfterEdit,    &TDataSet::AfterInsert,  &TDataSet::AfterOpen,  &TDataSet::AfterPost,
    &TDataSet::BeforeEdit,   &TDataSet::BeforeInsert, &TDataSet::BeforeOpen, &TDataSet::BeforePost,
    &TDataSet::BeforeScroll, &TDataSet::AfterScroll,
};
// Saving and restoring pair the two arrays by index, so a change to the length of just one must
// fail to compile.
static_assert(kMutedEvents.size() == std::tuple_size_v<TDataSetEvents>);

bool IsNumber(TFieldType type) {
    return type == ftSmallint || type == ftInteger || type == ftFloat;
}

// Writes with the field's read-only flag cleared, and restores the flag on every path.
template <class Write>
bool WriteUnlocked(TField* field, Write write) {
    if (!field)
        return false;
    // The flag is captured here, before the next line clears it; in the other order the field
    // would stay writable.
    const ScopeExit restore([field, readOnly = field->ReadOnly()] { field->SetReadOnly(readOnly); });
    field->SetReadOnly(false);
    write(*field);  // a text field cuts the value to its size, and splits no character
    return true;
}

}  // namespace

TDataSetEvents SaveAndClearDataSetEvents(TDataSet* dataSet) {
    TDataSetEvents events;
    // Without a data set the loop does not run, and the answer holds only empty handlers. Nested
    // saves must be restored in reverse order: the inner one has saved empty handlers, and
    // restoring it last would leave the data set mute.
    for (std::size_t i = 0; dataSet && i < events.size(); ++i)
        events[i] = std::exchange(dataSet->*kMutedEvents[i], {});
    return events;
}

void RestoreDataSetEvents(TDataSet* dataSet, const TDataSetEvents& events) {
    for (std::size_t i = 0; dataSet && i < events.size(); ++i)
        dataSet->*kMutedEvents[i] = events[i];
}

TSourceEvents SaveAndClearSourceEvents(TDataSource* source) {
    // The source itself must exist, but it may be without a data set.
    return {SaveAndClearDataSetEvents(source->DataSet()), std::exchange(source->OnDataChange, {}),
            std::exchange(source->OnStateChange, {})};
}

void RestoreSourceEvents(TDataSource* source, const TSourceEvents& events) {
    // The handlers go to the data set that the source holds now, so it must not be switched
    // between saving and restoring.
    RestoreDataSetEvents(source->DataSet(), events.DataSet);
    source->OnDataChange = events.OnDataChange;
    source->OnStateChange = events.OnStateChange;
}

std::vector<TNamedEvent> SaveAndClearEvents(TDataSet* dataSet, const QStringList& names) {
    std::vector<TNamedEvent> events;
    // Each name gets an entry, also an unknown one, so the entries stay in step with the list.
    for (const QString& name : names)
        events.push_back({HasProperty(dataSet, name) ? name : QString(), GetMethodPropByName(dataSet, name)});
    // Only now, so that a name which is listed twice does not save an emptied event.
    for (const QString& name : names)
        SetMethodPropByName(dataSet, name, {});
    return events;
}

void RestoreEvents(TDataSet* dataSet, const std::vector<TNamedEvent>& events) {
    for (const auto& [name, handler] : events)
        SetMethodPropByName(dataSet, name, handler);
}

bool SetFieldValue(TField* field, const QString& text, bool numbersAsEditText) {
    return WriteUnlocked(field, [&](TField& writable) {
        // Only the types in IsNumber take this way; a field of another type is written through
        // SetText whatever the switch says.
        if (IsNumber(writable.DataType()) && !numbersAsEditText)
            writable.SetAsString(text);
        else
            writable.SetText(text);
    });
}

bool StoreFieldValue(TField* field, const QString& value) {
    return WriteUnlocked(field, [&](TField& writable) { writable.SetAsString(value); });
}

bool DataSetHasRows(const TDataSet* dataSet) {
    // Bof and Eof together mean that there is no record, while either alone is just a position. A
    // data set in the middle of an edit or insert answers false, even when it has rows.
    return dataSet && dataSet->State() == dsBrowse && !(dataSet->Bof() && dataSet->Eof());
}

}  // namespace tessor
