/*
 * Runs parseCommandLine over a table of argument lists and compares the action, the files and part
 * of the message that come back. The rows cover plain files, the help and version options, and
 * options that must be refused.
 */
#include "app/VnCommandLine.h"

#include "document/shell/MGlobalObject.h"

#include <QtCore/QCoreApplication>

#include <gtest/gtest.h>

TEST(VnCommandLine, OptionsAreReadTheQtWayAndUnknownOnesRefused)
{
    g.programInfo().init();
    using Action = VnCommandLine::Action;
    const struct
    {
        const char* name;
        QStringList arguments;
        Action action;
        // Files keep their order, and an empty name is kept as a file. A refused line gives no
        // files, even when a good name came before the unknown option.
        QStringList files;
        const char* messagePart;
    } rows[] = {
        {"nothing", {}, Action::Run, {}, ""},
        {"one file", {"a.vn-qv"}, Action::Run, {"a.vn-qv"}, ""},
        {"two files, in order", {"b.vn-qv", "a.vn-qv"}, Action::Run, {"b.vn-qv", "a.vn-qv"}, ""},
        {"an empty first argument", {"", "a.vn-qv"}, Action::Run, {"", "a.vn-qv"}, ""},
        {"a name that begins with a dash after --", {"--", "-odd.vn-qv"}, Action::Run, {"-odd.vn-qv"}, ""},
        {"help", {"--help"}, Action::ShowHelp, {}, "--version"},
        {"short help", {"-h"}, Action::ShowHelp, {}, "[file]"},
        {"version", {"--version"}, Action::ShowVersion, {}, "Solvenna Ridoreva 3.07"},
        {"short version", {"-v"}, Action::ShowVersion, {}, "Solvenna Ridoreva 3.07"},
        {"an unknown option before a file", {"--nonsense", "a.vn-qv"}, Action::Refuse, {}, "Unknown option 'nonsense'"},
        {"an unknown option after a file", {"a.vn-qv", "-x"}, Action::Refuse, {}, "--help"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The program's name goes first, as in argv; it must not come back among the files.
        const VnCommandLine line = parseCommandLine(QStringList{QStringLiteral("solvenna-ridoreva")} + row.arguments);
        EXPECT_EQ(line.action, row.action);
        EXPECT_EQ(line.files, row.files);
        EXPECT_TRUE(line.message.contains(QString::fromUtf8(row.messagePart))) << line.message.toStdString();
    }
}
