#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtWidgets/QApplication>

// Sanitizer settings live in the binary, so a suite run by hand behaves exactly as under ctest.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:detect_stack_use_after_return=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// Leaks inside Qt and the system libraries it loads; never the project's own code.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6\n"
           "leak:libfontconfig\n"
           "leak:libfreetype\n"
           "leak:libglib\n"
           "leak:libgobject\n"
           "leak:libdbus\n"
           "leak:libxkbcommon\n"
           "leak:libEGL\n"
           "leak:libGL\n";
}

int main(int argc, char** argv)
{
    // Suites run without a display; painting and clipboard tests still need a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
