#include "topics/circle-measures/MArcsCentralAnglesGenerator.h"
#include "VnUi_MArcsCentralAnglesOptions.h"
#include "topics/circle-measures/MArcsCentralAnglesOptions.h"
#include "ui_MArcsCentralAnglesOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "dialogs/DialogTestSupport.h"
#include "document/MExpQuestion.h"
#include "math/objects/MVerticalList.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MNotationWriters.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "topics/CircleArcLabelsTestSupport.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/ChoiceRepeatsTestSupport.h"
#include "topics/common/TopicCatalogueWalk.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/quadrilaterals-areas/QuadrilateralPropertiesTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

using ArcsCentralAnglesGeneratorOptions = MArcsCentralAnglesGenerator::Options;
using vn::quadtest::lettersOf;
using vn::quadtest::shownLetters;
using vn::quadtest::valueAt;

std::vector<int> optionValues(const ArcsCentralAnglesGeneratorOptions& o)
{
    return {o.questionType, o.givenKind,  o.angleCountChoice, o.useBigAngles,
            o.findKind,     o.complexity, o.useMarks};
}

double directionOf(MPoint p)
{
    double d = std::atan2(p.y, p.x) * 180 / M_PI;
    return d < 0 ? d + 360 : d;
}

// A circle question read back from its figure alone: the spoke ends (counter-clockwise from 0°), the letter
// at each, the centre letter, and the measure of every sector between neighbouring spokes.
struct ShownCircle
{
    MShape* figure = nullptr;
    MMathList findText;
    std::vector<MPoint> ends;
    std::map<QChar, int> endOfLetter;
    QChar centreLetter;
    std::vector<double> sectorFrom;
    std::vector<double> sectorMeasure;

    // The sector whose directions hold the direction of the point from the centre.
    int sectorOf(MPoint p) const
    {
        const double d = directionOf(p);
        for (size_t i = 0; i < ends.size(); ++i) {
            double rel = d - sectorFrom[i];
            if (rel < 0)
                rel += 360;
            if (rel <= sectorMeasure[i])
                return int(i);
        }
        return -1;
    }
};

ShownCircle readCircle(const MMathList& question)
{
    ShownCircle shown;
    if (question.count() != 1 || !question[0]->getVerticalList())
        return shown;
    MVerticalList* lines = question[0]->getVerticalList();
    if (lines->count() == 3)
        shown.findText = *(*lines)[0];
    shown.figure = listShape(*(*lines)[lines->count() - 1]);
    if (!shown.figure)
        return shown;
    for (MLineSegment* spoke : shown.figure->findElementsByType<MLineSegment>())
        shown.ends.push_back(spoke->getPoint2());
    std::sort(shown.ends.begin(), shown.ends.end(),
              [](MPoint a, MPoint b) { return directionOf(a) < directionOf(b); });
    const size_t n = shown.ends.size();
    for (size_t i = 0; i < n; ++i) {
        const double from = directionOf(shown.ends[i]);
        double to = directionOf(shown.ends[(i + 1) % n]);
        if (to <= from)
            to += 360;
        shown.sectorFrom.push_back(from);
        shown.sectorMeasure.push_back(to - from);
    }
    for (MLabel* label : shown.figure->findElementsByType<MLabel>()) {
        const QString text = listText(label->m_content);
        if (text.size() != 1 || !text[0].isUpper())
            continue;
        const MPoint at = label->m_anchor;
        if (std::hypot(at.x, at.y) < 400) {
            shown.centreLetter = text[0];
            continue;
        }
        int nearest = 0;
        for (size_t i = 1; i < n; ++i) {
            if (dist(shown.ends[i], at) < dist(shown.ends[size_t(nearest)], at))
                nearest = int(i);
        }
        shown.endOfLetter[text[0]] = nearest;
    }
    return shown;
}

// The measure, read off the drawn spokes, of the arc or angle the asked name stands for; NaN when no name
// of the shown letters matches.
double askedMeasure(const ShownCircle& shown, bool& isAngle)
{
    isAngle = false;
    std::vector<QChar> letters;
    for (const auto& entry : shown.endOfLetter)
        letters.push_back(entry.first);
    const auto minor = [&](QChar a, QChar b) {
        return angleAtVertex(MPoint(0, 0), shown.ends[size_t(shown.endOfLetter.at(a))],
                             shown.ends[size_t(shown.endOfLetter.at(b))]);
    };
    const auto text = [](std::initializer_list<QChar> chars) {
        QString s;
        for (QChar c : chars)
            s += c;
        return CString(s.toLatin1().constData());
    };
    for (QChar a : letters) {
        for (QChar b : letters) {
            if (a == b)
                continue;
            if (formatArcMeasure(text({a, b})) == shown.findText)
                return minor(a, b);
            if (formatAngleName(text({a, shown.centreLetter, b}), 1) == shown.findText) {
                isAngle = true;
                return minor(a, b);
            }
            for (QChar m : letters) {
                if (m != a && m != b && formatArcMeasure(text({a, m, b})) == shown.findText)
                    return 360 - minor(a, b);
            }
        }
    }
    return std::nan("");
}

