/*
 * Exercises the packet encoding and the edit masks without a dataset or a form. Sample values are
 * written into a packet and read back, then the bytes of a packet and of a change log are damaged
 * at random and decoded again. The mask tests lay values out, read them back, type keys one at a
 * time and look for the first position that does not fit.
 */
#include <gtest/gtest.h>

#include <random>

#include "kit/Printers.h"
#include "platform/core/Scope.h"
#include "platform/data/EditMask.h"
#include "platform/data/Provider.h"

namespace tessor {
namespace {

std::vector<Variant> Samples() {
    Variant matrix = Variant::NewArray({{1, 2}, {0, 0}});
    // The first dimension runs from 1 to 2, so the lower bound must survive as well as the
    // elements, one of which is an array itself.
    matrix.Put(1, 0, "a");
    matrix.Put(2, 0, VarArrayOf({1, 2.5}));
    return {Variant::Null(),
            "",
            "销退𠀀",
            QString(300, 'x'),
            true,
            0,
            -64,
            std::numeric_limits<qint64>::min(),
            1.25,
            Variant::FromDateTime(45000.5),
            Variant::Narrow(QByteArray("\0\xff", 2)),
            matrix};
}

// Each sample fills column A of its own row, with a null for the nested dataset B, so every row
// has two cells.
Variant SamplePacket() {
    PacketWriter writer({{"A", ftVariant}, {"B", ftDataSet, 0, {{"C", ftString, 4}}}});
    for (const Variant& value : Samples()) {
        writer.Add(value);
        writer.AddNull();
    }
    return writer.Finish(true);
}

TEST(Packet, CarriesEveryKindOfValue) {
    const Packet packet = Packet::Decode(SamplePacket());
    EXPECT_TRUE(packet.More);
    EXPECT_EQ(packet.Columns.at(1).Children.at(0).Size, 4);
    std::vector<Variant> values;
    for (const PackedRow& row : packet.Rows) {
        values.push_back(row.Value(0));
    }
    EXPECT_EQ(values, Samples());
}

TEST(Packet, DamagedBytesRaiseOrDecodeButNeverCrash) {
    EXPECT_THROW(Packet::Decode("text"), EDatabaseError);
    const QByteArray sources[] = {
        SamplePacket().ToNarrow(),
        EncodeChanges({{ukModify, {{"A", Samples().back()}}, {{"A", 1}}}}).ToNarrow()};
    EXPECT_THROW(DecodeChanges(Variant::Narrow(sources[1].chopped(1))), EDatabaseError);
    // A fixed seed repeats the same damage in each run, so a failing round can be found again.
    std::mt19937 random(1);
    for (int round = 0; round < 4000; ++round) {
        QByteArray bytes = sources[round % 2];
        // Every third round writes a value below 8, the others any byte. Round 3, for example,
        // puts a small value into the change log.
        bytes[random() % bytes.size()] = static_cast<char>(random() % (round % 3 ? 256 : 8));
        // The cut takes at most size - 1 bytes, so at least one byte is left.
        bytes.chop(round % 5 == 0 ? random() % bytes.size() : 0);
        // Both decoders get the same bytes, so each also meets data of the other's kind.
        Attempt([&] { DecodeChanges(Variant::Narrow(bytes)); });
        Attempt([&] {
            for (const PackedRow& row : Packet::Decode(Variant::Narrow(bytes)).Rows) {
                row.Value(0);
            }
        });
    }
}

TEST(EditMask, LaysValuesOutAndReadsThemBack) {
    const struct {
        const char *Mask, *Given, *Shown, *Value;
    } cases[] = {
        {"9999/99/99;1; ", "", "    /  /  ", "    /  /  "},
        {"9999/99/99;1; ", "2024/3/5", "2024/3 /5 ", "2024/3 /5 "},
        {"9999/99/99;1;_", "20240305", "2024/03/05", "2024/03/05"},
        {"###.##%;1; ", "12.50%", "12 .50%", "12 .50%"},
        {"99-99;0", "123", "12-3_", "123"},
        {"!9999;0;*", "12", "**12", "12"},
        {"\\A99", "A1", "A1_", "A1 "},
        {"", "free", "free", "free"},
    };
    for (const auto& c : cases) {
        const MaskPattern mask(c.Mask);
        EXPECT_EQ(mask.Shown(c.Given), c.Shown) << c.Mask;
        // The value is read from the expected text and not from the result above, so an error in
        // one direction does not hide one in the other.
        EXPECT_EQ(mask.Value(c.Shown), c.Value) << c.Mask;
    }
}

TEST(EditMask, TypingSkipsLiteralsAndRefusesWhatDoesNotFit) {
    const auto typed = [](const char* pattern, const QString& keys) {
        const MaskPattern mask(pattern);
        QString shown = mask.Shown({});
        int caret = 0;
        for (const QChar key : keys) {
            // The larger position is kept, so a refused key cannot move the caret back.
            caret = std::max(caret, mask.Type(shown, caret, key));
        }
        return shown;
    };
    EXPECT_EQ(typed("9999/99/99", "2024/03/05"), "2024/03/05");
    EXPECT_EQ(typed("9999/99/99", "20x24030599"), "2024/03/05");
    // A typed separator ends its group early: after the 3 it leaves one blank and goes on behind
    // the second slash.
    EXPECT_EQ(typed("9999/99/99", "2024/3/5"), "2024/3_/5_");
    EXPECT_EQ(typed(">LL<>L0", "a1bc2"), "ABc2");

    const MaskPattern mask("00:99");
    // A text with nothing filled in passes although 0 demands a digit; once the group is begun, as
    // in "1_:30", the blank at position 1 is reported.
    EXPECT_EQ(mask.FirstInvalid("__:__"), -1);
    EXPECT_EQ(mask.FirstInvalid("12:__"), -1);
    EXPECT_EQ(mask.FirstInvalid("1_:30"), 1);
    EXPECT_EQ(mask.FirstInvalid("12:x0"), 3);
}

}  // namespace
}  // namespace tessor
