#include "problemkit/MNotationWriters.h"

#include "NotationWritersFixture.h"

#include "TestSupport.h"
#include "core/CSize.h"
#include "document/MPreferences.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MDrawingPreferences.h"
#include "math/typeset/MMathFigure.h"
#include "math/typeset/MTableHelper.h"
#include "math/typeset/MTypesetFonts.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleBezierFigure.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "ridoreva/elements/MSimplePolygon.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace {

MShape* figureOf(const MMathList& list)
{
    EXPECT_EQ(list.count(), 1);
    return list.count() == 1 ? dynamic_cast<MShape*>(list[0]->getFigure()) : nullptr;
}

// The labels of the figure, in child order.
QList<MLabel*> labelsOf(const MShape& figure)
{
    return figure.findElementsByType<MLabel>();
}

// The bar: the first simple segment, which is the figure's first child.
const MSimpleLineSegment* barOf(const MShape& figure)
{
    return dynamic_cast<const MSimpleLineSegment*>(figure.getElement(0));
}

QString notationArtefactFolder()
{
    const QString folder = vnArtefactFolder(QStringLiteral("notation"));
    return folder;
}

TEST_F(NotationWriters, BlocksBecomeFiguresWhoseEditTextReadsBack)
{
    struct Row
    {
        const char* block;
        const char* edit;
    };
    const Row rows[] = {
        {"[ Segment  AB ]", "[segment AB]"},
        {"[line CD]", "[line CD]"},
        {"[ray EF]", "[ray EF]"},
        {"[m segment AB]", "[measure of segment AB]"},
        {"[m arc AB]", "[measure of arc AB]"},
        {"[length of arc AB]", "[length of arc AB]"},
        {"[arc XYZ]", "[arc XYZ]"},
        {"[angle ABC]", "[angle ABC]"},
        {"[measure of angle B]", "[measure of angle B]"},
        {"[circle P]", "[circle P]"},
        {"[triangle ABC]", "[triangle ABC]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.block);
        MMathList list;
        list.convertCommandBlocks(row.block);
        ASSERT_EQ(list.count(), 1);
        EXPECT_EQ(list[0]->getType(), MMathObject::shapeType);
        EXPECT_EQ(notationWritersStr(list.getManualEditFormat()), row.edit);
        MMathList again;
        again.convertCommandBlocks(list.getManualEditFormat());
        EXPECT_TRUE(again == list);
        MShape* figure = figureOf(list);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->m_alignmentMode, 3);
    }
    // The congruence sign is a figure without an edit text.
    MMathList congruent;
    congruent.convertCommandBlocks("[Congruent]");
    ASSERT_EQ(congruent.count(), 1);
    EXPECT_EQ(congruent[0]->getType(), MMathObject::shapeType);
    EXPECT_EQ(notationWritersStr(congruent[0]->getFigure()->getSpecialManualEditFormat()), "");
}

