/*
 * Turns the entries of a query dialog into SQL text: grid rows, single free conditions, sort items
 * and a condition on detail records. For the grid, GridToSQL joins what RowToSQL makes of each
 * row, after the field and operator were looked up in GridSyntax and the value was converted to
 * its stored form. The free conditions and the sort list rely on QueryTable to tell joined columns
 * from the table's own, which get the table's name in front. Nothing is kept between calls, and an
 * empty result mostly means that there is no condition to add.
 */
#include "query/QuerySql.h"

#include <algorithm>

#include "frame/KnlRadical.h"
#include "frame/RadicalCD.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace tessor {
namespace {

// Both connectors fill three characters, OR with a leading blank, so GridToSQL can split them off
// by length alone.
constexpr int kConnectorLength = 3;  // "AND", " OR"
// FreeCondition::OperatorIndex points into this array, so the order here must match the order in
// which the operators are offered.
constexpr const char* kFreeOperators[] = {"=", ">=", "<=", ">", "<", "<>", "LLIKE", "RLIKE", "ILIKE"};

// A table's own columns are numbered: MB001. Those joined to it are not: MB002C.
bool IsNumbered(const QString& fieldName) {
    // "01" of MB001 gives 1 and passes; "2C" of MB002C is no number, falls back to 0 and fails, as
    // does a name that ends in "00".
    return StrToIntDef(fieldName.right(2), 0) >= 1;
}

bool IsAttachmentColumn(const QString& fieldName) {
    static const QStringList kColumns{"Parent",   "KeyValues", "CompanyID", "UserID",
                                      "Type",     "SeqNo",     "FileName",  "DocID",
                                      "Revision", "AddDate",   "AddTime",   "KeyFields"};
    return kColumns.contains(fieldName);
}

// "alias=expression" reads as "expression alias".
QString AsExpressionAndAlias(const QString& entry) {
    // "MB002C=A.MQ002" becomes "A.MQ002 MB002C". A blank before the first equals sign means that
    // the sign belongs to an expression, not to an alias, and the entry stays as it is.
    const QString alias = entry.contains('=') ? entry.section('=', 0, 0) : QString();
    return alias.isEmpty() || alias.contains(' ') ? entry : Trim(entry.section('=', 1)) + ' ' + alias;
}

// The list with every entry as "expression alias"; the other entries keep their blanks.
QString ExpressionsFirst(const QString& joinedColumns) {
    QStringList entries = joinedColumns.split(',');
    for (QString& entry : entries) {
        // Replacing just the trimmed part keeps the blanks and line breaks around the entry.
        const QString written = Trim(entry);
        entry.replace(written, AsExpressionAndAlias(written));
    }
    return entries.join(',');
}

// The pattern for one of the three LIKE operators; nothing for any other.
std::optional<QString> LikePattern(const QString& code, const QString& value) {
    // For the value AB the patterns are AB%, %AB and %AB%.
    if (SameText(code, "LLIKE"))
        return value + '%';
    if (SameText(code, "RLIKE"))
        return '%' + value;
    return SameText(code, "ILIKE") ? std::optional('%' + value + '%') : std::nullopt;
}

bool IsListedCode(const QStringList& list, const QString& code) {
    return std::ranges::any_of(list,
                               [&](const QString& line) { return SameText(line.section('\t', 1), code); });
}

QString StoredValue(const QString& value, const TRecordInfo& field, const GridSyntax& syntax) {
    // A date or month that cannot be converted is expected to come back empty, which makes
    // RowToSQL drop the row. Other kinds, Year among them, pass as typed.
    switch (field.Dates) {
        case DateKind::Date: return DateToStoreText(value, syntax.DateStyle, syntax.DateSeparator);
        case DateKind::YearMonth: return YearMonthSetText(value, syntax.DateStyle, syntax.DateSeparator);
        default: return value;
    }
}

// Empty when an item of a number field's list is no number.
QString InList(const QString& value, const TRecordInfo& field) {
    // Text items are mapped to their codes one by one and quoted, so A,B gives ('A','B'). For
    // other fields a single item that is no number rejects the whole list, since leaving it out
    // would change what the query finds.
    QStringList items = SplitNames(value);
    for (QString& item : items) {
        if (FieldTypeClass(field.FieldType) == TypeClass::Text)
            item = QuotedStr(MapListCode(field.PickList, item));
        else if (!TryStrToFloat(item))
            return {};
    }
    return "(" + items.join(',') + ')';
}

// The operator, a blank and the value; empty when the value does not fit the field.
QString Predicate(const QString& code, QString value, const TRecordInfo& field) {
    if (SameText(code, "IN")) {
        const QString list = InList(value, field);
        return list.isEmpty() ? list : code + ' ' + list;
    }
    const bool isNumber = FieldTypeClass(field.FieldType) == TypeClass::Number;
    if (isNumber) {
        // A number is written anew from its parsed value, so 1.50 becomes 1.5, and it goes into
        // the SQL without quotes.
        const auto number = TryStrToFloat(value);
        value = number ? FloatToStr(*number) : QString();
    }
    if (const auto pattern = LikePattern(code, value))
        return "like " + QuotedStr(*pattern);
    return value.isEmpty() ? value : code + ' ' + (isNumber ? value : QuotedStr(value));
}

}  // namespace

