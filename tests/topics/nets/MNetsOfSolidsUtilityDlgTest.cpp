/*
 * Tests the window that prints nets of solids by replacing its print, message and dimensions
 * dialogs with functions that answer at once and record what they were asked. Tests fill in counts
 * or press a button for one measured solid; the print function sends the job to a PDF, pdftoppm
 * turns that into page images, and the ink on them is measured in pixels. The fixture's members
 * carry the answers in and the records out, so a test sets them before the click that opens a
 * dialog. Net builders, count parsing and the form's two renderings are also checked directly,
 * without printing.
 */
#include "topics/nets/MNetsOfSolidsUtilityDlg.h"

#include "VnUi_MNetsOfSolidsUtilityDlg.h"
#include "topics/nets/MDimensionsDlg.h"
#include "ui_MNetsOfSolidsUtilityDlg.h"

#include "TestSupport.h"
#include "core/CSize.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MShape.h"
#include "topics/nets/NetsUtilityFormCheck.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtGui/QImage>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <functional>
#include <map>
#include <memory>

namespace {

// The sixteen fields that hold a count. At 30 apiece they give the largest job, 480 nets.
char const* const kNetsCountFields[16] = {"triangularPrism",
                                          "cube",
                                          "rectangularPrism",
                                          "pentagonalPrism",
                                          "hexagonalPrism",
                                          "heptagonalPrism",
                                          "octagonalPrism",
                                          "triangularPyramid",
                                          "squarePyramid",
                                          "rectangularPyramid",
                                          "pentagonalPyramid",
                                          "hexagonalPyramid",
                                          "heptagonalPyramid",
                                          "octagonalPyramid",
                                          "cone",
                                          "cylinder"};

// Pixels per inch of the page pictures; the printable area is the Letter page less half an inch a side.
constexpr int kDpi = 72;
// 36 pixels at 72 pixels per inch. It holds for pictures made at kDpi; a test that asks for
// another resolution cannot use it.
constexpr int kMarginPixels = kDpi / 2;

QString artefactFolder()
{
    const QString folder = vnArtefactFolder(QStringLiteral("nets-utility"));
    return folder;
}

QLineEdit* field(QWidget* window, char const* name)
{
    // Null when no line edit has that name; tests that loop over names check for this first.
    return window->findChild<QLineEdit*>(QString::fromLatin1(name));
}

// As the user types: the text, then the edit signal that setText does not send.
void typeCount(QWidget* window, char const* name, QString const& text)
{
    QLineEdit* edit = field(window, name);
    // A failed ASSERT leaves this helper but not the test that called it, so the test goes on with
    // the count untyped.
    ASSERT_NE(edit, nullptr) << name;
    edit->setText(text);
    Q_EMIT edit->textEdited(text);
}

// The page pictures of a printed file, one image a page.
QList<QImage> pagesOf(QString const& pdf, QString const& base, int dpi = kDpi)
{
    // Stays empty when the tool could not be run, which callers notice through their check on the
    // number of pages.
    QList<QImage> pages;
    // A child forked beside the generation threads can hang before it runs the tool; a second start
    // then does what the first would have.
    bool read = false;
    // At most three starts, and the loop ends at the first one that succeeds.
    for (int attempt = 0; attempt < 3 && !read; ++attempt) {
        QProcess tool;
        // The tool writes one file a page, named from base plus a dash and the page number, which
        // is the pattern searched for below.
        tool.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf, base});
        // Success needs all three: finished within two minutes, no crash, and exit code 0. A tool
        // that ran but refused the file is retried as well.
        read =
            tool.waitForFinished(120000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
        if (!read) {
            // The process is killed and waited for before the QProcess goes out of scope, so a
            // hung child does not overlap the next attempt.
            tool.kill();
            tool.waitForFinished(10000);
        }
    }
    if (!read)
        return pages;
    const QFileInfo info(base);
    // Picks up whatever matches the pattern, including pictures from an earlier run; printedPages
    // deletes those before calling.
    QStringList files =
        QDir(info.path()).entryList({info.fileName() + QStringLiteral("-*.png")}, QDir::Files);
    // The tool pads page numbers to equal width, so sorting by name gives page order.
    files.sort();
    for (QString const& file : files)
        pages.append(QImage(info.path() + QLatin1Char('/') + file).convertToFormat(QImage::Format_RGB32));
    return pages;
}

