/*
 * Turns typed times, days, months and percentages into the texts and numbers that are kept, and
 * readies the records of a data set for sending. The text functions keep no state. Saving starts
 * in ApplyDataSetUpdates: NormaliseFlags finds the records, and NormaliseRecord hands the detail
 * sets back to NormaliseFlags before it treats the record's own FLAG. The two call each other down
 * through the nesting; then a pending edit is posted and the change log sent.
 */
#include "frame/KnlRadical.h"

#include "platform/core/Format.h"
#include "platform/core/Scope.h"
#include "platform/core/Text.h"
#include "platform/data/ClientDataSet.h"
#include "support/LibVCLs.h"

namespace tessor {
namespace {

void NormaliseRecord(TDataSet& dataSet) {
    for (TDataSet* detail : NestedDataSets(dataSet))
        NormaliseFlags(detail, true);

    TField* flag = dataSet.FindField("FLAG");
    const int count = flag ? StrToIntDef(flag->AsString(), 0) : 0;
    // A FLAG that is missing, empty, not a number or not negative leaves the record unedited. A
    // FLAG of "-5" is stored as "5".
    if (count >= 0)
        return;
    const MutedEvents muted(&dataSet);
    const ControlsDisabled quiet(&dataSet);
    dataSet.Edit();
    // Widened before the sign changes, because the lowest int has no positive counterpart in an
    // int.
    SetFieldValue(flag, QString::number(-qint64{count}));
    dataSet.Post();
}

}  // namespace

QString HHMMGetText(const QString& stored) {
    return stored.isEmpty() ? stored : stored.left(2) + ':' + stored.mid(2);
}

// "8:5" becomes "0805". A part that is not a number counts as 0, and a text of nothing but colons
// and blanks is stored as empty.
QString HHMMSetText(const QString& typed) {
    if (IsBlank(QString(typed).remove(':')))
        return {};
    const auto part = [&](int index) {
        return ZeroPadInt(2, StrToIntDef(Trim(GetToken(typed, ":", index)), 0));
    };
    return part(1) + part(2);
}

bool IsValidHHMM(const QString& stored) {
    // The default of -1 makes a pair that is not a number fail the time check, as the hour of
    // "2460" does.
    return stored.isEmpty() || (stored.size() == 4 && QTime::isValid(StrToIntDef(stored.left(2), -1),
                                                                     StrToIntDef(stored.mid(2), -1), 0));
}

QString DaySetText(const QString& typed) {
    return IsBlank(typed) ? QString() : ZeroPadInt(2, StrToInt(Trim(typed)));
}

QString MonthSetText(const QString& typed) {
    return DaySetText(typed);
}

QString PercentToText(double fraction) {
    return Format("%3.2f%%", fraction * 100);
}

// "12.5%" is cut to "12.5", split at the point, put together without blanks and divided to 0.125.
// A text that cannot be read gives 0.
double TextToPercent(const QString& typed) {
    const QString number = GetToken(typed, "%", 1);
    return TryStrToFloat(Trim(GetToken(number, ".", 1)) + '.' + Trim(GetToken(number, ".", 2))).value_or(0) /
           100;
}

QString YearMonthSetText(const QString& typed, TDateStyle style, const QString& separator) {
    const QString first = Trim(GetToken(typed, separator, 1));
    const QString second = Trim(GetToken(typed, separator, 2));
    // Compared as text: an empty part and "0" are refused, while "05" sorts after "0" and passes.
    if (first <= "0" || second <= "0" || style < kYearMonthDay || style > kRocYearThreeDigits)
        return {};
    // With the separator "/" and a month-first style, "3/2024" becomes "202403".
    const bool monthFirst = style == kMonthDayYear || style == kDayMonthYear;
    const qint64 year = StrToIntDef(monthFirst ? second : first, 0);
    return ZeroPadInt(4, year + (style >= kRocYearTwoDigits ? kRocYearOffset : 0)) +
           PadLeft(monthFirst ? first : second, 2, '0');
}

QStringList SplitNames(const QString& list) {
    // Splitting an empty text would give one empty name, so a blank list is caught first.
    QStringList names = IsBlank(list) ? QStringList() : list.split(',');
    for (QString& name : names)
        name = Trim(name);
    return names;
}

QStringList FieldTexts(const TDataSet& dataSet, const QStringList& names) {
    QStringList texts;
    for (const QString& name : names)
        texts += dataSet.FieldByName(name)->AsString();
    return texts;
}

std::vector<TDataSet*> NestedDataSets(const TDataSet& dataSet) {
    std::vector<TDataSet*> details;
    for (TField* field : dataSet.Fields()) {
        if (auto* detailField = qobject_cast<TDataSetField*>(field))
            details.push_back(detailField->NestedDataSet());
    }
    return details;
}

void FillNullDefaults(TDataSet& dataSet) {
    for (TField* field : dataSet.Fields()) {
        const TFieldType type = field->DataType();
        const bool isNumber = type == ftSmallint || type == ftInteger || type == ftFloat;
        if (field->IsNull() && (type == ftString || isNumber)) {
            const ScopedValue unchecked(field->OnValidate, {});
            StoreFieldValue(field, isNumber ? "0" : "");
        }
    }
}

void NormaliseFlags(TDataSet* dataSet, bool nested) {
    if (!dataSet)
        return;
    if (!nested || !dataSet->DataSetField()) {
        NormaliseRecord(*dataSet);
        return;
    }
    const MutedEvents muted(dataSet);
    const ControlsDisabled quiet(dataSet);
    dataSet->Last();
    // The count is taken once, before records are edited, and fixes the number of steps back from
    // the last record.
    for (int left = dataSet->RecordCount(); left > 0; --left) {
        NormaliseRecord(*dataSet);
        dataSet->Prior();
    }
}

bool ApplyDataSetUpdates(TClientDataSet& dataSet) {
    try {
        NormaliseFlags(&dataSet, true);
        // NormaliseRecord posts only a record whose FLAG it changes, so an edit may still be open
        // here.
        if (dataSet.IsEditing())
            dataSet.Post();
        return dataSet.ApplyUpdates() == 0;
    } catch (const Exception& error) {
        WriteAlertLog("Class knlRadical-311", error.Message());
        throw;
    }
}

}  // namespace tessor
