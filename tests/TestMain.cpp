#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtWidgets/QApplication>

int main(int argc, char** argv)
{
    // Suites run without a display; painting and clipboard tests still need a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