// The box of everything that is not white within the region.
QRect inkBox(QImage const& page, QRect const& region)
{
    // Starts as a null rectangle, which united() ignores, so the first dark pixel becomes the
    // whole box. A region without ink returns it still null, and tests use isNull() to mean blank.
    QRect box;
    // Clipped to the page so that pixel() is not asked for a point outside the image.
    const QRect area = region.intersected(page.rect());
    // bottom() and right() are the last pixels inside the rectangle, hence the <=. A pixel counts
    // as ink below a grey value of 200, so faint smoothing at the edge of a line does not widen
    // the box.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(page.pixel(x, y)) < 200)
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

// Pixels of coloured ink (the red of measure lines), as against the black outline and its grey edges.
int colouredPixels(QImage const& page)
{
    int count = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            // The conditional takes the whole "or" as its test and adds 1 or 0. Pure red (255, 0,
            // 0) differs by 255 and counts; a grey edge such as (120, 120, 120) differs by 0 and
            // does not.
            count += std::abs(qRed(p) - qGreen(p)) > 60 || std::abs(qRed(p) - qBlue(p)) > 60 ? 1 : 0;
        }
    return count;
}

// A printed net is its outline alone: no label, no measure line in red, no radius inside a circle.
void expectOutlineOnly(MShape& net)
{
    EXPECT_TRUE(net.findElementsByType<MLabel>().isEmpty());
    for (MRidorevaElement* element : net.findElementsByType<MRidorevaElement>())
        EXPECT_NE(element->m_style.getColor(), QColor(Qt::red)) << element->getName();
    for (MCircle* circle : net.findElementsByType<MCircle>())
        EXPECT_EQ(circle->count(), 1);
}

// Prints to a PDF file on a Letter page with half-inch margins; counts the dialogs it answered.
class NetsUtilityTest : public ::testing::Test
{
protected:
    // The runners are set on the class, not on one window, so they serve every window a test
    // creates. They capture this fixture, which is why TearDown has to remove them.
    void SetUp() override
    {
        useEmptyTemporarySettings();
        MNetsOfSolidsUtilityDlg::setPrintDialogRunner([this](QPrinter& printer, QWidget* parent) {
            // Counted before the answer is chosen, so a cancelled dialog is counted too.
            ++m_printDialogs;
            m_jobName = printer.docName();
            EXPECT_EQ(parent, nullptr);
            // Cancelling returns before an output file is named, so the test can look for the
            // absence of that file.
            if (!m_acceptPrint)
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(m_pdf);
            // A fixed page makes the pixel sums predictable: Letter at 72 pixels per inch is 612
            // by 792, and half-inch margins leave 540 by 720.
            printer.setPageSize(QPageSize(QPageSize::Letter));
            printer.setPageOrientation(QPageLayout::Portrait);
            printer.setPageMargins(QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
            if (m_tinyPage) {
                // Replaces the Letter settings made just above, so it has to come after them.
                // Without margins the whole 0.4 inch square is printable.
                printer.setPageSize(QPageSize(QSizeF(0.4, 0.4), QPageSize::Inch, QStringLiteral("tiny")));
                printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
            }
            return true;
        });
        MNetsOfSolidsUtilityDlg::setInformationRunner(
            [this](QWidget*, QString const& text) { m_messages.append(text); });
        MNetsOfSolidsUtilityDlg::setDimensionsRunner([this](MDimensionsDlg& dialog) {
            // The same dialog again, after a message: what it shows is kept, then the next correction is
            // typed, or, when there is none, the user cancels.
            if (dialog.property("vnNetsShownBefore").toBool()) {
                // Cleared on each return, so it holds what the latest reappearance showed. All
                // four fields are read, including those a solid does not use.
                m_shownAgain.clear();
                for (int i = 1; i <= 4; ++i)
                    m_shownAgain.append(
                        dialog.findChild<QLineEdit*>(QStringLiteral("measurement%1").arg(i))->text());
                // Cancelling here ends the exchange. A test that expects a message leaves
                // m_corrections empty and so gets exactly one message and no print.
                if (m_corrections.isEmpty())
                    return false;
                // One correction is used up per return, so several entries would play out a user
                // who needs several tries.
                const QStringList correction = m_corrections.takeFirst();
                for (int i = 0; i < correction.size(); ++i)
                    dialog.findChild<QLineEdit*>(QStringLiteral("measurement%1").arg(i + 1))
                        ->setText(correction[i]);
                return true;
            }
            // The mark sits on the dialog object, so a new dialog starts unmarked while the same
            // one coming back takes the branch above.
            dialog.setProperty("vnNetsShownBefore", true);
            ++m_dimensionDialogs;
            // Holds the captions of the newest dialog only, which lets one test check several
            // buttons in turn.
            m_captions.clear();
            for (char const* name : {"name1", "name2", "name3", "name4"}) {
                auto* label = dialog.findChild<QWidget*>(QString::fromLatin1(name));
                // isHidden() tells whether the label itself was hidden. isVisible() would also be
                // false for a label whose dialog is not on the screen.
                if (label && !label->isHidden())
                    m_captions.append(dialog.findChild<QLabel*>(QString::fromLatin1(name))->text());
            }
            // Switches to centimetres but not back: with the flag off, the dialog keeps the unit
            // it opened with.
            if (m_centimetres)
                dialog.findChild<QRadioButton*>(QStringLiteral("IDC_CENTIMETERS"))->setChecked(true);
            // Fills measurement1 onwards for as many values as were given; the fields after them
            // keep what the dialog put there.
            for (int i = 0; i < m_typed.size(); ++i)
                dialog.findChild<QLineEdit*>(QStringLiteral("measurement%1").arg(i + 1))->setText(m_typed[i]);
            // The values are typed even when the answer is to cancel, so a cancelled dialog can
            // hold a bad measurement.
            return m_acceptDimensions;
        });
        // Shards run this fixture's tests side by side: each prints to a file of its own.
        m_pdf = artefactFolder() + QLatin1Char('/') +
                QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                QStringLiteral("-job.pdf");
        // Removes the output of an earlier run; otherwise a test that expects no file, or an old
        // job, could be misled.
        QFile::remove(m_pdf);
    }
    void TearDown() override
    {
        MNetsOfSolidsUtilityDlg::setPrintDialogRunner(nullptr);
        MNetsOfSolidsUtilityDlg::setInformationRunner(nullptr);
        MNetsOfSolidsUtilityDlg::setDimensionsRunner(nullptr);
    }

    // Moves the job to a name of its own and returns its pages. Since the file is moved, a second
    // print in the same test cannot be mistaken for the first.
    QList<QImage> printedPages(QString const& name, int dpi = kDpi)
    {
        const QString pdf = artefactFolder() + QLatin1Char('/') + name + QStringLiteral(".pdf");
        QFile::remove(pdf);
        // rename() does not overwrite, so the target was removed on the line before.
        QFile::rename(m_pdf, pdf);
        // Old pictures go too: if an earlier job had more pages, its extra images would match the
        // pattern and be counted.
        for (QString const& old : QDir(artefactFolder()).entryList({name + QStringLiteral("-*.png")}))
            QFile::remove(artefactFolder() + QLatin1Char('/') + old);
        return pagesOf(pdf, artefactFolder() + QLatin1Char('/') + name, dpi);
    }

    // Where the print runner sends the job; named after the running test in SetUp.
    QString m_pdf;
    bool m_acceptPrint = true;
    bool m_acceptDimensions = true;
    bool m_centimetres = false;
    bool m_tinyPage = false;
    // Text for the measurement fields of the next new dialog, first field first.
    QStringList m_typed;
    // What a dimensions dialog showed when it came back after a message, and what is typed into it then.
    QStringList m_shownAgain;
    // One list of field texts for each time the dialog comes back.
    QList<QStringList> m_corrections;
    QStringList m_captions;
    QStringList m_messages;
    QString m_jobName;
    // These totals run over the whole test and are not reset between clicks.
    int m_printDialogs = 0;
    int m_dimensionDialogs = 0;
};

// The kind of a net, told by the figures it is made of.
QString kindOf(MShape* net)
{
    // The arc is looked for before the circle, so a net that has both is told as a cone. A
    // triangular prism needs triangles and rectangles together; either alone gives "other".
    const QString dump = QString::fromLatin1(static_cast<const char*>(net->dumpShapeNamesStr(0)));
    if (dump.contains(QLatin1String("(MArc)")))
        return QStringLiteral("cone");
    if (dump.contains(QLatin1String("(MCircle)")))
        return QStringLiteral("cylinder");
    if (dump.contains(QLatin1String("(MTriangle)")) && dump.contains(QLatin1String("(MRectangle)")))
        return QStringLiteral("triangular prism");
    return QStringLiteral("other");
}

} // namespace

