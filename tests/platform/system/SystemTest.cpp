/*
 * Covers the services that stand in for a Windows system: code pages, paths with backslashes, INI
 * files, the registry and XML. Each test that needs surroundings creates a Machine, which supplies
 * a directory for files and, where given, the system code page. Files are written as raw bytes in
 * a chosen encoding, then read through the service and compared as text. The INI tests also check
 * that a reading is never out of date.
 */
#include <gmock/gmock.h>

#include <QDateTime>
#include <QFile>
#include <QThread>

#include "kit/Machine.h"
#include "platform/core/Errors.h"
#include "platform/system/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"
#include "platform/system/IniFile.h"
#include "platform/system/Registry.h"
#include "platform/system/Xml.h"

namespace tessor {
namespace {

TEST(CodePage, ConvertsAndCountsWithoutSplittingCharacters) {
    const Machine machine(950);
    // The emoji has no place in this code page and becomes one question mark. The expected literal
    // is split because the a after \xA5 would otherwise be taken as a further hex digit.
    EXPECT_EQ(EncodeText("单a😀", 936),
              "\xB5\xA5"
              "a?");
    // An unknown code page falls back to the system's, here 950.
    EXPECT_EQ(DecodeText("\xA4\x40", 12345), "一");
    EXPECT_TRUE(CanEncode("單", 950));
    EXPECT_FALSE(CanEncode("单", 950));
    // The count does not depend on what can be encoded: 1 for the a, 2 for 单, which 950 lacks, and
    // 2 for the emoji.
    EXPECT_EQ(ByteLength(u"a单😀"), 5);
    // After three bytes the emoji would need two more, so it is dropped whole; with a limit of 5
    // it just fits.
    EXPECT_EQ(CutToBytes("a单😀", 4), "a单");
    EXPECT_EQ(CutToBytes("a单😀b", 5), "a单😀");
}

TEST(Files, MatchBackslashedPathsWithoutRegardToCase) {
    const Machine machine;
    machine.Write("c_Data/View.ugs", "x");

    EXPECT_EQ(ReadFile(machine.Path() + "\\C_DATA\\view.UGS"), "x");
    // The parent is found in spite of its different case, and the new directory keeps the spelling
    // given here, which the first two paths below rely on.
    EXPECT_TRUE(CreateDir(machine.Path() + "\\c_data\\New"));
    // Existing parts take the spelling on disk, and repeated separators become one. From the first
    // missing part on, the rest stays as given: C_DATA below "missing" is not matched to c_Data.
    const char* const paths[][2] = {
        {"\\c_data\\new\\file", "c_Data/New/file"}, {"\\\\c_DATA\\\\New\\", "c_Data/New/"},
        {"/c_Data/View.ugs", "c_Data/View.ugs"},    {"\\C_DATA\\VIEW.UGS\\part", "c_Data/View.ugs/part"},
        {"\\missing\\C_DATA", "missing/C_DATA"},
    };
    for (const auto& [path, native] : paths)
        EXPECT_EQ(NativePath(machine.Path() + path), machine.Path() + '/' + native) << path;
    EXPECT_FALSE(CreateDir(machine.Path("two/levels")));
    EXPECT_THROW(WriteFile(machine.Path("missing/file"), ""), EInOutError);
    for (const char* name : {"", "..", "a/b", "a\\b", "C:", "a\nb"})
        EXPECT_FALSE(IsPlainFileName(name)) << name;
}

TEST(IniFile, KeepsEncodingAndOtherLinesWhenItWrites) {
    const Machine machine(936);
    machine.Write("a.ini", EncodeText("; 注释\n[One]\n Key = 值;a,b\\c \nEmpty=\n\n[Two]\nOld=1\n", 936));

    TIniFile file(machine.Path("a.ini"));
    // Blanks around the value are dropped, and a semicolon inside it does not begin a comment.
    EXPECT_EQ(file.ReadString("ONE", "key"), "值;a,b\\c");
    // The fallback is for absent keys; a key that is present but empty gives an empty text.
    EXPECT_EQ(file.ReadString("One", "Empty", "fallback"), "");
    EXPECT_EQ(file.ReadInteger("One", "Key", 7), 7);
    file.WriteString("one", "New", "新");
    file.EraseSection("Two");
    file.WriteString("Three", "A", "1");
    file.Save();
    // The new key goes behind the last entry of its section, before the blank line, and untouched
    // lines keep even their odd spacing.
    EXPECT_EQ(DecodeText(machine.Read("a.ini"), 936),
              "; 注释\n[One]\n Key = 值;a,b\\c \nEmpty=\nNew=新\n\n[Three]\nA=1\n");

    // A line break would begin a new section in the file, an equals sign would move the end of the
    // key, and the emoji cannot be written in code page 936.
    EXPECT_THROW(file.WriteString("One", "Key", "a\n[Two]"), Exception);
    EXPECT_THROW(file.WriteString("One", "a=b", ""), Exception);
    EXPECT_THROW(file.WriteString("One", "Key", "😀"), Exception);
}

// Readings are kept for files that have been still a while, as these are made to seem.
TEST(IniFile, ReadsTheFileAsItIsNowWhateverWasReadOfItBefore) {
    const Machine machine(936);
    const QString path = machine.Path("a.ini");
    // All writes below set this same time, so the modification time cannot tell one content from
    // another.
    const QDateTime longAgo = QDateTime::currentDateTime().addSecs(-3600);
    const auto write = [&](const QByteArray& value, bool inPlace) {
        QThread::msleep(20);  // past a tick of the file system's clock
        const QByteArray content = "[A]\nK=" + value + "\n";
        if (!inPlace)
            WriteFile(path, content);
        QFile file(path);
        ASSERT_TRUE(file.open(inPlace ? QIODevice::WriteOnly : QIODevice::ReadOnly));
        // The bytes are flushed before the time is set; written later, at closing, they would give
        // the file a new time.
        ASSERT_TRUE(!inPlace || (file.write(content) == content.size() && file.flush()));
        ASSERT_TRUE(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    };
    const auto value = [&] { return TIniFile(path).ReadString("A", "K"); };

    write("1", false);
    EXPECT_EQ(value(), "1");
    TIniFile unsaved(path);
    unsaved.WriteString("A", "K", "3");
    EXPECT_EQ(value(), "1") << "a change that was not saved";
    write("2", true);
    EXPECT_EQ(value(), "2") << "written over in place, at the same size and time";
    write("4", false);
    EXPECT_EQ(value(), "4") << "replaced by another file";
    write(EncodeText("单", 936), false);
    EXPECT_EQ(value(), "单");
    // The file is left alone here, so a kept text would still be the one decoded with 936.
    SetSystemCodePage(950);
    EXPECT_EQ(value(), DecodeText(EncodeText("单", 936), 950)) << "in another system code page";
}

TEST(Registry, GivesKeysAndTheSystemCodePage) {
    const Machine machine(950);
    EXPECT_EQ(SystemCodePage(), 950);
    EXPECT_EQ(RegistryKey::Open("software\\qzr\\welkor")->ReadString("clientpath"), machine.Path());
    // An absent key gives an empty result that can be tested, not an exception.
    EXPECT_FALSE(RegistryKey::Open("Software\\Other"));
}

TEST(Xml, LoadsDeclaredEncodingsAndSelectsWithAnyQuotes) {
    const Machine machine;
    machine.Write("a.xml", EncodeText(R"(<?xml version="1.0" encoding="GB2312"?>
        <a><b ID="x'&quot;y"> 单<c>别</c> </b></a>)",
                                      936));

    const XmlNode root = XmlDocument::FromFile(machine.Path("a.xml")).Root();
    // The attribute holds both kinds of quotes, and an XPath 1.0 literal has no escape for either,
    // so the helper has to build an expression. The text includes that of the nested element,
    // without the outer blanks.
    EXPECT_EQ(root.SelectNode("b[@ID=" + XPathLiteral("x'\"y") + "]").Text(), "单别");
    EXPECT_TRUE(root.SelectNode("//@ID").IsAttribute());
    EXPECT_THROW(root.SelectNode("b["), Exception);
    for (const char* text : {"", "plain", "<a><b></a>", "<a/><b/>"}) {
        const XmlDocument document = XmlDocument::FromText(text);
        // Bad input does not throw: the document has no root and says why in ParseError.
        EXPECT_FALSE(document.Root() || document.ParseError().isEmpty()) << text;
    }
}

// XML allows no NUL, yet a reference to it must not cut its text short unseen.
TEST(Xml, AReferenceToNulReadsAsTheCharacterAndTheTextGoesOn) {
    const XmlNode root =
        XmlDocument::FromText(R"(<a b="nul&#0;char" c="&#x00;"><![CDATA[&#0;]]>x&#00;y</a>)").Root();
    // The expected text is joined from parts because a C string literal would end at the NUL.
    EXPECT_EQ(root.Attribute("b"), QString("nul") + QChar() + "char");
    EXPECT_EQ(root.SelectNode("@c").Text(), QString(QChar()));
    // Inside CDATA the reference is plain text and stays as written; only the one outside becomes
    // a character.
    EXPECT_EQ(root.Text(), "&#0;x" + QString(QChar()) + "y");
}

}  // namespace
}  // namespace tessor
