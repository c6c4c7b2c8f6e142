/*
 * Parses an edit mask into a row of places and translates between the text an edit shows and the
 * value that is stored. The constructor settles places and options once; the other methods only
 * read them and work on text that the caller keeps. Type judges one character at a time and
 * FirstInvalid a whole text, both by the same rule in Accepts. Shown lays text out without judging
 * it, so a caller that needs valid text has to ask FirstInvalid as well.
 */
#include "platform/data/EditMask.h"

#include <algorithm>

namespace tessor {

namespace {

constexpr QStringView kInputSymbols = u"09#LlAaCc";
// These places cannot be cleared by typing a space, and FirstInvalid reports them when they are
// unfilled.
constexpr QStringView kRequiredSymbols = u"0LAC";

}  // namespace

MaskPattern::MaskPattern(const QString& mask) {
    Case letters = Case::Keep;
    qsizetype i = 0;
    for (; i < mask.size() && mask[i] != u';'; ++i) {
        const QChar symbol = mask[i];
        const bool hasNext = i + 1 < mask.size();
        if (symbol == u'!') {
            fromRight_ = true;
        } else if (symbol == u'>') {
            // Only a > directly after < ends the case change, so the two must stand side by side.
            letters = i > 0 && mask[i - 1] == u'<' ? Case::Keep : Case::Upper;
        } else if (symbol == u'<') {
            letters = Case::Lower;
        } else if (symbol == u'\\' && hasNext) {
            // Taking the next character here also keeps an escaped semicolon from ending the
            // pattern. A backslash at the very end has nothing to escape and becomes a literal
            // itself.
            places_.push_back({mask[++i], true, letters});
        } else {
            places_.push_back({symbol, !kInputSymbols.contains(symbol), letters});
        }
    }
    // Without a semicolon the options are empty, and the defaults stand: literals saved,
    // underscore as blank. For "9999/99/99;1; " they read "1; ", and the character after their
    // semicolon, a space, becomes the blank.
    const QString options = mask.mid(i + 1);
    saveLiterals_ = !options.startsWith(u'0');
    if (const qsizetype blank = options.indexOf(u';') + 1; blank > 0 && blank < options.size()) {
        blank_ = options[blank];
    }
}

bool MaskPattern::Accepts(const Place& place, QChar character) {
    const bool digit = character >= u'0' && character <= u'9';
    // Upper and lower case symbols accept the same characters and differ only in whether the place
    // must be filled, which the callers check.
    switch (place.Symbol.toUpper().unicode()) {
        case u'#': return digit || character == u'+' || character == u'-';
        case u'L': return character.isLetter();
        case u'A': return digit || character.isLetter();
        case u'C': return character.isPrint();
        default: return digit;
    }
}

// Spreads `text` over the input places of a range.
void MaskPattern::Fill(QString& shown, int from, int to, QStringView text) const {
    qsizetype left = text.size();
    for (int step = 0; step < to - from && left > 0; ++step) {
        // From the right, the last character goes into the last place: "123" in five digit places
        // fills the last three instead of the first three. Text that is too long loses its front
        // there, and its end otherwise.
        const int position = fromRight_ ? to - 1 - step : from + step;
        if (!IsLiteral(position)) {
            const QChar character = text[fromRight_ ? left - 1 : text.size() - left];
            shown[position] = character == u' ' ? blank_ : character;
            --left;
        }
    }
}

QString MaskPattern::Shown(const QString& value) const {
    if (IsEmpty()) {
        return value;
    }
    QString shown;
    for (const Place& place : places_) {
        shown += place.Literal ? place.Symbol : blank_;
    }
    if (!saveLiterals_) {
        Fill(shown, 0, Length(), value);
        return shown;
    }
    // Each run of input places takes the text up to the literal that ends it, so "9:5" lines up with "99:99".
    QStringView rest = value;
    for (int start = 0; start < Length() && !rest.isEmpty();) {
        int end = start;
        while (end < Length() && !IsLiteral(end)) {
            ++end;
        }
        const qsizetype width = std::min<qsizetype>(end - start, rest.size());
        const qsizetype literal = end < Length() ? rest.left(width + 1).indexOf(places_[end].Symbol) : -1;
        // When the literal is a space, an unfilled place looks just like it. For "99 99" and the
        // value "1  23" the first space found is an empty place; since a space also stands where
        // the literal belongs, the full width of two is taken.
        const bool aligned =
            literal >= 0 && width < rest.size() && rest[width] == places_[end].Symbol && rest[width] == u' ';
        const qsizetype taken = literal < 0 || aligned ? width : literal;
        Fill(shown, start, end, rest.left(taken));
        // The literal is skipped only if it was found, so "0905" fits "99:99" as well as "09:05"
        // does.
        rest = rest.mid(literal < 0 ? taken : taken + 1);
        start = end + 1;
    }
    return shown;
}

QString MaskPattern::Value(const QString& shown) const {
    if (IsEmpty()) {
        return shown;
    }
    QString value;
    for (int i = 0; i < std::min<int>(Length(), shown.size()); ++i) {
        if (!IsLiteral(i)) {
            value += shown[i] == blank_ ? QChar(u' ') : shown[i];
        } else if (saveLiterals_) {
            value += shown[i];
        }
    }
    // Spaces are trimmed only from the end that Fill reaches last, so the rest keep their places:
    // under "99/99;0" the shown "12/3_" gives "123", but "1_/34" gives "1 34". With saved literals
    // nothing is trimmed.
    if (!saveLiterals_) {
        while (fromRight_ ? value.startsWith(u' ') : value.endsWith(u' ')) {
            value.remove(fromRight_ ? 0 : value.size() - 1, 1);
        }
    }
    return value;
}

bool MaskPattern::IsLiteral(int position) const {
    return position >= 0 && position < Length() && places_[position].Literal;
}

int MaskPattern::NextInput(int position) const {
    for (int i = std::max(position, 0); i < Length(); ++i) {
        if (!IsLiteral(i)) {
            return i;
        }
    }
    return -1;
}

int MaskPattern::Type(QString& shown, int caret, QChar character) const {
    const auto caretAfter = [this](int position) {
        const int next = NextInput(position + 1);
        return next < 0 ? Length() : next;
    };
    const int position = NextInput(caret);
    if (position >= 0 && position < shown.size()) {
        const Place& place = places_[position];
        // Input is tried before literals, so a character that would suit both is entered into the
        // place.
        if (Accepts(place, character)) {
            shown[position] = place.Letters == Case::Upper   ? character.toUpper()
                              : place.Letters == Case::Lower ? character.toLower()
                                                             : character;
            return caretAfter(position);
        }
        // A space empties an optional place and moves on. In a required place it is refused,
        // unless a literal space further on matches it.
        if (character == u' ' && !kRequiredSymbols.contains(place.Symbol)) {
            shown[position] = blank_;
            return caretAfter(position);
        }
    }
    // The caret has already jumped a literal that follows a filled run; typing it then changes nothing.
    for (int i = IsLiteral(caret - 1) ? caret - 1 : std::max(caret, 0); i < Length(); ++i) {
        // Typing ":" at caret 1 of "1_:__" under "99:99" finds the literal at 2 and moves the
        // caret to 3, leaving the text alone.
        if (IsLiteral(i) && places_[i].Symbol == character) {
            return caretAfter(i);
        }
    }
    return -1;
}

void MaskPattern::Erase(QString& shown, int from, int to) const {
    // Erased places turn blank where they are; the text behind them does not move up.
    for (int i = std::max(from, 0); i < std::min<int>({to, Length(), static_cast<int>(shown.size())}); ++i) {
        if (!IsLiteral(i)) {
            shown[i] = blank_;
        }
    }
}

bool MaskPattern::IsBlank(const QString& shown) const {
    // The round trip turns spaces in input places into blanks, so a text of spaces compares equal
    // to an untouched one.
    return Shown(Value(shown)) == Shown({});
}

int MaskPattern::FirstInvalid(const QString& shown) const {
    if (IsBlank(shown)) {
        return -1;
    }
    for (int i = 0; i < Length(); ++i) {
        const Place& place = places_[i];
        // Under "00/00" the text "1_/__" fails at place 1, while "99/99" lets it pass.
        const bool filled = i < shown.size() && shown[i] != blank_ && shown[i] != u' ';
        if (!place.Literal &&
            (filled ? !Accepts(place, shown[i]) : kRequiredSymbols.contains(place.Symbol))) {
            return i;
        }
    }
    return -1;
}

QString FormatMaskText(const QString& mask, const QString& value) {
    const MaskPattern parsed(mask);
    QString text = parsed.Shown(value);
    for (int i = 0; i < parsed.Length(); ++i) {
        // A literal that happens to equal the blank character is kept.
        if (!parsed.IsLiteral(i) && text[i] == parsed.Blank()) {
            text[i] = u' ';
        }
    }
    return text;
}

}  // namespace tessor
