// The SQL texts of the query dialog. The server and the stored schemes rely on them, down to the blanks.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/data/FieldDef.h"
#include "support/LibStrs.h"

namespace tessor {

struct QueryCondition {
    QString Where;
    QString OrderBy;
};

// A mapped list has lines of a display text, a tab and a code. The text itself is answered when no line has
// it.
QString MapListCode(const QStringList& list, const QString& text);

enum class TypeClass { None = -1, Number, Text };
TypeClass FieldTypeClass(TFieldType type);

// "YYYYMMDD", not checked for existence; empty for a text without three numbers.
QString DateToStoreText(const QString& text, TDateStyle style, const QString& separator);
bool IsValidYearMonth(const QString& stored);

// ---- The table and its joined columns ----

struct QueryTable {
    QString Name;
    QString KeyFields;      // a comma list
    QString JoinedColumns;  // "A.MQ002 MB002C, ..."

    // The column as the free text and the sort list name it; nothing for a field that they do not offer.
    std::optional<QString> ListedColumn(const QString& fieldName, bool visible) const;
    // The column as the condition grid names it, likewise.
    std::optional<QString> GridExpression(const QString& fieldName) const;
    bool IsJoined(const QString& column) const;
    QString Qualified(const QString& column) const;
};

// ---- The condition grid ----

enum class DateKind { None, Date, YearMonth, Year };

// What the grid knows of a field.
struct TRecordInfo {
    QString Label;
    QString Expression;
    TFieldType FieldType = ftString;
    DateKind Dates = DateKind::None;
    QString EditMask;
    QStringList PickList;  // mapped
    bool IsCheckBox = false;
    QString FieldName;
};

struct GridRow {
    QString Label;
    QString Operator;
    QString Value;
    QString Connector;
    QString FieldName;  // that the user picked; when empty, the first field with the label

    bool operator==(const GridRow&) const = default;
};

struct GridSyntax {
    // Of two fields with one label, the first.
    const TRecordInfo* FindByLabel(const QString& label) const;
    // The field that the row names: that of its label and name, or without a name the first of its label.
    const TRecordInfo* FieldOf(const GridRow& row) const;

    std::vector<TRecordInfo> Fields;
    QStringList Operators;  // mapped
    TDateStyle DateStyle = kYearMonthDay;
    QString DateSeparator;
};

// A row that names an operator, or holds a value for a field, that the grid does not know, as one typed by
// hand or stored in another language or build: left out, it would widen the query unnoticed.
struct UnknownName {
    int Row;  // counted from 0
    bool IsOperator;
    QString Text;
    QString FieldName;  // of an unknown field that the row names as well as its label
};
std::optional<UnknownName> FindUnknownName(const std::vector<GridRow>& rows, const GridSyntax& syntax);

// The row's condition, a blank and its connector; empty for a row that states no sound condition.
QString RowToSQL(const GridRow& row, const GridSyntax& syntax);
QString GridToSQL(const std::vector<GridRow>& rows, const GridSyntax& syntax);

// ---- The free text ----

struct FreeCondition {
    QString FieldName;
    QString Column;
    TFieldType FieldType = ftString;
    int OperatorIndex = 0;  // =, >=, <=, >, <, <>, starts with, ends with, contains
    QString Value;
};

bool TakesOnlyNumbers(TFieldType type);
// Empty for an audit date in a dialect without SUBSTRING.
QString FreeConditionToSQL(const FreeCondition& condition, const QueryTable& table, bool hasSubstring);

struct SortItem {
    QString Text;  // the label, a tab and the column
    bool Descending = false;

    bool operator==(const SortItem&) const = default;
};

QString SortToSQL(const std::vector<SortItem>& items, const QueryTable& table);

// The header condition, narrowed to the records that have a detail record which meets the other.
QString WithDetailCondition(const QString& header, const QueryTable& table, const QString& detailCondition,
                            const QueryTable& detail, const QString& aliasSuffix, const QString& database);

}  // namespace tessor