TEST_F(NotationWriters, BarsAreCentredOverNarrowNamesAndCarryTheirArrowheads)
{
    struct Row
    {
        const char* name;
        MMathList list;
        int arrowAtLeft;
        int arrowheads;
        const char* edit;
    };
    const Row rows[] = {
        {"segment", writeUsingNotationForSegment("A"), 0, 0, "[segment A]"},
        {"narrow segment", writeUsingNotationForSegment("I"), 0, 0, "[segment I]"},
        {"narrow line", writeUsingNotationForLine("I"), 1, 2, "[line I]"},
        {"segment name", formatSegmentName("A"), 0, 0, "[segment A]"},
        {"ray", writeUsingNotationForRay("A"), 0, 1, "[ray A]"},
        {"line", writeUsingNotationForLine("A"), 1, 2, "[line A]"},
        {"wide segment", writeUsingNotationForSegment("ABCD"), 0, 0, "[segment ABCD]"},
        {"wide line", writeUsingNotationForLine("ABCD"), 1, 2, "[line ABCD]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MShape* figure = figureOf(row.list);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(notationWritersStr(figure->getSpecialManualEditFormat()), row.edit);
        const QList<MLabel*> labels = labelsOf(*figure);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0]->m_textAlign, 17);
        EXPECT_EQ(labels[0]->m_anchor, MPoint(0, 0));
        const CSize box = labels[0]->getSize();
        const int w = box.cx;
        const int d = w < 100 ? (100 - w) / 2 : 0;
        const MSimpleLineSegment* bar = barOf(*figure);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->m_style.getStyle(), 0x100);
        EXPECT_DOUBLE_EQ(bar->m_p1.x, (row.arrowAtLeft ? 21 : 6) - d);
        EXPECT_DOUBLE_EQ(bar->m_p2.x, w + 20 + d);
        EXPECT_DOUBLE_EQ(bar->m_p1.y, box.cy - 60);
        EXPECT_DOUBLE_EQ(bar->m_p2.y, box.cy - 60);
        int arrowheads = 0;
        for (int i = 0; i < figure->count(); ++i)
            arrowheads += figure->getElement(i)->getName().Find("Arrow") >= 0 ? 1 : 0;
        EXPECT_EQ(arrowheads > 0, row.arrowheads > 0);
        bool right = false;
        bool left = false;
        for (int i = 0; i < figure->count(); ++i) {
            right = right || figure->getElement(i)->getName().Find("Point 2 Arrow") >= 0;
            left = left || figure->getElement(i)->getName().Find("Point 1 Arrow") >= 0;
        }
        EXPECT_EQ(right, row.arrowheads >= 1);
        EXPECT_EQ(left, row.arrowheads == 2);
    }
    // A name narrower than 100 twips: the bar is 114 or 113 twips long, the line's 15 shorter.
    const MMathList segmentList = writeUsingNotationForSegment("I");
    const MMathList lineList = writeUsingNotationForLine("I");
    ASSERT_LT(labelsOf(*figureOf(segmentList))[0]->getSize().cx, 100);
    const MSimpleLineSegment* segment = barOf(*figureOf(segmentList));
    const MSimpleLineSegment* line = barOf(*figureOf(lineList));
    const double length = segment->m_p2.x - segment->m_p1.x;
    EXPECT_TRUE(length == 114 || length == 113) << length;
    EXPECT_DOUBLE_EQ(line->m_p2.x - line->m_p1.x, length - 15);
}

