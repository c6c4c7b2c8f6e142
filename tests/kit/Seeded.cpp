/*
 * Runs test rounds from numbered seeds and damages input by chance. A round draws its choices from
 * one Dice, so the order of draws is part of what a seed means: an added draw changes the results
 * of known seeds. Text changes mostly swap whole words, and now and then fall back to raw byte
 * changes.
 */
#include "kit/Seeded.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <iostream>

namespace tessor::kit {
namespace {

int NumberFromEnvironment(const char* variable, int fallback) {
    // A variable that is set but holds no number counts as 0, not as the fallback.
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : fallback;
}

// Latin-1 makes one character of each byte, so the positions of the matches are positions in the
// bytes too. In <a b="5">x</a> only 5 and x are candidates. The possessive ++ keeps a key such as
// name= from matching as "nam".
QByteArray ReplaceWord(QByteArray text, Dice& dice) {
    static const QByteArray kAwkward[] = {
        "",     "0", "-1", "1",   "999",  "2147483647", "-2147483648", "99999999999", "1e308",
        "%s%n", "'", ")",  "a;b", "../x", "𠀀€",        "\xff\xfe",    "N",           QByteArray(3000, 'W')};
    // The names of elements and of keys are left to the changes of bytes.
    static const QRegularExpression kWord(R"((?<![\w</\x80-\xff])-?[\w\x80-\xff]++(?!=))");
    std::vector<QRegularExpressionMatch> words;
    for (const QRegularExpressionMatch& word : kWord.globalMatch(QString::fromLatin1(text)))
        words.push_back(word);
    if (words.empty())
        return text;
    const QRegularExpressionMatch word = dice.Pick(words);
    const QByteArray other = dice.OneIn(3) ? dice.Pick(words).captured().toLatin1() : dice.Pick(kAwkward);
    return text.replace(word.capturedStart(), word.capturedLength(), other);
}

}  // namespace

void ForEachSeed(int rounds, const std::function<void(Dice&)>& round) {
    const int first = NumberFromEnvironment("PKVI17_SEED", 1);
    const int end = first + NumberFromEnvironment("PKVI17_ROUNDS", rounds);
    // Also runs nothing when the test had failed before the call.
    for (int seed = first; seed < end && !testing::Test::HasFailure(); ++seed) {
        // endl flushes, so the line is out before the round can crash.
        std::cout << "PKVI17_SEED=" << seed << std::endl;
        SCOPED_TRACE("PKVI17_SEED=" + std::to_string(seed));
        Dice dice(seed);
        round(dice);
    }
}

QByteArray MutateText(QByteArray text, Dice& dice) {
    for (int changes = 1 + dice.Below(5); changes > 0; --changes)
        text = dice.OneIn(8) ? MutateBytes(text, dice) : ReplaceWord(text, dice);
    return text;
}

QByteArray MutateBytes(QByteArray bytes, Dice& dice) {
    const int at = dice.Below(bytes.size());
    const int length = 1 + dice.Below(16);
    // Of ten equal chances, one each cuts the end off, removes a piece or doubles it, three set a
    // byte and four flip a bit.
    switch (dice.Below(10)) {
        case 0: return bytes.left(at);
        case 1: return bytes.remove(at, length);
        case 2: return bytes.insert(at, bytes.mid(at, length));
        case 3:
        case 4:
        case 5: return bytes.replace(at, 1, QByteArray(1, static_cast<char>(dice.Below(256))));
        default: break;
    }
    // With no bytes, at is 0 and there is nothing to index.
    if (!bytes.isEmpty())
        bytes[at] = static_cast<char>(bytes[at] ^ (1 << dice.Below(8)));
    return bytes;
}

}  // namespace tessor::kit
