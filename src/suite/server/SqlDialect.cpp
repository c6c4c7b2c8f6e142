/*
 * Rewrites a statement or clause in one pass over a token list. Tokenize first cuts up the whole
 * text, drops comments and refuses characters that may not appear; Translator then walks the
 * tokens, looking one back and at most two ahead, and appends to a single output string. A stack
 * with one entry for each open parenthesis carries a row limit to the end of its own select. No
 * grammar is checked, so tokens outside the few rewritten patterns pass through as written.
 */
#include "suite/server/SqlDialect.h"

#include <QStringList>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Wording.h"

namespace tessor::suite {

namespace {

// Text keeps the characters as written, quotes included, so a bracketed name such as [top] does
// not match the keyword.
struct Token {
    enum class Kind { End, Word, Number, Literal, Symbol };

    Kind Type = Kind::End;
    QString Text;
    // However many blanks, comments and $$ marks stand before the token, they come down to this
    // flag and later to one space.
    bool AfterBlank = false;

    bool Is(const char* text) const { return SameText(Text, text); }
};

[[noreturn]] void Refuse(const QString& reason) {
    throw EDatabaseError(Say("SQL文本无效：%1。", "The SQL text is not valid: %1.").arg(reason));
}

bool IsWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == '_';
}

// The position behind the closing mark.
qsizetype SkipPast(const QString& sql, qsizetype from, const QString& mark) {
    const qsizetype found = sql.indexOf(mark, from);
    if (found < 0)
        Refuse(Say("缺少结尾的%1", "a closing %1 is missing").arg(mark));
    return found + mark.size();
}

// A doubled quote reads as two literals side by side, which are written back as they were.
std::vector<Token> Tokenize(const QString& text) {
    // The added line end closes a -- comment on the last line, and stops the word loop below
    // before it reads past the text.
    const QString sql = text + '\n';
    std::vector<Token> tokens;
    bool blank = false;
    for (qsizetype start = 0, end = 0; start < sql.size(); start = end) {
        const QChar c = sql[start];
        const QStringView two = QStringView(sql).mid(start, 2);
        end = start + 1;
        if (c.isSpace() || two == u"--" || two == u"/*") {
            if (!c.isSpace())
                end = SkipPast(sql, start + 2, two == u"--" ? "\n" : "*/");
            blank = true;
            continue;
        }
        if (two == u"$$") {
            end = start + 2;
            blank = true;
            continue;
        }
        // After these, SQLite would read a parameter's name up to a ")", quotes and all.
        if (QStringView(u";$@:#").contains(c))
            Refuse(Say("这里不能用“%1”", "\"%1\" is not allowed here").arg(c));

        Token::Kind kind = Token::Kind::Symbol;
        if (QStringView(u"'\"`[").contains(c)) {
            // Only single quotes make a literal. The other three enclose names, which can then be
            // looked up as columns, with their quotes still on.
            kind = c == '\'' ? Token::Kind::Literal : Token::Kind::Word;
            end = SkipPast(sql, end, c == '[' ? QString("]") : QString(c));
        } else if (IsWordCharacter(c)) {
            // 1.5 becomes the tokens 1, . and 5 with no blank between them, and so comes out
            // unchanged.
            kind = c.isDigit() ? Token::Kind::Number : Token::Kind::Word;
            while (IsWordCharacter(sql[end]))
                ++end;
        }
        tokens.push_back({kind, sql.mid(start, end - start), std::exchange(blank, false)});
    }
    return tokens;
}

class Translator {
public:
    // The database name and the callback are held by reference, so both must outlive the
    // translator.
    Translator(const QString& sql, const QString& database,
               const std::function<bool(const QString&)>& isTextColumn)
        : tokens_(Tokenize(sql)), database_(database), isTextColumn_(isTextColumn) {}

    QString Run() {
        for (; At(0).Type != Token::Kind::End; ++position_) {
            if (At(0).AfterBlank)
                output_ += ' ';
            if (!SkipDatabaseName() && !TakeTop())
                Copy();
        }
        if (groups_.size() != 1)
            Refuse(Say("缺少结尾的)", "a closing ) is missing"));
        return output_ + groups_.back().Limit;
    }

private:
    // What stands between a pair of parentheses, or the whole text.
    struct Group {
        bool IsText = false;
        QString Limit{};
    };

    const Token& At(qsizetype offset) const {
        static const Token kEnd;
        const qsizetype index = position_ + offset;
        return index >= 0 && index < std::ssize(tokens_) ? tokens_[index] : kEnd;
    }

    bool SkipDatabaseName() {
        if (!At(1).Is(".") || !At(2).Is(".") || !SameText(At(0).Text, database_))
            return false;
        // "from DB..ITEMS" loses three tokens: two are stepped over here and the third by the loop
        // in Run.
        output_ += ' ';  // keeps the neighbours from running together
        position_ += 2;
        return true;
    }

    bool TakeTop() {
        if (!At(0).Is("top") || At(1).Type != Token::Kind::Number ||
            !(At(-1).Is("select") || At(-1).Is("distinct")))
            return false;
        // "(select top 5 A from B)" becomes "(select  A from B LIMIT 5)": the limit waits in the
        // group until its end, because SQLite wants it behind any ORDER BY.
        groups_.back().Limit = " LIMIT " + At(1).Text;
        ++position_;
        return true;
    }

    bool LeftOperandIsText() const {
        const Token& left = At(-1);
        // For a closing parenthesis the answer was stored when its group was popped.
        if (left.Is(")"))
            return closedText_;
        return left.Type == Token::Kind::Literal ||
               (left.Type == Token::Kind::Word && isTextColumn_(left.Text));
    }

    void Copy() {
        static const QStringList kTextFunctions = {"SUBSTRING", "UPPER", "LOWER",
                                                   "LTRIM",     "RTRIM", "REPLACE"};
        const Token& token = At(0);
        if (token.Is("(")) {
            groups_.push_back({kTextFunctions.contains(At(-1).Text, Qt::CaseInsensitive)});
        } else if (token.Is(")")) {
            if (groups_.size() == 1)
                Refuse(Say("缺少开头的(", "an opening ( is missing"));
            output_ += groups_.back().Limit;
            closedText_ = groups_.back().IsText;
            // A "+" before a number stays an addition, even behind a text column.
            groups_.pop_back();
        } else if (token.Is("+") && At(1).Type != Token::Kind::Number && LeftOperandIsText()) {
            output_ += "||";
            return;
        }
        output_ += token.Text;
    }

    std::vector<Token> tokens_;
    const QString& database_;
    const std::function<bool(const QString&)>& isTextColumn_;
    qsizetype position_ = 0;
    // Starts with one entry for the whole text. Copy refuses to pop that one, so back() always has
    // an entry to answer.
    std::vector<Group> groups_{1};
    bool closedText_ = false;
    QString output_;
};

}  // namespace

QString TranslateSql(const QString& sql, const QString& database,
                     const std::function<bool(const QString& column)>& isTextColumn) {
    return Translator(sql, database, isTextColumn).Run();
}

}  // namespace tessor::suite
