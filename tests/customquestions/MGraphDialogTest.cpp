/*
 * Drives the graph paper window without a user and checks what it shows, prints and remembers.
 * Form values and example commands are read back through the window's form, rows and graph
 * settings. Printing goes through a replaceable runner that stands in for the print dialog, points
 * the printer at a PDF in a temporary folder and returns whether to go on. The runner is set on
 * the class and the unit choice lives in QSettings, so both outlast a single window and have to be
 * set or cleared explicitly.
 */
#include "customquestions/MGraphDialog.h"

#include "TestSupport.h"
#include "VnUi_MGraphDialog.h"
#include "core/CPoint.h"
#include "customquestions/MUserGraphElementListWidget.h"
#include "customquestions/MUserGraphElementWidget.h"
#include "dialogs/MMathListWidget.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "output/MTextSize.h"
#include "output/PdfTextSupport.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QPageLayout>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Prints to a PDF on a letter page with half-inch margins: a printable area of 10800 x 14400 twips.
struct PdfPrinting
{
    // The runner captures this and stays installed after the constructor returns, so the object
    // must stay in place, neither moved nor copied, for as long as a window may print.
    PdfPrinting()
    {
        MGraphDialog::setPrintDialogRunner([this](QPrinter& printer) {
            // The orientation is read first because it is what the window chose before asking; the
            // Portrait set below would hide it.
            landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setPageSize(QPageSize(QPageSize::Letter));
            printer.setPageOrientation(QPageLayout::Portrait);
            // Letter is 8.5 x 11 inches. Less half an inch on each side that leaves 7.5 x 10
            // inches, and 7.5 * 1440 = 10800, 10 * 1440 = 14400.
            printer.setPageMargins(QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
            return true;
        });
    }
    // Clears the runner, which would otherwise keep a pointer to a dead object.
    ~PdfPrinting() { MGraphDialog::setPrintDialogRunner(nullptr); }

    QTemporaryDir dir;
    // Must stay declared after dir: members are initialised in that order and the path is built
    // from the folder.
    QString path = dir.filePath(QStringLiteral("graphs.pdf"));
    bool landscape = false;
};

} // namespace

TEST(MGraphDialogTest, ANewWindowShowsBlankGraphPaper)
{
    // Index 0 is inches. The choice is read from the settings, so it is stored before the window
    // is built; in centimetres the width box would show 10.16 and not 4.
    QSettings().setValue(QStringLiteral("Defaults/MarginUnits"), 0);
    MGraphDialog window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Graphing and Graph Paper Utility"));
    EXPECT_NEAR(window.form()->physicalWidth->valueF(), 4.0, 1e-9);
    EXPECT_EQ(window.form()->xMin->value(), -10);
    EXPECT_EQ(window.form()->yMax->value(), 10);
    // Sizes are held in twips: 4 inches * 1440 = 5760.
    EXPECT_DOUBLE_EQ(window.graphSettings().width, 5760);
    ASSERT_EQ(window.rows()->rows().size(), 3);
    // The red part is the lowest byte, so 0xaa0000 is a blue and 0x0505f0, used for later rows, a
    // red.
    const unsigned int colours[] = {0xaa0000, 0x00aa00, 0xbf197f};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(window.rows()->rows()[i]->graphElement().m_colour, colours[i]);
    ASSERT_NE(window.vnPreviews()[0]->list()[0], nullptr);
    EXPECT_NE(window.vnPreviews()[0]->list()[0]->getFigure(), nullptr);

    // Rows added later are red; a command drawn on the graph shows no warning.
    window.rows()->addElementWidget();
    MUserGraphElementWidget* added = window.rows()->rows().last();
    EXPECT_EQ(added->graphElement().m_colour, 0x0505f0u);
    added->findChild<QLineEdit*>(QStringLiteral("text"))->setText(QStringLiteral("circle(2, 1, 3)"));
    EXPECT_FALSE(added->showsWarning());
    // Without its closing bracket the command cannot be drawn, and changing the text alone must
    // bring the warning up.
    added->findChild<QLineEdit*>(QStringLiteral("text"))->setText(QStringLiteral("circle(2, 1"));
    EXPECT_TRUE(added->showsWarning());
    window.resize(800, 665);
    QDir dir(vnArtefactFolder());
    dir.mkpath(QStringLiteral("customquestions-pictures"));
    window.showAdvancedExample(2);
    EXPECT_TRUE(
        window.grab().save(dir.filePath(QStringLiteral("customquestions-pictures/graph-utility.png"))));
}