TEST_F(NetsUtilityTest, ANewWindowCountsNothingAndTypingACountEnablesPrint)
{
    MNetsOfSolidsUtilityDlg window(nullptr);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Print Nets of Solids"));
    auto* print = window.findChild<QPushButton*>(QStringLiteral("pushButtonPrint"));
    ASSERT_NE(print, nullptr);
    EXPECT_FALSE(print->isEnabled());
    EXPECT_TRUE(print->isDefault());
    const int width = field(&window, "cube")->width();
    for (char const* name : kNetsCountFields) {
        ASSERT_NE(field(&window, name), nullptr) << name;
        EXPECT_EQ(field(&window, name)->text(), QStringLiteral("0")) << name;
        // Equal minimum and maximum mean a fixed width; the check after the loop compares that
        // width between two fields.
        EXPECT_EQ(field(&window, name)->minimumWidth(), field(&window, name)->maximumWidth()) << name;
        EXPECT_NE(field(&window, name)->validator(), nullptr) << name;
    }
    EXPECT_EQ(field(&window, "cone")->minimumWidth(), field(&window, "cube")->maximumWidth());
    EXPECT_GT(width, 0);
    EXPECT_EQ(window.count(), 0);
    // With nothing counted there is no array at all, so a caller must allow for null.
    EXPECT_EQ(window.getNets(), nullptr);

    typeCount(&window, "cube", QStringLiteral("2"));
    EXPECT_TRUE(print->isEnabled());
    EXPECT_EQ(window.count(), 2);
    // An emptied field counts as 0, so Print is switched off again and not left on from the first
    // edit.
    typeCount(&window, "cube", QString());
    EXPECT_FALSE(print->isEnabled());
    EXPECT_EQ(window.count(), 0);
    saveDialogPicture(&window, QStringLiteral("MNetsOfSolidsUtilityDlg"));
}

