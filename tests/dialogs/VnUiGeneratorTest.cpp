/*
 * Runs the Python form generator as a child process on Designer .ui files and checks what it
 * leaves behind. generate() gathers the exit code, the error text and the generated source into
 * one value. The first test looks for exact statements in the source made from a sample form. The
 * second writes broken forms into a temporary folder and expects exit code 1, a message that
 * starts with the input path, and no source.
 */
#include "TestSupport.h"
#include "dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

namespace {

struct Generated
{
    int exitCode = -1;
    QString errors;
    QString source;
};

Generated generate(QString const& uiPath)
{
    // The directory is deleted when this function returns, so the generated source has to be read
    // into the result before that. A new one for each call also keeps output of an earlier run
    // from being picked up.
    QTemporaryDir out;
    QProcess python;
    python.start(QStringLiteral("python3"), {vnSourceDir() + QStringLiteral("/tools/vnui/vnui_generate.py"),
                                             QStringLiteral("--namespace"), QStringLiteral("QtLayer"),
                                             QStringLiteral("--out"), out.path(), uiPath});
    // Waits at most 60000 ms; the exit code and the error text are read only after this.
    python.waitForFinished(60000);
    Generated result;
    result.exitCode = python.exitCode();
    result.errors = QString::fromUtf8(python.readAllStandardError());
    // The file name is fixed, so source is filled only for a form whose output carries the
    // MGeneratorSample name. If the file was not written, open() fails and source stays empty,
    // which is what the refusal test looks for.
    QFile source(out.path() + QStringLiteral("/VnUi_MGeneratorSample.cpp"));
    if (source.open(QIODevice::ReadOnly))
        result.source = QString::fromUtf8(source.readAll());
    return result;
}

} // namespace

TEST(VnUiGenerator, WritesWhatTheDesignerFileLeavesImplicit)
{
    const Generated result =
        generate(vnSourceDir() + QStringLiteral("/tests/dialogs/data/GeneratorSample.ui"));
    // Stops here on failure, so that the generator's own error text is shown instead of one
    // mismatch for each row.
    ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();
    const QString& code = result.source;
    struct Row
    {
        char const* name;
        char const* expected;
    };
    // Each expected text is literal generated C++, so node numbers and spacing count. Radios n4
    // and n5 share the suffix #0; a label follows them, so n7 begins run #1.
    const Row rows[] = {
        {"title with quote and accent", R"(form.m_title = QString::fromUtf8("Sample \"\303\251\"");)"},
        {"radios without a Qt group, first run",
         R"(n4->m_radioGroupName = QString::fromUtf8("auto:groupBoxUnits#0");)"},
        {"same run", R"(n5->m_radioGroupName = QString::fromUtf8("auto:groupBoxUnits#0");)"},
        {"a label splits the run", R"(n7->m_radioGroupName = QString::fromUtf8("auto:groupBoxUnits#1");)"},
        {"grid columns from spans", "n3->m_gridColumns = 4;"},
        {"column span", "n7->m_columnSpan = 3;"},
        {"default gap", "n1->m_gap = 6;"},
        {"fixed spacer is a space", "n9->m_spaceWidth = 12;"},
        {"colour picker kind", R"(new VnWidget(VnWidget::ColorPicker, QString::fromUtf8("colour"));)"},
        {"custom container", R"(new VnWidget(VnWidget::Container, QString::fromUtf8("element"));)"},
        {"custom class", R"(n11->m_className = QString::fromUtf8("MUserGraphElementWidget");)"},
        {"custom flag", "n11->m_custom = true;"},
        {"command button", "n12->m_commandButton = true;"},
        {"radios registered", "form.registerRadio(n7);"},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(code.contains(QString::fromUtf8(row.expected))) << code.toStdString();
    }
}

TEST(VnUiGenerator, RefusesBrokenDesignerFilesWithAMessage)
{
    QTemporaryDir folder;
    struct Row
    {
        char const* name;
        char const* content;
    };
    const Row rows[] = {
        {"truncated", "<ui version=\"4.0\"><class>MGeneratorSample</class><widget class=\"QDialog\""},
        {"no class", "<ui version=\"4.0\"><widget class=\"QDialog\" name=\"x\"/></ui>"},
        {"unknown layout", "<ui><class>MGeneratorSample</class><widget class=\"QDialog\" name=\"x\">"
                           "<layout class=\"QNoLayout\"/></widget></ui>"},
        {"reserved name", "<ui><class>MGeneratorSample</class><widget class=\"QDialog\" name=\"x\">"
                          "<widget class=\"QLabel\" name=\"form\"/></widget></ui>"},
        {"repeated name",
         "<ui><class>MGeneratorSample</class><widget class=\"QDialog\" name=\"x\">"
         "<widget class=\"QLabel\" name=\"a\"/><widget class=\"QLabel\" name=\"a\"/></widget></ui>"},
        {"bad number",
         "<ui><class>MGeneratorSample</class><widget class=\"QDialog\" name=\"x\">"
         "<layout class=\"QVBoxLayout\"><property name=\"spacing\"><number>six</number></property>"
         "</layout></widget></ui>"},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        // The row name doubles as the file name, spaces included. It needs no quoting, because
        // QProcess gets its arguments as a list and uses no shell.
        const QString path = folder.filePath(QString::fromLatin1(row.name) + QStringLiteral(".ui"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(row.content);
        // Closing flushes the buffered text to disk before the child process reads it.
        file.close();
        const Generated result = generate(path);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.errors.startsWith(path)) << result.errors.toStdString();
        EXPECT_TRUE(result.source.isEmpty());
    }
}
