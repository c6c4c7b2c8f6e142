/*
 * Builds the SQL that reads PKVMB and stores a client's changes to it. Reading joins the names
 * that belong to code columns, and the records and colours queries share their joins, filter,
 * order and limit, so the same Query selects the same rows in both. Storing goes through Apply,
 * which opens one transaction and lets ChangeWriter check and write each change. All changes are
 * committed together or none is, and the refusals go back as a list.
 */
#include "suite/server/SettingsTable.h"

#include <QStringList>

#include "platform/core/Scope.h"
#include "platform/core/Text.h"
#include "platform/system/Xml.h"

namespace tessor::suite::settings_table {

namespace {

// Reading ---------------------------------------------------------------------------------------------------

// A code column whose name is delivered beside it, as the column's own name and "C".
struct NameJoin {
    const char* Column;
    // One table is joined several times, CMSMQ twice and ACTMA six times, so each join needs an
    // alias of its own.
    const char* Alias;
    const char* Table;
    const char* Code;
    const char* Name;
};

// The first entry yields LEFT JOIN CMSMQ AS A ON A.MQ001=PKVMB.MB002 and the column A.MQ002 AS
// MB002C.
constexpr NameJoin kNameJoins[] = {
    {"MB002", "A", "CMSMQ", "MQ001", "MQ002"}, {"MB003", "B", "CMSMQ", "MQ001", "MQ002"},
    {"MB006", "C", "ACTMA", "MA001", "MA003"}, {"MB007", "D", "ACTMA", "MA001", "MA003"},
    {"MB008", "E", "ACTMA", "MA001", "MA003"}, {"MB009", "F", "ACTMA", "MA001", "MA003"},
    {"MB012", "G", "ACTMA", "MA001", "MA003"}, {"MB013", "H", "ACTMA", "MA001", "MA003"},
};

constexpr char kKeyColumns[] = "PKVMB.MB001,PKVMB.MB002,PKVMB.MB020";

// Left joins keep a record whose code has no match; its name is then null.
QString From() {
    QString from = " FROM PKVMB AS PKVMB";
    for (const NameJoin& join : kNameJoins)
        from += QString(" LEFT JOIN %1 AS %2 ON %2.%3=PKVMB.%4")
                    .arg(join.Table, join.Alias, join.Code, join.Column);
    return from;
}

QString Where(const Query& query) {
    return IsBlank(query.Where) ? QString() : " WHERE (" + query.Where + ")";
}

QString Limit(const Query& query) {
    return query.RowLimit > 0 ? QString(" LIMIT %1").arg(query.RowLimit) : QString();
}

// The key settles the order of rows that the client's order leaves equal.
QString Clauses(const Query& query) {
    // The order "MB003 DESC" becomes ORDER BY MB003 DESC,PKVMB.MB001,PKVMB.MB002,PKVMB.MB020. With
    // a row limit, this also settles which of several equal rows fall inside it.
    const QString order = IsBlank(query.OrderBy) ? QString() : query.OrderBy + ',';
    return Where(query) + " ORDER BY " + order + kKeyColumns + Limit(query);
}

// The message comes last, so that nothing in it can be taken for another item.
QString StyleOf(const XmlNode& condition) {
    QString style;
    // A semicolon ends an item, so one inside a value is replaced by its full-width form: the
    // message a;b is sent as msg=a；b; and remains one item. A missing attribute gives an empty
    // value.
    for (const char* item : {"bkcolor", "colorx", "bold", "italic", "msg"})
        style += QString(item) + '=' + condition.Attribute(item).value_or("").replace(';', "；") + ';';
    return style;
}

// A condition without its colours, or one that the database refuses, is left out: the others still colour.
QString StyleColumn(Session& session, const XmlNode& component) {
    QString cases;
    for (const XmlNode& condition :
         component.SelectNodes("condition[normalize-space(@value)][@colorx][@bkcolor]")) {
        // The attribute is present, because the XPath above selects conditions with a value that
        // is not blank.
        const QString predicate = session.Translate(*condition.Attribute("value"));
        // The predicate is prepared alone, without being run, against the same joins as the final
        // query. One bad condition would otherwise make the whole colours query fail.
        if (Attempt(
                [&] { session.Data().PrepareGuarded("SELECT 1" + From() + " WHERE (" + predicate + ')'); }))
            cases += " WHEN (" + predicate + ") THEN " + QuotedStr(StyleOf(condition));
    }
    // CASE takes the first condition that holds, so their order in the document is their
    // precedence. Without usable conditions the column is still delivered, with empty texts.
    const QString style = cases.isEmpty() ? "''" : "CASE" + cases + " ELSE '' END";
    return style + " AS " + QuotedStr(*component.Attribute("name"));
}

// Storing ---------------------------------------------------------------------------------------------------

constexpr char kKeyCondition[] = " WHERE MB001 = ? AND MB002 = ? AND MB020 = ?";

// The values must come in the order of the placeholders in kKeyCondition: MB001, MB002, MB020. A
// missing one counts as empty text.
Values KeyOf(const ColumnValues& record) {
    Values key;
    for (const QString& column : QString(kKey).split(','))
        key.emplace_back(record.value(column).ToTextOrEmpty());
    return key;
}

// The table holds no nulls.
Variant StoredValue(const TFieldDef& column, const Variant& value) {
    if (column.DataType == ftString)
        return value.ToTextOrEmpty();
    // Whatever is not text is stored as a number, with a blank or missing value as 0.
    return IsBlank(value.ToTextOrEmpty()) ? 0.0 : value.ToFloat();
}

// Checks and writes single changes. It neither starts nor ends a transaction, which is up to
// Apply. It holds references to the session's database and user, so the session must not log in
// again or end its request meanwhile.
class ChangeWriter {
public:
    // Preparing the statement is enough to learn the columns; no row is fetched. data_ must stay
    // declared before columns_, whose initialiser uses it.
    explicit ChangeWriter(Session& session)
        : data_(session.Data()),
          user_(session.CurrentUser()),
          columns_(data_.Prepare("SELECT * FROM PKVMB").Columns()) {}

