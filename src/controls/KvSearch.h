// Quick locate: a dialog that finds a record by the text shown in one column of a grid.
#pragma once

#include <QPointer>
#include <QStringList>

#include "platform/ui/Buttons.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Labels.h"

namespace tessor {

class TKVCheckBox;
class TKvRadioButton;
class TfrmSearchDlg;

inline namespace kv_search {
Q_NAMESPACE
enum TSearchDirection { sdForward, sdBackward };
Q_ENUM_NS(TSearchDirection)
enum TSearchOrigin { soFromCursor, soFromBeginning };
Q_ENUM_NS(TSearchOrigin)
enum TSearchSortFields { sfSortByFieldName, sfSortByFieldNo };
Q_ENUM_NS(TSearchSortFields)
}  // namespace kv_search

using TKvOnInitSearchDlgEvent = Event<void(TfrmSearchDlg* dialog)>;
using TKvAfterExecuteEvent = Event<void(TfrmSearchDlg* dialog, bool& found)>;
using TKvSelectFieldEvent =
    Event<void(TfrmSearchDlg* dialog, const QString& fieldName, const QString& displayLabel)>;

class ESearchError : public Exception {
public:
    using Exception::Exception;
};

// Each is empty when the character does not occur.
QString TextBeforeChar(const QString& text, QChar character);
QString TextAfterChar(const QString& text, QChar character);

// Leaves the cursor on the record found, or where it was. From the cursor, the current record is passed over.
// The whole result is searched: the records of a client data set that are not fetched yet are fetched.
bool FindInGrid(TwwDBGrid& grid, const QString& fieldName, const QString& text, bool fromBeginning,
                bool backward, bool wholeWords, bool caseSensitive);

class TKvUserMessages : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString SearchedTextBlank MEMBER SearchedTextBlank)
    Q_PROPERTY(QString SearchedTextNotFound MEMBER SearchedTextNotFound)

public:
    void Assign(const TKvUserMessages& other);

    QString DataSetError = "DataSource does not reference an active DataSet";
    QString SearchedTextBlank = "The search string cannot be blank.";
    QString SearchedTextNotFound = "Search string \"%s\" not found";
};

class TKvUserDialogInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString BtnClose MEMBER BtnClose)
    Q_PROPERTY(QString BtnNext MEMBER BtnNext)
    Q_PROPERTY(QString ChkCaseSentitive MEMBER ChkCaseSentitive)
    Q_PROPERTY(QString ChkWholeWords MEMBER ChkWholeWords)
    Q_PROPERTY(QString GrpDirection MEMBER GrpDirection)
    Q_PROPERTY(QString GrpFields MEMBER GrpFields)
    Q_PROPERTY(QString GrpOptions MEMBER GrpOptions)
    Q_PROPERTY(QString GrpOrigin MEMBER GrpOrigin)
    Q_PROPERTY(QString LblSearchText MEMBER LblSearchText)
    Q_PROPERTY(QString RbBackward MEMBER RbBackward)
    Q_PROPERTY(QString RbForward MEMBER RbForward)
    Q_PROPERTY(QString RbFromBeginning MEMBER RbFromBeginning)
    Q_PROPERTY(QString RbFromCursor MEMBER RbFromCursor)

public:
    void Assign(const TKvUserDialogInfo& other);

    QString BtnClose = "Cl&ose";
    QString BtnNext = "&Next";
    QString ChkCaseSentitive = "&Case sentitive";
    QString ChkWholeWords = "&Whole words only";
    QString GrpDirection = "Direction";
    QString GrpFields = "&Search Field";
    QString GrpOptions = "Options";
    QString GrpOrigin = "Origin";
    QString LblSearchText = "&Text to find";
    QString RbBackward = "&Backward";
    QString RbForward = "Forwar&d";
    QString RbFromBeginning = "From b&eginning";
    QString RbFromCursor = "&From cursor";
};

// The dialog's font and texts in a form's own language.
class TKvUserIntl : public TComponent {
    Q_OBJECT
    Q_PROPERTY(TFont* DialogFont READ DialogFont)
    Q_PROPERTY(TKvUserMessages* UserMessages READ UserMessages)
    Q_PROPERTY(TKvUserDialogInfo* UserDialogInfo READ UserDialogInfo)

public:
    explicit TKvUserIntl(TComponent* owner = nullptr);

