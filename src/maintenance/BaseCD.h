// The data module of every maintenance form: the main data set, how its numbers are shown and typed, and
// which detail records the user may use.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "frame/RadicalCD.h"
#include "maintenance/KnlBase.h"
#include "platform/data/DataSource.h"
#include "query/UserSettings.h"

namespace tessor {

class TfrmBase;

enum TCurrencyDigitType { cdtPrice, cdtMoney, cdtUnitCost, cdtCostsAmount };
constexpr std::array kCurrencyDigitTypes{cdtPrice, cdtMoney, cdtUnitCost, cdtCostsAmount};

// The system parameter that names the local currency.
constexpr char kLocalCurrency[] = "SYS003";
// No rule gives the field a number of decimals.
constexpr int kNoDecimalsRule = -1;

struct TCurrencySetting {
    std::array<int, kCurrencyDigitTypes.size()> Decimals{};
};

struct TDecimalGroup {
    int Number;
    RequiredFieldSpec Fields;
    std::optional<int> Decimals{};  // the number itself, unless given
};

// The place, from 1, of a name in a list of names; 0 when the list does not hold it as a whole.
int FindWholeWord(const QString& word, const QString& text);

class TdmBase : public TdmRadical {
    Q_OBJECT

public:
    // The owner is the maintenance form.
    explicit TdmBase(TComponent* owner);

    bool IsLocalServer() const override;
    bool OpenMainData() override;
    virtual void SetKeyFields(const QString& keyFields);
    virtual void ParseMasterSelect(const QString& select);
    virtual void ParseDetailSelect(const QString& select);
    virtual void AfterFormConnect() {}
    virtual void ShowMainAuditFields(bool show) { ShowAuditFields(*cdsMain, show); }
    virtual bool CanModifyRecord() { return true; }
    // False when the user may not use every record of a detail data set; `keys` then names up to four of the
    // others, or is "ALL".
    virtual bool CheckDetailRights(TDataSet* dataSet, QString prefix, QString& keys);
    // The data set of the module that a field list names, or none.
    TDataSet* FindDataSet(const QString& name) const { return Find<TDataSet>(name); }
    // The fields of a list that exist.
    std::vector<TField*> FindFields(const RequiredFieldSpec& spec) const;

    // Numbers
    virtual void LoadNumberPrecisions(const QString& table);
    void LoadNumberFieldsSetting();
    // Without a field: for every currency field of the data set, or of all. Without a code: the field's own.
    virtual void ApplyCurrencyFormats(TDataSet* dataSet, TField* currencyField, const QString& currencyCode);
    virtual void HookCurrencyField(TField& field);
    void ApplyNumberFormat(const RequiredFieldSpec& spec, int decimals, bool money);
    // The amount fields that follow a currency field, or without one the local currency.
    RequiredFieldSpec CurrencyFieldSpec(const TField* currencyField, TCurrencyDigitType type) const;
    RequiredFieldSpec GroupFieldList(int number) const;

    // Each of these answers kNoDecimalsRule when it does not apply.
    int GetCurrencyDigits(const QString& code, TCurrencyDigitType type);
    int FieldDecimals(const QString& fieldName);
    int QtyFieldDecimals(const QString& fieldName);
    int GroupDecimalsOfField(const QString& fieldName) const;
    int CurrencyDecimalsOfField(const QString& fieldName);
    int GroupDecimals(int number) const;

    void MoneyFieldGetText(TField* field, QString& text, bool displayText);
    void QtyFieldGetText(TField* field, QString& text, bool displayText);
    // An unreadable number is stored as 0; so is one beyond the column's capacity, with a message.
    void NumberFieldSetText(TField* field, const QString& text);

    TClientDataSet* cdsMain;
    TDataSource* dsMain;
#if !PKVI17_EARLIER
    TClientDataSet* cdsMainColor = nullptr;
    TDataSource* dsMainColor = nullptr;
#endif

    QString MainTable;
    QString KeyFields;      // a comma list
    QString JoinedColumns;  // "A.MQ002 MB002C, ..."
    QString MasterTables;   // " FROM PKVMB AS PKVMB LEFT JOIN ...", over which the records are read
    QString DetailColumns;
    QString DetailJoin;
    int RecordCount = 0;  // of the whole result, fetched or not
    bool FetchOnScroll = true;

    // A program fills these three. A currency line reads "cdsMainMB010||cdtMoney=cdsMain:MB011,MB012".
    QStringList CurrencyFields;
    std::vector<TDecimalGroup> DecimalGroups;
    QString QtyFields;
    NumberFieldsSetting NumberSwitches;

protected:
    void DataModuleDestroy(QObject* sender) override;
    virtual void cdsMainBeforeOpen(TDataSet*) {}
    virtual void cdsMainAfterOpen(TDataSet* dataSet);
    virtual void cdsMainNewRecord(TDataSet* dataSet);
    virtual void cdsMainAfterEdit(TDataSet* dataSet);
    virtual void cdsMainBeforePost(TDataSet* dataSet);
    virtual void cdsMainBeforeScroll(TDataSet* dataSet);
    virtual void cdsMainAfterScroll(TDataSet* dataSet);

    TfrmBase& Form() const;
    TClientDataSet* AddPacketDataSet(const QString& name);

private:
    struct Precision {
        int Length;
        int Decimals;
    };

    // The styles of the records; current build only.
    void AddColorData();
    void OpenColorData();

    void CurrencyFieldChange(TField* field);
    double WithinCapacity(const TField& field, double value, int decimals) const;
    QString MasterCondition(const QString& prefix) const;

    QHash<QString, Precision> numberPrecisions_;  // by upper-cased field name
    QHash<QString, TCurrencySetting> currencyCache_;
    QString sys068_;
};

}  // namespace tessor