    void Write(const RowChange& change) {
        if (change.Kind == ukInsert) {
            Insert(change);
        } else if (change.Kind == ukModify) {
            CheckStoredRecord(change, Action::Edit);
            Update(change);
        } else {
            CheckStoredRecord(change, Action::Delete);
            data_.Execute(QString("DELETE FROM PKVMB") + kKeyCondition, KeyOf(change.Old));
        }
    }

private:
    // The two lists run in parallel: a value stands at the position of its column. Three columns
    // give the placeholders ?,?,?.
    struct Assignments {
        QStringList Columns;
        Values Params;

        QString Placeholders() const { return QStringList(Columns.size(), "?").join(','); }
    };

    // Only names of the table's own columns reach the SQL; the joined names are dropped here.
    Assignments AssignmentsOf(const RowChange& change) const {
        Assignments assignments;
        // Walking the table's columns, not the client's names, is what does the filtering.
        for (const TFieldDef& column : columns_) {
            if (const auto value = change.New.find(column.Name); value != change.New.end()) {
                assignments.Columns << column.Name;
                assignments.Params.push_back(StoredValue(column, *value));
            }
        }
        return assignments;
    }

    void Insert(const RowChange& change) {
        // No record exists yet to have a creator, so the user's own rights decide.
        if (!user_.May(Action::Add))
            throw Exception(Say("您没有新增记录的权限。", "You have no right to add records."));
        const Assignments set = AssignmentsOf(change);
        if (set.Columns.isEmpty())
            throw Exception(Say("不能保存空白的记录。", "An empty record cannot be stored."));
        data_.Execute("INSERT INTO PKVMB (" + set.Columns.join(',') + ") VALUES (" + set.Placeholders() + ')',
                      set.Params);
    }

    void Update(const RowChange& change) {
        Assignments set = AssignmentsOf(change);
        // A change that touches only joined names leaves nothing to store and is no error.
        if (set.Columns.isEmpty())
            return;
        // The key's placeholders follow those of the new values, so its values are appended last:
        // two changed columns make five parameters. The old key finds the record even when the
        // change alters the key itself.
        for (Variant& part : KeyOf(change.Old))
            set.Params.push_back(std::move(part));
        data_.Execute(
            "UPDATE PKVMB SET (" + set.Columns.join(',') + ") = (" + set.Placeholders() + ')' + kKeyCondition,
            set.Params);
    }

