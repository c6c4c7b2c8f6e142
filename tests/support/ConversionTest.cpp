/*
 * Checks the conversion between GB and BIG5 bytes and texts at three levels: the table read from
 * the Language file, the translator that works by words, and the fix that gives extra byte pairs a
 * character under code page 950. The loaded table and the installed fix are shared by the whole
 * process, so each fixture drops its own in its destructor, and no test inherits the state of the
 * one before. Table tests must write the file before their first conversion, which loads it.
 * Expected bytes are written in hex.
 */
#include <gmock/gmock.h>

#include "kit/Machine.h"
#include "kit/Ui.h"
#include "platform/core/Errors.h"
#include "platform/system/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"
#include "suite/components/conversion/LanguageTable.h"
#include "support/FixWideCharCodepage.h"
#include "support/Language_Convert.h"
#include "support/TranslatorU.h"

namespace tessor {
namespace {

// fromHex skips characters that are not hex digits, so spaces may part the pairs: "A440 41" gives
// three bytes.
QByteArray Bytes(const char* hex) {
    return QByteArray::fromHex(hex);
}

// What no conversion may touch: characters that the code pages lack, and signs.
const QString kForeign = "한😀㐀€?";

class Tables : public testing::Test {
protected:
    // Runs before the machine is destroyed, and even when an assertion has failed, so the next
    // test loads its own file.
    ~Tables() override { ClearLanguageTable(); }

