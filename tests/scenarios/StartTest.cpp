#include <gmock/gmock.h>

#include "kit/Suite.h"
#include "kit/Ui.h"
#include "platform/ui/Bars.h"
#include "platform/ui/Edits.h"
#include "support/Build.h"

namespace tessor::kit {
namespace {

TEST(Start, OpensOnTheFirstRecordOfTheSampleCompany) {
    Suite suite(kEarlierBuild);
    const DialogScript noDialogs;
    const TForm& form = suite.Start();

    EXPECT_TRUE(form.Caption().startsWith("分录性质设置-销退成本["));
    EXPECT_EQ(suite.Find<TEdit>("edMB002").Text(), "2401");
    EXPECT_EQ(suite.Find<TStatusBar>("Status").Panel(3).Text(), "1/50");
}

}  // namespace
}  // namespace tessor::kit
