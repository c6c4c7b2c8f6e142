/*
 * Turns the server's rights text and the shell's word of bits into the sets that a form asks
 * before it allows something. A rights set is built whole, either from the text or as one of two
 * fixed sets, and its bit numbers are the values of Right. The action rights work the other way
 * round: they start full, and each call of Restrict can only clear more of them.
 */
#include "frame/Rights.h"

#include <QStringList>

#include "platform/core/Text.h"

namespace tessor {
namespace {

constexpr int kLastPageMember = kPagesWithRights - 1;
constexpr int kFlagsPerOwnerKind = 7;

// A letter at a position, counted from 1, of the flags for the user's own records.
struct OwnFlag {
    int Position;
    char Letter;
    int Member;
};

// One position can carry two letters with different meanings: at position 7, Y grants
// UseFieldGroup1 (32) and R only ReadFieldGroup1 (34).
constexpr OwnFlag kOwnFlags[] = {
    {2, 'Y', 38}, {3, 'Y', 39}, {4, 'Y', 40}, {5, 'Y', 41},  {6, 'Y', 42},  {7, 'Y', 32},  {7, 'R', 34},
    {8, 'Y', 33}, {8, 'R', 35}, {9, 'Y', 36}, {10, 'Y', 43}, {11, 'Y', 44}, {12, 'Y', 45},
};

// Text too short for the position counts as not granted.
bool HasLetter(const QString& flags, int position, char letter) {
    return position <= flags.size() && flags[position - 1] == letter;
}

}  // namespace

void TRightSet::Include(int first, int last) {
    for (int member = first; member <= last; ++member)
        members_.set(member);
}

TRightSet TRightSet::AtCreation() {
    TRightSet rights;
    rights.Include(0, kLastPageMember);
    rights.Include(22, 59);
    return rights;
}

TRightSet TRightSet::None() {
    // Only the hiding members, 15 to 29, are set, so Has answers false for every command.
    constexpr int kFirst = static_cast<int>(Right::HideFirstPage);
    TRightSet rights;
    rights.Include(kFirst, kFirst + kLastPageMember);
    return rights;
}

TRightSet TRightSet::Parse(const QString& powerData) {
    // Places in the split text; element 0 is not read. A missing element reads as empty text and
    // so grants nothing.
    enum Element { IsSupervisor = 1, IsPerRecord, OwnFlags, GroupFlags, OthersFlags };
    const QStringList elements = powerData.split(',');
    TRightSet rights;
    const auto grant = [&](Right right, bool granted) {
        if (granted)
            rights.members_.set(static_cast<int>(right));
    };

    // Page editing and Query do not depend on the text.
    rights.Include(0, kLastPageMember);
    grant(Right::Supervisor, SameText(elements.value(IsSupervisor), "Y"));
    grant(Right::PerRecord, SameText(elements.value(IsPerRecord), "Y"));
    grant(Right::Query, true);
    for (const OwnFlag& flag : kOwnFlags)
        grant(Right{flag.Member}, HasLetter(elements.value(OwnFlags), flag.Position, flag.Letter));
    for (int i = 0; i < kFlagsPerOwnerKind; ++i) {
        // Position 2 makes i equal 1: a Y there gives 46 + 1, EditOfGroup, or 53 + 1,
        // EditOfOthers.
        grant(Right::FirstOfGroup + i, HasLetter(elements.value(GroupFlags), i + 1, 'Y'));
        grant(Right::FirstOfOthers + i, HasLetter(elements.value(OthersFlags), i + 1, 'Y'));
    }
    return rights;
}

void TActionRights::Restrict(int shellRights) {
    // Bits 1 and 3 change places: a shell word with only bit 1 clear takes away bit 3 here, which
    // is Delete.
    constexpr int kBitOfShellBit[] = {0, 3, 2, 1, 4, 5, 6, 7};
    for (int shellBit = 0; shellBit < std::ssize(kBitOfShellBit); ++shellBit) {
        if (!(shellRights >> shellBit & 1))
            bits_.reset(kBitOfShellBit[shellBit]);
    }
}

}  // namespace tessor