    Machine machine;
};

TEST_F(Tables, PairsHaveTheirIndexes) {
    // Blocks follow one another. Rows from A1 hold 94 pairs, so B0A1 is 15 * 94 = 1410, and 87
    // such rows put 8140 at 8178. Rows 81 to A0 hold 191 each, trail 7F included, so AA40 is 8178
    // + 32 * 191 = 14290. Pairs outside the blocks and a single byte give -1.
    const std::pair<const char*, int> gb[] = {{"A1A1", 0},     {"B0A1", 1410},  {"8140", 8178},
                                              {"AA40", 14290}, {"A9A0", 22728}, {"A8A1", 658},
                                              {"AAA1", -1},    {"B0", -1}};
    for (const auto& [pair, index] : gb)
        EXPECT_EQ(GBIndex(Bytes(pair)), index) << pair;
    // A row holds 157 pairs: 63 with trails 40 to 7E, then 94 from A1. So A440 is 3 * 157 = 471,
    // and A1A1 comes right after the first 63. The gap between the two trail ranges gives -1.
    const std::pair<const char*, int> big5[] = {{"A440", 471}, {"A1A1", 63}, {"A480", -1}, {"A0FE", -1}};
    for (const auto& [pair, index] : big5)
        EXPECT_EQ(BIG5Index(Bytes(pair)), index) << pair;
}

TEST_F(Tables, EntriesCountByPositionAndTheSystemConvertsTheRest) {
    SetExecutablePath(machine.Path("bin/shell"));
    // The key names carry no index. The first GB entry belongs to A1A1 and the second to A1A2,
    // whose $2000 marks a pair without a mapping. Text after a second equals sign is ignored.
    machine.Write("bin/Language", "[BIG5]\r\nBIG5_x=$B0A1=note\r\n\r\n[GB]\r\nGB_x=$A440\r\nGB_y=$2000\r\n");
    EXPECT_EQ(ConvertBIG5ToGB(Bytes("A140")), Bytes("B0A1"));
    // Mapped, without a mapping, just outside the table, unknown to BIG5, ASCII, the euro, a lone lead byte.
    EXPECT_EQ(ConvertGBToBIG5(Bytes("A1A1 A1A2 A1A3 B5A5 41 80 B0")), Bytes("A440 A142 A143 3F 41 A3E1 B0"));
}

TEST_F(Tables, ABytePairedWithNothingIsCopiedAndWhatFollowsIsConverted) {
    machine.Write("Language", "[BIG5]\r\nBIG5_x=$B0A1\r\n[GB]\r\nGB_x=$A440\r\n");
    // Neither FF nor 80 may swallow the byte after it. If one did, the pairing would shift and
    // A140 would be missed.
    EXPECT_EQ(ConvertBIG5ToGB(Bytes("FF 41 80 42 A140 FF")), Bytes("FF 41 80 42 B0A1 FF"));
    EXPECT_EQ(ConvertGBToBIG5(Bytes("FF 41 A1A1 FF 80")), Bytes("FF 41 A440 FF A3E1"));
}

TEST_F(Tables, AMissingFileIsReportedOnceForEachConversion) {
    kit::DialogScript dialogs;
    // One answer for each box: both conversions below look for the file and report it.
    dialogs.Answer().Answer();
    // A text keeps a character that the target page lacks, whereas the same character given as
    // bytes becomes a question mark. Without a table the system conversion still works, as A440
    // turning into D2BB shows.
    EXPECT_EQ(ConvertGBToBIG5(QString("中文 单")), "中文 单");
    EXPECT_EQ(ConvertBIG5ToGB(Bytes("A440")), Bytes("D2BB"));
    EXPECT_EQ(dialogs.TakeTexts(), QStringList(2, "Can't find file Language !!"));
}

TEST_F(Tables, ADamagedFileIsReportedOnceWithItsLineAndThenLeavesTextsAsTheyAre) {
    machine.Write("Language", "[BIG5]\r\nBIG5_x=$B0A1\r\n\r\n[GB]\r\nGB_x=$A4G0\r\n");
    try {
        ConvertGBToBIG5(Bytes("A1A1"));
        ADD_FAILURE() << "The damaged file was not reported";
    } catch (const ELanguageTableError& error) {
        EXPECT_EQ(error.FileName, NativePath(machine.Path("Language")));
        EXPECT_EQ(error.Line, 5);
        EXPECT_EQ(error.Entry, "GB_x=$A4G0");
    }
    // After the report even the sound BIG5 entry goes unused: A140 would otherwise become B0A1.
    // The system conversion does not step in either.
    EXPECT_EQ(ConvertBIG5ToGB(Bytes("A140")), Bytes("A140"));
    EXPECT_EQ(ConvertGBToBIG5(QString("单别")), "单别");

    // Until the module is loaded again.
    ClearLanguageTable();
    EXPECT_THROW(ConvertBIG5ToGB(Bytes("A140")), ELanguageTableError);
}

TEST_F(Tables, TheGeneratedTableConvertsBothWays) {
    suite::EnsureLanguageTable(machine.Path());
    EXPECT_EQ(ConvertGBToBIG5(QString("单别不可空白, 删除(&D)") + kForeign),
              "單別不可空白, 刪除(&D)" + kForeign);
    EXPECT_EQ(ConvertBIG5ToGB(QString("單別, 单") + kForeign), "单别, 单" + kForeign);
    EXPECT_EQ(ConvertBIG5ToGB(Bytes("41 A3E1")), Bytes("41 80"));

    // The reader and the generator agree on where each block of the table starts.
    const TTranslator translator;
    // Pairs at or near the block edges. F7FE has index 8177 and A0FE 14289, each the last before
    // the next block, so a start that is off by one would yield another character.
    for (const char* pair : {"B0A1", "F7FE", "8147", "A0FE", "AA4D", "FD94", "A940"})
        EXPECT_EQ(ConvertGBToBIG5(Bytes(pair)), translator.GBToBIG5(Bytes(pair))) << pair;
}

TEST(Translator, ConvertsWordsAndLosesNoCharacter) {
    const TTranslator translator;
    EXPECT_EQ(translator.GBToBIG5(Bytes("B5A5 00 41")), Bytes("B3E6 00 41"));
    // 发 has two traditional forms, 髮 in 頭髮 and 發 in 發票, so the right one can be chosen only from
    // the whole word.
    EXPECT_EQ(translator.GBToBIG5(QString("头发\r\n发票") + kForeign), "頭髮\r\n發票" + kForeign);
    EXPECT_EQ(translator.BIG5ToGB(QString("頭髮单") + kForeign), "头发单" + kForeign);
    // Code page 936 has the middle character, and code page 950 has no form of it.
    EXPECT_EQ(translator.GBToBIG5(QString("单丂别")), "單丂別");
}

class CodePageFix : public testing::Test {
protected:
    ~CodePageFix() override { RemoveCodePageFix(); }

