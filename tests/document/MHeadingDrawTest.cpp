/*
 * Checks how a page heading is measured, drawn and printed, from the text of its right-hand lines
 * to the position of the finished words on paper. One group of tests draws a heading into a
 * RecordingSink and reads back the recorded calls. The last two tests put the heading into a real
 * document, write a PDF and read word boxes, and in one case pixels, from the result. The tests
 * share g's document: runHeading and headingLetterDocument re-initialise it before use, so page
 * settings and a heading must be applied after that reset.
 */
#include "document/MHeading.h"

#include "core/CPoint.h"
#include "core/VnToday.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MDocument.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "math/typeset/MTypesetText.h"

#include <gtest/gtest.h>

#include <QtCore/QDate>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

// Sets just the four label texts and leaves the rest as MHeading constructs it. The "defaults" row
// below shows what that means: name, date, period and version are on, the additional field is off,
// and the version is 1.
MHeading defaultLabels()
{
    MHeading heading;
    heading.m_nameLabel = "Name";
    heading.m_dateLabel = "Date";
    heading.m_periodLabel = "Period";
    heading.m_additionalLabel = "Score";
    return heading;
}

// Re-initialises g's document first, so the result doesn't depend on margins or paper left by an
// earlier test; page settings made before this call are lost. The heading is run directly and
// isn't stored in the document. Pass 1 to measure and 0 to draw.
MTextSize runHeading(MHeading& heading, VnPainter& painter, int measureOnly)
{
    g.document()->init();
    CPoint unused(5000, -5000);
    return heading.PDOutput(&painter, unused, measureOnly);
}

// g's document made anew on Letter paper with those margins.
MDocument& headingLetterDocument(const CRect& margins)
{
    MDocument& document = *g.document();
    document.init();
    document.setPageSizeId(QPageSize::Letter);
    document.setMargins(margins);
    return document;
}

// A word of the printed notice as pdftotext reads it: one of the notice's words with a hidden lower-case
// letter between each two of its characters, and maybe one before and one after.
bool headingIsNoticeWord(const QString& word)
{
    // The year comes from vnToday(), so the expected words stay right when the year turns.
    // Splitting at spaces gives entries such as "All", "rights" and "reserved."
    const QStringList noticeWords = QStringLiteral("Copyright \u00A9 %1 Vorn Software. All rights reserved.")
                                        .arg(vnToday().year())
                                        .split(QLatin1Char(' '));
    // Tries both alternations, since a word may open with a visible character (0) or with a hidden
    // letter (1). "Axlyl" with start 0 gives A, l, l and so "All"; "qAxlyl" gives the same with
    // start 1. There i - start is -1 at the first character, whose remainder is -1, not 0, so that
    // character counts as hidden.
    for (const int start : {0, 1}) {
        QString visible;
        bool hiddenLetters = true;
        for (int i = 0; i < word.size(); ++i) {
            if ((i - start) % 2 == 0)
                visible += word.at(i);
            else
                hiddenLetters =
                    hiddenLetters && word.at(i) >= QLatin1Char('a') && word.at(i) <= QLatin1Char('z');
        }
        // Both conditions are needed. An ordinary heading word "All" has no letters between its
        // characters: start 0 reads it as "Al", which is no notice word, so it stays a heading
        // word.
        if (hiddenLetters && noticeWords.contains(visible))
            return true;
    }
    return false;
}

} // namespace

