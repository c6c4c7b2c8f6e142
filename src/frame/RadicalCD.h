// The root of the module's data modules: the connection to the application server, the audit columns, the
// checks against master tables, and the text handlers that programs attach to their fields.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "frame/Brokers.h"
#include "platform/core/Component.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/SocketConnection.h"
#include "support/Build.h"
#include "support/LibStrs.h"

namespace tessor {

class TfrmRadical;

// What a check does about a value that fails it. After an error, and after a warning that the user declines,
// it ends in the silent abort.
enum class CheckKind { Error, Warning, Silent };

bool IsAuditField(const QString& name);

class TdmRadical : public TDataModule {
    Q_OBJECT

public:
    // The owner is the program form.
    explicit TdmRadical(TComponent* owner);

    // Connects, reads the server data and opens the main data, whatever the server thinks of the user. True
    // when it accepted the user. A failure of the line or the server raises.
    virtual bool Connect();
    void Disconnect();
    virtual bool IsLocalServer() const = 0;
    virtual bool OpenMainData() { return false; }
    virtual void OpenNestedDataSets();
    virtual bool ApplyUpdates(TClientDataSet& dataSet);
    // Has the server deliver this user's schemes for this program, and stands on the first.
    void ReloadSavedConditions();
    bool FindSavedCondition(const QString& storedName);

    // New records and audit columns
    virtual void SetDefaultValues() {}
    virtual void StampAuditFields(TDataSet& dataSet);
    // A server that cannot tell its date leaves the local one; a line that fails, or an answer that does not
    // come in time, raises ESocketError.
    void ReadServerDate();
    void InitAuditFields(TDataSet& dataSet);
    void ShowAuditFields(TDataSet& dataSet, bool show);

    // Checks against master tables. An empty field passes without a question. Blank parameters stand for the
    // field's own text. The first two answer the matched row, or nothing when the value is unknown.
    std::optional<Variant> CheckFieldValue(TField& field, ValidatorCheck check, const Variant& params,
                                           CheckKind kind);
    std::optional<Variant> LookupFieldValue(TField& field, ValidatorCheck check, const Variant& params);
    // Writes the matched row into the fields of a comma list.
    bool CheckValueAndFill(TField& field, ValidatorCheck check, const QString& targetFields,
                           const Variant& params, CheckKind kind);
    // The values of the matched row.
    std::optional<std::vector<Variant>> CheckValueList(TField& field, ValidatorCheck check,
                                                       const Variant& params);
    // True when no stored record has the key.
    bool CheckDuplicateKey(TField& field, ValidatorCheck check, const QString& keyFields, CheckKind kind);

    // The current record's fields as a condition on the target columns: "T.A='x' and T.B=5".
    static QString BuildKeyWhere(const TDataSet& dataSet, const QString& fields, const QString& targets,
                                 const QString& alias);

    // Converts the labels for the interface, and has text fields without handlers of their own convert too.
    void PrepareFields();
    void DOGetText(TField* field, QString& text, bool displayText);
    void DOSetText(TField* field, const QString& text);

    // Times of day, stored as HHMM
    static QString TimeFieldEditMask() { return "99:99;1; "; }
    void TimeFieldGetText(TField* field, QString& text, bool displayText);
    void TimeFieldSetText(TField* field, const QString& text);
    void TimeFieldValidate(TField* field);

    // Days and months, stored with two digits
    static QString DayFieldEditMask() { return "99;1; "; }
    static QString MonthFieldEditMask() { return DayFieldEditMask(); }
    void DayFieldSetText(TField* field, const QString& text);
    void MonthFieldSetText(TField* field, const QString& text);
    void DayFieldValidate(TField* field);
    void MonthFieldValidate(TField* field);

    // Dates, stored as YYYYMMDD or in a date field
    QString DateFieldEditMask() const;
    void DateFieldGetText(TField* field, QString& text, bool displayText);
    void DateFieldSetText(TField* field, const QString& text);
    void DateFieldValidate(TField* field);
    void DateTimeFieldGetText(TField* field, QString& text, bool displayText);

    // Month and day, stored as MMDD
    QString MDFieldEditMask() const;
    void MDFieldGetText(TField* field, QString& text, bool displayText);
    void MDFieldSetText(TField* field, const QString& text);
    void MDFieldValidate(TField* field);

    // Year and month, stored as YYYYMM
    QString YMFieldEditMask() const;
    void YMFieldGetText(TField* field, QString& text, bool displayText);
    void YMFieldSetText(TField* field, const QString& text);
    void YMFieldValidate(TField* field);

    // Years, stored as YYYY
    QString YearFieldEditMask() const;
    void YearFieldGetText(TField* field, QString& text, bool displayText);
    void YearFieldSetText(TField* field, const QString& text);

    // Rates, stored as fractions
    static QString PercentFieldEditMask() { return "###.##%;1; "; }
    void PercentFieldGetText(TField* field, QString& text, bool displayText);
    void PercentFieldSetText(TField* field, const QString& text);

    // Durations, stored in seconds
    static QString SecondFieldEditMask() { return "9999:99:99;1; "; }
    static bool IsValidDuration(const QString& text);
    void SecondFldGetText(TField* field, QString& text, bool displayText);
    void SecondFldSetText(TField* field, const QString& text);

    // Numbers. Negative decimals answer the current format.
    static QString NumberFieldDisplayFormat(int decimals, const QString& current = {});
    static QString NumberFieldEditFormat() { return "##0.#######"; }

    // Codes of master tables: stored as typed or chosen in the lookup window, as the company has set it up.
    void CustomerFieldSetText(TField* field, const QString& text);
    void ProviderFieldSetText(TField* field, const QString& text, const QString& windowNo);
    void CostFieldSetText(TField* field, const QString& text, const QString& table = {},
                          const QString& windowNo = {}, const Variant& params = {});
    void BarCodeFieldSetText(TField* field, const QString& text, const QString& table = {},
                             const QString& windowNo = {}, const Variant& params = {});

    TSimpleObjectBroker* SOB;
    TSocketConnection* MIDAS;
    TClientDataSet* cdsSaveCondition;
#if !PKVI17_EARLIER
    TSocketConnection* scLookUpData = nullptr;
#endif

    TDateStyle DateStyle = kYearMonthDay;
    QString DateSeparator;
    bool ConnectFlag = true;
    QString ServerDate;  // YYYYMMDD
    Variant AppServer;
    TBrokers* Brokers = nullptr;  // the form's

protected:
    virtual void DataModuleCreate(QObject*) {}
    virtual void DataModuleDestroy(QObject*) {}

    TfrmRadical& Form() const;

private:
    static void OpenConnection(TSocketConnection& connection);

    // The lookup-data connection; current build only.
    void AddLookupConnection();
    bool ConnectLookup();
    void DisconnectLookup();

    void Report(CheckKind kind, MessageCode error, MessageCode warning, const TField& field) const;
    void Validate(TField* field, bool (*isValid)(const QString& stored), MessageCode message) const;
    QString YearMask() const;
    QString YearText(const QString& storedYear) const;
    bool MonthComesFirst() const {
        return DateStyle == kMonthDayYear || DateStyle == kDayMonthYear;
    }
    void SetCodeText(TField* field, const QString& text, const QString& rule, const QString& table,
                     const QString& windowNo, const Variant& params);
};

}  // namespace tessor
