// The data kernel: stored and shown forms of times, months and rates, and saving a data set.
#pragma once

#include <QString>
#include <QStringList>

#include "support/LibStrs.h"

namespace tessor {

class TClientDataSet;
class TDataSet;
class TField;

QString HHMMGetText(const QString& stored);
QString HHMMSetText(const QString& typed);
bool IsValidHHMM(const QString& stored);
// Two digits; empty for a blank text. A text that is not a number raises EConvertError.
QString DaySetText(const QString& typed);
QString MonthSetText(const QString& typed);
QString PercentToText(double fraction);
double TextToPercent(const QString& typed);
// "YYYYMM"; empty for a text that does not name a year and a month.
QString YearMonthSetText(const QString& typed, TDateStyle style, const QString& separator);

// The trimmed names of a comma list; none for a blank list.
QStringList SplitNames(const QString& list);
// The texts of the named fields in the current record. An unknown name raises.
QStringList FieldTexts(const TDataSet& dataSet, const QStringList& names);
// The nested data sets of the current record.
std::vector<TDataSet*> NestedDataSets(const TDataSet& dataSet);

// Gives null text fields an empty text and null numbers 0, without running their validation.
void FillNullDefaults(TDataSet& dataSet);
// Makes the FLAG of the current record, and of its detail records, positive again. With `nested`, a detail
// data set is walked whole.
void NormaliseFlags(TDataSet* dataSet, bool nested);
// Posts and sends the change log. True when the server stored it. A failure is logged and raised.
bool ApplyDataSetUpdates(TClientDataSet& dataSet);

}  // namespace tessor