// Checks the layout of copies on a 10800 x 14400 area, where y falls towards the bottom of the
// page. For 2880 twip copies the cells are 10800 / 3 = 3600 wide and 14400 / 4 = 3600 high, so the
// first origin is (360, -1800) and the last (7560, -12600).
TEST(MGraphDialogTest, PrintPlacements)
{
    struct Row
    {
        const char* name;
        int side;
        int columns;
        int rows;
    };
    // Five 2880 twip copies would fill the height of 14400 exactly, yet four rows are expected. A
    // copy larger than the page still gets one cell and hangs over equally on both sides: (10800 -
    // 20000) / 2 = -4600.
    for (const Row& row :
         {Row{"two inches", 2880, 3, 4}, Row{"four inches", 5760, 1, 2}, Row{"too large", 20000, 1, 1}}) {
        SCOPED_TRACE(row.name);
        // The fifth argument is half the side here, which puts the expected origin at the middle
        // height of each copy.
        const std::vector<CPoint> origins =
            MGraphDialog::printOrigins(10800, 14400, row.side, row.side, row.side / 2, true);
        ASSERT_EQ(int(origins.size()), row.columns * row.rows);
        const int cellWidth = 10800 / row.columns;
        const int cellHeight = 14400 / row.rows;
        // Column by column, each copy centred in its cell.
        EXPECT_EQ(origins[0],
                  CPoint((cellWidth - row.side) / 2, -row.side / 2 - (cellHeight - row.side) / 2));
        EXPECT_EQ(origins.back(),
                  CPoint((row.columns - 1) * cellWidth + (cellWidth - row.side) / 2,
                         -((row.rows - 1) * cellHeight) - row.side / 2 - (cellHeight - row.side) / 2));
    }
    // With four rows to a column, index 1 is the cell below index 0 and index 4 is the top of the
    // second column.
    const std::vector<CPoint> cells = MGraphDialog::printOrigins(10800, 14400, 2880, 2880, 1440, true);
    EXPECT_EQ(cells[1].x - cells[0].x, 0);
    EXPECT_EQ(cells[4].x - cells[0].x, 3600);
    EXPECT_EQ(cells[0].y - cells[1].y, 3600);
    // With the last argument false there is a single copy in the middle of the page, at x = 5400 -
    // 1440 = 3960 and y = -7200.
    const std::vector<CPoint> one = MGraphDialog::printOrigins(10800, 14400, 2880, 2880, 1440, false);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], CPoint(5400 - 1440, 1440 - 7200 - 1440));

    // A width of 8.5 inches turns the page while 8 inches does not, and 8.5 inches no longer does
    // once the height is 8 inches.
    EXPECT_TRUE(MGraphDialog::wantsLandscape(12240, 5760));
    EXPECT_FALSE(MGraphDialog::wantsLandscape(11520, 5760));
    EXPECT_FALSE(MGraphDialog::wantsLandscape(12240, 11520));
}

TEST(MGraphDialogTest, PrintingWritesTheCopiesToThePage)
{
    MGraphDialog window;
    window.graphSettings().setPhysicalSize(2880, 2880);
    window.graphSettings().setOptions(1, 1, 0, 0, 0);
    // The graph is measured as typeset math, so the expected number of copies rests on its
    // measured size and not on the 2880 asked for.
    MMathList measured(MMathObject(static_cast<MMathFigure*>(window.graphSettings().createGraph())));
    const MTextSize size = measured.getSize(nullptr);
    SCOPED_TRACE(QStringLiteral("graph %1 x %2").arg(size.width()).arg(size.height()).toStdString());
    struct Row
    {
        const char* name;
        bool many;
    };
    for (const Row& row : {Row{"one", false}, Row{"many", true}}) {
        SCOPED_TRACE(row.name);
        // Built afresh for each row: with a new temporary folder, a file found there was printed
        // by this pass.
        PdfPrinting pdf;
        window.printGraphs(row.many);
        ASSERT_TRUE(QFile::exists(pdf.path));
        const QString text = pdfTextOf(pdf.path, {});
        const int expected =
            row.many
                ? int(MGraphDialog::printOrigins(10800, 14400, int(size.width()), int(size.height()), 0, true)
                          .size())
                : 1;
        // Each copy carries its two axis labels.
        EXPECT_EQ(text.count(QLatin1Char('y')), expected);
        EXPECT_FALSE(pdf.landscape);
    }
    window.graphSettings().setPhysicalSize(12240, 5760);
    {
        // The new size is one that wantsLandscape accepts, and the printer must already be turned
        // when the runner receives it.
        PdfPrinting wide;
        window.printGraphs(false);
        EXPECT_TRUE(wide.landscape);
    }

    // A page too small to be believed falls back to the first paint rectangle and still prints.
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("small.pdf"));
    // This runner refers to locals of the test, so it is removed again straight after the print.
    MGraphDialog::setPrintDialogRunner([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(small);
        printer.setPageSize(QPageSize(QSizeF(2, 2), QPageSize::Inch));
        return true;
    });
    window.printGraphs(true);
    MGraphDialog::setPrintDialogRunner(nullptr);
    EXPECT_TRUE(QFile::exists(small));

    // Cancelling the print dialog prints nothing.
    const QString cancelled = dir.filePath(QStringLiteral("cancelled.pdf"));
    // The output file is set up even though false is returned, so its absence shows that printing
    // was skipped and not that a path was lacking.
    MGraphDialog::setPrintDialogRunner([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(cancelled);
        return false;
    });
    window.printGraphs(false);
    MGraphDialog::setPrintDialogRunner(nullptr);
    EXPECT_FALSE(QFile::exists(cancelled));
}

