#include <gmock/gmock.h>
#include <QDir>
#include <QTemporaryDir>

#include "kit/Suite.h"
#include "kit/Ui.h"
#include "platform/system/Files.h"
#include "platform/ui/Bars.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Menus.h"
#include "support/Build.h"

namespace tessor::kit {
namespace {

// The shell's working folder, while it lives.
class StartedIn {
public:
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
    WriteFile(folder.filePath("TfrmBase.Lng"), "<TfrmBase");
    WriteFile(folder.filePath("TfrmPkvi17.Lng"), R"(<TfrmPkvi17><miAdd Caption="Renamed"/></TfrmPkvi17>)");
    const StartedIn here(folder.path());
    const DialogScript noDialogs;
    suite.Start();
    EXPECT_EQ(suite.Find<TMenuItem>("miAdd").Caption(), "新增(&A)");
}

}  // namespace
}  // namespace tessor::kit