    // Creator and group are read from the stored record, not from what the client sent. Apply's
    // transaction already holds the write lock, so the record cannot change between this check and
    // the write.
    void CheckStoredRecord(const RowChange& change, Action action) {
        const std::vector<Values> found = data_.Select(
            QString("SELECT CREATOR, USR_GROUP, FLAG FROM PKVMB") + kKeyCondition, KeyOf(change.Old));
        if (found.empty())
            throw Exception(Say("这笔记录已被其他用户删除。", "Another user has deleted this record."));
        const Values& stored = found.front();
        if (!user_.May(action, stored[0].ToText(), stored[1].ToText())) {
            throw Exception(
                action == Action::Edit
                    ? Say("您没有更改这笔记录的权限。", "You have no right to change this record.")
                    : Say("您没有删除这笔记录的权限。", "You have no right to delete this record."));
        }
        // FLAG shows whether the record is still the one that the client read: stored 4 against an
        // old value of 3 is refused. A missing old value counts as 0.
        if (stored[2].ToFloat() != StoredValue({"FLAG", ftInteger}, change.Old.value("FLAG")).ToFloat()) {
            throw Exception(Say("这笔记录已被其他用户更改，请重新查询后再试。",
                                "Another user has changed this record. Query it again, then retry."));
        }
    }

    Database& data_;
    const User& user_;
    TFieldDefs columns_;
};

// The index must lie within the changes, because the change there supplies the document type named
// in the error.
RowError Refusal(const std::vector<RowChange>& changes, int index, const Exception& error) {
    const RowChange& change = changes[index];
    // An inserted record has just new values; the others are identified by their old ones, as
    // stored.
    const ColumnValues& record = change.Kind == ukInsert ? change.New : change.Old;
    RowError refusal{index, error.Message(),
                     QString("PKVMB, MB002=") + record.value("MB002").ToTextOrEmpty()};
    if (const auto* failure = dynamic_cast<const ESqlError*>(&error)) {
        refusal.PreviousError = failure->Code;
        if (failure->IsDuplicateKey())
            refusal.Message = Say("这个单别的设置已经存在。", "This document type has its setting already.");
        else if (failure->IsLocked())
            // The database words a busy database itself, as one to try again in a moment.
            refusal.Message = error.Message();
        else
            refusal.Message = Say("无法写入数据库：", "The database cannot be written: ") + error.Message();
    }
    return refusal;
}

}  // namespace

QString SelectList() {
    QString select = "SELECT PKVMB.*";
    for (const NameJoin& join : kNameJoins)
        select += QString(",%1.%2 AS %3C").arg(join.Alias, join.Name, join.Column);
    return select + From();
}

QString RecordsSql(const Query& query) {
    return SelectList() + Clauses(query);
}

QString ColoursSql(Session& session, const QString& program, const Query& query) {
    const XmlDocument rules = XmlDocument::FromText(
        session.Data().SelectValue("SELECT NH003 FROM ADMNH WHERE NH001 = ?", {program.toUpper()}).ToText());
    // Each row starts with the key columns, so its styles can be assigned to a record. One style
    // column follows for each enabled component with a name.
    QString select = QString("SELECT ") + kKeyColumns;
    for (const XmlNode& component : rules.SelectNodes("//colormanager/head/component[@enable='Y'][@name]"))
        select += ',' + StyleColumn(session, component);
    return select + From() + Clauses(query);
}

QString CountSql(const Query& query) {
    // SQLite counts a whole table from its index pages, and leaves out unused joins only in a subquery.
    if (IsBlank(query.Where) && query.RowLimit <= 0)
        return "SELECT count(*) FROM PKVMB";
    // A negative LIMIT means none to SQLite, but its presence keeps the subquery from being merged
    // into the outer count. With a real limit of 100 and 250 matching rows, the answer is 100.
    const QString limit = query.RowLimit > 0 ? Limit(query) : " LIMIT -1";
    return "SELECT count(*) FROM (SELECT 1" + From() + Where(query) + limit + ')';
}

std::vector<RowError> Apply(Session& session, const std::vector<RowChange>& changes) {
    std::vector<RowError> errors;
    // Without changes the write lock is not taken at all.
    if (changes.empty())
        return errors;
    // Declared outside the try so that the outer handler knows which change was being written.
    int index = 0;
    try {
        ChangeWriter writer(session);
        Transaction transaction(session.Data());
        for (; index < std::ssize(changes); ++index) {
            try {
                writer.Write(changes[index]);
            } catch (const Exception& error) {
                // Any other failure of the database may have ended the transaction.
                if (const auto* failure = dynamic_cast<const ESqlError*>(&error);
                    failure && !failure->IsDuplicateKey())
                    throw;
                errors.push_back(Refusal(changes, index, error));
            }
        }
        // After the loop the index equals the number of changes, which Refusal could not look up.
        // A failed commit is therefore reported on the first change.
        index = 0;
        // With a single refusal among five changes nothing is committed, and the transaction's
        // destructor undoes the other four.
        if (errors.empty())
            transaction.Commit();
    } catch (const Exception& error) {
        errors.push_back(Refusal(changes, index, error));
    }
    return errors;
}

}  // namespace tessor::suite::settings_table