QString MapListCode(const QStringList& list, const QString& text) {
    for (const QString& line : list) {
        // The first line with the text wins, compared with case. An empty text is kept from
        // matching a line whose display text is empty, so an empty entry stays empty.
        if (!text.isEmpty() && line.section('\t', 0, 0) == text)
            return line.section('\t', 1);
    }
    return text;
}

TypeClass FieldTypeClass(TFieldType type) {
    constexpr TFieldType kOtherNumbers[] = {ftCurrency, ftBCD, ftVarBytes, ftLargeint};
    if (type == ftString || type == ftFixedChar || type == ftWideString)
        return TypeClass::Text;
    return TakesOnlyNumbers(type) || std::ranges::count(kOtherNumbers, type) > 0 ? TypeClass::Number
                                                                                 : TypeClass::None;
}

// Narrower than FieldTypeClass: ftCurrency, ftBCD, ftVarBytes and ftLargeint are numbers for the
// grid but not here, so FreeConditionToSQL puts their values in quotes.
bool TakesOnlyNumbers(TFieldType type) {
    return type == ftSmallint || type == ftInteger || type == ftWord || type == ftFloat || type == ftBytes;
}

QString DateToStoreText(const QString& text, TDateStyle style, const QString& separator) {
    // The parts are counted from 1 in the order typed, and one that is no integer makes the result
    // empty. The cast to 16 bits then rules out negative parts.
    std::array<int, 3> parts{};
    for (int i = 0; int& part : parts) {
        part = StrToIntDef(Trim(GetToken(Trim(text), separator, ++i)), -1);
        if (part == -1)
            return {};
        part = static_cast<quint16>(part);
    }
    const auto [a, b, c] = parts;
    // The style says which part is the year: 3/7/2024 as month, day, year has a=3, b=7, c=2024 and
    // gives 20240307. The two Roc styles add kRocYearOffset to the year first.
    switch (style) {
        case kYearMonthDay: return Format("%d%.2d%.2d", a, b, c);
        case kMonthDayYear: return Format("%d%.2d%.2d", c, a, b);
        case kDayMonthYear: return Format("%d%.2d%.2d", c, b, a);
        case kRocYearTwoDigits:
        case kRocYearThreeDigits: return Format("%d%.2d%.2d", a + kRocYearOffset, b, c);
        default: return {};
    }
}

bool IsValidYearMonth(const QString& stored) {
    // The month is the fifth and sixth character, "03" in 202403. Shorter texts count as month 0
    // and fail; the year is not examined.
    const int month = stored.size() > 5 ? StrToIntDef(stored.mid(4, 2), 0) : 0;
    return month >= 1 && month <= 12;
}

