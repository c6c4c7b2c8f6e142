/*
 * Converts query schemes to and from single texts in which control characters separate the parts.
 * Text and FromText of a scheme mirror each other, so a change to the order or the separators in
 * one must be made in the other, and stored texts depend on both.
 */
#include "query/SchemeText.h"

#include "platform/core/Strings.h"
#include "platform/core/Text.h"

namespace tessor {
namespace {

// The escapes are octal: "\10" is character 8 and "\11" is character 9.
constexpr char kPartEnd[] = "\3";
constexpr char kLimitEnd[] = "\7";
constexpr char kItemEnd[] = "\10";
constexpr char kFlagEnd[] = "\11";

const char* FlagText(bool flag) {
    return flag ? "1" : "0";
}

}  // namespace

GridScheme GridScheme::FromText(QString text) {
    GridScheme scheme{FetchToken(text, kLimitEnd)};
    while (!text.isEmpty()) {
        // value() gives an empty text for a line that is absent, so a row stored without a field
        // name still loads. The value itself is not trimmed.
        const QStringList cells = SplitLines(FetchToken(text, kItemEnd));
        scheme.Rows.push_back({Trim(cells.value(0)), cells.value(1), cells.value(2), Trim(cells.value(3)),
                               Trim(cells.value(4))});
    }
    return scheme;
}

QString GridScheme::Text() const {
    QString text = RowLimit + kLimitEnd;
    for (const GridRow& row : Rows) {
        if (!row.Label.isEmpty() || !row.Value.isEmpty())
            text +=
                QStringList{row.Label, row.Operator, row.Value, row.Connector, row.FieldName}.join("\r\n") +
                kItemEnd;
    }
    return text;
}

FreeScheme FreeScheme::FromText(QString text) {
    // Braces evaluate from left to right and FetchToken takes its token off the text, so the limit
    // is read before the condition.
    FreeScheme scheme{FetchToken(text, kLimitEnd), FetchToken(text, kPartEnd)};
    for (QString sort = FetchToken(text, kPartEnd); !IsBlank(sort);)
        scheme.Sort.push_back({Trim(FetchToken(sort, kItemEnd)), Trim(FetchToken(sort, kFlagEnd)) == "1"});
    scheme.WithDetail = FetchToken(text, kPartEnd) == "1";
    scheme.DetailCondition = FetchToken(text, kPartEnd);
    return scheme;
}

QString FreeScheme::Text() const {
    QString sort;
    for (const SortItem& item : Sort)
        sort += item.Text + kItemEnd + FlagText(item.Descending) + kFlagEnd;
    return RowLimit + kLimitEnd +
           QStringList{Condition, sort, FlagText(WithDetail), DetailCondition}.join(kPartEnd);
}

}  // namespace tessor