TEST_F(NetsUtilityTest, EachCountIsAWholeNumberFromZeroToThirty)
{
    MNetsOfSolidsUtilityDlg window(nullptr);
    struct Row
    {
        char const* name;
        char const* text;
        int count;
    };
    // Too large a number is cut to 30, as 45 shows, but text that is not an int at all gives 0:
    // "2.5" is not rounded to 2, and 99999999999 becomes 0, not 30.
    const Row rows[] = {{"empty", "", 0},      {"whole", "7", 7},
                        {"thirty", "30", 30},  {"past the top", "45", 30},
                        {"negative", "-3", 0}, {"decimal", "2.5", 0},
                        {"letters", "two", 0}, {"too large for an int", "99999999999", 0}};
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        // setText goes past the validator and sends no edit signal, so count() must read the field
        // and limit the value itself.
        field(&window, "hexagonalPyramid")->setText(QString::fromLatin1(row.text));
        EXPECT_EQ(window.count(), row.count);
    }
    // Every field at its most is the largest job.
    for (char const* name : kNetsCountFields)
        field(&window, name)->setText(QStringLiteral("30"));
    EXPECT_EQ(window.count(), 480);
}

TEST_F(NetsUtilityTest, NetsComeInTheKindTablesOrder)
{
    MNetsOfSolidsUtilityDlg window(nullptr);
    // The cylinder is filled in before the cone, while the expected list has the cone first. The
    // order therefore does not come from the order of entry.
    field(&window, "triangularPrism")->setText(QStringLiteral("1"));
    field(&window, "cylinder")->setText(QStringLiteral("2"));
    field(&window, "cone")->setText(QStringLiteral("1"));
    ASSERT_EQ(window.count(), 4);
    // The array carries no length, so count() is read first. The caller owns both levels: each net
    // is deleted, then the array with delete[].
    MShape** nets = window.getNets();
    ASSERT_NE(nets, nullptr);
    QStringList kinds;
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(nets[i], nullptr);
        kinds << kindOf(nets[i]);
        delete nets[i];
    }
    delete[] nets;
    EXPECT_EQ(kinds, (QStringList{QStringLiteral("triangular prism"), QStringLiteral("cone"),
                                  QStringLiteral("cylinder"), QStringLiteral("cylinder")}));
}

TEST_F(NetsUtilityTest, EveryBuilderMakesANetWithExtentOverManySeeds)
{
    MNetsOfSolidsUtilityDlg window(nullptr);
    using Builder = MShape* (MNetsOfSolidsUtilityDlg::*)();
    // The keys are compared as pointers, not as text, so the builders may run in another order
    // than written here; the checks hold for any order.
    const std::map<char const*, Builder> builders = {
        {"triangular prism", &MNetsOfSolidsUtilityDlg::getTriangularPrismNet},
        {"cube", &MNetsOfSolidsUtilityDlg::getCubeNet},
        {"rectangular prism", &MNetsOfSolidsUtilityDlg::getRectangularPrismNet},
        {"pentagonal prism", &MNetsOfSolidsUtilityDlg::getPentagonalPrismNet},
        {"hexagonal prism", &MNetsOfSolidsUtilityDlg::getHexagonalPrismNet},
        {"heptagonal prism", &MNetsOfSolidsUtilityDlg::getHeptagonalPrismNet},
        {"octagonal prism", &MNetsOfSolidsUtilityDlg::getOctagonalPrismNet},
        {"triangular pyramid", &MNetsOfSolidsUtilityDlg::getTriangularPyramidNet},
        {"square pyramid", &MNetsOfSolidsUtilityDlg::getSquarePyramidNet},
        {"rectangular pyramid", &MNetsOfSolidsUtilityDlg::getRectangularPyramidNet},
        {"pentagonal pyramid", &MNetsOfSolidsUtilityDlg::getPentagonalPyramidNet},
        {"hexagonal pyramid", &MNetsOfSolidsUtilityDlg::getHexagonalPyramidNet},
        {"heptagonal pyramid", &MNetsOfSolidsUtilityDlg::getHeptagonalPyramidNet},
        {"octagonal pyramid", &MNetsOfSolidsUtilityDlg::getOctagonalPyramidNet},
        {"cone", &MNetsOfSolidsUtilityDlg::getConeNet},
        {"cylinder", &MNetsOfSolidsUtilityDlg::getCylinderNet}};
    for (int seed = 1; seed <= 20; ++seed) {
        // Seeded once a round, so the sixteen builders share one random sequence and each round
        // starts from a known point.
        vnSrand(unsigned(seed));
        for (auto const& [name, builder] : builders) {
            SCOPED_TRACE(std::string(name) + " seed " + std::to_string(seed));
            // The builder hands over a new net; holding it here frees it even when an ASSERT
            // leaves the test early.
            std::unique_ptr<MShape> net((window.*builder)());
            ASSERT_NE(net, nullptr);
            const CSize size = net->getSize();
            EXPECT_GT(size.cx, 0);
            EXPECT_GT(size.cy, 0);
            expectOutlineOnly(*net);
        }
    }
    // The cube's six faces are equal: its net is 3 by 4 edges of 1000.
    std::unique_ptr<MShape> cube(window.getCubeNet());
    const CSize cubeSize = cube->getSize();
    // The box takes in the pen.
    EXPECT_NEAR(std::min(cubeSize.cx, cubeSize.cy), 3000, 80);
    // The shorter and longer sides are compared, not cx and cy, so the net may lie either way. The
    // 80 units leave room for the pen width.
    EXPECT_NEAR(std::max(cubeSize.cx, cubeSize.cy), 4000, 80);
}