TEST(MHeadingDrawTest, RightLinesJoinLabelsBlanksAndTheVersionIdentifier)
{
    struct Row
    {
        const char* name;
        std::function<void(MHeading&)> change;
        const char* line1;
        const char* line2;
    };
    const QString name35 = QString(35, QLatin1Char('_'));
    const Row rows[] = {
        {"defaults", [](MHeading&) {}, "Name___________________________________  ID: 1",
         "Date________________  Period____"},
        {"name off", [](MHeading& h) { h.m_includeName = false; }, "ID: 1",
         "Date________________  Period____"},
        {"copyright name label", [](MHeading& h) { h.m_nameLabel = "Name ( C )"; }, "ID: 1",
         "Date________________  Period____"},
        {"version 12, no identifier",
         [](MHeading& h) {
             h.m_version = 12;
             h.m_includeVersion = false;
         },
         "Name___________________________________", "Date________________  Period____"},
        {"period only", [](MHeading& h) { h.m_includeName = h.m_includeVersion = h.m_includeDate = false; },
         "", "Period____"},
        {"additional label",
         [](MHeading& h) {
             h.m_includeDate = false;
             h.m_includeAdditional = true;
         },
         "Name___________________________________  ID: 1", "Period____  Score______"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MHeading heading = defaultLabels();
        row.change(heading);
        EXPECT_EQ(heading.rightLine1Text(), QString::fromLatin1(row.line1));
        EXPECT_EQ(heading.rightLine2Text(), QString::fromLatin1(row.line2));

        RecordingSink sink;
        VnPainter painter(&sink, 1000, 1000);
        runHeading(heading, painter, 0);
        const QStringList texts = drawnTexts(sink);
        for (const char* line : {row.line1, row.line2}) {
            // An empty expected line means that nothing is left on that side, so there is no text
            // to look for among the drawn ones.
            if (*line)
                EXPECT_TRUE(texts.contains(QString::fromLatin1(line)));
        }
    }
}

TEST(MHeadingDrawTest, EmptyAndCopyrightTitlesTakeNoRoom)
{
    MHeading empty;
    // With these four fields off and no title set, nothing is left to print. The width and descent
    // are then 0, but the height stays 180.
    empty.m_includeName = empty.m_includeDate = empty.m_includePeriod = empty.m_includeVersion = false;
    VnPainter measuring{VnPainter::MeasureTag()};
    const MTextSize size = runHeading(empty, measuring, 1);
    EXPECT_EQ(size.width(), 0);
    EXPECT_EQ(size.height(), 180);
    EXPECT_EQ(size.descent(), 0);

    MHeading copyright = empty;
    copyright.m_title = "(c) 2019";
    copyright.m_subtitle = "Copy right holder";
    RecordingSink sink;
    VnPainter painter(&sink, 1000, 1000);
    EXPECT_EQ(runHeading(copyright, painter, 0), size);
    EXPECT_TRUE(drawnTexts(sink).isEmpty());
}

TEST(MHeadingDrawTest, MeasuringAndDrawingAgreeOnTheHeightAndOnlyDrawingDraws)
{
    MHeading heading = defaultLabels();
    heading.m_subtitle = "Algebra 1";
    heading.m_title = "Quiz on linear equations";
    RecordingSink measuringSink;
    VnPainter measuringPainter(&measuringSink, 1000, 1000);
    const MTextSize measured = runHeading(heading, measuringPainter, 1);
    EXPECT_TRUE(measuringSink.calls.isEmpty());

    RecordingSink sink;
    VnPainter painter(&sink, 1000, 1000);
    const MTextSize drawn = runHeading(heading, painter, 0);
    // Just the height has to agree between the two passes; the drawn width is expected to be
    // larger than the measured one.
    EXPECT_EQ(drawn.height(), measured.height());
    EXPECT_GT(drawn.width(), measured.width());
    // Subtitle, title and the two right lines, one call for each.
    EXPECT_EQ(drawnTexts(sink).size(), 4);
    // y grows upwards: the title stands below the subtitle, the second right line below the first.
    QMap<QString, QPointF> at;
    // Keyed by text, which works because the four texts differ; a repeated text would overwrite
    // the earlier position. The call's own transform is applied so that all points share the
    // page's coordinates and can be compared.
    for (const auto& call : sink.calls)
        at.insert(call.text, call.transform.map(call.point));
    EXPECT_LT(at.value("Quiz on linear equations").y(), at.value("Algebra 1").y());
    EXPECT_LT(at.value(heading.rightLine2Text()).y(), at.value(heading.rightLine1Text()).y());
    EXPECT_EQ(at.value("Algebra 1").x(), g.document()->getUsablePageRect().left);
}

TEST(MHeadingDrawTest, MakersNoticeIsAddedOnlyWhenDrawingIntoAFile)
{
    // Pins the date for the length of the test, so that the year in the notice is known. It has to
    // be in place before anything is drawn.
    const VnTodayScope today(QDate(2031, 12, 31));
    MHeading heading = defaultLabels();
    heading.m_title = "Quiz";
    // Kind 3 must come out without the notice and kind 4 with it; the heading is the same for
    // both.
    for (const int kind : {3, 4}) {
        SCOPED_TRACE(kind);
        RecordingSink sink;
        sink.outputKindValue = kind;
        VnPainter painter(&sink, 1000, 1000);
        runHeading(heading, painter, 0);
        QString visible;
        int hidden = 0;
        for (const auto& call : sink.calls) {
            // The notice is drawn one character at a time, while the heading's own texts are all
            // longer than one character, so the length tells them apart.
            if (call.name != QLatin1String("drawTextPoint") || call.text.size() != 1)
                continue;
            // White characters are the hidden ones. The others, spaces included, are collected in
            // drawing order and spell out the notice.
            if (call.pen.color() == QColor(Qt::white))
                ++hidden;
            else
                visible += call.text;
        }
        if (kind == 3) {
            EXPECT_TRUE(visible.isEmpty());
            continue;
        }
        EXPECT_TRUE(visible.contains(QStringLiteral("2031 Vorn Software")));
        // One hidden letter stands between each two neighbouring characters, so 10 visible
        // characters would need 9. As spaces count as characters too, a hidden letter can cling to
        // the start or end of a word, which is why headingIsNoticeWord allows for one there.
        EXPECT_EQ(hidden, visible.size() - 1);
    }
}

TEST(MHeadingDrawTest, LongTextsKeepApartInsideTheMargins)
{
    struct Row
    {
        const char* name;
        QString title;
        QString subtitle;
        QString nameLabel;
        // True if every word of the title must appear; false where the title is too long for that
        // and may be cut.
        bool wholeTitle;
    };
    // The phrase is 16 characters with its trailing space, and 16 * 625 = 10,000.
    const QString words = QStringLiteral("Right Triangles ").repeated(625);
    const Row rows[] = {
        {"title over the date line",
         QStringLiteral("Unit 8 Test: Right Triangles and Trigonometry (Form A) Chapter 8"),
         QStringLiteral("Geometry"), QStringLiteral("Name"), true},
        {"10,000 characters of title", words, QString(), QStringLiteral("Name"), false},
        {"10,000 characters of name label", QStringLiteral("Quiz"), QString(),
         QString(10000, QLatin1Char('N')), true},
        {"both long, with a subtitle", words, words, QString(10000, QLatin1Char('N')), false},
        {"a title of under half the width beside a long name label", QStringLiteral("Similar Triangles Quiz"),
         QStringLiteral("Geometry"), QString(300, QLatin1Char('N')), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MHeading heading = defaultLabels();
        heading.m_title = CString(row.title.toUtf8().constData());
        heading.m_subtitle = CString(row.subtitle.toUtf8().constData());
        heading.m_nameLabel = CString(row.nameLabel.toUtf8().constData());
        RecordingSink sink;
        VnPainter painter(&sink, 1000, 1000);
        const MTextSize drawn = runHeading(heading, painter, 0);
        // Read after runHeading, because that call re-initialises the document the rectangle comes
        // from.
        const CRect usable = g.document()->getUsablePageRect();
        // Each drawn text's box, y upwards, from the font it was drawn in.
        QList<QRectF> boxes;
        QStringList titleRows;
        for (const auto& call : sink.calls) {
            if (call.name != QLatin1String("drawTextPoint"))
                continue;
            CPoint scratch;
            // Measures the text again in its recorded font. The final 1 matters: a drawing call
            // would add to sink.calls while this loop is walking it.
            const MTextSize size = appendToPD(&painter, call.font, call.text, scratch, 1);
            const QPointF at = call.transform.map(call.point);
            // The point is taken as the baseline, so the box starts one descent below it. A
            // baseline at 1000 with descent 50 and height 240 gives 950 to 1190. With y upwards,
            // QRectF's top() is the lower edge here.
            const QRectF box(at.x(), at.y() - size.descent(), size.width(), size.height());
            EXPECT_GE(box.left(), usable.left) << call.text.left(40).toStdString();
            // One unit of slack for rounding at the right margin.
            EXPECT_LE(box.right(), usable.right + 1) << call.text.left(40).toStdString();
            // Compares with the boxes found so far, so each pair is tested once. Boxes that merely
            // touch don't count as intersecting.
            for (const QRectF& other : boxes)
                EXPECT_FALSE(box.intersects(other)) << call.text.left(40).toStdString();
            boxes.append(box);
            // Collects the title's rows in drawing order. The rows that demand a whole title have
            // a subtitle that doesn't occur in the title, so it can't slip in here.
            if (row.title.contains(call.text) && call.text.size() > 1)
                titleRows.append(call.text);
        }
        // Without a subtitle, one title row and two right lines would make three, so in those
        // cases four boxes prove that a long text went on to a further row.
        EXPECT_GE(boxes.size(), 4);
        // The left lines start at the left margin, the right lines end at the right one; between them the
        // heading keeps its gap of a fifth of an inch.
        for (const QRectF& leftBox : boxes) {
            for (const QRectF& rightBox : boxes) {
                // Pairs are not limited to boxes on the same row: the whole left column has to
                // stay clear of the whole right column. At 1440 units to the inch, 288 is the
                // fifth of an inch. A text reaching from margin to margin would be paired with
                // itself and fail.
                if (leftBox.left() == usable.left && std::abs(rightBox.right() - usable.right) <= 1)
                    EXPECT_GE(rightBox.left() - leftBox.right(), 288.0);
            }
        }
        // The version identifier survives any cut.
        EXPECT_TRUE(std::any_of(sink.calls.begin(), sink.calls.end(), [](const RecordingSink::Call& call) {
            return call.text.endsWith(QLatin1String("ID: 1"));
        }));
        // A row break swallows the space between two words, so joining the rows with one space
        // must give back the title exactly.
        if (row.wholeTitle)
            EXPECT_EQ(titleRows.join(QLatin1Char(' ')).toStdString(), row.title.toStdString());
        // The measured height holds every row drawn.
        VnPainter measuring{VnPainter::MeasureTag()};
        EXPECT_EQ(runHeading(heading, measuring, 1).height(), drawn.height());
    }
}

TEST(MHeadingDrawTest, PrintedNoticeStandsClearOfEveryHeadingRowAndInsideThePrintableArea)
{
    struct Row
    {
        const char* name;
        QString subtitle;
        QString title;
        QString nameLabel;
        QString dateLabel;
        CRect margins;
    };
    const CRect defaults = g.preferences().m_defaultMargins;
    // Words, emoji and right-to-left text, 5,000 characters.
    const QString mixed =
        QStringLiteral("Geometry \U0001F4D0 review \u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627 ")
            .repeated(200)
            .left(5000);
    const QString twoRowTitle =
        QStringLiteral("Geometry Honors, Periods 5 and 6 (combined section) - Room 214 - Spring semester");
    const Row rows[] = {
        {"one-row title", QString(), QStringLiteral("Quiz 3"), QStringLiteral("Name"), QStringLiteral("Date"),
         defaults},
        {"one-row title and subtitle", QStringLiteral("Geometry"), QStringLiteral("Quiz 3"),
         QStringLiteral("Name"), QStringLiteral("Date"), defaults},
        {"two-row subtitle", twoRowTitle, QStringLiteral("Unit 6 Test"), QStringLiteral("Name"),
         QStringLiteral("Date"), defaults},
        {"two-row title alone", QString(), twoRowTitle + QStringLiteral(" and more"), QStringLiteral("Name"),
         QStringLiteral("Date"), defaults},
        {"long left and right texts", mixed, mixed, mixed, mixed, defaults},
        {"long right texts alone", QString(), QString(), mixed, mixed, defaults},
        {"no margins", QStringLiteral("Geometry"), QStringLiteral("Quiz 3"), QStringLiteral("Name"),
         QStringLiteral("Date"), CRect(0, 0, 0, 0)},
    };
    QTemporaryDir dir;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Paper and margins come first, because this call re-initialises the document and
        // setHeading has to follow it.
        MDocument& document = headingLetterDocument(row.margins);
        MHeading heading = defaultLabels();
        heading.m_subtitle = CString(row.subtitle.toUtf8().constData());
        heading.m_title = CString(row.title.toUtf8().constData());
        heading.m_nameLabel = CString(row.nameLabel.toUtf8().constData());
        heading.m_dateLabel = CString(row.dateLabel.toUtf8().constData());
        document.setHeading(heading);
        const QString pdf = writeDocumentPdf(dir.filePath(QStringLiteral("notice.pdf")), 1, 1);
        // row is a reference into rows, so the pointer difference is its index and each case keeps
        // its own pictures, while notice.pdf is overwritten each time.
        keepPdfPagesAsPictures(pdf, QStringLiteral("heading-notice-%1").arg(&row - rows));
        const PdfWords read = pdfWordBoxes(pdf);
        ASSERT_EQ(read.pageSizes.size(), 1);
        QList<PdfWord> headingWords;
        QList<PdfWord> noticeWords;
        for (const PdfWord& word : read.words)
            (headingIsNoticeWord(word.text) ? noticeWords : headingWords).append(word);
        // Both groups must hold something, or the loops below would pass without comparing a
        // single pair.
        ASSERT_FALSE(headingWords.isEmpty());
        ASSERT_FALSE(noticeWords.isEmpty());
        const QSizeF paper = read.pageSizes.first();
        for (const PdfWord& notice : noticeWords) {
            // Boxes are in points, 72 to the inch, so 18 is a quarter of an inch from the paper's
            // edge. The limit is tied to the paper and not to the margins, so it also holds for
            // the "no margins" case.
            EXPECT_GE(notice.box.left(), 18.0) << notice.text.toStdString();
            EXPECT_LE(notice.box.right(), paper.width() - 18.0) << notice.text.toStdString();
            EXPECT_GE(notice.box.top(), 18.0) << notice.text.toStdString();
            for (const PdfWord& word : headingWords)
                EXPECT_FALSE(notice.box.intersects(word.box))
                    << notice.text.toStdString() << " over " << word.text.left(40).toStdString();
        }
    }
    // g's document outlives the test, so the margins and heading set here are cleared for whatever
    // runs next.
    g.document()->init();
}

TEST(MHeadingDrawTest, EachBlankKeepsAnInchOnTheRowOfItsLabel)
{
    struct Row
    {
        const char* name;
        QString nameLabel;
        QString additionalLabel;
        // The usable width in twips, the page Letter.
        int usableWidth;
    };
    const Row rows[] = {
        {"default labels", QStringLiteral("Name"), QString(), 10548},
        {"10,000-character Name label", QString(10000, QLatin1Char('N')), QString(), 10548},
        {"10,000-character Name label of words", QStringLiteral("Student name ").repeated(770).trimmed(),
         QString(), 10548},
        {"a page 2 in wide", QStringLiteral("Student name (first and last)"), QString(), 2880},
        {"a long additional line", QStringLiteral("Name"),
         QStringLiteral("Score out of twenty points, with partial credit ").repeated(6), 10548},
        {"a long additional line on a page 2 in wide", QStringLiteral("Name"),
         QStringLiteral("Score out of twenty points ").repeated(6), 2880},
    };
    QTemporaryDir dir;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Letter is 12240 twips wide. A usable width of 10548 leaves 1692, or 846 a side; 2880
        // leaves 4680 a side. The right margin below is computed as the remainder, so an odd
        // difference would still add up to the full width.
        const int side = (12240 - row.usableWidth) / 2;
        MDocument& document = headingLetterDocument(CRect(side, 576, 12240 - row.usableWidth - side, 432));
        MHeading heading = defaultLabels();
        heading.m_title = "Quiz 3";
        heading.m_nameLabel = CString(row.nameLabel.toUtf8().constData());
        heading.m_includeAdditional = !row.additionalLabel.isEmpty();
        heading.m_additionalLabel = CString(row.additionalLabel.toUtf8().constData());
        document.setHeading(heading);
        const QString pdf = writeDocumentPdf(dir.filePath(QStringLiteral("blanks.pdf")), 1, 1);
        keepPdfPagesAsPictures(pdf, QStringLiteral("heading-blanks-%1").arg(&row - rows));
        const PdfWords read = pdfWordBoxes(pdf);
        // The page at two pixels a point, where a blank is the longest dark line in its word's box.
        QProcess tool;
        // 144 dots per inch is twice the 72 points of a PDF inch, hence the factor 2 in the scan
        // below. With -singlefile the output is named blanks.png, without a page number.
        tool.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-png"),
                    QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("blanks"))});
        // Waits up to five minutes; the result is also false if the tool can't be started.
        ASSERT_TRUE(tool.waitForFinished(300000));
        const QImage page(dir.filePath(QStringLiteral("blanks.png")));
        ASSERT_FALSE(page.isNull());
        // Scans every pixel row of the box, widened by about a pixel and kept inside the picture,
        // and returns the longest unbroken dark run in inches. Adjoining underscores merge into
        // one run, so 144 dark pixels in a row are 1.0.
        const auto blankInches = [&page](const QRectF& box) {
            int longest = 0;
            for (int y = int(box.top() * 2); y <= int(box.bottom() * 2) + 1 && y < page.height(); ++y) {
                int run = 0;
                for (int x = std::max(int(box.left() * 2) - 1, 0);
                     x <= int(box.right() * 2) + 1 && x < page.width(); ++x) {
                    // Any grey below 160 counts as dark, which lets softened line edges through. A
                    // light pixel ends the run.
                    run = qGray(page.pixel(x, y)) < 160 ? run + 1 : 0;
                    longest = std::max(longest, run);
                }
            }
            return longest / 144.0;
        };
        struct Blank
        {
            QString label;
            int underscores;
        };
        // The numbers are the full lengths of the blanks, the same as in the lines expected by the
        // first test.
        QList<Blank> blanks = {
            {row.nameLabel, 35}, {QStringLiteral("Date"), 16}, {QStringLiteral("Period"), 4}};
        if (!row.additionalLabel.isEmpty())
            blanks.append({row.additionalLabel, 6});
        for (const Blank& blank : blanks) {
            SCOPED_TRACE(blank.label.left(20).toStdString());
            // The word that ends the label: its last characters, or a cut of it, and then the blank.
            const QString lastWord = blank.label.trimmed().split(QLatin1Char(' ')).last();
            const auto found = std::find_if(read.words.begin(), read.words.end(), [&](const PdfWord& word) {
                // Accepts a word made of some label text followed by nothing but underscores. In
                // "Name____" the first underscore is at 4 and the remaining 4 characters are all
                // underscores. A position of 0 or -1 means there is no label text or no blank.
                const qsizetype at = word.text.indexOf(QLatin1Char('_'));
                if (at <= 0 || word.text.mid(at).count(QLatin1Char('_')) != word.text.size() - at)
                    return false;
                QString start = word.text.left(at);
                // U+2026 is the ellipsis that may mark a cut label; it isn't part of the label, so
                // it goes before the comparison. If nothing else stood before the blank, the word
                // is refused, since an empty string would match any label.
                start.remove(QChar(0x2026));
                return !start.isEmpty() && (lastWord.contains(start) || blank.label.contains(start));
            });
            if (found == read.words.end()) {
                // Records the failure and goes on, so the row's other blanks are still checked.
                ADD_FAILURE() << "no blank after the label";
                continue;
            }
            // An underscore is half an em of the 12-point font: the blank keeps an inch, or all of it if
            // shorter.
            EXPECT_GE(blankInches(found->box), std::min(1.0, blank.underscores * 6 / 72.0) - 0.03)
                << found->text.left(40).toStdString();
            // Twips divided by 20 are points. With a right margin of 846 the limit on Letter is
            // 612 - 42.3 + 0.5 = 570.2, so a blank can't keep its length by running into the
            // margin.
            EXPECT_LE(found->box.right(),
                      read.pageSizes.first().width() - (12240 - row.usableWidth - side) / 20.0 + 0.5);
        }
    }
    // Clears the narrow margins and long labels from the shared document.
    g.document()->init();
}