// The checks every question passes, from what it shows.
void expectArcsQuestion(MExpQuestion& q, const ArcsCentralAnglesGeneratorOptions& o, long xValue)
{
    const int* id = q.getID();
    EXPECT_EQ(id[0], 454);
    EXPECT_FALSE(q.containsIllegalExpression());
    MMathList answer;
    q.getAnswer(answer);
    EXPECT_TRUE(choicesDistinctWithAnswer(q, 5, answer));
    const MMathList questionText = q.getQuestion();
    const ShownCircle shown = readCircle(questionText);
    ASSERT_NE(shown.figure, nullptr);
    EXPECT_FALSE(shown.figure->labelsPoorlyPlaced(0, 0));
    const int n = int(shown.ends.size());
    EXPECT_EQ(n, id[2]);
    EXPECT_TRUE(n >= 3 && n <= 5);
    if (o.angleCountChoice < 3) {
        EXPECT_EQ(n, o.angleCountChoice + 3);
    }
    const bool named = o.complexity == 1 || o.complexity == 3;
    EXPECT_EQ(shown.findText.count() > 0, named);
    EXPECT_EQ(int(shown.endOfLetter.size()), named ? n : 0);
    for (const auto& entry : shown.endOfLetter)
        EXPECT_NE(entry.first, QChar('O'));

    const double answerValue = valueAt(answer, 0);
    const double x = o.complexity == 2 ? answerValue : double(xValue);
    if (o.complexity == 2) {
        EXPECT_EQ(id[1], roundToInt(answerValue));
        EXPECT_LE(std::fabs(answerValue), 12);
    } else {
        EXPECT_TRUE(listText(answer).endsWith(QChar(0x00B0)));
        EXPECT_EQ(id[3], roundToInt(answerValue));
        EXPECT_NE(roundToInt(answerValue), 180);
        EXPECT_GT(answerValue, 0);
        EXPECT_LT(answerValue, 360);
    }
    bool asksAngle = false;
    if (named) {
        EXPECT_NEAR(askedMeasure(shown, asksAngle), answerValue, 0.6)
            << listText(shown.findText).toStdString();
    }

    // Every label in x or with a measure stands on the sector whose measure it gives.
    int inX = 0;
    for (MLabel* label : shown.figure->findElementsByType<MLabel>()) {
        const QString text = listText(label->m_content);
        if (lettersOf(text).size() == 1 && text.size() == 1)
            continue;
        const int sector = shown.sectorOf(label->m_anchor);
        ASSERT_GE(sector, 0);
        if (text.contains('?')) {
            EXPECT_EQ(o.complexity, 0);
            EXPECT_NEAR(shown.sectorMeasure[size_t(sector)], answerValue, 0.6);
            continue;
        }
        inX += text.contains('x') ? 1 : 0;
        const double value = valueAt(label->m_content, x);
        ASSERT_FALSE(std::isnan(value)) << text.toStdString();
        EXPECT_NEAR(value, shown.sectorMeasure[size_t(sector)], 0.6) << text.toStdString();
    }
    if (o.complexity == 2) {
        EXPECT_GT(inX, 0);
    }

    // The centre letter names asked angles; it stands in the largest angle without a label inside.
    EXPECT_EQ(!shown.centreLetter.isNull(), asksAngle);
    if (!shown.centreLetter.isNull()) {
        const double radius = std::hypot(shown.ends[0].x, shown.ends[0].y);
        std::vector<bool> labelled(size_t(n), false);
        MPoint letterAt;
        for (MLabel* label : shown.figure->findElementsByType<MLabel>()) {
            const QString text = listText(label->m_content);
            if (text.size() == 1 && text[0] == shown.centreLetter) {
                letterAt = label->m_anchor;
                continue;
            }
            const int sector = shown.sectorOf(label->m_anchor);
            if (text.size() > 1 && sector >= 0 && std::hypot(label->m_anchor.x, label->m_anchor.y) < radius)
                labelled[size_t(sector)] = true;
        }
        double largest = 0;
        for (int i = 0; i < n; ++i) {
            if (!labelled[size_t(i)])
                largest = std::max(largest, shown.sectorMeasure[size_t(i)]);
        }
        const int letterSector = shown.sectorOf(letterAt);
        ASSERT_GE(letterSector, 0);
        if (largest > 0) {
            EXPECT_NEAR(shown.sectorMeasure[size_t(letterSector)], largest, 0.6);
        }
    }
}

} // namespace

TEST(MArcsCentralAnglesGenerator, RecordVersionsTypeAndTexts)
{
    MArcsCentralAnglesGenerator set;
    EXPECT_EQ(trailingArchiveBytes(set, 32).toHex(),
              "0100000000000000020000000200000001000000020000000100000000000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 7));
    EXPECT_EQ(QString(set.m_directions), "DIRECTIONS NOT SET");
    CRuntimeClass* record = globalObjectMapLookup("MArcsCentralAnglesGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MArcsCentralAnglesGenerator*>(made.get()), nullptr);

    // Damaged values are clamped on loading.
    set.m_options = ArcsCentralAnglesGeneratorOptions{4, -1, 9, 3, 7, -2, 5};
    auto copy = reloadedCopy(set);
    EXPECT_EQ(optionValues(copy->m_options), std::vector<int>({1, 0, 3, 1, 2, 0, 1}));
    EXPECT_EQ(optionValues(copy->live()), std::vector<int>({1, 0, 3, 1, 2, 0, 1}));

    copy->setType(9);
    EXPECT_EQ(copy->m_options.questionType, 0);
    copy->setType(7);
    EXPECT_EQ(copy->m_options.questionType, 0);
    copy->setType(8);
    EXPECT_EQ(copy->m_options.questionType, 1);

    const struct
    {
        ArcsCentralAnglesGeneratorOptions options;
        const char* directions;
        const char* description;
    } rows[] = {
        {{0, 2, 2, 1, 2, 1, 0},
         "Find the measure of the arc or central angle indicated.  Assume that lines which appear to be "
         "diameters are actual diameters.",
         "Given Arcs or Central Angles, Find Arcs or Central Angles: Numeric"},
        {{0, 0, 0, 0, 1, 0, 0},
         "Find the measure of the arc or central angle indicated.  Assume that lines which appear to be "
         "diameters are actual diameters.",
         "Given Central Angles, Find Arcs: Numeric"},
        {{1, 1, 1, 0, 0, 2, 1},
         "Solve for [x].  Assume that lines which appear to be diameters are actual diameters.",
         "Given Arcs, Find Central Angles: Solve for x"},
        {{0, 2, 3, 1, 2, 3, 1},
         "Find the measure of the arc or central angle indicated.  Assume that lines which appear to be "
         "diameters are actual diameters.",
         "Given Arcs or Central Angles, Find Arcs or Central Angles: Solve for x, Then for Measurement"},
    };
    MeasurementKitScope kit;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.description);
        set.m_options = row.options;
        set.transferOptionsToDialog();
        vnSrand(3);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(QString(set.m_directions), row.directions);
        EXPECT_EQ(QString(set.m_description), row.description);
        EXPECT_EQ(QString(q->m_directions), QString(row.directions).chopped(1) + ": ");
        if (row.options.questionType == 1) {
            EXPECT_EQ(q->getSpaceTrailing(), 400);
        }
    }
}