TEST_F(NetsUtilityTest, PrintFillsOnePageANetCentredAndCloses)
{
    MNetsOfSolidsUtilityDlg window(nullptr);
    // Shown first, because the check that printing closes the window means nothing for one that
    // was not visible.
    window.show();
    typeCount(&window, "cube", QStringLiteral("2"));
    typeCount(&window, "cone", QStringLiteral("1"));
    window.findChild<QPushButton*>(QStringLiteral("pushButtonPrint"))->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(m_printDialogs, 1);
    EXPECT_EQ(m_jobName, QStringLiteral("Nets of solids"));
    const QList<QImage> pages = printedPages(QStringLiteral("random"));
    // Two cubes and one cone, a page for each net.
    ASSERT_EQ(pages.size(), 3);
    // The box the nets fill: the printable area less 720 twips, half an inch, each way.
    const QRect printable(kMarginPixels, kMarginPixels, pages[0].width() - 2 * kMarginPixels,
                          pages[0].height() - 2 * kMarginPixels);
    // On Letter the printable area is 540 by 720 pixels; taking off another 36 each way leaves 504
    // by 684.
    const QSize box(printable.width() - kDpi / 2, printable.height() - kDpi / 2);
    for (int i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i);
        const QRect ink = inkBox(pages[i], pages[i].rect());
        ASSERT_FALSE(ink.isNull());
        // Nothing but the outline takes room: the ink fills the fitted box to the pixel.
        const int slack = 3;
        // Scaling keeps the shape, so one direction usually stops short of the box. It is enough
        // that the width reaches 501 or the height 681.
        EXPECT_TRUE(ink.width() >= box.width() - slack || ink.height() >= box.height() - slack)
            << ink.width() << " x " << ink.height();
        // The other bound: neither direction may pass the box by more than 4 pixels, that is 508
        // and 688 here.
        EXPECT_LE(ink.width(), box.width() + 4);
        EXPECT_LE(ink.height(), box.height() + 4);
        EXPECT_NEAR(ink.center().x(), printable.center().x(), slack);
        EXPECT_NEAR(ink.center().y(), printable.center().y(), slack);
        // No mark on random nets, and no measure line.
        EXPECT_TRUE(inkBox(pages[i], QRect(printable.topLeft(), QSize(90, 14))).isNull());
        EXPECT_EQ(colouredPixels(pages[i]), 0);
    }
}

TEST_F(NetsUtilityTest, APageNoLargerThanTheMarginIsFilledWhole)
{
    // Read by the print runner when the dialog is answered, so it has to be set before printing.
    m_tinyPage = true;
    MNetsOfSolidsUtilityDlg window(nullptr);
    typeCount(&window, "rectangularPrism", QStringLiteral("1"));
    window.on_pushButtonPrint_clicked();
    // At the usual 72 pixels per inch the page would be about 29 pixels wide, too coarse to judge.
    // At 720 it is 288, and the net has to reach 230 of them.
    const int dpi = 720;
    const QList<QImage> pages = printedPages(QStringLiteral("tiny page"), dpi);
    ASSERT_EQ(pages.size(), 1);
    const QRect ink = inkBox(pages[0], pages[0].rect());
    ASSERT_FALSE(ink.isNull());
    // 0.4 inch is 576 twips, less than the margin: the net fills the page, not nothing.
    EXPECT_GE(std::max(ink.width(), ink.height()), pages[0].width() * 8 / 10);
}

