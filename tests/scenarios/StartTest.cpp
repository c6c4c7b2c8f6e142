/*
 * Each test starts the program's form through a Suite on sample data and reads its controls back
 * to see what the start produced. The data that a start should meet has to be in place before
 * suite.Start(), so the tests write files or run SQL first. The DamagedSettings fixture accepts
 * the dialogs that come up, keeps their texts for Messages(), and then tries a save to show that
 * the form still works.
 */
#include <gmock/gmock.h>
#include <QDir>
#include <QTemporaryDir>

#include "kit/Suite.h"
#include "kit/Ui.h"
#include "platform/system/Files.h"
#include "platform/ui/Bars.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Menus.h"
#include "scenarios/Desk.h"
#include "support/Build.h"

namespace tessor::kit {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The shell's working folder, while it lives.
class StartedIn {
public:
    // The initializer notes the current folder before the body changes it; the destructor depends
    // on that order to put the old one back.
    explicit StartedIn(const QString& folder) : before_(QDir::currentPath()) { QDir::setCurrent(folder); }
    Q_DISABLE_COPY_MOVE(StartedIn)
    ~StartedIn() { QDir::setCurrent(before_); }

private:
    QString before_;
};

TEST(Start, OpensOnTheFirstRecordOfTheSampleCompany) {
    Suite suite(kEarlierBuild);
    const DialogScript noDialogs;
    const TForm& form = suite.Start();

    EXPECT_TRUE(form.Caption().startsWith("分录性质设置-销退成本["));
    EXPECT_EQ(suite.Find<TEdit>("edMB002").Text(), "2401");
    EXPECT_EQ(suite.Find<TStatusBar>("Status").Panel(3).Text(), "1/50");
}

TEST(Start, ReadsNoLanguageFileFromTheFolderThatItWasStartedIn) {
    Suite suite(kEarlierBuild);
    const QTemporaryDir folder;
    // This file is broken off and the next is well formed. If the second were read, miAdd would be
    // called "Renamed" in the check below.
    WriteFile(folder.filePath("TfrmBase.Lng"), "<TfrmBase");
    WriteFile(folder.filePath("TfrmPkvi17.Lng"), R"(<TfrmPkvi17><miAdd Caption="Renamed"/></TfrmPkvi17>)");
    // Declared after the temporary folder, so it is destroyed first: the process has left the
    // folder by the time it is removed.
    const StartedIn here(folder.path());
    const DialogScript noDialogs;
    suite.Start();
    EXPECT_EQ(suite.Find<TMenuItem>("miAdd").Caption(), "新增(&A)");
}

// What a user sees of one damaged setting: a message that names it, and the window as usual otherwise.
class DamagedSettings : public Desk {
protected:
    static constexpr TColor kRequired = RGB(255, 255, 175);
    static constexpr TColor kKey = RGB(0, 200, 200);

    // Runs ahead of each test body, so the mode and the accepting of dialogs are settled before
    // any test calls Start().
    DamagedSettings() {
        suite.Options.Call.Mode = 1;
        dialogs.AcceptAll();
    }
    // Whatever language the messages are written in, they name the setting.
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        // TakeTexts() gives QString, while HasSubstr needs a standard string, hence the
        // conversion.
        for (const QString& text : dialogs.TakeTexts())
            texts.push_back(text.toStdString());
        return texts;
    }
    TColor ColorOf(const QString& control) const { return suite.Find<TControl>(control).Color(); }
    // Fills in all but the remark, and saves.
    QString SaveWithoutRemark() {
        // Leaves edMB019 empty on purpose. The tests make that field required, so the text
        // answered by F12 has to be the demand for it.
        Enter("2451");
        Enter("9101");
        if constexpr (!kEarlierBuild) {
            Enter("edMB009", "6601");
            Enter("edMB008", "6601");
        }
        return Asks(Qt::Key_F12);
    }
};

TEST_F(DamagedSettings, AValueThatDoesNotFitIsLeftOutAndTheRestApplies) {
    // Three values cannot be read as numbers: Left "wide", DisplayWidth "x" and Index "y". Valid
    // ones stand beside them, in the same component and in the next field, to show how little is
    // dropped.
    suite.Execute(R"(UPDATE FORMSETTINGS SET DOCUMENT = '<MT_User><Components>
        <Component ID="edMB019"><Left>wide</Left><Hint>备注说明</Hint><Required>-1</Required></Component>
        </Components><gdHead><Field ID="MB003"><DisplayWidth>x</DisplayWidth><Index>y</Index></Field>
        <Field ID="MB019"><DisplayWidth>33</DisplayWidth></Field></gdHead></MT_User>')");
    suite.Start();
    const auto names = [](const char* setting, const char* of) {
        return AllOf(HasSubstr(setting), HasSubstr(of));
    };
    // ElementsAre fixes both number and order: one message for each bad value, in the order of the
    // document, and none for the good ones.
    EXPECT_THAT(Messages(), ElementsAre(names("Left", "edMB019"), names("DisplayWidth", "MB003"),
                                        names("Index", "MB003")));
    EXPECT_EQ(Mode(), "新增");
    EXPECT_EQ(suite.Find<TControl>("edMB019").Hint(), "备注说明");
    EXPECT_EQ(Data().FieldByName("MB019")->DisplayWidth(), 33);
    // The bad Left belongs to this same component, yet its Required still takes effect.
    EXPECT_EQ(ColorOf("edMB019"), kRequired);
    EXPECT_EQ(ColorOf("edMB002"), kKey);
    EXPECT_EQ(SaveWithoutRemark(), Required(Data().FieldByName("MB019")->DisplayLabel()));
}

TEST_F(DamagedSettings, AColourRuleWithoutItsColoursLeavesOutTheColoursAlone) {
    if constexpr (kEarlierBuild)
        GTEST_SKIP() << "The earlier build has no colour rules.";
    suite.SetUserSetting("InputSettings003/IsColorManage", "True");
    // Renaming the attribute keeps the rule's XML well formed, so the only thing wrong is that
    // colorx is absent.
    suite.Execute("UPDATE ADMNH SET NH003 = replace(NH003, ' colorx=', ' ink=')");
    suite.Execute(R"(UPDATE FORMSETTINGS SET DOCUMENT = '<MT_User><Components>
        <Component ID="edMB019"><Required>-1</Required></Component></Components></MT_User>')");
    suite.Start();
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr("colorx")));
    EXPECT_EQ(Mode(), "新增");
    // Without usable colours the filter button is hidden, though IsColorManage is on. The required
    // remark, set in another document, is unaffected.
    EXPECT_FALSE(suite.Find<TControl>("ColorFilterButton").Visible());
    EXPECT_EQ(ColorOf("edMB019"), kRequired);
    EXPECT_EQ(SaveWithoutRemark(), Required(Data().FieldByName("MB019")->DisplayLabel()));
}

}  // namespace
}  // namespace tessor::kit
