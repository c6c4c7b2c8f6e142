// What a user may do in a program form: the rights that the server grants, and those the shell withholds.
#pragma once

#include <QString>
#include <bitset>

namespace tessor {

enum class Right {
    EditFirstPage = 0,   // the pages that follow have the next 14 members
    HideFirstPage = 15,  // likewise; the first page itself is never hidden
    Supervisor = 30,
    PerRecord = 31,  // edit, delete and print depend on whose record it is
    UseFieldGroup1 = 32,
    UseFieldGroup2 = 33,
    ReadFieldGroup1 = 34,
    ReadFieldGroup2 = 35,
    Add = 36,
    Query = 37,
    EditOwn = 38,
    DeleteOwn = 39,
    PrintOwn = 42,
    FirstOfGroup = 46,
    EditOfGroup = 47,
    DeleteOfGroup = 48,
    PrintOfGroup = 51,
    FirstOfOthers = 53,
    EditOfOthers = 54,
    DeleteOfOthers = 55,
    PrintOfOthers = 58,
};

constexpr int kPagesWithRights = 15;

constexpr Right operator+(Right first, int offset) {
    return static_cast<Right>(static_cast<int>(first) + offset);
}

class TRightSet {
public:
    // What a form holds until the server has answered.
    static TRightSet AtCreation();
    // No command, and no page but the first.
    static TRightSet None();
    // From the server's POWER_DATA.
    static TRightSet Parse(const QString& powerData);

    bool Has(Right right) const { return members_[static_cast<int>(right)]; }
    bool SeesFieldGroup1() const { return Has(Right::UseFieldGroup1) || Has(Right::ReadFieldGroup1); }
    bool SeesFieldGroup2() const { return Has(Right::UseFieldGroup2) || Has(Right::ReadFieldGroup2); }

private:
    void Include(int first, int last);

    std::bitset<64> members_;
};

enum class ActionRight { Add, Edit, Query, Delete, Print };

// All set at first. The shell can only take rights away.
class TActionRights {
public:
    bool Has(ActionRight right) const { return bits_[static_cast<int>(right)]; }
    // The shell's word has its own order of bits, and a clear bit withholds a right.
    void Restrict(int shellRights);
    int Word() const { return static_cast<int>(bits_.to_ulong()); }

private:
    std::bitset<9> bits_ = std::bitset<9>().set();
};

}  // namespace tessor
