// The root of every program form: its start in the shell, its rights, and its keys for help and lookups.
#pragma once

#include <QString>
#include <optional>

#include "frame/Brokers.h"
#include "frame/KVForm.h"
#include "frame/RadicalCD.h"
#include "frame/Rights.h"
#include "support/Build.h"

namespace tessor {

struct TInteraParam;
struct TInteraReturn;

// What the form does when it is first shown.
enum TOpenMode : quint8 {
    omBrowse = 0,
    omAdd = 1,
    omQuery = 2,  // no start action
    omEdit = 3,
    omDelete = 4,  // no start action
    omPrint = 5,
    omAddWithValues = 7,
    omEditWithValues = 8,
    omKeepValues = 9,
    omWithoutSettings = 10,
    omImport = 11,
};

// The dialect with "+", SUBSTRING and a row limit; every other joins texts with "||" and has no limit.
using TSqlDialect = quint8;
constexpr TSqlDialect kRowLimitDialect = 0;

// Does nothing for no control, and for one that cannot take the focus.
void FocusIfPossible(TWinControl* control);
// The grid that the control is, or lies in; none for any other control.
TWinControl* GridOf(TWinControl* control);
// The field that a control shows: a grid's selected one, or the one its DataField names.
TField* FieldOf(TWinControl* control);
// The data set behind a component's DataSource, or none.
TDataSet* DataSetOf(QObject* component);

class TfrmRadical : public TKVForm {
    Q_OBJECT

public:
    explicit TfrmRadical(TComponent* owner = nullptr);

    // Start-up. Params is [user ID, company ID, database, the shell's window, an extra value].
    virtual bool Initialize(const Variant& params);
    void SetModulePath(const QString& path) { ModulePath = path; }
    bool IsHosted();
    // "PKVI17" for the library PKVI17C.so.
    QString GetProgramID() const;
    virtual QString GetProgID() const { return GetProgramID(); }
    virtual void UpdateControlStates() {}
    void RestoreAndRaise();

    // The lookup keys. At this level they only focus the control.
    virtual void DoF2Key(int& key, TWinControl* control);
    virtual void DoF3Key(int& key, TWinControl* control);
    virtual void DoF4Key(int& key, TWinControl* control);
    virtual void DoF11Key(int& key, TWinControl* control);

    // Writes the chosen rows into the fields of a comma list; each of several rows makes a record.
    void OpenLookup(TField& field, const QString& targetFields, F2LookupRequest request);
    void OpenFieldLookup(TField& field, const QString& table, const QString& windowNo, const Variant& params);
    void PickPhrase(TField& field);
    // The text of the cell that the user chose.
    std::optional<QString> ShowArrayDialog(const Variant& column0, const Variant& column1);

    void ShowHelp();
    virtual QString GetHelpContext(const QString& prefix);
    virtual int ExecWork(const QString& program, const QString& condition);
    virtual QString GetProgramName(const QString& programId) const;
    // Runs after every message of the shell's table.
    virtual void AfterMessage() {}

    // For arrays, the converter has the same four.
    QString ConvertVar(TConversionMode mode, const QString& text) const {
        return KvConverter->ConvertVar(mode, text);
    }
    QString DBToUI(const QString& text) const { return KvConverter->DBToUI(text); }
    QString ToUI(const QString& text) const { return KvConverter->ToUI(text); }
    QString FromUI(const QString& text) const { return KvConverter->FromUI(text); }

#if !PKVI17_EARLIER
    // The lookup-combo package has the form run its F2 lookup twice: to learn it, and with the chosen rows.
    enum class Exchange { None, Collecting, Returning };

    Q_INVOKABLE void GetBaseClassParam(QObject* sender, tessor::TInteraParam* param);
    Q_INVOKABLE void SetReturn(QObject* sender, const tessor::TInteraReturn* chosen);

    Exchange ExchangeMode = Exchange::None;
    Variant CapturedLookup;
    Variant ExchangeResult;
    bool FastInput = true;
#endif
    bool IsExchanging() const;  // current build only

    TBrokers* Brokers = nullptr;
    TdmRadical* DataModule = nullptr;

    TRightSet RightSet = TRightSet::AtCreation();
    TActionRights ActionRights;
    QString GroupList;
    QString ExPower;

    TOpenMode OpenMode = omBrowse;
    Variant ModeParam;
    QString CallerText;
    Variant CallerValue;
    Variant ExtraValue;
    Variant ResultValue;
    int CloseCode = 0;

    TDateStyle DateStyle = kYearMonthDay;
    QString DateSeparator;
    TSqlDialect SqlDialect = kRowLimitDialect;
    int ProductID = 0;
    QString VersionText;
    QString PrintKey;
    QString DatabaseName;
    TWindowHandle HostWindow = 0;
    QString ModulePath;
    QString ClientPath;
    QString ClientIniPath;
    QString CreateGifBeforeSendEF;

protected:
    // The steps of Initialize, in their order.
    virtual void InitDefaults();
    virtual void InitData();
    virtual void SetupUDFControls() {}
    virtual void AfterInitialize() {}

    virtual void PrepareOnShow() {}
    virtual void LoadFormSettings() {}
    virtual void CustomHook() {}
    // Makes the program's data module, owned by this form; none for a program without data.
    using TDataModuleClass = TdmRadical* (*)(TComponent* owner);
    virtual TDataModuleClass DataModuleClass() const {
        return nullptr;
    }

    void SetRights(const QString& powerData, const QString& groupList, const QString& exPower);
    // Points the controls that are bound to a data source of the same name to this one.
    void RebindDataSource(TDataSource& source);

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    virtual void FormClose(QObject* sender, TCloseAction& action);
    virtual void FormDestroy(QObject*) {}
    virtual void FormResize(QObject* sender);
    virtual void FormKeyDown(QObject* sender, int& key, TShiftState shift);
    virtual void FormKeyPress(QObject* sender, QChar& key);
    void WndProc(TMessage& message) override;

private:
    void StartStandAlone();
    void PrepareForm();
    void PrepareDataModule();
    void BuildCaption();
    void FormPaint(QObject* sender);
    void RunLookupKey(int& key, TWinControl* control);
    void WriteLookupRows(TDataSet& dataSet, const QStringList& targets, const std::vector<Variant>& rows);

    bool closeOnPaint_ = false;
};

}  // namespace tessor
