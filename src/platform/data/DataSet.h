// A data set: records in memory with a cursor, fields, an edit buffer, indexes and events.
#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <compare>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Variant.h"
#include "platform/data/Fields.h"
#include "platform/data/Packet.h"

namespace tessor {

class RecordStore;
class TDataSource;

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

using TDataSetNotifyEvent = Event<void(TDataSet* dataSet)>;

// Names one record until its data set closes. It holds no resources.
struct TBookmark {
    qint64 Id = -1;

    auto operator<=>(const TBookmark&) const = default;
};

struct TIndexDef {
    QString Name;
    QString Fields;        // separated by ";"
    QString DescFields{};  // those that run backwards; when empty, Descending speaks for all
    bool Descending = false;
};

// How grids and the query dialog edit a field: "CheckBox" with its two values ("Y;N"), or "CustomEdit" with
// the name of a control on the form. The kind is empty for a plain field.
struct TControlType {
    QString Kind;
    QString Parameter;
};

inline constexpr char kCheckBoxControl[] = "CheckBox";
inline constexpr char kCustomEditControl[] = "CustomEdit";

class TDataSet : public TComponent {
    Q_OBJECT
    Q_PROPERTY(bool Active READ Active WRITE SetActive)
    Q_PROPERTY(TMethod BeforeOpen MEMBER BeforeOpen)
    Q_PROPERTY(TMethod AfterOpen MEMBER AfterOpen)
    Q_PROPERTY(TMethod BeforeInsert MEMBER BeforeInsert)
    Q_PROPERTY(TMethod AfterInsert MEMBER AfterInsert)
    Q_PROPERTY(TMethod BeforeEdit MEMBER BeforeEdit)
    Q_PROPERTY(TMethod AfterEdit MEMBER AfterEdit)
    Q_PROPERTY(TMethod BeforePost MEMBER BeforePost)
    Q_PROPERTY(TMethod AfterPost MEMBER AfterPost)
    Q_PROPERTY(TMethod BeforeDelete MEMBER BeforeDelete)
    Q_PROPERTY(TMethod AfterDelete MEMBER AfterDelete)
    Q_PROPERTY(TMethod BeforeScroll MEMBER BeforeScroll)
    Q_PROPERTY(TMethod AfterScroll MEMBER AfterScroll)
    Q_PROPERTY(TMethod OnNewRecord MEMBER OnNewRecord)

public:
    explicit TDataSet(TComponent* owner = nullptr);
    ~TDataSet() override;

    // Fields. With no data field declared, each open makes one for every column, and closing frees them.

    // Declares a field. It belongs to the data set's owner and is named after both: "cdsMainMB002".
    template <class T>
    T* AddField(const QString& fieldName, std::optional<int> size = {}) {
        T* field = Create<T>(Owner() ? Owner() : this);
        Declare(*field, fieldName, size);
        return field;
    }
    // In field order. Copy the list before a walk that changes that order.
    const std::vector<TField*>& Fields() const { return fields_; }
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    // Without regard to case. FindField answers none, and FieldByName raises, for an unknown name.
    TField* FindField(const QString& name) const;
    TField* FieldByName(const QString& name) const;

    TControlType ControlType(const QString& fieldName) const;
    void SetControlType(const QString& fieldName, const QString& kind, const QString& parameter);

    // Opening and state

    // Raises BeforeOpen, AfterOpen and AfterScroll. Closing drops an edit in progress and the change log.
    void Open();
    void Close();
    bool Active() const { return state_ != dsInactive; }
    void SetActive(bool active) { active ? Open() : Close(); }
    TDataSetState State() const { return state_; }
    // In edit or insert state.
    bool IsEditing() const { return state_ == dsEdit || state_ == dsInsert; }
    bool CanModify() const { return Active() && !ReadOnly; }

    // The field of a master data set whose detail records this one shows. Changes made here become part of
    // the master's current record.
    TDataSetField* DataSetField() const { return masterField_; }
    void SetDataSetField(TDataSetField* field);

    // Moving. Every move posts or cancels an edit in progress and raises the scroll events, also when it has
    // nowhere to go. Eof and Bof are set by Last and First and by a move that runs into that end; an empty
    // data set has both.

    void First();
    void Last();
    void Next() { MoveBy(1); }
    void Prior() { MoveBy(-1); }
    // Answers the distance covered.
    int MoveBy(int distance);
    bool Bof() const { return bof_; }
    bool Eof() const { return eof_; }
    bool IsEmpty() const { return RowCount() == 0; }
    // The records fetched or posted so far; 0 when closed.
    int RecordCount() const;
    // From 1; 0 without a record, and -1 for a new record that is not posted yet.
    int RecNo() const;

    TBookmark Bookmark() const;
    bool BookmarkValid(TBookmark bookmark) const;
    // Raises when the record is gone.
    void GotoBookmark(TBookmark bookmark);

    // Goes to the first record whose fields (separated by ";") have these values: one value, or an array.
    // Null and the empty text match each other. The cursor stays where it is when there is no such record.
    bool Locate(const QString& keyFields, const Variant& keyValues);
    // The same over the leading fields of the active index.
    bool FindKey(const std::vector<Variant>& keyValues);

    // Order. Choosing one kind of index drops the other; with neither, records keep their order of arrival.
    // The cursor stays on its record.

    const QString& IndexFieldNames() const { return indexFields_; }
    void SetIndexFieldNames(const QString& fieldNames);
    const QString& IndexName() const { return indexName_; }
    void SetIndexName(const QString& name);
    // A changed definition takes effect when it is next chosen.
    TIndexDef* FindIndexDef(const QString& name);
    std::vector<TIndexDef> IndexDefs;

