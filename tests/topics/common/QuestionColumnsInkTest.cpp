// Questions keep their ink, answers included, inside the column the page flow gives them: each question is
// drawn alone where the layout put it and its ink is measured against its column and the page's margins.
// The worksheet is also printed to PDF and read back as pictures for a person to look at.

#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MDocument.h"
#include "document/MExpQuestion.h"
#include "document/MPrintLocator.h"
#include "document/shell/MGlobalObject.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/common/WorksheetTestSupport.h"
#include "topics/coordinate/MPlottingPointsGenerator.h"
#include "topics/nets/MNetsOfSolidsGenerator.h"
#include "topics/segments/MGeometricDiagramsGenerator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Lays the document out (every question gets its page and place) and answers the number of pages.
int columnsInkLayOut(MDocument& document)
{
    return document.getNumPages(MAnswerFormat::noAnswers, true);
}

// The ink of one question drawn alone on an empty screen page, where the layout placed it, in pixels.
QRect columnsInkOfQuestion(MQuestion* question, QImage* picture = nullptr)
{
    const CSize page = g.document()->getPhysicalPageSize();
    QImage canvas(page.cx / kScreenTwipsPerPixel, page.cy / kScreenTwipsPerPixel, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        VnPainter painter(&canvas);
        prepareOutputPD(&painter, 0, 1.0);
        CPoint at = question->m_outputLocation.m_topLeft;
        question->DCOutputQuestion(&painter, at, 0, 1, 0);
    }
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (qGray(canvas.pixel(x, y)) < 230)
                ink |= QRect(x, y, 1, 1);
        }
    }
    if (picture)
        *picture = canvas;
    return ink;
}

// The column the page flow gives the question, from its left edge to where the next column starts, and
// from its top to the bottom of its measured box, in pixels.
QRect columnsInkColumnOf(MQuestion* question)
{
    const MOutputLocation& location = question->m_outputLocation;
    const int usable = g.document()->getUsablePageSize().cx;
    const int column = MPrintLocator::automaticColumnWidth(usable, location.m_size.cx);
    const int left = location.m_topLeft.x / kScreenTwipsPerPixel;
    const int top = -location.m_topLeft.y / kScreenTwipsPerPixel;
    return QRect(QPoint(left, top),
                 QPoint((location.m_topLeft.x + column) / kScreenTwipsPerPixel - 1,
                        (location.m_size.cy - location.m_topLeft.y) / kScreenTwipsPerPixel));
}

// The page inside its margins, in pixels.
QRect columnsInkUsableArea()
{
    const MPrintLocator locator = g.document()->getLocator();
    return QRect(
        QPoint(locator.getLeftStart() / kScreenTwipsPerPixel, -locator.getNextTop() / kScreenTwipsPerPixel),
        QPoint(locator.getRightEnd() / kScreenTwipsPerPixel - 1,
               -locator.getNextBottom() / kScreenTwipsPerPixel));
}

// Every question's ink stays left of the next column (with a small gap) and inside the side margins; with
// wholePage also inside the top and bottom margins.
void columnsInkExpectInsideColumns(const MGenerator& set, const QString& name, bool wholePage)
{
    const QRect usable = columnsInkUsableArea();
    constexpr int kGapPixels = 6;
    for (int i = 0; i < set.count(); ++i) {
        SCOPED_TRACE(i + 1);
        MQuestion* question = set.getQuestion(i);
        QImage picture;
        const QRect ink = columnsInkOfQuestion(question, &picture);
        const QRect column = columnsInkColumnOf(question);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.left(), column.left());
        EXPECT_LE(ink.right(), column.right() - kGapPixels) << "ink reaches into the next column";
        EXPECT_LE(ink.bottom(), column.bottom()) << "ink reaches below the question, into the next row";
        const QRect allowed =
            wholePage ? usable : QRect(usable.left(), ink.top(), usable.width(), ink.height());
        EXPECT_TRUE(allowed.contains(ink)) << "ink in the margins: " << ink.left() << ", " << ink.top()
                                           << " to " << ink.right() << ", " << ink.bottom();
        if (i == 0 || !allowed.contains(ink))
            picture.save(artefactPath(name + QStringLiteral("-question-%1.png").arg(i + 1)));
    }
}

// Whether a pen or pixel colour is the red of a revealed answer.
bool columnsInkIsRed(const QColor& c)
{
    return c.red() > 150 && c.green() < 120 && c.blue() < 120;
}

// The red ink of one question drawn alone where the layout placed it, in pixels.
QRect columnsInkRedOfQuestion(MQuestion* question)
{
    QImage picture;
    columnsInkOfQuestion(question, &picture);
    QRect red;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (columnsInkIsRed(picture.pixelColor(x, y)))
                red |= QRect(x, y, 1, 1);
        }
    }
    return red;
}

// The size a text run is drawn at on the page: its font's size through the painter's scale.
double columnsInkDrawnSize(const RecordingSink::Call& call)
{
    const double size = call.font.pixelSize() > 0 ? call.font.pixelSize() : call.font.pointSizeF();
    return size * std::hypot(call.transform.m11(), call.transform.m12());
}

} // namespace