TEST_F(NotationWriters, SignsPrefixesAndLettersSitWhereTheyBelong)
{
    const MMathList angle = formatAngleName("ABC", 0);
    const MMathList measure = formatAngleName("ABC", 1);
    EXPECT_EQ(figureOf(angle)->count(), 2);
    EXPECT_EQ(figureOf(measure)->count(), 3);
    EXPECT_EQ(notationWritersStr(figureOf(angle)->getSpecialManualEditFormat()), "[angle ABC]");
    EXPECT_EQ(notationWritersStr(figureOf(measure)->getSpecialManualEditFormat()), "[measure of angle ABC]");
    EXPECT_TRUE(formatAngleName('B', 1) == formatAngleName("B", 1));
    const QList<MLabel*> angleLabels = labelsOf(*figureOf(measure));
    ASSERT_EQ(angleLabels.size(), 2);
    EXPECT_EQ(angleLabels[0]->m_anchor, MPoint(155, 0));
    EXPECT_EQ(angleLabels[0]->m_textAlign, 17);
    EXPECT_EQ(angleLabels[1]->m_anchor, MPoint(-10, 0));
    EXPECT_EQ(angleLabels[1]->m_textAlign, 18);
    EXPECT_EQ(notationWritersStr(angleLabels[1]->m_content[0]->print()), "m");
    EXPECT_EQ(angleLabels[1]->m_content[0]->getTextItalic(), 1);

    const auto* angleSign = dynamic_cast<const MSimplePolyLine*>(figureOf(angle)->getElement(0));
    ASSERT_NE(angleSign, nullptr);
    EXPECT_EQ(angleSign->m_points, (std::vector<MPoint>{MPoint(140, 7), MPoint(0, 7), MPoint(120, 137)}));
    EXPECT_EQ(angleSign->m_style.getStyle(), 0x2200);
    EXPECT_EQ(angleSign->m_style.getThickness(), 8);

    const MMathList triangle = formatTriangleName("DEF");
    const auto* triangleSign = dynamic_cast<const MSimplePolygon*>(figureOf(triangle)->getElement(0));
    ASSERT_NE(triangleSign, nullptr);
    EXPECT_EQ(triangleSign->m_points, (std::vector<MPoint>{MPoint(0, 7), MPoint(70, 157), MPoint(140, 7)}));
    EXPECT_EQ(triangleSign->m_fill, 0);
    EXPECT_EQ(figureOf(triangle)->count(), 2);
    EXPECT_EQ(labelsOf(*figureOf(triangle))[0]->m_anchor, MPoint(155, 0));
    EXPECT_EQ(notationWritersStr(figureOf(triangle)->getSpecialManualEditFormat()), "[triangle DEF]");

    const MMathList circle = formatCircleName('O');
    EXPECT_TRUE(circle == formatCircleName(CString("O")));
    EXPECT_EQ(notationWritersStr(figureOf(circle)->getSpecialManualEditFormat()), "[circle O]");
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    ASSERT_TRUE(figureOf(circle)->getElement(0)->getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0));
    // The circle stands left of the letters, from x -154 to -4 and y 8 to 158.
    EXPECT_NEAR(minX, -154, 1);
    EXPECT_NEAR(maxX, -4, 1);
    EXPECT_NEAR(minY, 8, 1);
    EXPECT_NEAR(maxY, 158, 1);
    EXPECT_EQ(figureOf(circle)->getElement(0)->m_style.getThickness(), 8);
    const auto* dot = dynamic_cast<const MPointElement*>(figureOf(circle)->getElement(1));
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->m_point, MPoint(-79, 83));
    EXPECT_EQ(dot->m_style.getThickness(), 12);

    struct ArcRow
    {
        const char* prefix;
        const char* edit;
        int labels;
    };
    const ArcRow arcs[] = {{"m", "[measure of arc AB]", 2},
                           {"M", "[measure of arc AB]", 2},
                           {"l", "[length of arc AB]", 2},
                           {"L", "[length of arc AB]", 2},
                           {"", "[arc AB]", 1},
                           {"x", "[arc AB]", 2}};
    for (const ArcRow& row : arcs) {
        SCOPED_TRACE(row.prefix);
        const MMathList arc = formatArcName("AB", row.prefix);
        MShape* figure = figureOf(arc);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(notationWritersStr(figure->getSpecialManualEditFormat()), row.edit);
        const QList<MLabel*> labels = labelsOf(*figure);
        ASSERT_EQ(labels.size(), row.labels);
        if (row.labels == 2) {
            EXPECT_EQ(labels[0]->m_anchor, MPoint(-10, 0));
            EXPECT_EQ(labels[0]->m_textAlign, 18);
        }
    }
    EXPECT_TRUE(formatArcName('A') == formatArcName("A", ""));

    // One cubic from (0, a + 32) to (w + 20, a + 32), its controls 60 % of the way to the apex at
    // (middle, a + 87).
    const MMathList arc = formatArcName("AB", "");
    // The list holds a copy of the figure; its first child is the curve.
    const auto* curve = dynamic_cast<const MSimpleBezierFigure*>(figureOf(arc)->getElement(0));
    ASSERT_NE(curve, nullptr);
    MMathList letters{MMathObject("AB")};
    letters.makeTextItalic(1);
    const MTextSize size = letters.getTrueSize();
    const double w = double(size.width());
    const double a = double(size.ascent());
    MPoint start, c1, c2, end;
    ASSERT_EQ(curve->countSplines(), 1);
    ASSERT_TRUE(curve->getSpline(0, start, c1, c2, end));
    EXPECT_EQ(start, MPoint(0, a + 32));
    EXPECT_EQ(end, MPoint(w + 20, a + 32));
    const double apexX = (w + 20) * 0.5;
    EXPECT_EQ(c1, MPoint(12 * apexX / 20, (8 * (a + 32) + 12 * (a + 87)) / 20));
    EXPECT_EQ(c2, MPoint((8 * (w + 20) + 12 * apexX) / 20, (8 * (a + 32) + 12 * (a + 87)) / 20));

    const MMathObject measureOfSegment = formatSegmentMeasure("AB");
    const auto* segmentMeasure = dynamic_cast<const MShape*>(measureOfSegment.getFigure());
    ASSERT_NE(segmentMeasure, nullptr);
    EXPECT_EQ(segmentMeasure->count(), 1);
    EXPECT_EQ(notationWritersStr(segmentMeasure->getSpecialManualEditFormat()), "[measure of segment AB]");
    EXPECT_EQ(labelsOf(*segmentMeasure)[0]->m_textAlign, 17);

    const MMathObject letter = formatLineNameLetter('k', 10, 0x0000FF);
    ASSERT_NE(letter.getFancyText(), nullptr);
    EXPECT_EQ(letter.getFancyText()->m_flags, unsigned(MFancyText::italic));
    EXPECT_EQ(letter.getFancyText()->m_family, CString("Times New Roman"));
    EXPECT_EQ(letter.getFancyText()->m_pointSize, 10);
    EXPECT_EQ(letter.getFancyText()->m_colour, 0x0000FFu);
}