TEST(MGraphDialogTest, ExamplesFillRowsAndSettings)
{
    QSettings().setValue(QStringLiteral("Defaults/MarginUnits"), 0);
    MGraphDialog window;
    // Zero lies outside 1 to 11, so the first draws cannot clash with these starting values. From
    // then on a simple example must differ from the two before it; for advanced ones only the
    // range is checked.
    int last = 0;
    int beforeLast = 0;
    for (int i = 0; i < 200; ++i) {
        const int n = MGraphDialog::drawSimpleExampleNumber();
        ASSERT_TRUE(n >= 1 && n <= 11);
        ASSERT_NE(n, last);
        ASSERT_NE(n, beforeLast);
        beforeLast = last;
        last = n;
        const int advanced = MGraphDialog::drawAdvancedExampleNumber();
        ASSERT_TRUE(advanced >= 1 && advanced <= 9);
    }

    window.showSimpleExample(4);
    EXPECT_EQ(window.rows()->rows()[0]->graphElement().m_text, CString("circle(2, 1, 3)"));
    EXPECT_DOUBLE_EQ(window.rows()->rows()[0]->graphElement().m_thicknessFactor, 1.5);
    EXPECT_EQ(window.rows()->rows().size(), 3);

    window.showAdvancedExample(5);
    EXPECT_EQ(window.rows()->rows().size(), 3);
    EXPECT_EQ(window.form()->xUnits->currentIndex(), 2);
    EXPECT_NEAR(window.form()->physicalWidth->valueF(), 6.0, 1e-9);
    // A row for which the example has no command ends up blank.
    EXPECT_EQ(window.rows()->rows()[1]->graphElement().m_text, CString());

    // Four commands need a fourth row; it takes the example's colour.
    window.showAdvancedExample(6);
    ASSERT_EQ(window.rows()->rows().size(), 4);
    EXPECT_EQ(window.rows()->rows()[3]->graphElement().m_colour, 0x00aa00u);
    EXPECT_EQ(window.graphSettings().yMax, 110);
    // 4.4 inches * 1440 = 6336 twips.
    EXPECT_DOUBLE_EQ(window.graphSettings().height, 4.4 * 1440);
    EXPECT_EQ(window.graphSettings().labelAxes, 0);
    EXPECT_EQ(window.graphSettings().wholeGridlinesOnly, 1);

    // The reset recolours by position: the fourth row red, a fifth dark grey.
    window.rows()->addElementWidget();
    // Loading an example with fewer commands keeps the extra rows. It also has to undo the window
    // and label options that advanced example 6 set above.
    window.showSimpleExample(6);
    EXPECT_EQ(window.rows()->rows()[3]->graphElement().m_text, CString("(4, 2)"));
    EXPECT_EQ(window.rows()->rows()[3]->graphElement().m_colour, 0x0505f0u);
    EXPECT_EQ(window.rows()->rows()[4]->graphElement().m_colour, 0x323232u);
    EXPECT_EQ(window.graphSettings().xMin, -10);
    EXPECT_EQ(window.graphSettings().labelAxes, 1);
    for (MUserGraphElementWidget* row : window.rows()->rows())
        EXPECT_FALSE(row->showsWarning()) << QString(row->graphElement().m_errorText).toStdString();
}

TEST(MGraphDialogTest, EscapeClosesAndTheUnitIsKept)
{
    QSettings().setValue(QStringLiteral("Defaults/MarginUnits"), 0);
    {
        // Allocated with new because the attribute below makes Qt delete the window once it
        // closes.
        auto* window = new MGraphDialog;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        window->form()->physicalUnits->setCurrentIndex(1);
        EXPECT_NEAR(window->form()->physicalWidth->valueF(), 4 * 2.54, 1e-9);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &escape);
        EXPECT_FALSE(window->isVisible());
        // Closing only queues the deletion. No event loop runs here, so the queued event is
        // delivered by hand to destroy the window before the settings are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(QSettings().value(QStringLiteral("Defaults/MarginUnits")).toInt(), 1);
    MGraphDialog next;
    EXPECT_EQ(next.form()->physicalUnits->currentIndex(), 1);
    // Puts inches back, since the stored unit outlives this test.
    QSettings().setValue(QStringLiteral("Defaults/MarginUnits"), 0);
}