std::optional<QString> QueryTable::ListedColumn(const QString& fieldName, bool visible) const {
    // Audit fields and the attachment columns are offered even when not visible; a numbered column
    // must be visible.
    if (IsAuditField(fieldName) || (visible && IsNumbered(fieldName)) ||
        (Name == "ATTACH" && IsAttachmentColumn(fieldName)))
        return fieldName;
    if (!visible || IsBlank(JoinedColumns))
        return std::nullopt;
    // The first entry that contains the name gives the text before it: for MB002C, "A.MQ002
    // MB002C" yields A.MQ002.
    for (const QString& entry : SplitNames(ExpressionsFirst(JoinedColumns))) {
        if (entry.contains(fieldName))
            return GetToken(entry, ' ' + fieldName, 1);
    }
    return fieldName;
}

std::optional<QString> QueryTable::GridExpression(const QString& fieldName) const {
    if (IsNumbered(fieldName) || Name == "ATTACH" ||
        (!JoinedColumns.isEmpty() && !JoinedColumns.contains(fieldName)))
        return Name + '.' + fieldName;
    if (JoinedColumns.isEmpty())
        return std::nullopt;
    // What stands between the preceding comma and the name is the expression. In "A.MQ002 MB002C,
    // B.MC002 MB003C" the field MB003C yields " B.MC002 " with its blanks, while the first entry,
    // having no comma before it, is trimmed.
    const QString before = GetToken(ExpressionsFirst(JoinedColumns), fieldName, 1);
    return before.contains(',') ? before.section(',', -1) : Trim(before);
}

bool QueryTable::IsJoined(const QString& column) const {
    const QString joined = ExpressionsFirst(JoinedColumns);
    // A match counts as a whole word: in "A.MQ002 MB002C" the column A.MQ002 is found, but A.MQ00
    // is not, because a 2 follows it. Both ends of the list are boundaries too.
    const auto isBoundary = [&joined](qsizetype at) {
        return at < 0 || at >= joined.size() || QStringView(u"\r\n ,").contains(joined[at]);
    };
    const int at = PositionOf(joined, column);
    return at >= 0 && isBoundary(at - 1) && isBoundary(at + column.size());
}

QString QueryTable::Qualified(const QString& column) const {
    return Name + (IsBlank(Name) ? "" : ".") + column;
}

const TRecordInfo* GridSyntax::FindByLabel(const QString& label) const {
    // The result points into Fields, so it is valid only until that vector changes.
    const auto found =
        std::ranges::find_if(Fields, [&](const TRecordInfo& field) { return SameText(field.Label, label); });
    return found == Fields.end() ? nullptr : &*found;
}

const TRecordInfo* GridSyntax::FieldOf(const GridRow& row) const {
    const QString label = Trim(row.Label);
    if (label.isEmpty())
        return nullptr;
    // A named field that is not offered, as one that another build has, must not become another of its label.
    if (row.FieldName.isEmpty())
        return FindByLabel(label);
    // The field name must match exactly, the label without regard to case; when either differs the
    // row has no field.
    const auto named = std::ranges::find_if(Fields, [&](const TRecordInfo& field) {
        return field.FieldName == row.FieldName && SameText(field.Label, label);
    });
    return named == Fields.end() ? nullptr : &*named;
}

// Reports the first offending row. It has to be asked before GridToSQL, which leaves such rows out
// without a word. An unknown field with a blank value is not reported, as that row states no
// condition anyway.
std::optional<UnknownName> FindUnknownName(const std::vector<GridRow>& rows, const GridSyntax& syntax) {
    for (int at = 0; at < std::ssize(rows); ++at) {
        const GridRow& row = rows[at];
        if (IsBlank(row.Label))
            continue;
        if (!IsBlank(row.Value) && !syntax.FieldOf(row))
            return UnknownName{at, false, Trim(row.Label), row.FieldName};
        const QString operation = Trim(row.Operator);
        if (!operation.isEmpty() && !IsListedCode(syntax.Operators, MapListCode(syntax.Operators, operation)))
            return UnknownName{at, true, operation, {}};
    }
    return std::nullopt;
}