TEST(MArcsCentralAnglesGenerator, LabelsAndNames)
{
    MeasurementKitScope kit;
    MArcsCentralAnglesGenerator set;
    set.m_active = set.live();
    set.m_letters = "PQRSTU";
    set.m_angleCountNow = 3;
    EXPECT_EQ(QString(set.nameAngle(2)), "SPQ");
    EXPECT_EQ(QString(set.nameArc(2)), "SQ");
    EXPECT_EQ(QString(set.nameAngle(0)), "QPR");

    // Spokes at 90, 0 and 220 degrees: angles of 90, 140 and 130.
    const auto build = [&set](double third) {
        auto circle = std::make_unique<MCircle>(MPoint(0, 0), 800, CString());
        const double directions[3] = {90, 0, third};
        for (int i = 0; i < 3; ++i)
            set.m_circlePoints[i] = circle->getCirclePoint(directions[i]);
        set.resetLocal();
        set.m_labelSignature = 0;
        set.m_rejectFigure = 0;
        set.setAnglesAuto();
        return circle;
    };
    {
        auto circle = build(220);
        EXPECT_EQ(roundToInt(set.m_centralAngles[0].getMeasure()), 90);
        EXPECT_EQ(roundToInt(set.m_centralAngles[1].getMeasure()), 140);
        EXPECT_EQ(roundToInt(set.m_centralAngles[2].getMeasure()), 130);
        set.m_active.givenKind = 0;
        EXPECT_EQ(set.labelArcOrAngleMeasure(circle.get(), set.m_centralAngles[0]), nullptr);
        EXPECT_EQ(set.m_labelSignature, 12345);
        EXPECT_EQ(set.m_measureKnown[0], 1);
        EXPECT_EQ(set.m_angleHasLabel[0], 0);
        EXPECT_EQ(circle->findElementsByType<MLabel>().size(), 0);
        // Under Arcs the measure stands at the arc, outside the circle.
        set.m_active.givenKind = 1;
        MLabel* label = set.labelArcOrAngleMeasure(circle.get(), set.m_centralAngles[0]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(valueAt(label->m_content, 0), 90);
        EXPECT_GT(std::hypot(label->m_anchor.x, label->m_anchor.y), 800);
        EXPECT_EQ(set.m_arcLabelled[0], 1);
        // The same text inside the angle adds its signature, at the arc subtracts it.
        set.m_labelSignature = 0;
        const MLabel text("?", MPoint(0, 0), 68, CString());
        set.labelAngle(circle.get(), set.m_centralAngles[1], text, 0);
        set.labelArc(circle.get(), set.m_centralAngles[1], text, 0);
        EXPECT_EQ(set.m_labelSignature, 0);
        EXPECT_EQ(set.m_measureKnown[1], 0);
        EXPECT_EQ(set.m_angleHasLabel[1], 1);
    }
    {
        // Spokes at 90, -10 and 165: 100, 175 and 85, so an angle of 65 needs another layout; use 65 via
        // spokes at 90 and 25.
        auto circle = std::make_unique<MCircle>(MPoint(0, 0), 800, CString());
        const double directions[3] = {90, 25, 200};
        for (int i = 0; i < 3; ++i)
            set.m_circlePoints[i] = circle->getCirclePoint(directions[i]);
        set.resetLocal();
        set.setAnglesAuto();
        ASSERT_EQ(roundToInt(set.m_centralAngles[0].getMeasure()), 65);
        set.m_xValue = 7;
        set.m_xExpression = MExpression(7L);
        std::set<int> coefficients;
        std::set<int> constants;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            vnSrand(seed);
            MLabel* label = set.labelAngleExp(circle.get(), set.m_centralAngles[0]);
            ASSERT_NE(label, nullptr);
            const double at0 = valueAt(label->m_content, 0);
            const double at1 = valueAt(label->m_content, 1);
            EXPECT_EQ(valueAt(label->m_content, 7), 65);
            coefficients.insert(roundToInt(at1 - at0));
            constants.insert(roundToInt(at0));
        }
        EXPECT_EQ(coefficients, std::set<int>({8, 9, 10}));
        EXPECT_EQ(constants, std::set<int>({9, 2, -5}));
    }
    {
        // A three-angle circle without diameters, every measure labelled: every run of two exceeds 180,
        // so no angle can be asked and the figure is rejected.
        auto circle = build(200);
        for (int i = 0; i < 3; ++i)
            set.m_measureKnown[i] = 1;
        set.m_findAngleNow = 1;
        set.m_active.useBigAngles = 1;
        set.setToFindAnyNotGivenNot180(circle.get());
        EXPECT_EQ(set.m_rejectFigure, 1);
    }
    {
        // Four angles on two diameters: runs of two make 180 and are never asked.
        set.m_angleCountNow = 4;
        auto circle = std::make_unique<MCircle>(MPoint(0, 0), 800, CString());
        const double directions[4] = {90, 30, -90, -150};
        for (int i = 0; i < 4; ++i)
            set.m_circlePoints[i] = circle->getCirclePoint(directions[i]);
        set.resetLocal();
        set.setAnglesAuto();
        set.m_findAngleNow = 0;
        set.m_active.useBigAngles = 0;
        std::set<long> asked;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            vnSrand(seed);
            set.m_rejectFigure = 0;
            set.setToFindAnyNotGivenNot180(circle.get());
            EXPECT_EQ(set.m_rejectFigure, 0);
            asked.insert(set.m_targetMeasure);
        }
        EXPECT_EQ(asked, std::set<long>({60, 120}));
    }
}