    // Editing

    void Edit();
    // A new record counts as unmodified after OnNewRecord. Once posted, it takes its place in the order.
    void Append() { BeginInsert(true); }
    void Insert() { BeginInsert(false); }
    void Post();
    void Cancel();
    void Delete();
    bool Modified() const { return modified_; }
    // Has the controls write what the user typed into their fields.
    void UpdateRecord();
    // Posts an edit in progress, or cancels it when nothing was modified.
    void CheckBrowseMode();

    // Controls. Calls nest; the last EnableControls tells the links what they have missed.

    void DisableControls() { ++disabled_; }
    void EnableControls();
    bool ControlsAreDisabled() const { return disabled_ > 0; }

    // Rows, as a grid counts them: from 0, with a new record that is not posted yet among them.

    int RowCount() const { return RecordCount() + (state_ == dsInsert ? 1 : 0); }
    int CurrentRow() const { return row_; }

    bool ReadOnly = false;
    // An edit text that does not fit its field's mask is refused.
    bool ValidateWithMask = false;

    TDataSetNotifyEvent BeforeOpen, AfterOpen;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, OnNewRecord;
    TDataSetNotifyEvent BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost;
    TDataSetNotifyEvent BeforeDelete, AfterDelete;
    TDataSetNotifyEvent BeforeScroll, AfterScroll;

protected:
    void BeforeDestruction() override;

    // The columns and first records of an open: here, none but the declared fields.
    virtual Packet Load();
    virtual void Unload() {}

    void CheckActive() const;
    RecordStore& Store() const { return *store_; }
    // Without those of the fields that are no data fields, which follow them in the records.
    const TFieldDefs& Columns() const { return columns_; }
    // Adds fetched records, or undoes the change log, with the cursor staying on its record.
    void AddRecords(std::vector<PackedRow> rows);
    void RevertRecords();

private:
    friend class RowPeek;
    friend class TDataSource;
    friend class TField;

    // What the links must hear of; also the bits of what they have missed.
    enum Change { kState = 1, kLayout = 2, kRecords = 4 };

    void Declare(TField& field, const QString& fieldName, std::optional<int> size);
    void AddToFields(TField* field);
    void RemoveFromFields(TField* field);
    void MoveField(TField* field, int index);
    void IndexFields();
    void BindFields();
    void UnbindFields();
    TFieldDefs DeclaredColumns() const;
    std::vector<TField*> FieldsOf(const QString& names) const;

    Variant ReadColumn(int column) const;
    void WriteField(TField& field, Variant value);
    // The record in a row; -1 for the new one and when there is none.
    int RecordAt(int row) const;
    int ReadRow() const { return peekRow_ >= 0 ? peekRow_ : row_; }
    std::vector<Variant> ValuesOf(int record) const;

    void CheckCanModify() const;
    void CheckEditing() const;
    void CheckRequiredFields();
    void BeginInsert(bool atEnd);
    void EndEditing(int row);
    void PlaceCursor(int row, bool bof = false, bool eof = false);
    void ScrollTo(int row, bool bof, bool eof);
    void GoToRecord(int record);
    void FollowRecord(int record);

    TIndexDef ActiveIndex();
    void ChooseIndex(QString fieldNames, QString name);
    void SortRecords();
    bool LocateValues(const std::vector<TField*>& fields, std::span<const Variant> values);

    std::vector<TDataSet*> OpenDetails() const;
    Packet LoadFromMaster() const;
    void FollowMaster();
    void StoreInMaster();
    void StoreDetail(const TField& field, const Variant& packet);

    void TellSources(int changes, TField* layoutField);
    void Notify(int changes, TField* layoutField = nullptr);
    void NotifyField(TField& field);
    void FocusControl(TField& field);
    template <class Action>
    void ForEachSource(Action action);

    std::vector<TField*> fields_;
    QHash<QString, TField*> fieldsByName_;
    std::vector<QPointer<TField>> automaticFields_;
    std::vector<QPointer<TDataSetField>> detailFields_;
    QHash<QString, TControlType> controlTypes_;
    QPointer<TDataSetField> masterField_;

    std::unique_ptr<RecordStore> store_;
    TFieldDefs columns_;
    int width_ = 0;  // columns in a record
    qint64 firstBookmark_ = 0;
    QString indexFields_;
    QString indexName_;

    TDataSetState state_ = dsInactive;
    int row_ = 0;
    int peekRow_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    std::vector<Variant> buffer_;  // the record being edited
    bool modified_ = false;

    std::vector<TDataSource*> sources_;
    int disabled_ = 0;
    int missed_ = 0;
};

// Keeps the data-aware controls from following the data set until the scope ends.
class [[nodiscard]] ControlsDisabled {
public:
    explicit ControlsDisabled(TDataSet* dataSet);
    Q_DISABLE_COPY_MOVE(ControlsDisabled)
    ~ControlsDisabled() noexcept(false);

private:
    QPointer<TDataSet> dataSet_;
    int pending_ = std::uncaught_exceptions();
};

// Until the scope ends, the fields, RecNo and Bookmark read another row. The cursor does not move and no
// event of the data set fires; moving and writing are refused meanwhile.
class [[nodiscard]] RowPeek {
public:
    RowPeek(TDataSet& dataSet, int row);
    Q_DISABLE_COPY_MOVE(RowPeek)
    ~RowPeek() { dataSet_.peekRow_ = saved_; }

private:
    TDataSet& dataSet_;
    int saved_;
};

}  // namespace tessor