TEST_F(NotationWriters, CongruenceSignFollowsTheExportFlag)
{
    const auto familyOfSign = [] {
        const MMathObject sign = getCongruentSymbol();
        const auto* figure = dynamic_cast<const MShape*>(sign.getFigure());
        EXPECT_EQ(figure->count(), 1);
        EXPECT_EQ(figure->m_alignmentMode, 3);
        const auto* label = dynamic_cast<const MLabel*>(figure->getElement(0));
        EXPECT_EQ(label->m_textAlign, 17);
        const MFancyText* run = label->m_content[0]->getFancyText();
        EXPECT_EQ(notationWritersStr(run->m_text), "\xE2\x89\x85");
        return notationWritersStr(run->m_family);
    };
    EXPECT_EQ(familyOfSign(), "Symbol");
    setOnlineExportFlagReader([] { return exportRunning; });
    exportRunning = true;
    EXPECT_EQ(familyOfSign(), "Times New Roman");
}

// The figure drawn with its marks in red over black letters: the lowest red row lies above the highest
// black row, and the mark's middle lies over the letters.
struct InkRows
{
    int markBottom = -1;
    int letterTop = -1;
    int markLeft = 1 << 30, markRight = -1, letterLeft = 1 << 30, letterRight = -1;
};

// Colours everything of the notation's figure but its letters red; false when the list holds no figure.
bool notationWritersColourMarksRed(MMathList& list)
{
    auto* figure = list.count() == 1 ? dynamic_cast<MShape*>(list[0]->getFigure()) : nullptr;
    if (!figure)
        return false;
    for (int i = 0; i < figure->count(); ++i) {
        MRidorevaElement* child = figure->getElement(i);
        if (!dynamic_cast<MLabel*>(child)) {
            child->m_style.setColor(0x0000FF, 255);
            if (auto* shape = dynamic_cast<MShape*>(child))
                shape->passDownColor(0x0000FF, nullptr, 0);
        }
    }
    return true;
}

InkRows inkOf(const QImage& image)
{
    InkRows ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 160 && c.green() < 90 && c.blue() < 90) {
                ink.markBottom = y;
                ink.markLeft = std::min(ink.markLeft, x);
                ink.markRight = std::max(ink.markRight, x);
            } else if (c.red() < 90 && c.green() < 90 && c.blue() < 90) {
                if (ink.letterTop < 0)
                    ink.letterTop = y;
                ink.letterLeft = std::min(ink.letterLeft, x);
                ink.letterRight = std::max(ink.letterRight, x);
            }
        }
    }
    return ink;
}