// Wrong measures keep to the answer's side of 90; a big arc's wrong answers may reach 359, so most of them
// exceed 180 as the answer does instead of all lying under 145 and giving the answer away.
TEST(MArcsCentralAnglesGenerator, WrongMeasuresFollowTheAnswer)
{
    MArcsCentralAnglesGenerator set;
    set.m_active = set.live();
    const struct
    {
        long answer;
        bool (*wanted)(double);
        // A draw centred on the supplement or explement may walk off and end in the 10 % taken as drawn.
        int atLeast;
    } rows[] = {
        {60, [](double d) { return d < 90; }, 170},
        {120, [](double d) { return d > 90 && d <= 145; }, 140},
        {250, [](double d) { return d > 180; }, 110},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer);
        set.m_targetMeasure = row.answer;
        int kept = 0;
        for (unsigned seed = 1; seed <= 200; ++seed) {
            vnSrand(seed);
            const MMathList choice = set.getChoice();
            EXPECT_TRUE(listText(choice).endsWith(QChar(0x00B0)));
            const double d = valueAt(choice, 0);
            EXPECT_TRUE(d >= 35 && d < 360) << d;
            kept += row.wanted(d) ? 1 : 0;
        }
        EXPECT_GE(kept, row.atLeast);
    }
    set.m_active.complexity = 2;
    for (unsigned seed = 1; seed <= 50; ++seed) {
        vnSrand(seed);
        EXPECT_LE(std::fabs(valueAt(set.getChoice(), 0)), 12);
    }
}

// The whole numbers the figure's labels show.
std::set<long> shownMeasureNumbers(const ShownCircle& shown)
{
    std::set<long> numbers;
    static const QRegularExpression number(QStringLiteral("\\d+"));
    for (MLabel* label : shown.figure->findElementsByType<MLabel>()) {
        for (auto it = number.globalMatch(listText(label->m_content)); it.hasNext();)
            numbers.insert(it.next().captured().toLong());
    }
    return numbers;
}

TEST(MArcsCentralAnglesGenerator, AWrongMeasureRepeatsAGivenNumberWhereTheAnswerDoes)
{
    MeasurementKitScope kit;
    MArcsCentralAnglesGenerator set;
    for (int complexity = 0; complexity <= 1; ++complexity) {
        for (int count = 0; count <= 3; ++count) {
            set.m_options = ArcsCentralAnglesGeneratorOptions{1, count % 3, count, 1, 2, complexity, 0};
            set.transferOptionsToDialog();
            int repeated = 0;
            for (unsigned seed = 1; seed <= 30; ++seed) {
                vnSrand(seed * 613 + unsigned(complexity * 7 + count));
                SCOPED_TRACE(testing::Message()
                             << "seed " << seed << " complexity " << complexity << " angles " << count);
                std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                ASSERT_NE(q, nullptr);
                const MMathList text = q->getQuestion();
                const ShownCircle shown = readCircle(text);
                ASSERT_NE(shown.figure, nullptr);
                const std::set<long> given = shownMeasureNumbers(shown);
                const long answer = set.m_targetMeasure;
                // The asked sector's own measure stands beside another one.
                if (complexity == 0) {
                    EXPECT_TRUE(given.count(answer));
                    EXPECT_GE(given.size(), 2u);
                }
                // With one number given alone no wrong measure can repeat it.
                if (!given.count(answer) || given.size() < 2)
                    continue;
                ++repeated;
                int repeating = 0;
                for (const MMathList& choice : shownChoices(*q, q->getNumChoices()))
                    repeating += given.count(std::lround(valueAt(choice, 0))) ? 1 : 0;
                EXPECT_GE(repeating, 2) << answer;
            }
            if (complexity == 0)
                EXPECT_EQ(repeated, 30);
        }
    }
}

