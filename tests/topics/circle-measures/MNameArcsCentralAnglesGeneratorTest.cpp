/*
 * Drives the generator with fixed seeds and judges each question from what it shows. The drawn
 * figure is read back into directions in degrees, the shown names are parsed from their edit text,
 * and each name is resolved against the figure to a pair of radii, so a question and its answer
 * agree when both resolve to the same pair. Options go through transferOptionsToDialog before
 * generating, and the tests read them back afterwards because some sets start out of range.
 * Further tests cover the archive, the straight line check, the dialog and its presets, and copies
 * of the generator.
 */
#include "topics/circle-measures/MNameArcsCentralAnglesGenerator.h"
#include "topics/circle-measures/MNameArcsCentralAnglesOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "ridoreva/elements/MLabel.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "ui_MNameArcsCentralAnglesOptions.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace {

using NameArcsCentralAnglesGeneratorOptions = MNameArcsCentralAnglesGenerator::Options;

// Gives degrees from -180 to 180, measured at the origin, so it fits points of a figure centred
// there. A point at (0, -650) gives -90; the comparisons go through turn, which brings such values
// into one range.
double nameArcsCentralAnglesDirectionOf(MPoint p)
{
    return std::atan2(p.y, p.x) * 180 / M_PI;
}

// The counter-clockwise turn from direction a to direction b, 0 to 360.
double turn(double a, double b)
{
    // fmod keeps the sign of its first argument, so a turn past zero comes out negative and needs
    // a full circle added: from 350 to 10 the remainder is -340, which becomes 20.
    double t = std::fmod(b - a, 360.0);
    return t < 0 ? t + 360 : t;
}

// Whether direction d lies strictly inside the smaller angle between directions a and b.
bool insideMinorAngle(double d, double a, double b)
{
    // Afterwards a is the end from which the smaller angle runs counter-clockwise. With a = 10 and
    // b = 300 the turn is 290, so they swap and the angle runs from 300 through 0 to 10, which is
    // 70 degrees.
    if (turn(a, b) > 180)
        std::swap(a, b);
    const double t = turn(a, d);
    // The half degree at each end keeps a direction that coincides with a or b from counting as
    // inside, whichever way it was rounded. For the 70 degree angle from 300 to 10, direction 350
    // gives t = 50 and is inside, while 10 gives t = 70 and is not.
    return t > 0.5 && t < turn(a, b) - 0.5;
}

