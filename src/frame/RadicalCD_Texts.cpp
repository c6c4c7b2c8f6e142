// The root data module: what the user sees and types for the values that fields store.
#include "frame/RadicalCD.h"

#include "frame/KnlRadical.h"
#include "frame/RadicalCF.h"
#include "platform/core/Text.h"
#include "platform/system/Host.h"

namespace tessor {
namespace {

// The 1 keeps the separators in the typed text, so the set handlers can split it there; the blank
// stands for a position not yet typed, hence the trimming before numbers are parsed.
constexpr char kMaskOptions[] = ";1; ";
constexpr int kEarliestYear = 1753;
constexpr int kLatestYear = 9999;
constexpr int kMostDecimals = 11;

// The values of the system parameters that say how a typed code is resolved.
constexpr char kStoreAsTyped[] = "1";
constexpr char kSecondWindow[] = "2";
constexpr char kFirstWindow[] = "3";

bool HoldsDates(const TField& field) {
    return field.DataType() == ftDate || field.DataType() == ftDateTime;
}

bool IsBetween(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

// Index counts from 1. A part that is missing, blank or not a number yields 0, so "12/" gives 12
// and then 0.
int TypedNumber(const QString& text, const QString& separator, int index) {
    return StrToIntDef(Trim(GetToken(text, separator, index)), 0);
}

QString OrDefault(const QString& text, const char* fallback) {
    return text.isEmpty() ? fallback : text;
}

}  // namespace

// Belongs once in a start, after Connect: the labels are converted in place, so a second run would
// convert them again.
void TdmRadical::PrepareFields() {
    for (TClientDataSet* dataSet : ComponentsOf<TClientDataSet>()) {
        const ControlsDisabled quiet(dataSet);
        for (TField* field : dataSet->Fields()) {
            field->SetDisplayLabel(Form().ToUI(field->DisplayLabel()));
            if (field->DataType() != ftString && field->DataType() != ftMemo)
                continue;
            // The two handlers are tested apart, so a field with only its own get handler still
            // has its typed text converted back.
            if (!field->OnGetText)
                field->OnGetText = {this, &TdmRadical::DOGetText};
            if (!field->OnSetText)
                field->OnSetText = {this, &TdmRadical::DOSetText};
        }
    }
}

void TdmRadical::DOGetText(TField* field, QString& text, bool) {
    text = Form().ToUI(field->AsString());
}

void TdmRadical::DOSetText(TField* field, const QString& text) {
    field->SetAsString(Form().FromUI(text));
}

// Judges what the field stores, not what was typed, and only while the data set is being edited.
// An empty value passes before isValid is called, which keeps empty text away from the StrToInt in
// the day and month checks.
void TdmRadical::Validate(TField* field, bool (*isValid)(const QString&), MessageCode message) const {
    const QString stored = field->AsString();
    if (field->DataSet()->IsEditing() && !stored.isEmpty() && !isValid(stored))
        Brokers->Refuse(message);
}

void TdmRadical::TimeFieldGetText(TField* field, QString& text, bool) {
    text = HHMMGetText(field->AsString());
}

void TdmRadical::TimeFieldSetText(TField* field, const QString& text) {
    field->SetAsString(HHMMSetText(text));
}

void TdmRadical::TimeFieldValidate(TField* field) {
    Validate(field, IsValidHHMM, msg::kInvalidTime);
}

void TdmRadical::DayFieldSetText(TField* field, const QString& text) {
    field->SetAsString(DaySetText(text));
}

void TdmRadical::MonthFieldSetText(TField* field, const QString& text) {
    field->SetAsString(MonthSetText(text));
}

void TdmRadical::DayFieldValidate(TField* field) {
    Validate(
        field, [](const QString& day) { return IsBetween(StrToInt(day), 1, 31); }, msg::kInvalidDate);
}

void TdmRadical::MonthFieldValidate(TField* field) {
    Validate(
        field, [](const QString& month) { return IsBetween(StrToInt(month), 1, 12); }, msg::kInvalidMonth);
}

// An unknown style has no mask, and YearText and YearFieldSetText take the empty mask as the sign
// that no year can be shown or stored.
QString TdmRadical::YearMask() const {
    switch (DateStyle) {
        case kYearMonthDay:
        case kMonthDayYear:
        case kDayMonthYear: return "9999";
        case kRocYearTwoDigits: return "99";
        case kRocYearThreeDigits: return "999";
        default: return {};
    }
}

// Turns a stored four-digit year into that of the current style, and unusable text into an empty
// one. ROC year 1 is 1912, so "2009" becomes "098" with three digits and "98" with two.
QString TdmRadical::YearText(const QString& storedYear) const {
    const auto year = storedYear > "0" ? TryStrToInt(storedYear) : std::nullopt;
    if (!year || YearMask().isEmpty())
        return {};
    // Depends on the order of TDateStyle: styles before kRocYearTwoDigits show the stored year
    // itself. YearFieldSetText leans on the same order.
    if (DateStyle < kRocYearTwoDigits)
        return ZeroPadInt(4, *year);
    return ZeroPadInt(DateStyle == kRocYearThreeDigits ? 3 : 1, *year - kRocYearOffset);
}

// With "/" as separator, kYearMonthDay gives "9999/99/99;1; " and kDayMonthYear gives
// "99/99/9999;1; ". Month and day look alike in a mask, so their order does not matter.
QString TdmRadical::DateFieldEditMask() const {
    const QString monthAndDay = "99" + DateSeparator + "99";
    return (MonthComesFirst() ? monthAndDay + DateSeparator + YearMask()
                              : YearMask() + DateSeparator + monthAndDay) +
           kMaskOptions;
}

void TdmRadical::DateFieldGetText(TField* field, QString& text, bool) {
    const TDateTime date = HoldsDates(*field) ? field->AsDateTime() : YMDStrToDate(field->AsString());
    text = DateToStyledStr(DateStyle, DateSeparator, date);
}

void TdmRadical::DateFieldSetText(TField* field, const QString& text) {
    if (HoldsDates(*field)) {
        const TDateTime date = StyledStrToDate(text, DateStyle, DateSeparator);
        // A result of zero or less counts as no date, and the field becomes null.
        field->SetValue(date > 0 ? Variant::FromDateTime(date) : Variant::Null());
    } else {
        const QString stored = StyledStrToYMDStr(text, DateStyle, DateSeparator);
        // For text storage "0" is the sign for no date; stored as empty, it passes Validate.
        field->SetAsString(stored == "0" ? QString() : stored);
    }
}

void TdmRadical::DateFieldValidate(TField* field) {
    if (!HoldsDates(*field))
        Validate(field, IsValidYMDStr, msg::kInvalidDate);
}

void TdmRadical::DateTimeFieldGetText(TField* field, QString& text, bool) {
    const TDateTime moment = HoldsDates(*field) ? field->AsDateTime() : StampStrToDateTime(field->AsString());
    text = DateTimeToStyledStr(DateStyle, DateSeparator, moment);
}

QString TdmRadical::MDFieldEditMask() const {
    return "99" + DateSeparator + "99" + kMaskOptions;
}

// Stored "0315" shows with "/" as "15/03" under kDayMonthYear and as "03/15" under every other
// style.
void TdmRadical::MDFieldGetText(TField* field, QString& text, bool) {
    const QString month = field->AsString().left(2);
    const QString day = field->AsString().mid(2, 2);
    if (month.isEmpty())
        text.clear();
    else
        text = DateStyle == kDayMonthYear ? day + DateSeparator + month : month + DateSeparator + day;
}

// Parts are read in the order typed but stored month first: "5/3" under kDayMonthYear becomes "05"
// and "03", then "0305". A missing part becomes "00" and is left to MDFieldValidate.
void TdmRadical::MDFieldSetText(TField* field, const QString& text) {
    const QString first = ZeroPadInt(2, TypedNumber(text, DateSeparator, 1));
    const QString second = ZeroPadInt(2, TypedNumber(text, DateSeparator, 2));
    if (IsBlank(QString(text).remove(DateSeparator)))
        field->SetAsString({});
    else
        field->SetAsString(DateStyle == kDayMonthYear ? second + first : first + second);
}

void TdmRadical::MDFieldValidate(TField* field) {
    // The stored value has no year, so the current one is put in front; whether "0229" passes
    // depends on the year of entry.
    const auto isDayOfThisYear = [](const QString& stored) {
        return IsValidYMDStr(Now().toString("yyyy") + stored);
    };
    Validate(field, isDayOfThisYear, msg::kInvalidDate);
}

QString TdmRadical::YMFieldEditMask() const {
    return (MonthComesFirst() ? "99" + DateSeparator + YearMask() : YearMask() + DateSeparator + "99") +
           kMaskOptions;
}

void TdmRadical::YMFieldGetText(TField* field, QString& text, bool) {
    const QString year = YearText(field->AsString().left(4));
    const QString month = field->AsString().mid(4, 2);
    if (year.isEmpty() || month <= "0")
        text.clear();
    else
        text = MonthComesFirst() ? month + DateSeparator + year : year + DateSeparator + month;
}

void TdmRadical::YMFieldSetText(TField* field, const QString& text) {
    field->SetAsString(YearMonthSetText(text, DateStyle, DateSeparator));
}

void TdmRadical::YMFieldValidate(TField* field) {
    const auto hasYear = [](const QString& stored) {
        return stored.size() >= 6 && IsBetween(StrToInt(stored.left(4)), kEarliestYear, kLatestYear);
    };
    const auto hasMonth = [](const QString& stored) { return IsBetween(StrToInt(stored.mid(4, 2)), 1, 12); };
    // The year is checked first, so a text too short to hold a month is reported as a wrong year.
    Validate(field, hasYear, msg::kInvalidYear);
    Validate(field, hasMonth, msg::kInvalidMonth);
}

QString TdmRadical::YearFieldEditMask() const {
    return YearMask() + kMaskOptions;
}

void TdmRadical::YearFieldGetText(TField* field, QString& text, bool) {
    text = YearText(field->AsString().left(4));
}

void TdmRadical::YearFieldSetText(TField* field, const QString& text) {
    // The reverse of YearText: under a ROC style "98" becomes "2009". The sum is taken in 64 bits,
    // so adding the offset to a very large typed number cannot overflow.
    const qint64 year =
        qint64{StrToIntDef(Trim(text), 0)} + (DateStyle >= kRocYearTwoDigits ? kRocYearOffset : 0);
    field->SetAsString(YearMask().isEmpty() ? QString() : ZeroPadInt(4, year));
}

void TdmRadical::PercentFieldGetText(TField* field, QString& text, bool) {
    if (!field->IsNull())
        text = PercentToText(field->AsFloat());
}

void TdmRadical::PercentFieldSetText(TField* field, const QString& text) {
    field->SetAsFloat(TextToPercent(text));
}

// Reads a text such as "0012:30:00" by position, with blank parts counting as 0. "0012:75:00"
// fails because 75 exceeds 59, and negative hours fail too.
bool TdmRadical::IsValidDuration(const QString& text) {
    const auto part = [&](int start, int length) { return StrToIntDef(Trim(text.mid(start, length)), 0); };
    return text.isEmpty() || (text.size() == 10 && part(0, 4) >= 0 && IsBetween(part(5, 2), 0, 59) &&
                              IsBetween(part(8, 2), 0, 59));
}

void TdmRadical::SecondFldGetText(TField* field, QString& text, bool) {
    text = field->AsString().isEmpty() ? QString() : SecondsToHMSStr(field->Value().ToInt64());
}

void TdmRadical::SecondFldSetText(TField* field, const QString& text) {
    // Padding brings loose typing into the fixed form that IsValidDuration expects: "1:5:30"
    // becomes "0001:05:30", or 3930 seconds. Hours above 9999 make the text too long, and it is
    // refused.
    const QString duration = ZeroPadInt(4, TypedNumber(text, ":", 1)) + ':' +
                             ZeroPadInt(2, TypedNumber(text, ":", 2)) + ':' +
                             ZeroPadInt(2, TypedNumber(text, ":", 3));
    if (!IsValidDuration(duration))
        Brokers->Refuse(msg::kInvalidTime);
    field->SetAsString(AddHMSStr(duration, "0000:00:00", 1)[0].ToText());
}

QString TdmRadical::NumberFieldDisplayFormat(int decimals, const QString& current) {
    if (decimals < 0)
        return current;
    // Two decimals give "#,##0.00", and 15 are cut to eleven. With 0 decimals, up to seven still
    // show, but only where the number has them.
    return "#,##0." + (decimals == 0 ? QString("#######") : QString(std::min(decimals, kMostDecimals), '0'));
}

// The common path of the four code handlers. Rule "1" stores the typed code, "2" asks in the
// window numbered one higher, and any other value asks in the window given.
void TdmRadical::SetCodeText(TField* field, const QString& text, const QString& rule, const QString& table,
                             const QString& windowNo, const Variant& params) {
    const QString typed = Form().FromUI(text);
    if (typed.isEmpty() || rule == kStoreAsTyped) {
        field->SetAsString(typed);
        return;
    }
    // Under rule "2" window "61" becomes "62", so windowNo must be a number there. Without params
    // the typed code is the only lookup parameter.
    const std::vector<Variant> rows = RowsOf(Brokers->F2GetData({
        .Table = table,
        .WindowNo = rule == kSecondWindow ? QString::number(StrToInt(windowNo) + 1) : windowNo,
        .Params = VarIsBlank(params) ? VarArrayOf({typed}) : Form().KvConverter->FromUI(params),
        .Flag9 = true,
    }));
    // With no row chosen the typed code is kept; otherwise the first column of the first row
    // replaces it.
    field->SetAsString(rows.empty() ? typed : rows[0][0].ToTextOrEmpty());
    field->FocusControl();
}

void TdmRadical::CustomerFieldSetText(TField* field, const QString& text) {
    SetCodeText(field, text, Brokers->GetSysParam("SYS054"), "COPMA", "61", {});
}

void TdmRadical::ProviderFieldSetText(TField* field, const QString& text, const QString& windowNo) {
    SetCodeText(field, text, Brokers->GetSysParam("SYS055"), "PURMA", windowNo, {});
}

void TdmRadical::CostFieldSetText(TField* field, const QString& text, const QString& table,
                                  const QString& windowNo, const Variant& params) {
    SetCodeText(field, text, Brokers->GetSysParam("SYS056"), OrDefault(table, "ACTMA"),
                OrDefault(windowNo, "66"), params);
}

void TdmRadical::BarCodeFieldSetText(TField* field, const QString& text, const QString& table,
                                     const QString& windowNo, const Variant& params) {
    const QString rule = Brokers->GetSysParam("SYS053");
    // Unlike the other codes, a bar code under a rule other than "1", "2" or "3" is neither stored
    // nor looked up, and the field keeps its value. Empty text still clears it.
    if (text.isEmpty() || rule == kStoreAsTyped || rule == kSecondWindow || rule == kFirstWindow)
        SetCodeText(field, text, rule, OrDefault(table, "INVMB"), OrDefault(windowNo, "63"), params);
}

}  // namespace tessor