    TFont* DialogFont() { return &font_; }
    TKvUserMessages* UserMessages() { return &messages_; }
    TKvUserDialogInfo* UserDialogInfo() { return &captions_; }
    void Assign(const TKvUserIntl& other);

private:
    TFont font_;
    TKvUserMessages messages_;
    TKvUserDialogInfo captions_;
};

class TkvSearchDialog : public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER Caption)
    Q_PROPERTY(bool CaseSensitive MEMBER CaseSensitive)
    Q_PROPERTY(TSearchDirection Direction MEMBER Direction)
    Q_PROPERTY(bool ShowMessages MEMBER ShowMessages)
    Q_PROPERTY(TSearchSortFields SortFields MEMBER SortFields)
    Q_PROPERTY(TSearchOrigin Origin MEMBER Origin)
    Q_PROPERTY(bool WholeWordsOnly MEMBER WholeWordsOnly)

public:
    using TComponent::TComponent;

    // Shows the dialog until it is closed. Only the search text is kept for the next time.
    virtual bool Execute();
    virtual TDataSet* GetDataSet() const;
    virtual void DoInitDialog();
    // Raises ESearchError unless the grid has an open data set.
    virtual void CheckDataSet();

    TKvUserMessages* Messages() { return UserIntl ? UserIntl->UserMessages() : &messages_; }
    // None unless it is showing.
    TfrmSearchDlg* DialogForm() const { return form_; }

    QString Caption = "Search text";
    bool CaseSensitive = false;
    TSearchDirection Direction = sdForward;
    QPointer<TwwDBGrid> SearchGrid;
    bool ShowMessages = true;
    TSearchSortFields SortFields = sfSortByFieldName;
    TSearchOrigin Origin = soFromCursor;
    QPointer<TKvUserIntl> UserIntl;
    bool WholeWordsOnly = false;

    TKvAfterExecuteEvent AfterSearch;
    TKvOnInitSearchDlgEvent BeforeSearch;
    TKvOnInitSearchDlgEvent OnInitDialog;
    TKvSelectFieldEvent OnSelectField;

private:
    friend class TfrmSearchDlg;

    TKvUserMessages messages_;
    QString lastText_;
    TfrmSearchDlg* form_ = nullptr;
};

class TfrmSearchDlg : public TForm {
    Q_OBJECT

public:
    TfrmSearchDlg(TComponent* owner, TkvSearchDialog* search);

    // That of the chosen line of cbbFields; empty without one.
    QString FieldName() const { return fieldNames_.value(cbbFields->ItemIndex()); }
    // Chooses the field's line, if it has one. Labels may repeat, names do not.
    void SelectField(const QString& fieldName);

    void btnNextClick(QObject* sender);
    void btnCloseClick(QObject* sender);
    void cbbFieldsChange(QObject* sender);
    void rbBeginningClick(QObject* sender);
    void cbbTextKeyDown(QObject* sender, int& key, TShiftState shift);

    TLabel* lblText;
    TComboBox* cbbText;
    TBitBtn* btnNext;
    TBitBtn* btnClose;
    TGroupBox* grpOptions;
    TKVCheckBox* chkCase;
    TKVCheckBox* chkWholeWords;
    TGroupBox* grpFields;
    TComboBox* cbbFields;
    TGroupBox* grpDirection;
    TKvRadioButton* rbForward;
    TKvRadioButton* rbBackward;
    TGroupBox* grpOrigin;
    TKvRadioButton* rbCursor;
    TKvRadioButton* rbBeginning;

private:
    void BuildLayout();
    void ListFields();
    int InterfaceCodePage() const;
    void TakeCaptions(const TKvUserDialogInfo& captions);
    bool Find(bool fromBeginning);
    void FormShow(QObject* sender);
    void FormActivate(QObject* sender);

    TkvSearchDialog& search_;
    QStringList fieldNames_;
};

}  // namespace tessor