// The list answers of geometric diagrams stand beside the diagram; they used to run on into the next column,
// under its number and into its figure.
TEST(QuestionColumnsInk, AnswersInContextStayInTheirColumn)
{
    MeasurementKitScope kit;
    MDocument& document = *g.document();
    document.init();
    document.setPageSizeId(QPageSize::Letter);
    // Rows 19 on are seeds whose wide figures leave a list answer too little room beside them, so it goes
    // under the figure, where only the space before the next row is left.
    for (const int row : {1, 2, 3, 19, 21, 26, 29, 51}) {
        SCOPED_TRACE(row);
        document.init();
        document.setPageSizeId(QPageSize::Letter);
        vnSrand(950 + row);
        MGeometricDiagramsOptionBlock options;
        options.piecesOfInformation = (row - 1) % 3 + 1;
        const MGenerator* set = addWorksheetSet<MGeometricDiagramsGenerator>(document, options, 8, true);
        columnsInkLayOut(document);
        columnsInkExpectInsideColumns(*set, QStringLiteral("diagram-answers-%1").arg(row), false);
        if (row == 3)
            printWorksheetForThePersonLooking(QStringLiteral("diagram-answers"));
    }
    document.init();
}

// Two default planes (three inches, coordinates to 10) share a row; the largest plane keeps a row of its own.
TEST(QuestionColumnsInk, CoordinatePlanesStandTwoToARow)
{
    MeasurementKitScope kit;
    MDocument& document = *g.document();
    const struct
    {
        const char* name;
        int range;
        int maxPages;
        // The Hard preset: ten points to read off the plane in the question.
        bool hard = false;
    } rows[] = {
        {"coordinates to 5", 0, 2},
        {"coordinates to 10", 1, 3},
        {"coordinates to 20", 2, 10},
        {"coordinates to 20, ten points to read off", 2, 10, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        document.init();
        document.setPageSizeId(QPageSize::Letter);
        vnSrand(9);
        MPlottingPointsOptionBlock options;
        options.range = row.range;
        if (row.hard) {
            options.numPoints = 3;
            options.complexity = 2;
        }
        const MGenerator* set = addWorksheetSet<MPlottingPointsGenerator>(document, options, 10, true);
        ASSERT_EQ(set->count(), 10);
        const int pages = columnsInkLayOut(document);
        EXPECT_LE(pages, row.maxPages);
        columnsInkExpectInsideColumns(
            *set, QStringLiteral("planes-%1%2").arg(row.range).arg(row.hard ? "-hard" : ""), true);
        if (row.range == 1)
            printWorksheetForThePersonLooking(QStringLiteral("planes"));
    }
    document.init();
}

// A net drawn smaller beside its question keeps its measures at their size: the answer of a nets question is
// replaced by a measure standing well above one edge, as wide as a net or far wider than the column, and the
// measure's red ink is as tall in both.
TEST(QuestionColumnsInk, NetLabelsKeepTheirSizeWhenTheAnswerIsDrawnSmaller)
{
    MDocument& document = *g.document();
    const auto labelHeight = [&document](double edgeLength) {
        document.init();
        document.setPageSizeId(QPageSize::Letter);
        vnSrand(5);
        MNetsOfSolidsOptionBlock options;
        options.complexity = 2;
        MGenerator* set = addWorksheetSet<MNetsOfSolidsGenerator>(document, options, 1, true);
        auto* question = dynamic_cast<MExpQuestion*>(set->getQuestion(0));
        if (!question)
            return -1;
        MShape net;
        net.addElement(new MSimpleLineSegment(0, 0, edgeLength, 0, CString()));
        net.addElement(new MLabel(CString("88"), MPoint(edgeLength / 2, 600), 68, CString()));
        question->setChoice3(0, MMathList(MMathObject(net)), 1);
        columnsInkLayOut(document);
        QImage picture;
        columnsInkOfQuestion(question, &picture);
        picture.save(artefactPath(QStringLiteral("net-label-%1.png").arg(int(edgeLength))));
        // The label is the first run of rows with red ink; a blank row parts it from the edge below.
        int first = -1;
        for (int y = 0; y < picture.height(); ++y) {
            bool red = false;
            for (int x = 0; x < picture.width() && !red; ++x) {
                const QColor c = picture.pixelColor(x, y);
                red = c.red() > 150 && c.green() < 120 && c.blue() < 120;
            }
            if (red && first < 0)
                first = y;
            if (!red && first >= 0)
                return y - first;
        }
        return -1;
    };
    const int asDrawn = labelHeight(2000);
    const int drawnSmaller = labelHeight(40000);
    EXPECT_GT(asDrawn, 4);
    EXPECT_GE(drawnSmaller, asDrawn - 1) << "the measure shrank with its net";
    document.init();
}

// Four-statement list answers with compound relationships do not fit beside their diagrams; nor does a long
// sentence, nor a list with a line as long. They used to be drawn at half the answer size, a different size
// in each question: an answer keeps the size of the question's own number, wrapped where its column is too
// narrow, and the room it takes under the question is the question's with answers hidden too, so it stays
// in the question's box.
TEST(QuestionColumnsInk, AnswersUnderAWideFigureKeepTheirSize)
{
    MeasurementKitScope kit;
    MDocument& document = *g.document();
    const CString sentence(
        "The marks on the diagram give that the two segments are congruent, that the lines "
        "crossing them are parallel, and that the ray from the middle point meets the "
        "lower line at a right angle, which is all they give.");
    for (const int seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        document.init();
        document.setPageSizeId(QPageSize::Letter);
        vnSrand(1130 + seed);
        MGeometricDiagramsOptionBlock options;
        options.piecesOfInformation = 3;
        options.allowCompound = 1;
        MGenerator* set = addWorksheetSet<MGeometricDiagramsGenerator>(document, options, 8, true);
        ASSERT_EQ(set->count(), 8);
        auto* longAnswer = dynamic_cast<MExpQuestion*>(set->getQuestion(seed % 8));
        ASSERT_TRUE(longAnswer);
        MMathList text;
        text = sentence;
        longAnswer->setChoice3(longAnswer->getAnswerIndex(), text, 1);
        // A list answer with one line too long for the column: that line wraps, the others keep theirs.
        auto* longLine = dynamic_cast<MExpQuestion*>(set->getQuestion((seed + 3) % 8));
        ASSERT_TRUE(longLine);
        MMathList lines = longLine->m_choices[longLine->getAnswerIndex()];
        ASSERT_EQ(lines.count(), 1);
        ASSERT_TRUE(lines[0]->getVerticalList());
        lines[0]->getVerticalList()->append(MMathObject(sentence));
        longLine->setChoice3(longLine->getAnswerIndex(), lines, 1);
        columnsInkLayOut(document);

        QList<QRect> inks;
        for (int i = 0; i < set->count(); ++i)
            inks.append(columnsInkOfQuestion(set->getQuestion(i)));
        for (int i = 0; i < set->count(); ++i) {
            SCOPED_TRACE(i + 1);
            auto* question = static_cast<MExpQuestion*>(set->getQuestion(i));
            const CSize shownSize = question->m_outputLocation.m_size;
            question->m_answersShown = 0;
            question->resetSizeData();
            VnPainter measuring{VnPainter::MeasureTag()};
            prepareOutputPD(&measuring, 0, 1.0);
            CPoint origin = question->m_outputLocation.m_topLeft;
            EXPECT_EQ(question->DCOutputQuestion(&measuring, origin, 1, 1, 0), shownSize)
                << "revealing the answer changes the question's size";
            question->m_answersShown = 1;
            question->resetSizeData();
            question->DCOutputQuestion(&measuring, origin, 1, 1, 0);

            RecordingSink sink;
            {
                VnPainter painter(&sink, 1000, 1000);
                prepareOutputPD(&painter, 0, 1.0);
                CPoint at = question->m_outputLocation.m_topLeft;
                question->DCOutputQuestion(&painter, at, 0, 1, 0);
            }
            double numberSize = 0;
            double largestAnswerSize = 0;
            double smallestAnswerScale = 1;
            double pageScale = 0;
            for (const auto& call : sink.calls) {
                if (call.name != QLatin1String("drawTextPoint") || call.text.trimmed().isEmpty())
                    continue;
                const double scale = std::hypot(call.transform.m11(), call.transform.m12());
                if (call.text == QStringLiteral("%1)  ").arg(i + 1)) {
                    numberSize = columnsInkDrawnSize(call);
                    pageScale = scale;
                } else if (columnsInkIsRed(call.pen.color())) {
                    largestAnswerSize = std::max(largestAnswerSize, columnsInkDrawnSize(call));
                    smallestAnswerScale = std::min(smallestAnswerScale, scale);
                }
            }
            ASSERT_GT(numberSize, 0);
            ASSERT_GT(largestAnswerSize, 0) << "no answer drawn";
            EXPECT_DOUBLE_EQ(largestAnswerSize, numberSize) << "the answer is drawn at another size";
            EXPECT_DOUBLE_EQ(smallestAnswerScale, pageScale) << "part of the answer is drawn smaller";

            const QRect red = columnsInkRedOfQuestion(question);
            // A segment's bar on the first line may reach a pixel above the line's box.
            const QRect column = columnsInkColumnOf(question).adjusted(0, -2, 0, 0);
            ASSERT_FALSE(red.isEmpty());
            EXPECT_TRUE(column.contains(red))
                << "the answer leaves its question's box: " << red.left() << ", " << red.top() << " to "
                << red.right() << ", " << red.bottom() << " in " << column.left() << ", " << column.top()
                << " to " << column.right() << ", " << column.bottom();
            for (int other = 0; other < set->count(); ++other) {
                if (other != i &&
                    set->getQuestion(other)->m_outputLocation.m_page == question->m_outputLocation.m_page)
                    EXPECT_FALSE(red.intersects(inks[other])) << "the answer meets question " << other + 1;
            }
        }
        if (seed == 1)
            printWorksheetForThePersonLooking(QStringLiteral("answers-under-wide-figures"));
    }
    document.init();
}
