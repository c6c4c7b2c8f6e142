// Data sources and data links: how controls follow a data set and write to it.
#pragma once

#include <QPointer>
#include <QString>
#include <vector>

#include "platform/core/Component.h"
#include "platform/data/DataSet.h"

namespace tessor {

class TDataLink;

// The field is none when more than one may have changed.
using TDataChangeEvent = Event<void(QObject* sender, TField* field)>;

class TDataSource : public TComponent {
    Q_OBJECT
    Q_PROPERTY(tessor::TDataSet* DataSet READ DataSet WRITE SetDataSet)
    Q_PROPERTY(TMethod OnDataChange MEMBER OnDataChange)
    Q_PROPERTY(TMethod OnStateChange MEMBER OnStateChange)

public:
    using TComponent::TComponent;
    ~TDataSource() override;

    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);
    // The data set's state as last heard of.
    TDataSetState State() const { return state_; }
    // In the order in which they were attached.
    const std::vector<TDataLink*>& DataLinks() const { return links_; }

    // Typing into a control starts an edit of the current record.
    bool AutoEdit = true;

    TDataChangeEvent OnDataChange;
    TNotifyEvent OnStateChange;

private:
    friend class TDataLink;
    friend class TDataSet;
    friend class TField;

    void StateChanged();
    void LayoutChanged(TField* field);
    void DataSetChanged();
    void FieldChanged(TField* field);
    void UpdateRecord();
    bool FocusControl(TField* field);
    template <class Action>
    void ForEachLink(Action action);

    TDataSet* dataSet_ = nullptr;
    TDataSetState state_ = dsInactive;
    std::vector<TDataLink*> links_;
};

// One control's tie to a data source. A freed source leaves its links without one.
class TDataLink {
public:
    TDataLink() = default;
    Q_DISABLE_COPY_MOVE(TDataLink)
    virtual ~TDataLink();

    TDataSource* DataSource() const { return source_; }
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const { return source_ ? source_->DataSet() : nullptr; }

    bool Active() const { return active_; }
    // The data set is in edit or insert state, and this link is not read-only.
    bool Editing() const { return editing_; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

protected:
    // Puts the data set into edit state when the link and its source allow that. Answers Editing().
    bool StartEditing();

    virtual void ActiveChanged() {}
    virtual void EditingChanged() {}
    // A field was moved or changed its look; none when any field may have, or may have come or gone.
    virtual void LayoutChanged(TField*) {}
    // The cursor moved, or any record may have changed.
    virtual void DataSetChanged() {}
    virtual void FieldChanged(TField*) {}
    // What the user has entered must go into the record now.
    virtual void UpdateData() {}
    // True when the link's control shows the field and took the focus.
    virtual bool FocusControl(TField*) { return false; }

private:
    friend class TDataSource;

    void FollowState();

    TDataSource* source_ = nullptr;
    bool active_ = false;
    bool editing_ = false;
    bool readOnly_ = false;
};

// The link of a control that shows one field. The control calls Edit before it lets the user change it,
// Modified afterwards, UpdateRecord when it is left and Reset for Esc.
class TFieldDataLink : public TDataLink {
public:
    explicit TFieldDataLink(TComponent* control) : control_(control) {}

    TComponent* Control() const { return control_; }
    const QString& FieldName() const { return fieldName_; }
    void SetFieldName(const QString& name);
    // None while the data set is closed or has no such field.
    TField* Field() const { return field_; }

    bool CanModify() const { return !ReadOnly() && field_ && field_->CanModify(); }
    // True when the control may be changed; the data set is then in edit or insert state.
    bool Edit() { return CanModify() && StartEditing(); }
    void Modified() { modified_ = true; }
    bool IsModified() const { return modified_; }
    // Fires OnUpdateData when the control was modified. After an error it still counts as modified.
    void UpdateRecord();
    // Forgets the modification and fires OnDataChange.
    void Reset();

    // The control must show the field anew. The sender of all three is the control.
    TNotifyEvent OnDataChange;
    TNotifyEvent OnEditingChange;
    // The control must write its value into the field.
    TNotifyEvent OnUpdateData;
    // The field asks for the focus; the control says whether it took it.
    Event<void(bool& focused)> OnFocusRequest;

protected:
    void ActiveChanged() override { Rebind(); }
    void EditingChanged() override;
    void LayoutChanged(TField* field) override;
    void DataSetChanged() override { Reset(); }
    void FieldChanged(TField* field) override;
    void UpdateData() override { UpdateRecord(); }
    bool FocusControl(TField* field) override;

private:
    TField* FindField() const;
    void Rebind();
    void Fire(const TNotifyEvent& event) const;

    TComponent* control_;
    QString fieldName_;
    QPointer<TField> field_;
    bool modified_ = false;
    bool updating_ = false;
};

}  // namespace tessor
