// The types of fields, and the description of one column of a data set or a packet.
#pragma once

#include <QString>
#include <vector>

namespace tessor {

enum TFieldType {
    ftUnknown,
    ftString,
    ftSmallint,
    ftInteger,
    ftWord,
    ftBoolean,
    ftFloat,
    ftCurrency,
    ftBCD,
    ftDate,
    ftTime,
    ftDateTime,
    ftBytes,
    ftVarBytes,
    ftAutoInc,
    ftBlob,
    ftMemo,
    ftGraphic,
    ftFixedChar,
    ftWideString,
    ftLargeint,
    ftADT,
    ftArray,
    ftReference,
    ftDataSet,
    ftVariant,
};

struct TFieldDef {
    QString Name;
    TFieldType DataType = ftString;
    int Size = 0;                       // of a text or bytes column
    std::vector<TFieldDef> Children{};  // the columns of a nested data set
};

using TFieldDefs = std::vector<TFieldDef>;

}  // namespace tessor
