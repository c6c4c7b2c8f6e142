#include <gmock/gmock.h>
#include <QApplication>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The windows stay off the desktop of whoever runs the tests, unless a platform is asked for by name.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("PKVI17_TEST_PLATFORM", "offscreen").toUtf8());
    qputenv("QT_QPA_PLATFORMTHEME", "none");
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