QString RowToSQL(const GridRow& row, const GridSyntax& syntax) {
    const TRecordInfo* field = syntax.FieldOf(row);
    // The operator may be given as display text or as code, since MapListCode hands back a text it
    // does not find; the list check then refuses what is neither.
    const QString code = MapListCode(syntax.Operators, Trim(row.Operator));
    if (!field || code.isEmpty() || !IsListedCode(syntax.Operators, code))
        return {};
    // A list for IN goes on unmapped, because InList maps its items separately.
    const QString value = StoredValue(
        SameText(code, "IN") ? row.Value : MapListCode(field->PickList, row.Value), *field, syntax);
    const QString predicate = IsBlank(value) ? QString() : Predicate(code, value, *field);
    if (predicate.isEmpty())
        return {};
    // A connector other than OR, an empty one included, counts as AND. A row may yield "MB001 =
    // 'A' AND".
    return Trim(field->Expression + ' ' + predicate) + (SameText(Trim(row.Connector), "OR") ? " OR" : " AND");
}

QString GridToSQL(const std::vector<GridRow>& rows, const GridSyntax& syntax) {
    QString where;
    // "MB001 = 'A' AND" is added as " (MB001 = 'A' ) AND". The connector after the last row that
    // counts joins nothing and is cut off below; with no such row the text stays empty.
    for (const GridRow& row : rows) {
        if (const QString text = RowToSQL(row, syntax); !text.isEmpty())
            where += " (" + text.chopped(kConnectorLength) + ") " + text.right(kConnectorLength);
    }
    where.chop(kConnectorLength);
    return where;
}

QString FreeConditionToSQL(const FreeCondition& condition, const QueryTable& table, bool hasSubstring) {
    CheckIndex(condition.OperatorIndex, std::ssize(kFreeOperators));
    const QString code = kFreeOperators[condition.OperatorIndex];
    const auto pattern = LikePattern(code, condition.Value);
    const bool isNumber = TakesOnlyNumbers(condition.FieldType);
    const QString predicate = pattern
                                  ? "like " + QuotedStr(*pattern)
                                  : code + ' ' + (isNumber ? condition.Value : QuotedStr(condition.Value));

    // A joined column already has its own prefix, such as A.MQ002, so the table's name must not be
    // put before it.
    if (table.IsJoined(condition.Column))
        return '(' + condition.Column + ' ' + predicate + ')';
    const QString column = table.Qualified(condition.FieldName);
    // The audit dates may carry a time behind their first eight characters.
    if (!isNumber &&
        (SameText(condition.FieldName, "CREATE_DATE") || SameText(condition.FieldName, "MODI_DATE")))
        return hasSubstring ? "(SUBSTRING(" + column + " ,1,8 ) " + predicate + ')' : QString();
    return '(' + column + ' ' + predicate + ')';
}

QString SortToSQL(const std::vector<SortItem>& items, const QueryTable& table) {
    QStringList columns;
    for (const SortItem& item : items) {
        // The column follows the tab. With a table named T, the column MB001 in descending order
        // gives "T.MB001 desc", unless it is a joined one.
        const QString column = item.Text.section('\t', 1);
        columns += (table.IsJoined(column) ? column : table.Qualified(column)) +
                   (item.Descending ? " desc" : " asc");
    }
    return columns.join(',');
}

QString WithDetailCondition(const QString& header, const QueryTable& table, const QString& detailCondition,
                            const QueryTable& detail, const QString& aliasSuffix, const QString& database) {
    if (detailCondition.isEmpty())
        return header;
    QString joins;
    // The keys of the two tables are paired by position, so both KeyFields lists must have the
    // same order and length.
    for (int i = 0; const QString& key : SplitNames(table.KeyFields))
        joins += " (" + table.Qualified(key) + '=' +
                 detail.Qualified(SplitNames(detail.KeyFields).value(i++)) + ") and ";
    // The joins end in "and", so the bracketed detail condition must follow them.
    const QString subQuery = " select count(*) FROM " + database + ".." + detail.Name + ' ' + detail.Name +
                             aliasSuffix + " where " + joins + " ( " + detailCondition + " ) ";
    // The brackets keep an OR in the header condition from escaping the added restriction.
    return (header.isEmpty() ? header : '(' + header + ") and ") + " (" + subQuery + ") > 0 ";
}

}  // namespace tessor
