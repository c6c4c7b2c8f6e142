// Edit masks: the pattern that an edit or a field holds its text to.
#pragma once

#include <QChar>
#include <QString>
#include <vector>

namespace tessor {

// A mask reads "pattern;save;blank", as in "9999/99/99;1; ". In the pattern
//     0 9  a digit             L l  a letter          A a  a letter or digit     C c  any character
// of which the first must be filled and the second may be; # is an optional digit or sign; > and < turn what
// follows to upper and lower case, and <> ends that; ! fills from the right; \ makes the next character a
// literal, as every other character is. Save "0" leaves the literals out of the value. Blank (default "_") is
// what an unfilled place shows.
//
// The *shown* text has exactly one character for each place, with the blank character in the unfilled ones.
// The *value* has spaces there, and the literals only when they are saved.
class MaskPattern {
public:
    MaskPattern() = default;
    explicit MaskPattern(const QString& mask);

    bool IsEmpty() const { return places_.empty(); }
    int Length() const { return static_cast<int>(places_.size()); }
    QChar Blank() const { return blank_; }

    // Both answer their argument under an empty mask.
    QString Shown(const QString& value) const;
    QString Value(const QString& shown) const;

    bool IsLiteral(int position) const;
    // The first place at or after `position` that takes input; -1 when there is none.
    int NextInput(int position) const;
    // Types a character into the shown text at the caret and answers the new caret, or -1 when it does not
    // fit. Typing a literal moves on to the places behind it.
    int Type(QString& shown, int caret, QChar character) const;
    // Empties the places from `from` up to, but not including, `to`.
    void Erase(QString& shown, int from, int to) const;

    // Whether no place is filled.
    bool IsBlank(const QString& shown) const;
    // The first place that holds a wrong character or lacks a required one; -1 when the text is valid, as a
    // wholly blank text is.
    int FirstInvalid(const QString& shown) const;

private:
    enum class Case { Keep, Upper, Lower };
    struct Place {
        QChar Symbol;  // the pattern character, or the literal itself
        bool Literal;
        Case Letters;
    };

    static bool Accepts(const Place& place, QChar character);
    void Fill(QString& shown, int from, int to, QStringView text) const;

    std::vector<Place> places_;
    QChar blank_ = u'_';
    bool saveLiterals_ = true;
    bool fromRight_ = false;
};

// `value` laid out by the mask, with spaces in the unfilled places.
QString FormatMaskText(const QString& mask, const QString& value);

}  // namespace tessor