TEST_F(NetsUtilityTest, ACancelledPrintDialogPrintsNothingAndCloses)
{
    m_acceptPrint = false;
    MNetsOfSolidsUtilityDlg window(nullptr);
    window.show();
    typeCount(&window, "octagonalPyramid", QStringLiteral("3"));
    window.findChild<QPushButton*>(QStringLiteral("pushButtonPrint"))->click();
    EXPECT_EQ(m_printDialogs, 1);
    EXPECT_FALSE(window.isVisible());
    // Meaningful because SetUp removed any file left from an earlier run.
    EXPECT_FALSE(QFile::exists(m_pdf));

    // With nothing counted no print dialog is shown, and the window still closes.
    MNetsOfSolidsUtilityDlg empty(nullptr);
    empty.show();
    empty.on_pushButtonPrint_clicked();
    // Still 1, from the first window: the second did not ask.
    EXPECT_EQ(m_printDialogs, 1);
    EXPECT_FALSE(empty.isVisible());
}

TEST_F(NetsUtilityTest, AMeasuredCubePrintsAtTrueSizeAndATooLargeOneIsScaledAndMarked)
{
    MNetsOfSolidsUtilityDlg window(nullptr);
    window.show();
    m_typed = {QStringLiteral("1")};
    window.findChild<QPushButton*>(QStringLiteral("pushButtonCube"))->click();
    EXPECT_TRUE(window.isVisible()) << "a Go button never closes the window";
    EXPECT_EQ(m_captions, QStringList{QStringLiteral("Edge Length")});
    // Taking the pages moves the PDF away, so the prints further down start without a file.
    QList<QImage> pages = printedPages(QStringLiteral("cube one inch"));
    ASSERT_EQ(pages.size(), 1);
    const QRect printable(kMarginPixels, kMarginPixels, pages[0].width() - 2 * kMarginPixels,
                          pages[0].height() - 2 * kMarginPixels);
    QRect ink = inkBox(pages[0], pages[0].rect());
    // 1440 twips an edge: three by four inches, unturned.
    EXPECT_NEAR(std::min(ink.width(), ink.height()), 3 * kDpi, 3);
    // At 72 pixels per inch that is 216 by 288, give or take 3. Comparing the shorter and the
    // longer side leaves open which way the net lies.
    EXPECT_NEAR(std::max(ink.width(), ink.height()), 4 * kDpi, 3);
    EXPECT_NEAR(ink.center().x(), printable.center().x(), 3);
    EXPECT_NEAR(ink.center().y(), printable.center().y(), 3);
    EXPECT_TRUE(inkBox(pages[0], QRect(printable.topLeft(), QSize(90, 14))).isNull());

    // The same cube in centimetres.
    m_centimetres = true;
    // 2.54 centimetres is one inch, so the page must measure the same as before.
    m_typed = {QStringLiteral("2.54")};
    window.findChild<QPushButton*>(QStringLiteral("pushButtonCube"))->click();
    pages = printedPages(QStringLiteral("cube centimetres"));
    ASSERT_EQ(pages.size(), 1);
    ink = inkBox(pages[0], pages[0].rect());
    EXPECT_NEAR(std::min(ink.width(), ink.height()), 3 * kDpi, 3);

    // A cube no angle fits is shrunk and marked in the printable area's top-left corner.
    m_centimetres = false;
    // Edges of 50 inches make a net of 150 by 200 inches against a printable area of 7.5 by 10.
    // The unit flag is set back first, because the runner reads it for every new dialog.
    m_typed = {QStringLiteral("50")};
    window.findChild<QPushButton*>(QStringLiteral("pushButtonCube"))->click();
    pages = printedPages(QStringLiteral("cube scaled"));
    ASSERT_EQ(pages.size(), 1);
    // The same 90 by 14 pixel corner that had to be blank for the cube that fitted.
    const QRect mark = inkBox(pages[0], QRect(printable.topLeft(), QSize(90, 14)));
    ASSERT_FALSE(mark.isNull());
    EXPECT_NEAR(mark.left(), printable.left(), 3);
    EXPECT_NEAR(mark.top(), printable.top(), 4);
    // Shrinking is told by the mark on the page alone, not by a message.
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(NetsUtilityTest, MeasurementsThatCannotBeUsedTellWhyAndPrintNothing)
{
    struct Row
    {
        char const* name;
        char const* button;
        QStringList typed;
        QStringList captions;
        QString message;
    };
    const QString triangle = QStringLiteral("Those side lengths can't form a triangle.");
    const QString zero = QStringLiteral("You can't use a measurement of zero.");
    const QString sides = QStringLiteral("The polygonal base must have at least 3 sides.");
    const QStringList triangleCaptions = {QStringLiteral("Base Side 1"), QStringLiteral("Base Side 2"),
                                          QStringLiteral("Base Side 3"), QStringLiteral("Height")};
    const QStringList polygonCaptions = {QStringLiteral("Number of Sides"),
                                         QStringLiteral("Base Edge Length"), QStringLiteral("Height")};
    // Each row breaks one rule. Sides 3, 4, 8 fail since 3 + 4 is less than 8. Sides 0, 4, 5 fail
    // the same rule, so the triangle message is expected there and not the one about zero. The
    // cube has a wording of its own, and two sides fall short of the three a polygon needs.
    const Row rows[] = {
        {"sides 3, 4, 8", "pushButtonTriangularPrism", {"3", "4", "8", "2"}, triangleCaptions, triangle},
        {"height 0", "pushButtonTriangularPrism", {"3", "4", "5", "0"}, triangleCaptions, zero},
        {"a side of 0", "pushButtonTriangularPyramid", {"0", "4", "5", "2"}, triangleCaptions, triangle},
        {"cube edge 0",
         "pushButtonCube",
         {"0"},
         {QStringLiteral("Edge Length")},
         QStringLiteral("You can't use an edge length of zero.")},
        {"two sides", "pushButtonPolygonPrism", {"2", "1", "1"}, polygonCaptions, sides},
        {"six sides, height 0", "pushButtonPolygonPyramid", {"6", "1", "0"}, polygonCaptions, zero},
        {"pentagonal prism",
         "pushButtonPentagonalPrism",
         {"1", ""},
         {QStringLiteral("Edge Length"), QStringLiteral("Height")},
         zero},
        {"octagonal pyramid",
         "pushButtonOctagonalPyramid",
         {"0", "1"},
         {QStringLiteral("Base Edge Length"), QStringLiteral("Height")},
         zero},
        {"cylinder",
         "pushButtonCylinder",
         {"0", "1"},
         {QStringLiteral("Radius"), QStringLiteral("Height")},
         zero},
        {"cone", "pushButtonCone", {"1", "0"}, {QStringLiteral("Radius"), QStringLiteral("Height")}, zero},
        {"rectangular pyramid",
         "pushButtonRectangularPyramid",
         {"1", "1", "0"},
         {QStringLiteral("Base Length"), QStringLiteral("Base Width"), QStringLiteral("Height")},
         zero},
    };
    // One window serves all the rows, so a refused measurement must leave it open and usable for
    // the next button.
    MNetsOfSolidsUtilityDlg window(nullptr);
    window.show();
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        // Messages pile up in the fixture, so they are cleared to let each row expect exactly one.
        m_messages.clear();
        m_typed = row.typed;
        window.findChild<QPushButton*>(QString::fromLatin1(row.button))->click();
        EXPECT_EQ(m_captions, row.captions);
        EXPECT_EQ(m_messages, QStringList{row.message});
        // The total over all rows so far, so a print started by any earlier row would show here
        // too.
        EXPECT_EQ(m_printDialogs, 0);
        EXPECT_TRUE(window.isVisible());
    }
    // A cancelled dimensions dialog says nothing and prints nothing.
    m_messages.clear();
    // The edge typed next is 0, which an accepted dialog would complain about. Silence shows that
    // a cancel is honoured before the values are judged.
    m_acceptDimensions = false;
    m_typed = {QStringLiteral("0")};
    window.findChild<QPushButton*>(QStringLiteral("pushButtonCube"))->click();
    EXPECT_TRUE(m_messages.isEmpty());
    EXPECT_EQ(m_printDialogs, 0);
}

