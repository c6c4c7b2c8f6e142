// Free routines on the data sets of a maintenance form: opening, paging, deleting, field lists, grid views.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tessor {

class TClientDataSet;
class TDataSet;
class TDataSource;
class TField;

constexpr char kAllRecords[] = "All";
constexpr char kNoRecords[] = "1=2";

// Reopens the data set with a condition. A failure is logged, leaves the data set closed, and is answered.
[[nodiscard]] std::optional<QString> OpenDataSetWhere(TClientDataSet& dataSet, const QString& where,
                                                      const QString& orderBy);
// Goes to the last fetched record; when it stands there already, fetches the next packet instead.
void LastWithFetch(TClientDataSet& dataSet);
void FetchNextPacketAtEnd(TClientDataSet& dataSet, TDataSource& source);
// Deletes the current record, or all records of a nested data set, with their detail records. Only the change
// log is written.
void CascadeDelete(TDataSet* dataSet, bool allRecords, bool muteEvents);

// Fields by data set, as in "cdsMain:MB002,MB003;cdsBody1:TB004".
using RequiredFieldSpec = QString;

struct FieldSpecEntry {
    QString DataSet;
    QStringList Fields;
};

// Without the entries that lack a name or fields.
std::vector<FieldSpecEntry> ParseFieldSpec(const RequiredFieldSpec& spec);
// The fields of the first entry for that data set.
QStringList FieldsInSpec(const RequiredFieldSpec& spec, const QString& dataSetName);
// One entry for each data set, and each field once.
RequiredFieldSpec MergeFieldSpec(const RequiredFieldSpec& spec);
QString MergeFieldList(const QString& list);
QString QualifiedName(const QString& table, const QString& field);
// Read-only, hidden and calculated fields are never asked for.
TField* FindFirstBlankRequiredField(const TDataSet* dataSet, const RequiredFieldSpec& spec);

// The user's own folder inside a common one. An ID that is not a plain folder name raises.
QString UserFolder(const QString& commonFolder, const QString& userId);

// Grid views: the order, widths and number formats of a data set's fields, in a file per user and program.
constexpr int kNoDetailNumber = -1;

void LoadGridView(const QString& userId, const QString& fileName, TDataSet& dataSet, int detailNo);
void SaveGridView(const QString& userId, const QString& fileName, const TDataSet& dataSet, int detailNo);
void ReadGridViewFile(const QString& path, TDataSet& dataSet, int detailNo);
void WriteGridViewFile(const QString& path, const TDataSet& dataSet, int detailNo);

}  // namespace tessor
