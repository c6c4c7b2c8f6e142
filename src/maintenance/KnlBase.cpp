/*
 * Opens, pages and empties client data sets, handles lists of fields written as text, and stores
 * grid views in INI files. The list routines build on one another: ParseFieldSpec turns the text
 * into entries, and the lookups, the merging and the search for a blank field work on those.
 * Deleting alternates between CascadeDelete and DeleteWithDetails, down through the nested data
 * sets. Loading and saving a view choose the file, and the Read and Write routines then deal with
 * one section of it.
 */
#include "maintenance/KnlBase.h"

#include "frame/KnlRadical.h"
#include "platform/core/Scope.h"
#include "platform/core/Strings.h"
#include "platform/core/Text.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/system/Files.h"
#include "platform/system/IniFile.h"
#include "platform/ui/Application.h"
#include "support/LibVCLs.h"
#include "support/WelkorINI.h"

namespace tessor {
namespace {

constexpr char kGridViewExtension[] = ".ugs";

// Empties the nested data sets first, while their parent record still exists. Each call goes back
// through CascadeDelete, so deeper levels are emptied as well.
void DeleteWithDetails(TDataSet& dataSet, bool muteEvents) {
    for (TDataSet* detail : NestedDataSets(dataSet))
        CascadeDelete(detail, true, muteEvents);
    dataSet.Delete();
}

// The result ends in a backslash, which UserFolder and the callers rely on when they append names
// to it.
QString GridViewFolder() {
    const TWelkorIniC settings;
    return WithTrailingBackslash(
        TIniFile(settings.IniFileName)
            .ReadString("Client Components", "GridViewDataPath", settings.ClientPath + "c_Data\\"));
}

// cdsBody1 with detail number 2 gets the section "cdsBody1_2". With a negative number, or for a
// data set without CDSBODY in its name, the plain name is used.
QString SectionOf(const TDataSet& dataSet, int detailNo) {
    const bool numbered = detailNo >= 0 && dataSet.Name().contains("CDSBODY", Qt::CaseInsensitive);
    return numbered ? dataSet.Name() + '_' + QString::number(detailNo) : dataSet.Name();
}

// "index;width;display format"
void ApplyFieldView(TField& field, QString view) {
    // Each FetchToken cuts its part off the text, and what is left is the format. That is why the
    // format comes last and may contain semicolons: "3;12;#,##0;-#,##0" gives index 3, width 12
    // and the format "#,##0;-#,##0".
    const auto index = TryStrToInt(FetchToken(view, ";"));
    const auto width = TryStrToInt(FetchToken(view, ";"));
    // Tested before anything is changed, so a damaged line leaves the field wholly as it was.
    if (!index || !width || !std::in_range<qint16>(*width))
        return;
    field.SetDisplayWidth(*width);
    if (auto* number = qobject_cast<TNumericField*>(&field); number && !IsBlank(view))
        number->SetDisplayFormat(view);
    field.SetIndex(*index);
}

}  // namespace

std::optional<QString> OpenDataSetWhere(TClientDataSet& dataSet, const QString& where,
                                        const QString& orderBy) {
    dataSet.Close();
    const WaitCursor wait(crSQLWait);
    try {
        // Hands over the condition and the order before Open fetches the first records. The word
        // All, in any case, is sent as an empty condition.
        dataSet.DataRequest(VarArrayOf({SameText(where, kAllRecords) ? QString() : where, orderBy}));
        dataSet.Open();
        return std::nullopt;
    } catch (const Exception& error) {
        WriteAlertLog("knlBase-103", error.Message());
        dataSet.Close();
        return error.Message();
    }
}

void LastWithFetch(TClientDataSet& dataSet) {
    if (dataSet.Eof())
        dataSet.GetNextPacket();
    else
        dataSet.Last();
}

void FetchNextPacketAtEnd(TClientDataSet& dataSet, TDataSource& source) {
    // Fetches only from the end and only while browsing, so a record being edited isn't disturbed.
    if (!dataSet.Eof() || dataSet.State() != dsBrowse)
        return;
    // Silences the source's state handler during the fetch. The guards are undone in reverse
    // order, so the controls are enabled again before the handler is back.
    const ScopedValue unheard(source.OnStateChange, {});
    const ControlsDisabled quiet(&dataSet);
    dataSet.GetNextPacket();
}

void CascadeDelete(TDataSet* dataSet, bool allRecords, bool muteEvents) {
    if (!dataSet)
        return;
    const QStringList muted{"AfterDelete", "AfterScroll", "BeforeDelete", "BeforeScroll"};
    const auto events = SaveAndClearEvents(dataSet, muteEvents ? muted : QStringList());
    // Puts the handlers back on every way out, including an exception from a delete.
    const ScopeExit restore([&] { RestoreEvents(dataSet, events); });
    // For a data set that isn't nested, allRecords has no effect: only the current record goes,
    // never the whole table.
    if (!allRecords || !dataSet->DataSetField()) {
        DeleteWithDetails(*dataSet, muteEvents);
        return;
    }
    const ControlsDisabled quiet(dataSet);
    while (!dataSet->IsEmpty()) {
        dataSet->Last();
        DeleteWithDetails(*dataSet, muteEvents);
    }
}

// Repeated fields are dropped as well: "cdsMain:MB002,MB002;cdsBody1:" gives a single entry,
// cdsMain with MB002.
std::vector<FieldSpecEntry> ParseFieldSpec(const RequiredFieldSpec& spec) {
    std::vector<FieldSpecEntry> entries;
    for (QString entry : spec.split(';')) {
        const QString name = Trim(FetchToken(entry, ":"));
        if (const QStringList fields = SplitNames(MergeFieldList(entry));
            !name.isEmpty() && !fields.isEmpty())
            entries.push_back({name, fields});
    }
    return entries;
}

QStringList FieldsInSpec(const RequiredFieldSpec& spec, const QString& dataSetName) {
    for (const FieldSpecEntry& entry : ParseFieldSpec(spec)) {
        if (SameText(entry.DataSet, dataSetName))
            return entry.Fields;
    }
    return {};
}

// A repeated data set is gathered at its last place and in its last spelling:
// "cdsMain:A;cdsBody1:C;CDSMAIN:A,B" becomes "cdsBody1:C;CDSMAIN:A,B".
RequiredFieldSpec MergeFieldSpec(const RequiredFieldSpec& spec) {
    QStringList merged;
    for (const FieldSpecEntry& entry : ParseFieldSpec(spec)) {
        const QString head = entry.DataSet + ':';
        const QStringList fields = FieldsInSpec(merged.join(';'), entry.DataSet) + entry.Fields;
        // The colon in head keeps cdsBody1 from also removing the entry of cdsBody10.
        merged.removeIf(
            [&](const QString& earlier) { return earlier.startsWith(head, Qt::CaseInsensitive); });
        merged += head + MergeFieldList(fields.join(','));
    }
    return merged.join(';');
}

QString MergeFieldList(const QString& list) {
    QStringList names = SplitNames(list);
    names.removeAll(QString());
    names.removeDuplicates();
    return names.join(',');
}

QString QualifiedName(const QString& table, const QString& field) {
    return IsBlank(table) ? field : table + '.' + field;
}

// Names are tried in the order of the specification, and names the data set doesn't know are
// skipped. A null data set gives null. A zero isn't blank, because the field's text is tested.
TField* FindFirstBlankRequiredField(const TDataSet* dataSet, const RequiredFieldSpec& spec) {
    for (const QString& name : dataSet ? FieldsInSpec(spec, dataSet->Name()) : QStringList()) {
        TField* field = dataSet->FindField(name);
        if (field && !field->ReadOnly() && field->Visible() && field->FieldKind() == fkData &&
            IsBlank(field->AsString()))
            return field;
    }
    return nullptr;
}

// An empty ID means the common folder itself, so SaveGridView without a user writes the shared
// view.
QString UserFolder(const QString& commonFolder, const QString& userId) {
    if (userId.isEmpty())
        return commonFolder;
    // The ID becomes part of a path, so it is tested before being joined to the folder.
    if (!IsPlainFileName(userId))
        throw Exception(QString("The user ID \"%1\" cannot be the name of a folder").arg(userId));
    return commonFolder + userId + '\\';
}

void LoadGridView(const QString& userId, const QString& fileName, TDataSet& dataSet, int detailNo) {
    if (dataSet.Name().isEmpty())
        return;
    const QString common = GridViewFolder();
    const QString own = UserFolder(common, userId) + fileName + kGridViewExtension;
    // The choice is for the whole file: once the user has one of their own, the common file isn't
    // consulted, even for a section the own file lacks.
    ReadGridViewFile(FileExists(own) ? own : common + fileName + kGridViewExtension, dataSet, detailNo);
}

void SaveGridView(const QString& userId, const QString& fileName, const TDataSet& dataSet, int detailNo) {
    if (dataSet.Name().isEmpty())
        return;
    const QString folder = UserFolder(GridViewFolder(), userId);
    // A user who has never saved a view may not have a folder yet.
    ForceDirectories(folder);
    WriteGridViewFile(folder + fileName + kGridViewExtension, dataSet, detailNo);
}

// Fields without a line keep their present view, and lines for fields that no longer exist are
// skipped.
void ReadGridViewFile(const QString& path, TDataSet& dataSet, int detailNo) {
    const ControlsDisabled quiet(&dataSet);
    for (const QString& line : TIniFile(path).ReadSectionValues(SectionOf(dataSet, detailNo))) {
        if (TField* field = dataSet.FindField(NamePart(line)))
            ApplyFieldView(*field, ValuePart(line));
    }
}

void WriteGridViewFile(const QString& path, const TDataSet& dataSet, int detailNo) {
    const QString section = SectionOf(dataSet, detailNo);
    TIniFile file(path);
    // Removes lines of fields that have since gone, while the sections of other data sets in the
    // same file remain.
    file.EraseSection(section);
    // Writes the fields in their current order. Reading them back in that order puts each at its
    // index in turn, and later moves don't push earlier fields out of place.
    for (const TField* field : dataSet.Fields()) {
        QString view = QString("%1;%2").arg(field->Index()).arg(field->DisplayWidth());
        if (const auto* number = qobject_cast<const TNumericField*>(field))
            view += ';' + number->DisplayFormat();
        file.WriteString(section, field->FieldName(), view);
    }
    file.Save();
}

}  // namespace tessor
