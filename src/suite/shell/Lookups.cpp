/*
 * Answers the lookups a program asks for by showing a pick list or the calculator and returning
 * what the user chose. A master lookup names a table and a window number; Lookup::Run finds both
 * in the constant tables below, builds the query and fetches the rows, and Answer cuts the chosen
 * row down to the columns the caller wants. F2GetData can settle a typed code without a window.
 * Phrases and special characters fill a Lookup in their own way and share Choose with the master
 * lookups.
 */
#include "suite/shell/Lookups.h"

#include "platform/core/Text.h"
#include "suite/shell/Calculator.h"

namespace tessor::suite {

namespace {

// Elements of a lookup request.
constexpr int kTable = 0;
constexpr int kWindow = 1;
constexpr int kParams = 2;
constexpr int kCurrentText = 4;
constexpr int kResolvesTypedCode = 9;
constexpr int kAnswerColumns = 12;

constexpr int kCodeWidth = 100;
constexpr int kNameWidth = 290;

// A table that can be looked up. Code and Name are its two columns in the list, and Offered is a
// condition that holds in all windows of the table, such as accounts with MA008 = 'Y'.
struct Master {
    const char* Table;
    const char* ChineseTitle;
    const char* EnglishTitle;
    const char* Code;
    const char* Name;
    const char* Offered;
};

constexpr Master kMasters[] = {
    {"CMSMQ", "单别信息查询", "Document Types", "MQ001", "MQ002", "1=1"},
    {"CMSME", "部门信息查询", "Departments", "ME001", "ME002", "1=1"},
    {"ACTMA", "会计科目信息查询", "Accounts", "MA001", "MA003", "MA008 = 'Y'"},
    {"COPMA", "客户信息查询", "Customers", "MA001", "MA002", "1=1"},
    {"PURMA", "供应商信息查询", "Suppliers", "MA001", "MA002", "1=1"},
    {"INVMB", "品号信息查询", "Items", "MB001", "MB002", "1=1"},
};

// In a condition, {code} and {name} stand for the master's two columns. A window whose master serves more
// than one kind of code may have a title of its own.
struct Window {
    const char* Table;
    // Compared as text, so 01 and 1 are different windows.
    const char* Number;
    const char* Condition;
    // When null, the master's title is used.
    const char* ChineseTitle = nullptr;
    const char* EnglishTitle = nullptr;
};

// Both uses of ?1 take the same bound value, so one parameter is enough. The code is matched
// without regard to case, the name exactly as typed.
constexpr char kAnyPart[] = "instr(upper({code}), upper(?1)) OR instr({name}, ?1)";
constexpr char kBeginning[] = "instr(upper({code}), upper(?1)) = 1";

// Each table named here needs an entry in kMasters as well, because Run uses the master without a
// check of its own. The number of placeholders in a condition is the number of values the caller
// must pass.
constexpr Window kWindows[] = {
    {"CMSMQ", "19", "MQ003 IN (?, ?)"},
    {"CMSMQ", "23", "MQ003 = ? AND MQ004 = ?", "单别信息查询", "Voucher Types"},
    {"CMSME", "01", "1=1"},
    {"ACTMA", "66", kAnyPart},
    {"ACTMA", "67", kBeginning},
    {"ACTMA", "68", kAnyPart},
    {"ACTMA", "69", kBeginning},
    {"COPMA", "61", kAnyPart},
    {"COPMA", "62", kBeginning},
    {"PURMA", "61", kAnyPart},
    {"PURMA", "62", kBeginning},
    {"INVMB", "63", kAnyPart},
    {"INVMB", "64", kBeginning},
};

struct Character {
    const char* Text;
    const char* Chinese;
    const char* English;
};

constexpr Character kCharacters[] = {
    {"℃", "摄氏度", "degree Celsius"},
    {"°", "度", "degree"},
    {"±", "正负", "plus or minus"},
    {"×", "乘", "times"},
    {"÷", "除", "divided by"},
    {"≤", "小于或等于", "at most"},
    {"≥", "大于或等于", "at least"},
    {"‰", "千分号", "per mille"},
    {"Φ", "直径", "diameter"},
    {"Ω", "欧姆", "ohm"},
    {"μ", "微", "micro"},
    {"㎡", "平方米", "square metre"},
    {"№", "编号", "number"},
    {"※", "参考记号", "reference mark"},
    {"★", "星号", "star"},
    {"￥", "人民币", "yuan"},
};

PickColumns CodeAnd(const Workplace& place, const QString& second) {
    return {{place.Say("编号", "Code"), kCodeWidth}, {second, kNameWidth}};
}

}  // namespace

Lookup Lookup::Run(Workplace& workplace, const QString& table, const QString& window, const Variant& params) {
    const auto* master =
        std::ranges::find_if(kMasters, [&](const Master& m) { return SameText(table, m.Table); });
    const auto* found = std::ranges::find_if(
        kWindows, [&](const Window& w) { return SameText(table, w.Table) && window == w.Number; });
    // A window that was found implies a master that was found, since the tables of kWindows all
    // occur in kMasters.
    if (found == std::end(kWindows))
        throw Exception(QString("The shell has no lookup %1 of %2.").arg(window, table));

    // The parentheses around the condition matter: kAnyPart contains an OR, which would otherwise
    // let rows past the Offered condition. For ACTMA 67 the result is SELECT MA001, MA003 FROM
    // ACTMA WHERE MA008 = 'Y' AND (instr(upper(MA001), upper(?1)) = 1) ORDER BY MA001.
    QString sql = QString("SELECT {code}, {name} FROM %1 WHERE %2 AND (%3) ORDER BY {code}")
                      .arg(master->Table, master->Offered, found->Condition);
    // This comes after the arguments are filled in, because the condition brings {code} and {name}
    // of its own.
    sql.replace("{code}", master->Code).replace("{name}", master->Name);
    // A caller may pass a single value or an array of them, as window 23 of CMSMQ needs with its
    // two placeholders. The values are bound and do not become part of the SQL text.
    std::vector<Variant> values = {params};
    if (params.IsArray())
        values.assign(params.Items().begin(), params.Items().end());
    return {found->ChineseTitle ? workplace.Say(found->ChineseTitle, found->EnglishTitle)
                                : workplace.Say(master->ChineseTitle, master->EnglishTitle),
            CodeAnd(workplace, workplace.Say("名称", "Name")), workplace.Select(sql, std::move(values))};
}

Variant Lookup::Answer(int row, const QString& columns) const {
    // A table of one row lets Project pick the columns by name. A row number out of range raises.
    const ResultTable chosen{Table.Columns, {Table.Rows.at(row)}};
    return VarArrayOf(IsBlank(columns) ? chosen.Rows : chosen.Project(columns.split(',')).Rows);
}

Lookups::Lookups(WorkplacePtr workplace) : workplace_(std::move(workplace)) {
    Publish("F2GetData", &Lookups::F2GetData);
    Publish("GetPhrase2", &Lookups::GetPhrase2);
    Publish("ShowCharaters", &Lookups::ShowCharaters);
    Publish("GetCalcValue", &Lookups::GetCalcValue);
}

std::optional<int> Lookups::Choose(const Lookup& lookup, const QString& current) {
    return Scoped<TPickList>(nullptr, *workplace_, lookup.Title, lookup.Columns, lookup.Table.Rows)
        ->Choose(current);
}

Variant Lookups::F2GetData(const Variant& request) {
    const Lookup lookup =
        Lookup::Run(*workplace_, request[kTable].ToText(), request[kWindow].ToText(), request[kParams]);
    const std::vector<Variant>& rows = lookup.Table.Rows;
    const QString columns = request[kAnswerColumns].ToTextOrEmpty();

    // A typed code opens the window only when it leaves a choice.
    if (request[kResolvesTypedCode].ToBool()) {
        // A code that matches nothing answers empty without opening a window.
        if (rows.empty())
            return {};
        // With several parameters, the first is taken for the typed code.
        const Variant typed = request[kParams].IsArray() ? request[kParams][0] : request[kParams];
        for (int row = 0; row < std::ssize(rows); ++row) {
            // A single row is taken whatever its code is. Among several, the one whose code equals
            // the typed text wins: 10 with rows 10 and 101 answers 10, while 1 with rows 101 and
            // 102 falls through to the window.
            if (rows.size() == 1 || SameText(rows[row][0].ToText(), typed.ToText()))
                return lookup.Answer(row, columns);
        }
    }
    const std::optional<int> row = Choose(lookup, request[kCurrentText].ToTextOrEmpty());
    return row ? lookup.Answer(*row, columns) : Variant();
}

int Lookups::GetPhrase2(const QString&, const QString&, const Variant&, Variant& phrase) {
    Workplace& place = *workplace_;
    const Lookup phrases{place.Say("常用语查询", "Phrases"), CodeAnd(place, place.Say("常用语", "Phrase")),
                         place.Select("SELECT CODE, PHRASE FROM PHRASES ORDER BY CODE")};
    // The phrase goes in as the current text and comes out as the chosen one; on cancel it stays
    // as it was.
    const std::optional<int> row = Choose(phrases, phrase.ToTextOrEmpty());
    if (!row)
        return -1;
    phrase = phrases.Table.Rows[*row][1];
    return 0;
}

Variant Lookups::ShowCharaters(const Variant&, const Variant&, const Variant&, const Variant&,
                               const Variant&) {
    const Workplace& place = *workplace_;
    Lookup characters{place.Say("特殊字符", "Special Characters"),
                      {{place.Say("字符", "Character"), kCodeWidth}, {place.Say("名称", "Name"), kNameWidth}},
                      {}};
    const bool english = place.InterfaceLanguage() == Language::English;
    // The rows keep the order of kCharacters, because the chosen row number is used as an index
    // into that array below.
    for (const Character& character : kCharacters)
        characters.Table.Rows.push_back(
            VarArrayOf({character.Text, english ? character.English : character.Chinese}));
    const std::optional<int> row = Choose(characters, {});
    return row ? VarArrayOf({kCharacters[*row].Text}) : Variant();
}

QString Lookups::GetCalcValue(const Variant& value, const Variant&) {
    const Scoped<TCalculator> calculator(nullptr, *workplace_, value.ToTextOrEmpty());
    // The entry is read while the Scoped window still exists; it is freed on return.
    return calculator->ShowModal() == mrOk ? calculator->edEntry->Text() : QString();
}

}  // namespace tessor::suite
