/*
 * Wraps a SQLite connection, its statements and its transactions, and turns failures into
 * ESqlError with a text in the reader's language. Queries go through Prepare, which starts the
 * time limit, compiles exactly one statement and binds its values; stepping then runs under that
 * same limit. PrepareGuarded adds a restriction that the authorizer enforces while SQLite compiles
 * the text. The callbacks set by the constructor read the connection object's own fields for the
 * deadline, the lock wait and the guarded table. Statements and transactions refer back to the
 * connection and must not outlive it.
 */
#include "suite/server/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <chrono>

#include "platform/core/Scope.h"
#include "platform/core/Text.h"
#include "platform/core/Waiting.h"
#include "platform/core/Wording.h"
#include "platform/data/Packet.h"
#include "platform/system/Files.h"

namespace tessor::suite {

namespace {

// Together these stay below the time that a client waits for its answer.
constexpr std::chrono::seconds kStatementLimit{20};
constexpr int kLockWaitMs = 3000;
// The longest sleep between two tries for a lock.
constexpr int kLockRetryMs = 20;

// What the automatic checkpoints leave of the write-ahead log. A log that grew past it while a reader held an
// old snapshot is cut back to it once the log starts over.
constexpr qint64 kLogSizeLimit = 4 << 20;

// Counted in instructions of SQLite's virtual machine. Fewer would read the clock more often; more
// would let a statement run further past its limit.
constexpr int kStepsBetweenClockChecks = 10000;
// An extended result code keeps its primary code in the low byte: SQLITE_CONSTRAINT_PRIMARYKEY is
// 1555, and 1555 & 0xff is 19, SQLITE_CONSTRAINT.
constexpr int kPrimaryCode = 0xff;
// The size reported for a column whose declared type DescribeColumn does not know, such as a
// computed one.
constexpr int kExpressionSize = 1000;

// SQLite's own texts, in the reader's language. A %1 in the pattern is a name or number that the text keeps.
struct SqliteText {
    // A regular expression that must match the whole text; SqliteMessage puts its first group in
    // place of %1.
    const char* Pattern;
    const char* Chinese;
    const char* English;
};

constexpr SqliteText kSqliteTexts[] = {
    {R"(Expression tree is too large \(maximum depth (\d+)\))", "条件太复杂：嵌套不能超过%1层。",
     "The condition is too complex: it may nest no deeper than %1 levels."},
    {R"(no such column: (.+))", "没有“%1”这一列。", "There is no column \"%1\"."},
    {R"(no such table: (.+))", "没有“%1”这个表。", "There is no table \"%1\"."},
    {R"(no such function: (.+))", "没有“%1”这个函数。", "There is no function \"%1\"."},
    {R"(ambiguous column name: (.+))", "“%1”可能是多个表的列。",
     "The column \"%1\" belongs to more than one table."},
    {R"~(near "(.*)": syntax error)~", "“%1”附近有语法错误。", "The SQL text has an error near \"%1\"."},
    {R"(unrecognized token: (.+))", "无法识别“%1”。", "The SQL text holds something unknown: %1."},
    {R"(incomplete input)", "SQL文本不完整。", "The SQL text is incomplete."},
    {R"(wrong number of arguments to function (.+)\(\))", "函数%1的参数个数不对。",
     "The function %1 takes another number of arguments."},
    {R"(LIKE or GLOB pattern too complex)", "LIKE的模式太复杂。", "The LIKE pattern is too complex."},
    {R"(too many terms in compound SELECT)", "组合查询的部分太多。",
     "The compound query has too many parts."},
    {R"(parser stack overflow)", "SQL文本嵌套太深。", "The SQL text nests too deeply."},
    {R"(not authorized)", "不允许这样的语句。", "The statement is not allowed."},
    {R"(NOT NULL constraint failed: (.+))", "“%1”不能为空。", "\"%1\" must not be empty."},
    {R"(UNIQUE constraint failed: (.+))", "“%1”的值已经存在。", "The value of \"%1\" exists already."},
    {R"(CHECK constraint failed: (.+))", "数据不符合规则“%1”。", "The data break the rule \"%1\"."},
    {R"(FOREIGN KEY constraint failed)", "数据引用了不存在的记录。",
     "The data refer to a record that does not exist."},
};

// What SQLite says of a failure when it has nothing particular to say: the same text for every failure of a
// kind, by the primary result code.
struct CodeText {
    int Code;
    const char* Chinese;
    const char* English;
};

constexpr CodeText kCodeTexts[] = {
    {SQLITE_ERROR, "SQL语句出错。", "The SQL statement failed."},
    {SQLITE_PERM, "没有访问数据库文件的权限。", "There is no permission to use the database file."},
    {SQLITE_ABORT, "操作已被中止。", "The operation was stopped."},
    {SQLITE_BUSY, "数据库被锁定，请稍后再试。", "The database is locked. Try again in a moment."},
    {SQLITE_LOCKED, "数据表被锁定，请稍后再试。",
     "A table of the database is locked. Try again in a moment."},
    {SQLITE_NOMEM, "内存不足。", "There is not enough memory."},
    {SQLITE_READONLY, "数据库是只读的。", "The database is read-only."},
    {SQLITE_IOERR, "读写数据库文件时出错。", "The database file could not be read or written."},
    {SQLITE_CORRUPT, "数据库文件已损坏。", "The database file is damaged."},
    {SQLITE_FULL, "磁盘已满。", "The disk is full."},
    {SQLITE_CANTOPEN, "无法打开数据库文件。", "The database file cannot be opened."},
    {SQLITE_PROTOCOL, "无法锁定数据库文件。", "The database file cannot be locked."},
    {SQLITE_SCHEMA, "数据库的结构已更改，请再试一次。", "The database's structure has changed. Try again."},
    {SQLITE_TOOBIG, "文本太长。", "The text is too long."},
    {SQLITE_CONSTRAINT, "数据不符合数据库的规则。", "The data break a rule of the database."},
    {SQLITE_MISMATCH, "数据的类型不对。", "The data are of the wrong type."},
    {SQLITE_NOLFS, "数据库文件太大。", "The database file is too large."},
    {SQLITE_AUTH, "不允许这样的语句。", "The statement is not allowed."},
    {SQLITE_NOTADB, "这个文件不是数据库。", "The file is not a database."},
};

// What SQLite says, in the reader's language when the text is one of those above. Any other, such as the text
// of a trigger's RAISE, is the database owner's own and stays as it is.
QString SqliteMessage(int code, const QString& text) {
    // A text equal to the code's standard one says nothing particular, so the table by code
    // serves. Otherwise the patterns are tried: "no such column: AGE" becomes: There is no column
    // "AGE".
    if (text == QString::fromUtf8(sqlite3_errstr(code))) {
        const auto known = std::ranges::find(kCodeTexts, code & kPrimaryCode, &CodeText::Code);
        if (known != std::end(kCodeTexts))
            return Say(known->Chinese, known->English);
    }
    for (const auto& [pattern, chinese, english] : kSqliteTexts) {
        const QRegularExpressionMatch match =
            QRegularExpression(QString(R"(\A%1\z)").arg(pattern)).match(text);
        // Patterns without a group have no %1 in their wording, so arg is called only when
        // something was captured.
        if (match.hasMatch())
            return match.lastCapturedIndex() > 0 ? Say(chinese, english).arg(match.captured(1))
                                                 : Say(chinese, english);
    }
    return text;
}

// Reads the connection's latest error, so it must run before another call on the same handle
// replaces that error.
[[noreturn]] void Raise(sqlite3* database) {
    const int code = sqlite3_extended_errcode(database);
    // SQLite reports this code when the progress handler stops a statement whose deadline has
    // passed.
    if (code == SQLITE_INTERRUPT)
        throw ESqlError(Say("查询时间太长，已被中止。", "The query took too long, and was stopped."), code);
    throw ESqlError(SqliteMessage(code, QString::fromUtf8(sqlite3_errmsg(database))), code);
}

// Whether this process may reach the file so, with its effective rights.
bool Permits(const QByteArray& path, int access) {
    return faccessat(AT_FDCWD, path.constData(), access, AT_EACCESS) == 0;
}

// The files beside a database that hold its write-ahead log and the log's index.
constexpr char kLogSuffix[] = "-wal";
constexpr const char* kLogSuffixes[] = {kLogSuffix, "-shm"};
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

// SQLite makes the log files with the mode of the database file, and they outlive the connections: those made
// while the database was read-only would keep it so. A user who may write the database gives the log files
// that are the user's own the database's write bits.
void LetLogFilesBeWritten(const QByteArray& path) {
    struct stat database {};
    // A database that does not exist yet also ends here, as Permits fails for a missing file.
    if (!Permits(path, W_OK) || stat(path.constData(), &database) != 0)
        return;
    // For a database of mode 0664 this is 0220, so a log file of mode 0444 becomes 0664.
    const mode_t wanted = database.st_mode & kWriteBits;
    for (const char* suffix : kLogSuffixes) {
        const QByteArray log = path + suffix;
        struct stat file {};
        if (stat(log.constData(), &file) == 0 && file.st_uid == geteuid() &&
            (file.st_mode & wanted) != wanted)
            chmod(log.constData(), (file.st_mode | wanted) & ALLPERMS);
    }
}

// A log file that keeps a database that the user may write from being written.
std::optional<QString> ReadOnlyLogFile(const QByteArray& path) {
    if (!Permits(path, W_OK))
        return std::nullopt;
    for (const char* suffix : kLogSuffixes) {
        const QByteArray log = path + suffix;
        // The test for existence comes first because a missing log file would fail the write test
        // too, though it hinders nobody.
        if (Permits(log, F_OK) && !Permits(log, W_OK))
            return NativePath(QString::fromUtf8(log));
    }
    return std::nullopt;
}

TFieldDef DescribeColumn(const QString& name, const QString& declared) {
    constexpr QLatin1String kSized("VARCHAR(");
    // For "VARCHAR(40)" the part after the prefix is "40)", and without its last character it
    // gives the size 40.
    if (declared.startsWith(kSized))
        return {name, ftString, declared.mid(kSized.size()).chopped(1).toInt()};
    if (declared == "INTEGER")
        return {name, ftInteger};
    if (declared == "REAL")
        return {name, ftFloat};
    if (declared == "TEXT")
        return {name, ftMemo};
    return {name, ftString, kExpressionSize};
}

QString TextOf(sqlite3_stmt* statement, int column) {
    // The text is fetched before its length: the first call may convert the value to UTF-8, and
    // the second counts the bytes of that form. Passing the length keeps any zero bytes inside the
    // text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

int BindValue(sqlite3_stmt* statement, int position, const Variant& value) {
    switch (value.Type()) {
        case Variant::Kind::Empty:
        case Variant::Kind::Null: return sqlite3_bind_null(statement, position);
        case Variant::Kind::Integer:
        case Variant::Kind::Int64: return sqlite3_bind_int64(statement, position, value.ToInt64());
        case Variant::Kind::Float: return sqlite3_bind_double(statement, position, value.ToFloat());
        default: break;
    }
    const QByteArray text = value.ToText().toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because `text` is gone when
    // this function returns.
    return sqlite3_bind_text(statement, position, text.constData(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT);
}

}  // namespace

// Compares the full extended code, so a broken UNIQUE constraint does not count as a duplicate key
// here.
bool ESqlError::IsDuplicateKey() const {
    return Code == SQLITE_CONSTRAINT_PRIMARYKEY;
}

// The mask includes the extended kinds of SQLITE_BUSY, but SQLITE_LOCKED is another primary code
// and answers false.
bool ESqlError::IsLocked() const {
    return (Code & kPrimaryCode) == SQLITE_BUSY;
}

Statement::Statement(Database& database, sqlite3_stmt* handle)
    : database_(&database), handle_(handle, sqlite3_finalize) {}

void Statement::Bind(const Values& params) {
    // Surplus values are ignored, and placeholders without a value stay NULL: with three
    // placeholders and two values, the third is NULL.
    const int count = std::min(sqlite3_bind_parameter_count(handle_.get()), static_cast<int>(params.size()));
    for (int i = 0; i < count; ++i) {
        if (BindValue(handle_.get(), i + 1, params[i]) != SQLITE_OK)
            database_->Fail();
    }
}

// True means that a row is ready to be read, false that the statement has run to its end. Any
// other result throws.
bool Statement::Step() {
    const Waiting waiting;
    const int result = sqlite3_step(handle_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        database_->Fail();
    return result == SQLITE_ROW;
}

Variant Statement::Value(int column) const {
    switch (sqlite3_column_type(handle_.get(), column)) {
        case SQLITE_NULL: return Variant::Null();
        case SQLITE_FLOAT: return sqlite3_column_double(handle_.get(), column);
        case SQLITE_INTEGER: {
            const qint64 number = sqlite3_column_int64(handle_.get(), column);
            // 2147483647 still comes back as an int, 2147483648 as a 64-bit number.
            return std::in_range<int>(number) ? Variant(static_cast<int>(number)) : Variant(number);
        }
        default: return TextOf(handle_.get(), column);
    }
}

std::vector<Values> Statement::Rows() {
    std::vector<Values> rows;
    while (Step()) {
        Values& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(handle_.get()); ++column)
            row.push_back(Value(column));
    }
    return rows;
}

// Goes by the type of each stored value, not by the column's declared type, as SQLite lets the two
// differ. A NULL is written too, so the values after it keep their places.
void Statement::WriteRow(PacketWriter& packet) const {
    sqlite3_stmt* const statement = handle_.get();
    const int count = sqlite3_column_count(statement);
    for (int column = 0; column < count; ++column) {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_NULL: packet.AddNull(); break;
            case SQLITE_FLOAT: packet.AddFloat(sqlite3_column_double(statement, column)); break;
            case SQLITE_INTEGER: packet.AddInteger(sqlite3_column_int64(statement, column)); break;
            default: packet.AddText(TextOf(statement, column));
        }
    }
}

TFieldDefs Statement::Columns() const {
    TFieldDefs columns;
    for (int column = 0; column < sqlite3_column_count(handle_.get()); ++column) {
        // A computed column such as COUNT(*) has no declared type; the null pointer becomes an
        // empty string, which DescribeColumn reports as text.
        columns.push_back(DescribeColumn(QString::fromUtf8(sqlite3_column_name(handle_.get(), column)),
                                         QString::fromUtf8(sqlite3_column_decltype(handle_.get(), column))));
    }
    return columns;
}

// The callbacks below are given `this`, so the object must stay at its address while the
// connection is open. SQLITE_OPEN_NOMUTEX leaves out SQLite's own locking, so only one thread at a
// time may use the connection.
Database::Database(const QString& path, Mode mode)
    : handle_(nullptr, sqlite3_close_v2), path_(path.toUtf8()) {
    sqlite3* handle = nullptr;
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
    // Done before opening, so that SQLite finds the log files already writable.
    LetLogFilesBeWritten(path_);
    const int result = sqlite3_open_v2(path_.constData(), &handle, flags, nullptr);
    // SQLite usually hands out a handle even when opening fails. Owning it before the check lets
    // Raise read the error from it and still gets it closed.
    handle_.reset(handle);
    if (result != SQLITE_OK)
        Raise(handle);
    sqlite3_busy_handler(
        handle, [](void* self, int tries) -> int { return static_cast<Database*>(self)->WaitForLock(tries); },
        this);
    // A result other than 0 stops the running statement with SQLITE_INTERRUPT.
    sqlite3_progress_handler(
        handle, kStepsBetweenClockChecks,
        [](void* self) -> int { return static_cast<Database*>(self)->deadline_.hasExpired(); }, this);
    sqlite3_set_authorizer(
        handle,
        [](void* self, int action, const char* table, const char*, const char*, const char*) {
            return static_cast<Database*>(self)->Authorize(action, table);
        },
        this);
    RunScript("PRAGMA journal_size_limit = " + QByteArray::number(kLogSizeLimit));
}

int Database::Authorize(int action, const char* table) const {
    if (!guardedTable_)
        return SQLITE_OK;
    switch (action) {
        case SQLITE_SELECT:
        case SQLITE_READ:
        case SQLITE_FUNCTION:
        case SQLITE_RECURSIVE: return SQLITE_OK;
        case SQLITE_INSERT:
        case SQLITE_UPDATE:
        case SQLITE_DELETE:
            return SameText(QString::fromUtf8(table), *guardedTable_) ? SQLITE_OK : SQLITE_DENY;
        default: return SQLITE_DENY;
    }
}

void Database::Fail() {
    const int code = sqlite3_extended_errcode(Handle());
    if ((code & kPrimaryCode) == SQLITE_READONLY) {
        // From here on Reusable answers false, even if later statements succeed.
        writeRefused_ = true;
        if (const std::optional<QString> log = ReadOnlyLogFile(path_))
            throw ESqlError(Say("%1是只读的。", "%1 is read-only.").arg(*log), code);
    }
    Raise(Handle());
}

// A server inside the user's process makes the user wait for the lock, and the wait shows as one for a server
// does.
bool Database::WaitForLock(int tries) {
    // Giving up here makes the statement fail with SQLITE_BUSY, which IsLocked recognizes.
    if (!waitsForLocks_)
        return false;
    // SQLite counts the tries from 0 for each lock it waits for, so every new wait gets the full
    // 3000 ms.
    if (tries == 0)
        lockWait_ = QDeadlineTimer(kLockWaitMs);
    if (lockWait_.hasExpired())
        return false;
    // The lower bound matters: a negative number turned into an unsigned one would be an enormous
    // sleep.
    QThread::msleep(static_cast<unsigned long>(std::clamp(Waiting::Slice(lockWait_), 0, kLockRetryMs)));
    return true;
}

// A connection qualifies only with no transaction open and no statement left unfinalized. The last
// test is needed because SQLite falls back to reading only, without an error, when a file opened
// for writing is protected.
bool Database::Reusable() const {
    return !writeRefused_ && sqlite3_get_autocommit(Handle()) && !sqlite3_next_stmt(Handle(), nullptr) &&
           sqlite3_db_readonly(Handle(), "main") == 0;
}

void Database::TrimLog() {
    // The limit is 4194304 bytes. A missing log has size 0 and ends here as well.
    if (QFileInfo(QString::fromUtf8(path_ + kLogSuffix)).size() <= kLogSizeLimit)
        return;
    // The checkpoint would otherwise call the busy handler and could hold up whoever closes a
    // cursor for seconds; this way it gives up at once.
    const ScopedValue quick(waitsForLocks_, false);
    // Another connection that reads an older snapshot, or writes, leaves the log as it is, to be trimmed
    // later.
    sqlite3_wal_checkpoint_v2(Handle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

// Prepare and RunScript start the clock for themselves, but Step does not. A statement kept open
// for later needs a call here before it goes on, or the time it lay idle would count against it.
void Database::RestartClock() {
    deadline_.setRemainingTime(kStatementLimit);
}

Statement Database::Prepare(const QString& sql, const Values& params) {
    RestartClock();
    // Trimmed because the end of the text is compared below, and trailing blanks after a semicolon
    // would look like a second statement.
    const QByteArray text = sql.trimmed().toUtf8();
    sqlite3_stmt* handle = nullptr;
    const char* rest = nullptr;
    if (sqlite3_prepare_v2(Handle(), text.constData(), static_cast<int>(text.size()), &handle, &rest) !=
        SQLITE_OK)
        Fail();
    // Takes the handle over before the check, so that it is finalized if the check throws.
    Statement statement(*this, handle);
    // Text that is empty or only a comment compiles without error to a null handle. For "SELECT 1;
    // SELECT 2" SQLite stops after the first semicolon, so `rest` falls short of the end.
    if (!handle || rest != text.constData() + text.size())
        throw ESqlError(Say("文本必须正好是一条SQL语句。", "The text must be exactly one SQL statement."),
                        SQLITE_ERROR);
    statement.Bind(params);
    return statement;
}

Statement Database::PrepareGuarded(const QString& sql, const Values& params, const QString& writable) {
    // Has to be set before Prepare, as the authorizer is consulted during compiling.
    const ScopedValue guard(guardedTable_, writable);
    Statement statement = Prepare(sql, params);
    // VACUUM writes without asking the authorizer.
    if (writable.isEmpty() && !sqlite3_stmt_readonly(statement.handle_.get()))
        throw ESqlError(Say("查询不能更改任何数据。", "A query must not change anything."), SQLITE_AUTH);
    return statement;
}

std::vector<Values> Database::Select(const QString& sql, const Values& params) {
    return Prepare(sql, params).Rows();
}

Variant Database::SelectValue(const QString& sql, const Values& params) {
    Statement statement = Prepare(sql, params);
    // No row gives an empty Variant, whereas a stored NULL gives Variant::Null(). Rows after the
    // first are never read.
    return statement.Step() ? statement.Value(0) : Variant();
}

int Database::Execute(const QString& sql, const Values& params) {
    // One step runs an INSERT, UPDATE or DELETE to its end. The count below belongs to the latest
    // such statement, so after any other kind it says nothing about the call.
    Prepare(sql, params).Step();
    return sqlite3_changes(Handle());
}

// Unlike Prepare it accepts several statements in one text, binds no values and drops any rows.
void Database::RunScript(const QByteArray& script) {
    RestartClock();
    const Waiting waiting;
    if (sqlite3_exec(Handle(), script.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail();
}

Transaction::Transaction(Database& database) : database_(database) {
    // IMMEDIATE takes the write lock at the start, so waiting for another writer happens here and
    // not halfway, after rows have been read that the writer may change.
    database_.RunScript("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    // Autocommit is on again after a successful Commit, or after SQLite itself has rolled back on
    // an error; a ROLLBACK would then fail.
    if (!sqlite3_get_autocommit(database_.Handle()))
        Attempt([this] { database_.RunScript("ROLLBACK"); });
}

// If COMMIT fails and leaves the transaction open, the exception leads to the destructor, which
// rolls it back.
void Transaction::Commit() {
    database_.RunScript("COMMIT");
}

}  // namespace tessor::suite