TEST_F(NetsUtilityTest, AfterAMessageTheDimensionsDialogComesBackWithTheTypedValues)
{
    MNetsOfSolidsUtilityDlg window(nullptr);
    window.show();
    // The first showing gets 1, 2, 0 and is refused for its height. The second shows those texts
    // again, is given 1, 2, 3 and goes on to print.
    m_typed = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0")};
    m_corrections = {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}};
    window.findChild<QPushButton*>(QStringLiteral("pushButtonRectangularPrism"))->click();
    EXPECT_EQ(m_messages, QStringList{QStringLiteral("You can't use a measurement of zero.")});
    // The three fields of the row; the hidden fourth is not the teacher's.
    EXPECT_EQ(m_shownAgain.mid(0, 3),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0")}));
    // One, although it was shown twice: the same dialog object comes back, and the runner counts
    // new ones.
    EXPECT_EQ(m_dimensionDialogs, 1);
    EXPECT_EQ(m_printDialogs, 1);
}

TEST_F(NetsUtilityTest, TheWindowBuildsWithoutWarningsAndACountFieldCannotHoldMoreThanItsMaximum)
{
    // Held by pointer so that it can be ended partway through the test, once the window is built.
    std::unique_ptr<VnWarningCatcher> warnings = std::make_unique<VnWarningCatcher>();
    MNetsOfSolidsUtilityDlg window(nullptr);
    // Building the window warns of nothing (no slot named for a widget that is not there).
    EXPECT_EQ(VnWarningCatcher::messages(), QStringList());
    warnings.reset();
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("cube"));
    ASSERT_NE(field, nullptr);
    const struct
    {
        const char* typed;
        // In "31" the 3 is accepted and the 1 refused, because 31 is over 30; in "99" the second 9
        // is refused. The field keeps the last text that was allowed.
        const char* shown;
    } rows[] = {{"30", "30"}, {"31", "3"}, {"99", "9"}, {"7", "7"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        // All rows share one field, so it is emptied before each number is typed.
        field->clear();
        // Typed one key at a time; each goes through the validator as a key press does.
        for (const char key : std::string(row.typed))
            field->insert(QString(QLatin1Char(key)));
        EXPECT_EQ(field->text(), QString::fromLatin1(row.shown));
    }
}