// Dividing by 2.0 keeps a half unit when the sum of two edges is odd.
QPointF boxCentre(const MRidorevaElement& element)
{
    const CRect r = element.getOutputRect(CPoint(0, 0));
    return QPointF((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
}

// What the figure shows, read back from its elements: the directions of the lettered circle points (radius
// ends and the extra dot), which of them are radii, the centre's letter and the directions of the numbers.
struct NamingFigure
{
    // Directions in degrees, keyed by letter. The radius ends are here as well as in radii; a
    // letter that is here but not in radii belongs to the extra dot.
    std::map<QChar, double> points;
    std::set<QChar> radii;
    // Stays empty when the figure has no loose label Q, which pairOf takes to mean that no angle
    // can be named by three letters.
    QString centre;
    std::map<int, double> numbers;
};

// Works in two passes. A radius carries its own label, but the extra dot and its letter are
// separate elements that may come in either order, so loose labels are kept until the dots are
// known.
NamingFigure namingFigureOf(const MShape& figure)
{
    NamingFigure out;
    std::vector<double> dots;
    std::vector<std::pair<QString, QPointF>> loose;
    for (int i = 0; i < figure.count(); ++i) {
        MRidorevaElement* element = figure.getElement(i);
        if (auto* radius = dynamic_cast<MLineSegment*>(element)) {
            const auto labels = radius->findElementsByType<MLabel>();
            EXPECT_EQ(labels.size(), 1);
            // Leaves the radius out of the result, since the lines below index the first label.
            if (labels.size() != 1)
                continue;
            const QString letter = listText(labels[0]->m_content);
            EXPECT_EQ(letter.size(), 1);
            // Directions are measured from the origin, so they describe the radius only if it
            // starts there.
            EXPECT_LT(std::hypot(radius->getPoint1().x, radius->getPoint1().y), 1);
            out.points[letter[0]] = nameArcsCentralAnglesDirectionOf(radius->getPoint2());
            out.radii.insert(letter[0]);
        } else if (auto* dot = dynamic_cast<MPointElement*>(element)) {
            // The extra dot has to lie on the circle, which has radius 650 in the figure's units,
            // for its letter to name a point of an arc.
            EXPECT_NEAR(std::hypot(dot->m_point.x, dot->m_point.y), 650, 1);
            dots.push_back(nameArcsCentralAnglesDirectionOf(dot->m_point));
        } else if (auto* label = dynamic_cast<MLabel*>(element)) {
            loose.emplace_back(listText(label->m_content), boxCentre(*label));
        }
    }
    for (const auto& [text, at] : loose) {
        // A text that parses as an integer is an angle's number, placed by the direction of its
        // box's centre. Q is tested before other single letters, so it is not taken for the dot's
        // letter. Whatever is left over fails the test.
        bool number = false;
        const int k = text.toInt(&number);
        if (number)
            out.numbers[k] = std::atan2(at.y(), at.x()) * 180 / M_PI;
        else if (text == "Q")
            out.centre = text;
        else if (text.size() == 1 && dots.size() == 1)
            out.points[text[0]] = dots[0];
        else
            ADD_FAILURE() << "loose label " << text.toStdString();
    }
    // With two dots a loose letter could not be matched to its point.
    EXPECT_LE(dots.size(), 1u);
    return out;
}

// A name read from its edit text: "[arc AB]", "[arc ACB]", "[angle 2]", "[angle AQB]" or
// "Major arc for [angle 2]".
struct ShownName
{
    bool arc = false;
    bool majorFor = false;
    QString letters;
};

ShownName shownName(const MMathList& list)
{
    // A text that doesn't match fails the expectation but still returns: the captures are then
    // empty, and pairOf answers such a name with an empty pair. "Major arc for [angle 2]" gives
    // majorFor true, arc false and letters "2".
    ShownName out;
    const QString text = QString(list.getManualEditFormat());
    const QRegularExpression form("^(Major arc for )?\\[(arc|angle) ([A-Z0-9]+)\\]$");
    const auto match = form.match(text);
    EXPECT_TRUE(match.hasMatch()) << text.toStdString();
    out.majorFor = !match.captured(1).isEmpty();
    out.arc = match.captured(2) == "arc";
    out.letters = match.captured(3);
    return out;
}

// The pair of radii a name means, as their two letters in order, with whether it means the major arc; an
// empty pair for a name the figure cannot mean.
QString pairOf(const NamingFigure& figure, const ShownName& name, bool& major)
{
    // Set first, so that the early returns leave a definite value. Only the branch for
    // three-letter arcs can turn it on.
    major = false;
    const QString& s = name.letters;
    const auto isRadius = [&](QChar c) { return figure.radii.count(c) > 0; };
    QString pair;
    if (!name.arc && s.size() == 1 && s[0].isDigit()) {
        // The two neighbouring radii whose smaller angle holds the number.
        const auto number = figure.numbers.find(s.toInt());
        if (number == figure.numbers.end())
            return QString();
        // Requiring a < b visits each pair once and makes the result's letters come out in order,
        // as in the other branches, so that pairs can be compared as strings.
        for (QChar a : figure.radii) {
            for (QChar b : figure.radii) {
                if (a >= b || !insideMinorAngle(number->second, figure.points.at(a), figure.points.at(b)))
                    continue;
                // Several pairs can hold the same number. With radii at 0, 60 and 120 and the
                // number at 30, both 0-60 and 0-120 hold it; the second is dropped because the
                // radius at 60 lies inside it.
                bool empty = true;
                for (QChar c : figure.radii)
                    empty = empty &&
                            !insideMinorAngle(figure.points.at(c), figure.points.at(a), figure.points.at(b));
                if (empty)
                    pair = QString(a) + b;
            }
        }
        return pair;
    }
    if (!name.arc) {
        // The vertex is the middle letter, so it must be Q and the figure must show that letter.
        // The outer letters must be radius ends; the extra dot's letter makes no central angle.
        if (s.size() != 3 || s[1] != 'Q' || figure.centre != "Q" || !isRadius(s[0]) || !isRadius(s[2]))
            return QString();
        return s[0] < s[2] ? QString(s[0]) + s[2] : QString(s[2]) + s[0];
    }
    // Two letters mean the minor arc, so major stays false. Ordering them makes "BA" and "AB" the
    // same pair.
    if (s.size() == 2 && isRadius(s[0]) && isRadius(s[1]))
        return s[0] < s[1] ? s : QString(s[1]) + s[0];
    // The middle letter may be any lettered point, the extra dot included. With A at 0 and B at
    // 90, a C at 200 lies outside the smaller angle and makes ACB the major arc; a C at 45 would
    // spell out the minor arc, which gives an empty pair and so fails the caller's check.
    if (s.size() == 3 && isRadius(s[0]) && isRadius(s[2]) && figure.points.count(s[1])) {
        // The middle point lies on the larger arc: outside the smaller angle.
        major = !insideMinorAngle(figure.points.at(s[1]), figure.points.at(s[0]), figure.points.at(s[2]));
        return major ? (s[0] < s[2] ? QString(s[0]) + s[2] : QString(s[2]) + s[0]) : QString();
    }
    return QString();
}

} // namespace

TEST(MNameArcsCentralAnglesGenerator, ArchiveVersionsRecordAndTypeSwitch)
{
    MNameArcsCentralAnglesGenerator set;
    // Pins the last 36 bytes written for a new generator, so a change in the order, width or
    // default of what is stored shows up here.
    EXPECT_EQ(trailingArchiveBytes(set, 36).toHex(),
              "010000000000000000000000000000000100000001000000000000000100000002000000");
    // The class must be found by its name and the record must create this very type, which the
    // cast confirms.
    CRuntimeClass* record = globalObjectMapLookup("MNameArcsCentralAnglesGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MNameArcsCentralAnglesGenerator*>(made.get()), nullptr);
    EXPECT_TRUE(newerOptionsVersionRefused(set, 8));

    // Stored values come back brought to the nearest bound: in the second row 5 becomes 1, 7
    // becomes 2 and -1 becomes 0. When no number of radii is allowed, two radii are turned on, so
    // that the generator has one to choose.
    const struct
    {
        const char* name;
        NameArcsCentralAnglesGeneratorOptions stored;
        NameArcsCentralAnglesGeneratorOptions expected;
    } rows[] = {
        {"in range", {1, 2, 1, 0, 0, 1, 0, 1}, {1, 2, 1, 0, 0, 1, 0, 1}},
        {"out of range", {5, 7, -1, 2, 0, 9, 3, 9}, {1, 2, 0, 1, 0, 1, 1, 2}},
        {"no radii allowed", {0, -2, 0, 0, 0, 0, 0, -4}, {0, 0, 1, 0, 0, 0, 0, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        set.m_options = row.stored;
        auto copy = reloadedCopy(set);
        // The options are walked as eight ints starting at questionType. That field must stay
        // first and the others must stay ints, or the comparison reads the wrong fields; i in a
        // failure is the field's position.
        const int* got = &copy->getDialog()->m_options.questionType;
        const int* want = &row.expected.questionType;
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(got[i], want[i]) << i;
    }
    // Type 8 is multiple choice and type 7 leaves free response. The second check reads through
    // the dialog, so the switch has to reach its copy of the options as well.
    MNameArcsCentralAnglesGenerator typed;
    typed.setType(7);
    EXPECT_EQ(typed.m_options.questionType, 0);
    typed.setType(8);
    EXPECT_EQ(typed.getDialog()->m_options.questionType, 1);
}

TEST(MNameArcsCentralAnglesGenerator, StraightLineTest)
{
    const MPoint centre(0, 0);
    // The last argument of the call is the tolerance, 15 degrees either way from opposite, so the
    // rows at 14 and 16 stand on its two sides. In the last row the straight pair is the first and
    // third points, which comparing each point only with the next would miss.
    const struct
    {
        const char* name;
        std::vector<MPoint> points;
        bool straight;
    } rows[] = {
        {"opposite", {MPoint(0, 650), MPoint(0, -650)}, true},
        {"14 degrees off",
         {MPoint(650, 0), MPoint(-650 * std::cos(14 * M_PI / 180), 650 * std::sin(14 * M_PI / 180))},
         true},
        {"16 degrees off",
         {MPoint(650, 0), MPoint(-650 * std::cos(16 * M_PI / 180), 650 * std::sin(16 * M_PI / 180))},
         false},
        {"one point", {MPoint(650, 0)}, false},
        {"third pair", {MPoint(650, 0), MPoint(0, 650), MPoint(-650, 1)}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(checkForStraightLine(row.points.data(), int(row.points.size()), centre, 15), row.straight);
    }
}

TEST(MNameArcsCentralAnglesGenerator, Population)
{
    MNameArcsCentralAnglesGenerator set;
    const char* directions[] = {"Name the arc made by the given angle.",
                                "Name the central angle of the given arc.",
                                "If an angle is given, name the arc it makes.  If an arc is given, name its "
                                "central angle."};
    const NameArcsCentralAnglesGeneratorOptions sets[] = {
        {0, 0, 0, 1, 1, 0, 1, 2}, {1, 0, 1, 0, 0, 0, 0, 0}, {1, 0, 1, 0, 0, 0, 1, 1},
        {0, 1, 1, 0, 0, 0, 1, 1}, {1, 1, 0, 0, 0, 1, 1, 2}, {0, 2, 1, 1, 1, 1, 1, 2},
        {1, 0, 0, 0, 0, 1, 1, 0}, {1, 2, 0, 1, 0, 0, 0, 1}, {0, 9, 0, 0, 0, 0, 7, -3},
        {1, 2, 0, 1, 1, 0, 0, 0},
    };
    for (const NameArcsCentralAnglesGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // Taken after the transfer because one set holds values such as 9, 7 and -3; the checks
        // below index arrays with complexity, which needs the adjusted value.
        const NameArcsCentralAnglesGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 50; ++seed) {
            // The options are mixed into the seed so that sets do not all replay one random
            // sequence, while a failure can still be repeated from the trace: seed 1 with
            // complexity 2 and naming 1 gives 577 + 14 + 1 = 592.
            vnSrand(seed * 577 + unsigned(o.complexity) * 7 + unsigned(o.angleNaming));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " naming " << o.angleNaming << " radii "
                                            << o.twoRadii << o.threeRadii << o.fourRadii << o.fiveRadii
                                            << " complexity " << o.complexity << " type " << o.questionType);
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 411);
            EXPECT_EQ(id[2], set.m_numRadii);
            const int allowed[] = {o.twoRadii, o.threeRadii, o.fourRadii, o.fiveRadii};
            // The number of radii runs from 2 to 5, so three radii look up index 1, threeRadii.
            // The generator may only choose a number that its options allow.
            EXPECT_TRUE(allowed[set.m_numRadii - 2]);
            EXPECT_EQ(q->getType(), o.questionType == 1 ? 8 : 9);
            EXPECT_FALSE(q->containsIllegalExpression());
            EXPECT_EQ(QString(set.m_directions), directions[o.complexity]);
            // The question's own directions are the set's with the full stop turned into a colon
            // and a space, for standing directly before the name.
            QString own = directions[o.complexity];
            own.chop(1);
            EXPECT_EQ(QString(q->m_directions), own + ": ");

            // The question: the name, a blank line and the figure.
            const MMathList shown = q->getQuestion();
            ASSERT_EQ(shown.count(), 1);
            MVerticalList* lines = shown[0]->getVerticalList();
            ASSERT_NE(lines, nullptr);
            ASSERT_EQ(lines->count(), 3);
            MShape* drawn = listShape(*(*lines)[2]);
            ASSERT_NE(drawn, nullptr);
            EXPECT_FALSE(drawn->labelsPoorlyPlaced(0, 0));
            const NamingFigure figure = namingFigureOf(*drawn);
            EXPECT_EQ(int(figure.radii.size()), set.m_numRadii);
            // Two radius ends and the extra dot, which supplies the middle letter that a
            // three-letter arc name needs.
            if (set.m_numRadii == 2) {
                EXPECT_EQ(figure.points.size(), 3u);
            }
            // Angles are named in one way per figure: by numbers, and then the centre has no
            // letter, or by letters through Q, and then there are no numbers.
            EXPECT_EQ(figure.centre.isEmpty(), figure.numbers.size() > 0);

            MMathList answer;
            q->getAnswer(answer);
            const ShownName given = shownName(*(*lines)[0]);
            const ShownName asked = shownName(answer);
            if (o.complexity < 2) {
                EXPECT_EQ(asked.arc, o.complexity == 0);
            }
            // One name is an arc and the other an angle, whichever way round the question goes.
            EXPECT_NE(given.arc, asked.arc);
            EXPECT_FALSE(asked.majorFor);
            // The words "Major arc for" belong to the question only, and then the answer must be a
            // three-letter arc name.
            EXPECT_TRUE(!given.majorFor || asked.letters.size() == 3);
            bool givenMajor = false;
            bool askedMajor = false;
            const QString givenPair = pairOf(figure, given, givenMajor);
            const QString askedPair = pairOf(figure, asked, askedMajor);
            EXPECT_FALSE(givenPair.isEmpty()) << given.letters.toStdString();
            EXPECT_EQ(givenPair, askedPair)
                << given.letters.toStdString() << " " << asked.letters.toStdString();
            // Amounts to saying that a major arc in the answer must be announced by the question,
            // since askedMajor is the only term not on both sides.
            EXPECT_EQ(givenMajor || given.majorFor || askedMajor, given.majorFor || givenMajor);
            if (!o.includeMajorArcs) {
                EXPECT_FALSE(given.majorFor || givenMajor || askedMajor);
            }

            const int count = q->getNumChoices();
            // The preference sets how many choices are shown, but a question with fewer possible
            // names caps it.
            EXPECT_EQ(count, std::min(g.preferences().m_numChoices, q->getMaxNumChoices()));
            EXPECT_GE(count, 2);
            // Names are figures: they compare by their edit texts.
            const std::vector<MMathList> choices = shownChoices(*q, count);
            ASSERT_EQ(int(choices.size()), count);
            std::set<QString> distinct;
            for (const MMathList& choice : choices)
                distinct.insert(QString(choice.getManualEditFormat()) + listText(choice));
            EXPECT_EQ(int(distinct.size()), count);
            ASSERT_GE(q->getAnswerIndex(), 0);
            ASSERT_LT(q->getAnswerIndex(), count);
            EXPECT_EQ(QString(choices[size_t(q->getAnswerIndex())].getManualEditFormat()),
                      QString(answer.getManualEditFormat()));
            // Where no question asks for a major arc, a three-letter name would never be the answer: the
            // wrong arcs are minor ones too, but for the one pair whose only other name is its major arc.
            if (!o.includeMajorArcs && asked.arc && set.m_numNamedArcs > 1) {
                for (const MMathList& choice : choices)
                    EXPECT_EQ(shownName(choice).letters.size(), 2) << listText(choice).toStdString();
            }
            // A central angle of the one named pair has no other angle name beside it: where either may be
            // asked, the arc is.
            if (o.complexity == 2 && set.m_numNamedArcs == 1) {
                EXPECT_TRUE(asked.arc);
            }
            if (set.m_numRadii == 2 && asked.arc == false) {
                MMathList other;
                // With one pair of radii there is a single angle to name, so there are two choices
                // and the other index is the one that isn't the answer. It has to be one of the
                // fixed phrases.
                const int index = q->getAnswerIndex() == 0 ? 1 : 0;
                ASSERT_TRUE(q->getChoice(index, other));
                EXPECT_TRUE(QStringList({"None", "Not enough information", "Does not exist"})
                                .contains(listText(other)));
                EXPECT_EQ(q->getMaxNumChoices(), 2);
            }
            // m_useNumbers is read from the generator because the naming option can leave the
            // choice between numbers and letters to each question.
            if (set.m_numRadii == 5 && !set.m_useNumbers) {
                EXPECT_EQ(q->getMaxNumChoices(), 5);
            }
            if (o.questionType == 1) {
                EXPECT_EQ(q->getSpaceTrailing(), 400);
            }
        }
    }
}

TEST(MNameArcsCentralAnglesOptions, RadiusRulePresetsAndForm)
{
    MNameArcsCentralAnglesGenerator set;
    MNameArcsCentralAnglesOptions& dialog = *set.getDialog();
    // An unusual quantity, so that a preset which reset it would be noticed below.
    dialog.m_quantity = 9;
    dialog.openHeadless();
    EXPECT_EQ(dialog.windowTitle(), "Naming Arcs and Central Angles");
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("IDC_EITHER2")->isChecked());
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("IDC_THREE")->isChecked());
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("IDC_MAJOR")->isChecked());
    EXPECT_FALSE(dialog.findChild<QCheckBox*>("IDC_TWO")->isChecked());

    // Three and four are the checked defaults, so these clicks clear both. Clearing the last one
    // must turn two on, as loading does for a set with no radii.
    for (const char* name : {"IDC_THREE", "IDC_FOUR"})
        dialog.findChild<QCheckBox*>(name)->click();
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("IDC_TWO")->isChecked());
    EXPECT_EQ(dialog.m_options.twoRadii, 1);
    EXPECT_EQ(dialog.m_options.threeRadii + dialog.m_options.fourRadii + dialog.m_options.fiveRadii, 0);

    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    // The rows keep questionType at 1, chosen by the click above, so a preset that went back to
    // free response would fail.
    const struct
    {
        const char* name;
        void (MNameArcsCentralAnglesOptions::*click)();
        NameArcsCentralAnglesGeneratorOptions expected;
    } rows[] = {
        {"easy", &MNameArcsCentralAnglesOptions::onEasyClicked, {1, 0, 1, 0, 0, 0, 0, 0}},
        {"medium", &MNameArcsCentralAnglesOptions::onMediumClicked, {1, 0, 0, 1, 1, 0, 1, 2}},
        {"hard", &MNameArcsCentralAnglesOptions::onHardClicked, {1, 1, 0, 0, 0, 1, 1, 2}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const int* got = &dialog.m_options.questionType;
        const int* want = &row.expected.questionType;
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(got[i], want[i]) << i;
        EXPECT_EQ(dialog.m_quantity, 9);
    }
    // The hard preset ran last, so its values must be visible in the widgets and not only in
    // m_options.
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("IDC_FIVE")->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("IDC_LETTERS")->isChecked());

    const QStringList nodes = {"numQuestionsLabel",
                               "quantity",
                               "ok",
                               "addContinue",
                               "cancel",
                               "presetsGroup",
                               "easy",
                               "medium",
                               "hard",
                               "typeGroup",
                               "freeResponse",
                               "multipleChoice",
                               "groupBox_Options",
                               "groupBox_Name_central_angles_with",
                               "IDC_NUMBERS",
                               "IDC_LETTERS",
                               "IDC_EITHER",
                               "groupBox_Number_of_radii",
                               "IDC_TWO",
                               "IDC_FOUR",
                               "IDC_THREE",
                               "IDC_FIVE",
                               "IDC_MAJOR",
                               "groupBox_Complexity",
                               "IDC_ARC",
                               "IDC_ANGLE",
                               "IDC_EITHER2",
                               "directions"};
    vn::topicform::expectForm<Ui_MNameArcsCentralAnglesOptions>(
        "MNameArcsCentralAnglesOptions", "Naming Arcs and Central Angles", nodes,
        [] { return new MNameArcsCentralAnglesOptions; });
}

