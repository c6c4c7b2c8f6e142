// Muting the events of data sets, writing fields, and acting on a form's controls by the field they show.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/Graphics.h"
#include "support/LibRTTI.h"

namespace tessor {

class TComponent;
class TDataSet;
class TDataSource;
class TField;
class TListBox;
class TPageControl;
class TWinControl;
class TwwDBGrid;

// The handlers that run before and after editing, inserting, opening, posting and scrolling.
using TDataSetEvents = std::array<TMethod, 10>;

struct TSourceEvents {
    TDataSetEvents DataSet;
    TMethod OnDataChange;
    TMethod OnStateChange;
};

struct TNamedEvent {
    QString Name;  // empty when the data set has no such event
    TMethod Handler;
};

[[nodiscard]] TDataSetEvents SaveAndClearDataSetEvents(TDataSet* dataSet);
void RestoreDataSetEvents(TDataSet* dataSet, const TDataSetEvents& events);
[[nodiscard]] TSourceEvents SaveAndClearSourceEvents(TDataSource* source);
void RestoreSourceEvents(TDataSource* source, const TSourceEvents& events);
[[nodiscard]] std::vector<TNamedEvent> SaveAndClearEvents(TDataSet* dataSet, const QStringList& names);
void RestoreEvents(TDataSet* dataSet, const std::vector<TNamedEvent>& events);

// Mutes the ten events of a data set until the scope ends.
class [[nodiscard]] MutedEvents {
public:
    explicit MutedEvents(TDataSet* dataSet)
        : dataSet_(dataSet), events_(SaveAndClearDataSetEvents(dataSet)) {}
    Q_DISABLE_COPY_MOVE(MutedEvents)
    ~MutedEvents() { RestoreDataSetEvents(dataSet_, events_); }

private:
    TDataSet* dataSet_;
    TDataSetEvents events_;
};

// Writes a text into a field as a user's input, also into a read-only field: through the field's text
// handler, which converts a text of the interface for the database, and its validation. A number field takes
// the text as its edit text only when asked, and otherwise as its value. False without a field.
bool SetFieldValue(TField* field, const QString& text, bool numbersAsEditText = false);
// Writes a value as the field stores it, also into a read-only field, past its text handler: for what comes
// from the database or the server, which a text handler would convert a second time. Its validation runs.
bool StoreFieldValue(TField* field, const QString& value);
// True for an open data set that is being browsed and holds a record.
bool DataSetHasRows(const TDataSet* dataSet);

// Shares out spare width among the columns; when there is none, the grid's parent is widened to show them
// all.
void FitGridColumns(TwwDBGrid* grid);
void CopySelectedCheckItems(TListBox* source, TListBox* target);

// The last control, in tab order, of every record page.
struct TLastTabControls {
    QStringList Names;
    TWinControl* Last = nullptr;
};
TLastTabControls GetLastTabControls(TPageControl* pageControl);

// The one colour that combo boxes, radio groups and check boxes take as well.
constexpr TColor kKeyFieldColor = RGB(0, 200, 200);

// Stops at the first empty entry of the list.
void ColorControlsByField(TComponent* form, const QString& fields, const QString& separator, TColor color);
// What follows a blank in an entry, such as an alias, is ignored.
void EnableControlsByField(TComponent* form, const QString& fields, const QString& separator, bool enabled);

}  // namespace tessor