TEST_F(NetsUtilityTest, EveryGoButtonPrintsItsSolid)
{
    struct Row
    {
        char const* button;
        QStringList typed;
    };
    // All rows are usable measurements, with triangles that close, such as 3, 4, 5. The 100-sided
    // base with edges of 0.5 inch is about 16 inches across, wider than the page, and still has to
    // come out as one page.
    const Row rows[] = {
        {"pushButtonTriangularPrism", {"3", "4", "5", "2"}},
        {"pushButtonRectangularPrism", {"1", "2", "3"}},
        {"pushButtonHexagonalPrism", {"1", "2"}},
        {"pushButtonPolygonPrism", {"9", "1", "2"}},
        {"pushButtonTriangularPyramid", {"3", "3", "3", "2"}},
        {"pushButtonSquarePyramid", {"2", "3"}},
        {"pushButtonPentagonalPyramid", {"1", "2"}},
        {"pushButtonPolygonPyramid", {"100", "0.5", "1"}},
        {"pushButtonCylinder", {"1", "2"}},
        {"pushButtonCone", {"1.5", "3"}},
    };
    MNetsOfSolidsUtilityDlg window(nullptr);
    for (Row const& row : rows) {
        SCOPED_TRACE(row.button);
        m_typed = row.typed;
        window.findChild<QPushButton*>(QString::fromLatin1(row.button))->click();
        // The button's name also names the files, so every solid keeps a PDF and picture of its
        // own.
        const QList<QImage> pages = printedPages(QString::fromLatin1(row.button));
        ASSERT_EQ(pages.size(), 1);
        EXPECT_FALSE(inkBox(pages[0], pages[0].rect()).isNull());
        // No coloured lines here either: a measured net is printed as its plain outline, like a
        // random one.
        EXPECT_EQ(colouredPixels(pages[0]), 0);
    }
    // Checked once at the end, since the list is not cleared in the loop and a message from any
    // row would remain in it.
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(NetsUtilityTest, TheWindowFormHasBothRenderingsAndItsNamedNodesInOrder)
{
    // Returns the names of the form's nodes in order; the list is reused below to look up the same
    // names in the designer form.
    const QStringList nodes = expectBothRenderingsAgree([] { return new MNetsOfSolidsUtilityDlg(nullptr); },
                                                        QStringLiteral("Print Nets of Solids"));
    ASSERT_EQ(nodes.size(), 58);
    EXPECT_EQ(nodes[4], QStringLiteral("triangularPrism"));
    EXPECT_EQ(nodes[56], QStringLiteral("pushButtonPrint"));
    EXPECT_EQ(nodes.mid(0, 3),
              (QStringList{QStringLiteral("label"), QStringLiteral("label_3"), QStringLiteral("label_2")}));
    // The designer form holds the same named widgets.
    QDialog plain;
    Ui_MNetsOfSolidsUtilityDlg ui;
    ui.setupUi(&plain);
    EXPECT_EQ(plain.objectName(), QStringLiteral("MNetsOfSolidsUtilityDlg"));
    // Compares by name alone: each node must exist as a widget, whatever its type or place.
    for (QString const& name : nodes)
        EXPECT_NE(plain.findChild<QWidget*>(name), nullptr) << name.toStdString();
    EXPECT_EQ(ui.label_2->text(), QStringLiteral("Specify\ndimensions"));
    EXPECT_EQ(ui.gridLayout->rowCount(), 19);
    EXPECT_EQ(ui.gridLayout->itemAtPosition(8, 1), nullptr) << "the polygon rows have no count field";

    // Without Qt widgets the counts still start at "0" and the window works on the nodes.
    vn_setUiMode(VnUiDescriptionOnly);
    {
        // Lives in an inner scope so that the window is gone before the mode is switched back.
        MNetsOfSolidsUtilityDlg described(nullptr);
        EXPECT_EQ(described.count(), 0);
        EXPECT_EQ(described.form()->cube->text(), QStringLiteral("0"));
        EXPECT_FALSE(described.form()->pushButtonPrint->isEnabled());
        described.form()->cube->setText(QStringLiteral("4"));
        // Called by hand after the text is set on the node. The argument is an empty string, so
        // Print can come on only if the slot reads the fields themselves.
        described.on_any_textEdited(QString());
        EXPECT_TRUE(described.form()->pushButtonPrint->isEnabled());
    }
    // The mode outlives this test, so it is put back for the tests that look for real widgets.
    vn_setUiMode(VnUiQtWidgets);
}