TEST(MNameArcsCentralAnglesGenerator, WorkerCopyAndSampleSheets)
{
    MNameArcsCentralAnglesGenerator set;
    set.m_options = NameArcsCentralAnglesGeneratorOptions{1, 2, 1, 1, 1, 1, 1, 2};
    set.transferOptionsToDialog();
    std::unique_ptr<MNameArcsCentralAnglesGenerator> copy(
        static_cast<MNameArcsCentralAnglesGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // The copy must carry the options with it: from the same seeds both generators have to produce
    // the same question ids.
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    // Pairs each way of naming angles with a different complexity, so three sheets show numbers,
    // letters and either.
    const NameArcsCentralAnglesGeneratorOptions sheets[] = {{1, 0, 1, 0, 0, 0, 0, 0}, {1, 1, 0, 1, 1, 0, 1, 1}, {0, 2, 0, 0, 1, 1, 1, 2}};
    for (int k = 0; k < 3; ++k) {
        auto* made = new MNameArcsCentralAnglesGenerator;
        made->m_options = sheets[k];
        made->transferOptionsToDialog();
        made->setDirectionsAndDescription(nullptr);
        EXPECT_FALSE(
            renderTopicSampleSheet(made, 1, 41, 8, QStringLiteral("name-arcs-%1-key").arg(k)).isNull());
    }
}