    // Code page 950 decodes B080 to this character only while the fix is installed.
    static bool IsOn() { return DecodeText(Bytes("B080"), 950) == QChar(0xA030); }
};

TEST_F(CodePageFix, IsOnForBIG5SystemsUnlessSwitchedOff) {
    const std::tuple<int, const char*, bool> cases[] = {
        {936, "UseKBIG5=1", false}, {950, "UseKBIG5=0", false}, {950, "UseKBIG5=no", true}, {950, "", true}};
    for (const auto& [codePage, value, on] : cases) {
        const Machine machine(codePage);
        // The setting must be there before the installation. Only 0 switches the fix off: "no" and
        // a missing value leave it on, and a 936 system never gets it.
        machine.SetRegistry(value);
        InstallCodePageFix();
        EXPECT_EQ(IsOn(), on) << codePage << value;
        RemoveCodePageFix();
        EXPECT_FALSE(IsOn());
    }
}

TEST_F(CodePageFix, EveryPairOfBothFamiliesSurvivesAVariantArray) {
    const Machine machine(950);
    // Taken before the fix goes in, to show later that decoding under 936 is unaffected.
    const QString gbBefore = DecodeText(Bytes("B080"), 936);
    InstallCodePageFix();
    QByteArray bytes;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        // Trails run from 80 to A0, and under lead A3 on to FE with E0 left out. That makes 125 *
        // 33 + 126 = 4251 pairs.
        for (int trail = 0x80; trail <= (lead == 0xA3 ? 0xFE : 0xA0); ++trail) {
            if (trail != 0xE0)
                bytes += WordToDBCS(lead << 8 | trail);
        }
    }
    const Variant array = VarArrayOf({Variant::Narrow(bytes)});
    // Each pair must become exactly one UTF-16 unit, or storing it as wide text and reading it
    // back could not restore the bytes.
    EXPECT_EQ(array[0].ToText().size(), bytes.size() / 2);
    EXPECT_EQ(array[0].ToNarrow(), bytes);

    // The ordinary pair A440 keeps its usual character, while A3E1, otherwise the euro, is taken
    // over by the fix.
    EXPECT_EQ(DecodeText(Bytes("A3C0 A440 A3E1"), 950), QString::fromUtf16(u"\uC101一\uC122"));
    EXPECT_EQ(DecodeText(Bytes("B080"), 936), gbBefore);
    EXPECT_EQ(TTranslator().BIG5ToGB("單" + kForeign), "单" + kForeign);
}

TEST_F(CodePageFix, ABytePairedWithNothingIsOneCharacterAndWhatFollowsIsKept) {
    const Machine machine(950);
    InstallCodePageFix();
    const std::pair<const char*, std::u16string_view> cases[] = {
        {"FF B080 41", u"\uF8F8\uA030A"},
        {"80 B080", u"\u0080\uA030"},
        {"41 FF A3C0 A440 80 A3E1 FF", u"A\uF8F8\uC101一\u0080\uC122\uF8F8"},
        {"B080 FF", u"\uA030\uF8F8"},
        // A lead byte before a byte that cannot follow it stands alone, undefined.
        {"81 31 B080", u"\uFFFD1\uA030"},
        {"A4 7F B080 FE", u"\uFFFD\u007F\uA030\uFFFD"},
        {"C8 FF B080", u"\uFFFD\uF8F8\uA030"},
    };
    for (const auto& [hex, text] : cases) {
        const QByteArray bytes = Bytes(hex);
        const QString decoded = DecodeText(bytes, 950);
        EXPECT_EQ(decoded, QString::fromUtf16(text.data(), std::ssize(text))) << hex;
        // The replacement character no longer tells which byte it stood for, so only texts without
        // it can be encoded back.
        if (!decoded.contains(QChar::ReplacementCharacter)) {
            EXPECT_EQ(EncodeText(decoded, 950), bytes) << hex;
        }
    }
}

}  // namespace
}  // namespace tessor
