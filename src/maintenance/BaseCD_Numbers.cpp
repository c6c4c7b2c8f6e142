// The maintenance data module: decimals, display formats and limits of number fields.
#include "maintenance/BaseCD.h"

#include "platform/core/Format.h"
#include "platform/core/Scope.h"
#include "platform/core/Strings.h"
#include "platform/core/Text.h"
#include "support/LibVCLs.h"

namespace tessor {
namespace {

constexpr ValidatorCheck kColumnPrecisions{"NUMFD", "01"};
constexpr const char* kDigitTypeNames[] = {"cdtPrice", "cdtMoney", "cdtUnitCost", "cdtCostsAmount"};
constexpr int kUsualQuantityDecimals = 3;
constexpr int kMostEditDecimals = 21;

QString CurrencyOfLine(const QString& line) {
    return GetToken(NamePart(line), "||", 1);
}

}  // namespace

int FindWholeWord(const QString& word, const QString& text) {
    const auto isBoundary = [&](qsizetype at) {
        return at < 0 || at >= text.size() || QStringView(u"\r\n ,:;").contains(text[at]);
    };
    for (qsizetype at = PositionOf(text, word); at >= 0; at = text.indexOf(word, at + word.size())) {
        if (isBoundary(at - 1) && isBoundary(at + word.size()))
            return static_cast<int>(at) + 1;
    }
    return 0;
}

void TdmBase::LoadNumberPrecisions(const QString& table) {
    if (table.isEmpty())
        return;
    for (const Variant& row :
         RowsOf(Brokers->QueryData(kColumnPrecisions, VarArrayOf({table})).value_or(Variant()))) {
        if (row.IsArray() && !numberPrecisions_.contains(row[0].ToText().toUpper()))
            numberPrecisions_.insert(row[0].ToText().toUpper(), {row[1].ToInt(), row[2].ToInt()});
    }
}

void TdmBase::LoadNumberFieldsSetting() {
    NumberSwitches = NumberFieldsSetting::Read(*Brokers).value_or(NumberSwitches);
}

int TdmBase::FieldDecimals(const QString& fieldName) {
    int decimals = QtyFieldDecimals(fieldName);
    if (decimals == kNoDecimalsRule)
        decimals = GroupDecimalsOfField(fieldName);
    return decimals == kNoDecimalsRule ? CurrencyDecimalsOfField(fieldName) : decimals;
}

int TdmBase::QtyFieldDecimals(const QString& fieldName) {
    if (!FindWholeWord(fieldName, QtyFields))
        return kNoDecimalsRule;
    if (sys068_.isEmpty())
        sys068_ = Brokers->GetSysParam("sys068");
    return StrToIntDef(sys068_, kUsualQuantityDecimals);
}

int TdmBase::GroupDecimalsOfField(const QString& fieldName) const {
    for (const TDecimalGroup& group : DecimalGroups) {
        if (FindWholeWord(fieldName, group.Fields))
            return GroupDecimals(group.Number);
    }
    return kNoDecimalsRule;
}

int TdmBase::GroupDecimals(int number) const {
    const auto group = std::ranges::find(DecimalGroups, number, &TDecimalGroup::Number);
    return group == DecimalGroups.end() ? kNoDecimalsRule : group->Decimals.value_or(number);
}

RequiredFieldSpec TdmBase::GroupFieldList(int number) const {
    const auto group = std::ranges::find(DecimalGroups, number, &TDecimalGroup::Number);
    return group == DecimalGroups.end() ? QString() : group->Fields;
}

int TdmBase::CurrencyDecimalsOfField(const QString& fieldName) {
    const auto line = std::ranges::find_if(
        CurrencyFields, [&](const QString& l) { return FindWholeWord(fieldName, ValuePart(l)); });
    if (line == CurrencyFields.end())
        return kNoDecimalsRule;
    const QString currency = CurrencyOfLine(*line);
    const TField* field = Find<TField>(currency);
    const QString code = field                        ? field->AsString()
                         : currency == kLocalCurrency ? Brokers->GetSysParam(currency)
                                                      : "";
    for (const TCurrencyDigitType type : kCurrencyDigitTypes) {
        if (SameText(GetToken(NamePart(*line), "||", 2), kDigitTypeNames[type]))
            return GetCurrencyDigits(code, type);
    }
    return kNoDecimalsRule;
}

int TdmBase::GetCurrencyDigits(const QString& code, TCurrencyDigitType type) {
    if (code.isEmpty() || !Brokers)
        return kNoDecimalsRule;
    if (currencyCache_.contains(code))
        return currencyCache_[code].Decimals[type];

    const QString columns = "MF001,MF003,MF004,MF005,MF006";
    const QString sql = "SELECT top 1 " + columns + " FROM $$CMSMF CMSMF WHERE MF001=" + QuotedStr(code);
    const Variant answer =
        Brokers->CallServer("SimpleSql", VarArrayOf({sql, columns, Brokers->Database, "N"}));
    if (!answer.IsArray())
        return currencyCache_[code].Decimals[type];  // an unknown currency has no decimals, and is asked once

    int decimals = kNoDecimalsRule;
    for (const Variant& row : answer.Items()) {
        TCurrencySetting& setting = currencyCache_[row[0].ToText()];
        for (const TCurrencyDigitType each : kCurrencyDigitTypes)
            setting.Decimals[each] = StrToIntDef(Trim(row[each + 1].ToTextOrEmpty()), 0);
        decimals = setting.Decimals[type];
    }
    return decimals;
}

RequiredFieldSpec TdmBase::CurrencyFieldSpec(const TField* currencyField, TCurrencyDigitType type) const {
    return ValueOf(CurrencyFields,
                   (currencyField ? currencyField->Name() : kLocalCurrency) + "||" + kDigitTypeNames[type]);
}

void TdmBase::ApplyNumberFormat(const RequiredFieldSpec& spec, int decimals, bool money) {
    for (TField* field : FindFields(spec)) {
        auto* number = qobject_cast<TNumericField*>(field);
        if (!number)
            continue;
        const MutedEvents muted(number->DataSet());
        if (!number->OnGetText)
            number->OnGetText = {this, money ? &TdmBase::MoneyFieldGetText : &TdmBase::QtyFieldGetText};
        number->SetEditFormat(decimals < 0 ? NumberFieldEditFormat()
                                           : "##0." + QString(std::min(decimals, kMostEditDecimals), '#'));
        if (!number->OnSetText)
            number->OnSetText = {this, &TdmBase::NumberFieldSetText};
    }
}

void TdmBase::ApplyCurrencyFormats(TDataSet* dataSet, TField* currencyField, const QString& currencyCode) {
    std::vector<TField*> fields{currencyField};
    for (const QString& line : currencyField ? QStringList() : CurrencyFields) {
        if (TField* field = Find<TField>(CurrencyOfLine(line)); std::ranges::count(fields, field) == 0)
            fields.push_back(field);
    }
    for (const TField* field : fields) {
        if (!field || (dataSet && field->DataSet() != dataSet))
            continue;
        for (const TCurrencyDigitType type : kCurrencyDigitTypes) {
            if (const RequiredFieldSpec amounts = CurrencyFieldSpec(field, type); !IsBlank(amounts))
                ApplyNumberFormat(
                    amounts,
                    GetCurrencyDigits(currencyCode.isEmpty() ? field->AsString() : currencyCode, type), true);
        }
    }
}

void TdmBase::HookCurrencyField(TField& field) {
    if (!field.OnChange)
        field.OnChange = {this, &TdmBase::CurrencyFieldChange};
}

void TdmBase::CurrencyFieldChange(TField* field) {
    ApplyCurrencyFormats(field->DataSet(), field, field->AsString());
}

void TdmBase::MoneyFieldGetText(TField* field, QString& text, bool) {
    text = field->AsString();
    if (const int decimals = text.isEmpty() ? kNoDecimalsRule : CurrencyDecimalsOfField(field->FieldName());
        decimals >= 0)
        text = FormatFloat(NumberSwitches.Money.Template(decimals), RoundFloat(decimals, field->AsFloat()));
}

void TdmBase::QtyFieldGetText(TField* field, QString& text, bool) {
    int decimals = QtyFieldDecimals(field->FieldName());
    if (decimals == kNoDecimalsRule)
        decimals = GroupDecimalsOfField(field->FieldName());
    text = field->AsString();
    if (!text.isEmpty() && decimals >= 0)
        text = FormatFloat(NumberSwitches.Quantity.Template(decimals), field->AsFloat());
}

void TdmBase::NumberFieldSetText(TField* field, const QString& text) {
    const double typed = TryStrToFloat(QString(text).remove(',')).value_or(0);
    const int decimals = FieldDecimals(field->FieldName());
    field->SetAsFloat(WithinCapacity(*field, decimals < 0 ? typed : RoundFloat(decimals, typed), decimals));
}

double TdmBase::WithinCapacity(const TField& field, double value, int decimals) const {
    const Precision column = numberPrecisions_.value(field.FieldName().toUpper(), {0, 0});
    if (column.Length <= column.Decimals)
        return value;
    const int limitDecimals = decimals < 0 ? column.Decimals : std::min(decimals, column.Decimals);
    const QString limit = QString(column.Length - column.Decimals, '9') +
                          (limitDecimals > 0 ? '.' + QString(limitDecimals, '9') : "");
    if (CompareFloat(std::abs(value), StrToFloat(limit)) <= 0)
        return value;
    if (value > 0)
        Brokers->ShowMsg(msg::kAboveLimit, {field.DisplayLabel(), limit});
    else
        Brokers->ShowMsg(msg::kBelowLimit, {field.DisplayLabel(), '-' + limit});
    return 0;
}

}  // namespace tessor