// A figure that gives one measure, its angle's vertical or adjacent one asked: the given number was shown
// only where it was the answer, so the one choice repeating it was the key. It and its supplement are both
// shown, beside a wrong pair of supplements, and the choice repeating it is the key only where the key
// repeats it, the lesser part of these questions.
TEST(MArcsCentralAnglesGenerator, OneGivenMeasureStandsWithItsSupplementBesideAWrongPair)
{
    MeasurementKitScope kit;
    MArcsCentralAnglesGenerator set;
    const unsigned base = keyTrickSeedBase();
    const struct
    {
        const char* name;
        ArcsCentralAnglesGeneratorOptions options;
    } rows[] = {
        {"four angles", {1, 2, 1, 1, 2, 1, 0}},
        {"four angles, arcs given", {1, 1, 1, 0, 0, 1, 0}},
        {"any count", {1, 2, 3, 1, 2, 1, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        set.m_options = row.options;
        set.transferOptionsToDialog();
        int counted = 0, keyRepeats = 0;
        for (unsigned seed = 1; seed <= 400; ++seed) {
            vnSrand(base + seed * 7127u);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const std::vector<double> given = givenNumbersShown(*q);
            const long key = set.m_targetMeasure;
            if (given.size() != 1 || key >= 180 || key == 90)
                continue;
            const long number = std::lround(given[0]);
            if ((number != key && number != 180 - key) || number == 60 || number == 120)
                continue;
            std::vector<long> values;
            for (const MMathList& choice : shownChoices(*q, 4))
                values.push_back(std::lround(valueAt(choice, 0)));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " key " << key << " given " << number
                                            << " choices " << testing::PrintToString(values));
            ++counted;
            keyRepeats += number == key ? 1 : 0;
            EXPECT_EQ(std::count(values.begin(), values.end(), number), 1);
            for (const long v : values)
                EXPECT_EQ(std::count(values.begin(), values.end(), 180 - v), 1) << v << " stands in no pair";
        }
        EXPECT_GT(counted, 60);
        EXPECT_LT(keyRepeats, 0.5 * counted);
    }
}

// Where the answer repeats no given number, a given measure shown beside it in a visible relation (their sum
// 180, their difference another given measure) would leave the answer as the one end of the pair without a
// given number; so no two shown measures stand in one, the answer's supplement as a slip's pair aside, and
// two pairs of supplements aside.
TEST(MArcsCentralAnglesGenerator, NoPairOfShownMeasuresPointsAtTheAnswerBesideGivenNumbers)
{
    MeasurementKitScope kit;
    MArcsCentralAnglesGenerator set;
    int checked = 0;
    // Solving for x shows values of x, which stand in no relation of measures.
    for (const int complexity : {0, 1, 3}) {
        for (int count = 0; count <= 5; ++count) {
            set.m_options =
                ArcsCentralAnglesGeneratorOptions{1, count % 3, count % 4, 1, count % 3, complexity, 0};
            set.transferOptionsToDialog();
            for (unsigned seed = 1; seed <= 40; ++seed) {
                vnSrand(keyTrickSeedBase() + seed * 709 + unsigned(complexity * 11 + count));
                SCOPED_TRACE(testing::Message()
                             << "seed " << seed << " complexity " << complexity << " angles " << count);
                std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                ASSERT_NE(q, nullptr);
                std::set<long> given;
                for (const double n : givenNumbersShown(*q))
                    given.insert(std::lround(n));
                const long answer = set.m_targetMeasure;
                if (given.count(answer))
                    continue;
                const bool slipShown = !given.count(180 - answer);
                std::vector<long> values;
                for (const MMathList& choice : shownChoices(*q, q->getNumChoices()))
                    values.push_back(std::lround(valueAt(choice, 0)));
                ++checked;
                // Where every shown measure's supplement is shown too, each pair has an end without a given
                // number.
                const bool allPaired = std::all_of(values.begin(), values.end(), [&values](long v) {
                    return std::find(values.begin(), values.end(), 180 - v) != values.end();
                });
                for (size_t i = 0; i < values.size(); ++i) {
                    for (size_t k = i + 1; k < values.size(); ++k) {
                        const long a = values[i];
                        const long b = values[k];
                        EXPECT_FALSE(a != b && given.count(std::labs(a - b)))
                            << a << " and " << b << " key " << answer << " given "
                            << testing::PrintToString(given) << " choices " << testing::PrintToString(values);
                        if (!slipShown && !allPaired) {
                            EXPECT_NE(a + b, 180) << a << " and " << b;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 100);
}

TEST(MArcsCentralAnglesGenerator, Population)
{
    MeasurementKitScope kit;
    MArcsCentralAnglesGenerator set;
    std::vector<ArcsCentralAnglesGeneratorOptions> sets;
    for (int complexity = 0; complexity <= 3; ++complexity)
        for (int count = 0; count <= 3; ++count)
            for (int marks = 0; marks <= 1; ++marks)
                sets.push_back(ArcsCentralAnglesGeneratorOptions{
                    (complexity + count) % 2, (count + marks) % 3, count, (count + 1) % 2,
                    (complexity + marks + count) % 3, complexity, marks});
    sets.push_back(ArcsCentralAnglesGeneratorOptions{7, -5, 99, 4, -1, 12, -3});
    sets.push_back(ArcsCentralAnglesGeneratorOptions{1, 0, 0, 1, 0, 1, 0});
    sets.push_back(ArcsCentralAnglesGeneratorOptions{0, 1, 0, 0, 1, 3, 1});
    int questions = 0;
    for (const ArcsCentralAnglesGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        const ArcsCentralAnglesGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 10; ++seed) {
            const unsigned used = seed * 7919 + unsigned(o.complexity * 101 + o.angleCountChoice * 13 +
                                                         o.useMarks * 7 + o.givenKind * 3 + o.findKind);
            vnSrand(used);
            SCOPED_TRACE(testing::Message()
                         << "seed " << used << " options " << o.questionType << ' ' << o.givenKind << ' '
                         << o.angleCountChoice << ' ' << o.useBigAngles << ' ' << o.findKind << ' '
                         << o.complexity << ' ' << o.useMarks);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            ++questions;
            expectArcsQuestion(*q, o, set.m_xValue);
        }
    }
    EXPECT_EQ(questions, int(sets.size()) * 10);
}

// A reader takes an arc's measure for the arc whose middle is nearest it: that is its own arc, whatever is
// given, how many angles and how hard.
TEST(MArcsCentralAnglesGenerator, ArcMeasuresReadAsTheirOwnArcs)
{
    ASSERT_TRUE(vnSeedBaseValid());
    MeasurementKitScope kit;
    MArcsCentralAnglesGenerator set;
    int read = 0;
    for (int given = 0; given <= 2; ++given) {
        for (int count = 0; count <= 2; ++count) {
            for (int complexity = 0; complexity <= 2; ++complexity) {
                set.m_options.givenKind = given;
                set.m_options.angleCountChoice = count;
                set.m_options.complexity = complexity;
                set.transferOptionsToDialog();
                SCOPED_TRACE(testing::Message()
                             << "given " << given << " angles " << count << " complexity " << complexity);
                expectArcMeasuresReadAsTheirArcs(set, 8, unsigned(given * 9 + count * 3 + complexity), read);
            }
        }
    }
    EXPECT_GT(read, 150);
}

TEST(MArcsCentralAnglesOptions, DefaultsLockPresetsAndForm)
{
    MArcsCentralAnglesGenerator set;
    MArcsCentralAnglesOptions dialog;
    dialog.setOptions(set.m_options);
    dialog.m_quantity = 9;
    dialog.openHeadless();
    const auto radio = [&dialog](const char* name) { return dialog.findChild<QRadioButton*>(name); };
    for (const char* name : {"freeResponse", "IDC_RADIO3", "IDC_FIVE", "IDC_FINDEITHER", "IDC_NUMERICHARDER"})
        EXPECT_TRUE(radio(name)->isChecked()) << name;
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("IDC_BIGANGLES")->isChecked());
    EXPECT_FALSE(dialog.findChild<QCheckBox*>("IDC_MARKS")->isChecked());

    radio("IDC_ANY")->click();
    EXPECT_EQ(dialog.m_options.angleCountChoice, 3);
    radio("IDC_FOUR")->click();
    EXPECT_EQ(dialog.m_options.angleCountChoice, 1);

    // "Numeric, simple" gives the opposite of what is asked and locks the group.
    const struct
    {
        const char* find;
        const char* given;
        int givenKind;
    } locks[] = {{"IDC_FINDANGLE", "IDC_RADIO2", 1},
                 {"IDC_FINDARC", "IDC_RADIO1", 0},
                 {"IDC_FINDEITHER", "IDC_RADIO3", 2}};
    radio("IDC_NUMERIC")->click();
    for (const auto& row : locks) {
        SCOPED_TRACE(row.find);
        radio(row.find)->click();
        EXPECT_TRUE(radio(row.given)->isChecked());
        EXPECT_EQ(dialog.m_options.givenKind, row.givenKind);
        EXPECT_EQ(dialog.m_options.complexity, 0);
        EXPECT_FALSE(radio("IDC_RADIO1")->isEnabled());
    }
    radio("IDC_X")->click();
    EXPECT_TRUE(radio("IDC_RADIO1")->isEnabled());
    EXPECT_TRUE(radio("IDC_RADIO3")->isChecked());

    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    const struct
    {
        const char* name;
        void (MArcsCentralAnglesOptions::*click)();
        std::vector<int> expected;
    } rows[] = {
        {"easy", &MArcsCentralAnglesOptions::onEasyClicked, {1, 0, 0, 0, 1, 0, 0}},
        {"medium", &MArcsCentralAnglesOptions::onMediumClicked, {1, 2, 3, 1, 2, 1, 1}},
        {"hard", &MArcsCentralAnglesOptions::onHardClicked, {1, 2, 2, 1, 2, 3, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        EXPECT_EQ(optionValues(dialog.m_options), row.expected);
        EXPECT_EQ(dialog.m_quantity, 9);
    }
    const QStringList nodes = vn::topicform::topRows + QStringList{"groupBox_Options",
                                                                   "groupBox_Given",
                                                                   "IDC_RADIO1",
                                                                   "IDC_RADIO2",
                                                                   "IDC_RADIO3",
                                                                   "groupBox_Number_of_central_angles",
                                                                   "IDC_THREE",
                                                                   "IDC_FOUR",
                                                                   "IDC_FIVE",
                                                                   "IDC_ANY",
                                                                   "IDC_BIGANGLES",
                                                                   "IDC_MARKS",
                                                                   "groupBox_Complexity",
                                                                   "IDC_FINDANGLE",
                                                                   "IDC_FINDARC",
                                                                   "IDC_FINDEITHER",
                                                                   "line",
                                                                   "IDC_NUMERIC",
                                                                   "IDC_NUMERICHARDER",
                                                                   "IDC_X",
                                                                   "IDC_TWOSTEP",
                                                                   "directions"};
    EXPECT_EQ(nodes.size(), 34);
    vn::topicform::expectForm<Ui_MArcsCentralAnglesOptions>("MArcsCentralAnglesOptions",
                                                            "Arcs and Central Angles", nodes,
                                                            [] { return new MArcsCentralAnglesOptions; });
}

TEST(MArcsCentralAnglesGenerator, WorkerCopyAndSampleSheets)
{
    MeasurementKitScope kit;
    MArcsCentralAnglesGenerator set;
    set.m_options = ArcsCentralAnglesGeneratorOptions{1, 2, 3, 1, 2, 3, 1};
    set.transferOptionsToDialog();
    std::unique_ptr<MArcsCentralAnglesGenerator> copy(
        static_cast<MArcsCentralAnglesGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // The dialog as it opens with these options, kept as a picture to look at.
    ASSERT_NE(set.getDialog(), nullptr);
    set.getDialog()->openHeadless();
    EXPECT_FALSE(saveDialogPicture(set.getDialog(), "MArcsCentralAnglesOptions").isEmpty());
    EXPECT_EQ(questionIdsFromSeeds(set, 8, false), questionIdsFromSeeds(*copy, 8, true));

    for (int complexity = 0; complexity <= 3; ++complexity) {
        auto* sheet = new MArcsCentralAnglesGenerator;
        sheet->m_options = ArcsCentralAnglesGeneratorOptions{complexity % 2, 2, 3, 1, 2, complexity, 1};
        sheet->transferOptionsToDialog();
        EXPECT_FALSE(renderTopicSampleSheet(sheet, 1, 41 + unsigned(complexity), 8,
                                            QStringLiteral("arcs-central-angles-%1").arg(complexity))
                         .isNull());
    }
}

// A student who takes the roundest measure offered (a multiple of 10 before one of 5), where one choice is
// the roundest, or who never takes the smallest: the figures draw most angles as multiples of 5, and wrong
// measures drawn without regard to it left the roundest choice the key in over half the questions and the
// key the smallest in under a fifth.
TEST(MArcsCentralAnglesGenerator, TheRoundestMeasureAndTheSmallestAreNoTell)
{
    ASSERT_TRUE(vnSeedBaseValid());
    MArcsCentralAnglesGenerator set;
    ArcsCentralAnglesGeneratorOptions o;
    o.questionType = 1;
    set.m_options = o;
    set.transferOptionsToDialog();
    const auto roundness = [](double v) {
        const long whole = std::lround(v);
        return std::fabs(v - double(whole)) > 1e-9 ? 0 : whole % 10 == 0 ? 2 : whole % 5 == 0 ? 1 : 0;
    };
    int picks = 0, keys = 0;
    const unsigned base = catalogueSeed(89);
    for (int n = 0; n < 600; ++n) {
        vnSrand(base + unsigned(n) * 7919u);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        const std::vector<double> values = shownChoiceValues(*q);
        int best = -1, bestRoundness = 0, ties = 0;
        for (size_t i = 0; i < values.size(); ++i) {
            const int r = roundness(values[i]);
            ties = r == bestRoundness ? ties + 1 : r > bestRoundness ? 1 : ties;
            if (r > bestRoundness) {
                bestRoundness = r;
                best = int(i);
            }
        }
        if (best >= 0 && ties == 1) {
            ++picks;
            keys += best == q->getAnswerIndex() ? 1 : 0;
        }
    }
    ASSERT_GT(picks, 60);
    // A fair set leaves the roundest the key in about a quarter of these questions (a third where
    // multiples of 10 come a little more often as keys than other multiples of 5).
    EXPECT_LT(keys, 0.47 * picks) << "the roundest choice is the key in " << keys << " of " << picks;
    expectKeyRanksAtChance(answerPlacesAmongChoices(set, 600, base), 4, 590);
}

namespace {

// The sectors between neighbouring spokes that the asked arc or angle spans, read off the figure: the run
// between the two spoke ends its name's outer letters stand at whose measures sum to `measure`.
std::vector<int> arcsAskedSectors(const ShownCircle& shown, double measure)
{
    const int n = int(shown.ends.size());
    const auto text = [](std::initializer_list<QChar> chars) {
        QString s;
        for (QChar c : chars)
            s += c;
        return CString(s.toLatin1().constData());
    };
    std::vector<int> ends;
    for (const auto& [a, endA] : shown.endOfLetter) {
        for (const auto& [b, endB] : shown.endOfLetter) {
            bool named = a != b && (formatArcMeasure(text({a, b})) == shown.findText ||
                                    formatAngleName(text({a, shown.centreLetter, b}), 1) == shown.findText);
            for (const auto& entry : shown.endOfLetter)
                named = named || (entry.first != a && entry.first != b && a != b &&
                                  formatArcMeasure(text({a, entry.first, b})) == shown.findText);
            if (named && ends.empty())
                ends = {endA, endB};
        }
    }
    if (ends.size() < 2)
        return {};
    const int a = ends.front(), b = ends.back();
    for (const int from : {a, b}) {
        const int to = from == a ? b : a;
        std::vector<int> run;
        double sum = 0;
        for (int i = from; i != to && int(run.size()) < n; i = (i + 1) % n) {
            run.push_back(i);
            sum += shown.sectorMeasure[size_t(i)];
        }
        if (std::fabs(sum - measure) < 0.6)
            return run;
    }
    return {};
}

} // namespace

// After solving for x, a wrong measure read as the asked arc or angle gives x a value (each measure the
// sectors it spans show, summed; 360 less the others' where one of them shows none): at that value every
// measure the figure gives in x stays the angle or arc it is, strictly between 0 and 180 or 180 and 360,
// in every such reading. Measures drawn from 1 to 359 without regard to x left "64°" beside an arc of
// x + 126 and another of x + 62.
TEST(MArcsCentralAnglesGenerator, WrongMeasuresAfterSolvingLeaveEveryMeasureInXPossible)
{
    ASSERT_TRUE(vnSeedBaseValid());
    MArcsCentralAnglesGenerator set;
    int read = 0;
    for (int count = 0; count <= 3; ++count) {
        ArcsCentralAnglesGeneratorOptions o;
        o.questionType = 1;
        o.complexity = 3;
        o.angleCountChoice = count;
        o.useMarks = count % 2;
        set.m_options = o;
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 60; ++seed) {
            const unsigned used = catalogueSeed(seed * 7717u + unsigned(count));
            vnSrand(used);
            SCOPED_TRACE(testing::Message() << "seed " << used << " angles " << count);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const MMathList questionText = q->getQuestion();
            const ShownCircle shown = readCircle(questionText);
            ASSERT_NE(shown.figure, nullptr);
            const int n = int(shown.ends.size());
            // Each sector's shown measures as lines in x (value at 0, step per unit), and every label in x
            // with the measure it gives at the key.
            std::vector<std::vector<std::pair<double, double>>> sectorLines(static_cast<size_t>(n));
            std::vector<std::pair<MMathList, double>> inX;
            for (MLabel* label : shown.figure->findElementsByType<MLabel>()) {
                const QString text = listText(label->m_content);
                const int sector = shown.sectorOf(label->m_anchor);
                const double at0 = valueAt(label->m_content, 0), at1 = valueAt(label->m_content, 1);
                if (text.size() < 2 || sector < 0 || std::isnan(at0) || std::isnan(at1))
                    continue;
                sectorLines[size_t(sector)].push_back({at0, at1 - at0});
                if (text.contains('x'))
                    inX.push_back({label->m_content, shown.sectorMeasure[size_t(sector)]});
            }
            for (int i = 0; i < n; ++i)
                if (std::fabs(shown.sectorMeasure[size_t(i)] - 90) < 0.6 && sectorLines[size_t(i)].empty())
                    sectorLines[size_t(i)].push_back({90, 0});
            MMathList answer;
            q->getAnswer(answer);
            const double key = valueAt(answer, 0);
            const std::vector<int> asked = arcsAskedSectors(shown, key);
            ASSERT_FALSE(asked.empty());
            const auto spans = [&](int i) { return std::find(asked.begin(), asked.end(), i) != asked.end(); };
            bool inside = true;
            for (const int i : asked)
                inside = inside && !sectorLines[size_t(i)].empty();
            std::vector<std::pair<double, double>> readings{{inside ? 0.0 : 360.0, 0.0}};
            for (int i = 0; i < n && !readings.empty(); ++i) {
                if (spans(i) != inside)
                    continue;
                std::vector<std::pair<double, double>> next;
                for (const auto& [at0, step] : sectorLines[size_t(i)])
                    for (const auto& [value, perX] : readings)
                        next.push_back(inside ? std::pair<double, double>{value + at0, perX + step}
                                              : std::pair<double, double>{value - at0, perX - step});
                readings = next;
            }
            for (const MMathList& choice : shownChoices(*q, q->getNumChoices())) {
                const double m = valueAt(choice, 0);
                if (std::fabs(m - key) < 1e-9)
                    continue;
                for (const auto& [at0, perX] : readings) {
                    if (perX == 0)
                        continue;
                    const double x = (m - at0) / perX;
                    ++read;
                    for (const auto& [label, atKey] : inX) {
                        const double v = valueAt(label, x);
                        const double low = atKey > 180.5 ? 180 : 0, high = atKey >= 179.5 ? 360 : 180;
                        EXPECT_TRUE(v > low && v < high)
                            << "the choice " << m << " gives x = " << x << " and "
                            << listText(label).toStdString() << " = " << v;
                    }
                }
            }
        }
    }
    EXPECT_GT(read, 300);
}

// After solving for x, a label the asked measure equals reads as it too, at the key's x (a vertical angle's
// 10x - 5 beside an angle asked as 65°) or at another whole x (an arc asked as 80° beside x + 58 at 22): a
// wrong measure's x keeps every label the angle or arc it is under each, where only the sectors the asked
// measure spans bounded it and "95°" made 19x - 3 an angle of 187°.
TEST(MArcsCentralAnglesGenerator, TheRoomAfterSolvingHoldsUnderEveryLabelTheAskedMeasureEquals)
{
    const struct
    {
        const char* name;
        std::vector<const char*> labels;
        long x, asked;
        std::pair<double, double> room;
    } rows[] = {
        {"a vertical angle's label", {"10x-5", "19x-3"}, 7, 65, {1, 1830.0 / 19 - 5}},
        {"a label at another whole x", {"x+58", "x+138"}, 5, 80, {1, 100}},
    };
    MArcsCentralAnglesGenerator set;
    set.m_active.complexity = 3;
    set.m_angleCountNow = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        set.m_givenInX.clear();
        for (const char* label : row.labels)
            set.m_givenInX.emplace_back(CString(), MExpression(label), MMeasureKind::angleDegrees, CString());
        set.m_xValue = row.x;
        set.m_targetMeasure = row.asked;
        const std::pair<double, double> room = set.askedMeasureRoom();
        EXPECT_NEAR(room.first, row.room.first, 1e-9);
        EXPECT_NEAR(room.second, row.room.second, 1e-9);
    }
}