TEST_F(NotationWriters, MarksLieAboveTheCapitalLettersInk)
{
    const QString folder = notationArtefactFolder();
    struct Row
    {
        const char* name;
        MMathList list;
    };
    const Row rows[] = {
        {"segment-A", writeUsingNotationForSegment("A")},
        {"segment-WM", writeUsingNotationForSegment("WM")},
        {"ray-PQ", writeUsingNotationForRay("PQ")},
        {"line-ABCD", writeUsingNotationForLine("ABCD")},
        {"arc-AB", formatArcName("AB", "")},
        {"arc-measure-XYZ", formatArcName("XYZ", "m")},
        {"arc-length-C", formatArcName("C", "l")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MMathList list(row.list);
        ASSERT_TRUE(notationWritersColourMarksRed(list));
        list.resetSizeData(1);
        const QImage image = list.getAsImage(600, 0.1);
        ASSERT_FALSE(image.isNull());
        image.save(folder + "/" + row.name + ".png");
        const InkRows ink = inkOf(image);
        ASSERT_GE(ink.markBottom, 0);
        ASSERT_GE(ink.letterTop, 0);
        // A clear gap between the mark's ink and the letters' ink, at 600 dpi.
        EXPECT_LT(ink.markBottom + 2, ink.letterTop);
        const int markCentre = (ink.markLeft + ink.markRight) / 2;
        EXPECT_GT(markCentre, ink.letterLeft);
        EXPECT_LT(markCentre, ink.letterRight);
    }
}

TEST_F(NotationWriters, SheetOfEveryNotationInText)
{
    MMathList sheet;
    sheet.convertCommandBlocks("Segment [segment AB], ray [ray EF], line [line CD], measure [m segment AB]; arc [arc AB], "
                      "[m arc AB], [length of arc XYZ]; angle [angle ABC], [m angle B]; triangle [triangle ABC]; "
                      "circle [circle O]; [segment AB] [congruent] [segment CD]; line ");
    sheet.append(formatLineNameLetter('k', 12, 0));
    sheet.applyWordWrap(7200, nullptr);
    const QString path = notationArtefactFolder() + "/notation-sheet.png";
    sheet.saveAsImage(path, 200, "PNG");
    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    // Every notation is inked: the sheet is far from blank.
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 2000);
}

} // namespace

namespace {

double g_notationWritersThickness = 1.0;
int g_notationWritersQtWarnings = 0;
QtMessageHandler g_notationWritersPreviousHandler = nullptr;

void notationWritersCountWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++g_notationWritersQtWarnings;
    if (g_notationWritersPreviousHandler)
        g_notationWritersPreviousHandler(type, context, text);
}

// The sign's ink: red, as the sign is coloured here and the letters are not.
int notationWritersSignInk(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            count += colour.red() > 160 && colour.green() < 90 && colour.blue() < 90 ? 1 : 0;
        }
    }
    return count;
}

} // namespace

TEST_F(NotationWriters, SignsKeepTheirInkAtEveryLineThicknessThePreferencesAllow)
{
    setDrawingPreferencesReader([] {
        MDrawingPreferences preferences;
        preferences.lineThickness = g_notationWritersThickness;
        return preferences;
    });
    g_notationWritersPreviousHandler = qInstallMessageHandler(notationWritersCountWarnings);
    struct Row
    {
        const char* name;
        MMathList list;
    };
    const Row rows[] = {
        {"angle ABC", formatAngleName("ABC", 0)},
        {"measure of angle B", formatAngleName("B", 1)},
        {"triangle DEF", formatTriangleName("DEF")},
        {"circle O", formatCircleName('O')},
    };
    const double thicknesses[] = {MPreferences::lineThicknessChoices[0],
                                  std::end(MPreferences::lineThicknessChoices)[-1]};
    for (const Row& row : rows) {
        int normalInk = 0;
        QSize normalSize;
        for (const double thickness : thicknesses) {
            SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(thickness));
            g_notationWritersThickness = thickness;
            g_notationWritersQtWarnings = 0;
            MMathList list(row.list);
            ASSERT_TRUE(notationWritersColourMarksRed(list));
            list.resetSizeData(1);
            const QImage image = list.getAsImage(300, 0.1);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(g_notationWritersQtWarnings, 0);
            const int ink = notationWritersSignInk(image);
            EXPECT_GT(ink, 0);
            if (thickness == thicknesses[0]) {
                normalInk = ink;
                normalSize = image.size();
                continue;
            }
            // Bolder, and still the size of the notation beside its letters.
            EXPECT_GE(ink, normalInk);
            EXPECT_LE(image.width(), normalSize.width() * 3 / 2);
            EXPECT_LE(image.height(), normalSize.height() * 3 / 2);
        }
    }
    qInstallMessageHandler(g_notationWritersPreviousHandler);
    setDrawingPreferencesReader(nullptr);
}
