#pragma once

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/objects/MVerticalList.h"
#include "problemkit/MGivenNumberChoices.h"
#include "problemkit/MNotationWriters.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/ChoiceRankSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

// A quadrilateral-properties question read back from what it shows: the figure's vertices and segments,
// its labels, given lines and the asked name.
namespace vn::quadtest {

// What a drawn question shows, read back from its figure and lines alone.
struct ShownQuadrilateral
{
    MShape* figure = nullptr;
    std::vector<MPoint> vertices;
    std::vector<MLineSegment*> segments;
    MMathList askedName;
    std::vector<MMathList> givenLines;
};

inline ShownQuadrilateral readQuestion(const MMathList& question)
{
    ShownQuadrilateral shown;
    auto takeLines = [&](MVerticalList* lines, bool allButLast) {
        const int count = lines->count() - (allButLast ? 1 : 0);
        for (int i = 0; i < count; ++i) {
            const MMathList& line = *(*lines)[i];
            const QString text = listText(line);
            if (text.startsWith("Find ")) {
                for (int j = 1; j < line.count(); ++j)
                    shown.askedName.append(*line[j]);
            } else if (text.trimmed().size() > 0) {
                shown.givenLines.push_back(line);
            }
        }
    };
    if (question.count() == 3) {
        takeLines(question[0]->getVerticalList(), false);
        shown.figure = dynamic_cast<MShape*>(question[2]->getFigure());
    } else if (question.count() == 1 && question[0]->getVerticalList()) {
        MVerticalList* lines = question[0]->getVerticalList();
        takeLines(lines, true);
        shown.figure = listShape(*(*lines)[lines->count() - 1]);
    }
    if (!shown.figure)
        return shown;
    for (int i = 0; i < shown.figure->count(); ++i) {
        if (auto* segment = dynamic_cast<MLineSegment*>(shown.figure->getElement(i))) {
            shown.segments.push_back(segment);
            if (shown.vertices.size() < 4)
                shown.vertices.push_back(segment->getPoint1());
        }
    }
    return shown;
}

inline double distance(MPoint a, MPoint b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

inline double direction(MPoint from, MPoint to)
{
    return std::atan2(to.y - from.y, to.x - from.x);
}

// Every angle the drawn segments make at a vertex, measured on the figure.
inline std::vector<double> drawnWedges(const ShownQuadrilateral& shown)
{
    std::vector<double> wedges;
    for (MPoint vertex : shown.vertices) {
        std::vector<MPoint> rays;
        for (MLineSegment* segment : shown.segments) {
            if (distance(segment->getPoint1(), vertex) < 1)
                rays.push_back(segment->getPoint2());
            else if (distance(segment->getPoint2(), vertex) < 1)
                rays.push_back(segment->getPoint1());
        }
        for (size_t i = 0; i < rays.size(); ++i)
            for (size_t j = i + 1; j < rays.size(); ++j)
                wedges.push_back(angleAtVertex(vertex, rays[i], rays[j]));
    }
    return wedges;
}

// How far the value is from the nearest drawn angle.
inline double offDrawnAngles(const ShownQuadrilateral& shown, double value)
{
    double best = 400;
    for (double wedge : drawnWedges(shown))
        best = std::min(best, std::fabs(wedge - value));
    return best;
}

inline double valueAt(const MMathList& list, double x)
{
    // The first object that evaluates: a degree sign after a measure evaluates too.
    for (int i = 0; i < list.count(); ++i) {
        const MExpression e = list[i]->extractExpression();
        double d = std::nan("");
        if (e.asDecimal(d, 'x', x))
            return d;
    }
    return std::nan("");
}

// The value after the equals sign of a given line.
inline double givenValueAt(const MMathList& line, double x)
{
    for (int i = line.count() - 1; i >= 0; --i) {
        const MExpression e = line[i]->extractExpression();
        double d = std::nan("");
        if (e.asDecimal(d, 'x', x))
            return d;
    }
    return std::nan("");
}

// The point a diagram letter stands for: a vertex, or E where the diagonals cross.
inline MPoint letterPoint(const ShownQuadrilateral& shown, const CString& letters, QChar letter)
{
    const int index = QString(letters).indexOf(letter);
    if (index >= 0 && index < 4)
        return shown.vertices[size_t(index)];
    // Where the diagonals V1V3 and V2V4 cross.
    const MPoint p = shown.vertices[0];
    const MPoint r = shown.vertices[2];
    const MPoint q = shown.vertices[1];
    const MPoint s = shown.vertices[3];
    const double d1x = r.x - p.x;
    const double d1y = r.y - p.y;
    const double d2x = s.x - q.x;
    const double d2y = s.y - q.y;
    const double t = ((q.x - p.x) * d2y - (q.y - p.y) * d2x) / (d1x * d2y - d1y * d2x);
    return MPoint(p.x + t * d1x, p.y + t * d1y);
}

// The measure on the drawn figure of the angle the kit's name stands for: one letter names the
// parallelogram's angle there, three an angle at the middle letter; NaN when no name of the letters matches.
inline double namedAngle(const ShownQuadrilateral& shown, const CString& letters, const MMathList& name)
{
    const QString all(letters);
    for (int i = 0; i < 4; ++i) {
        if (formatAngleName(all[i].toLatin1(), 1) == name)
            return angleAtVertex(shown.vertices[size_t(i)], shown.vertices[size_t((i + 3) % 4)],
                                 shown.vertices[size_t((i + 1) % 4)]);
    }
    for (int a = 0; a < 5; ++a)
        for (int b = 0; b < 5; ++b)
            for (int c = 0; c < 5; ++c) {
                if (a == b || b == c || a == c)
                    continue;
                const QString three = QString(all[a]) + all[b] + all[c];
                if (formatAngleName(CString(three.toLatin1().constData()), 1) == name)
                    return angleAtVertex(letterPoint(shown, letters, all[b]),
                                         letterPoint(shown, letters, all[a]),
                                         letterPoint(shown, letters, all[c]));
            }
    return std::nan("");
}

// A segment's length in half diagonals (or sides): a name with the crossing letter is a half.
inline double inHalves(const CString& letters, const QString& name, double value)
{
    return name.contains(QChar(letters[4])) ? value : value / 2;
}

inline QString lettersOf(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (c.isUpper())
            out += c;
    }
    return out;
}

// The capitals a list shows, read inside the small figures the kit writes names with.
inline QString shownLetters(const MMathList& list)
{
    QString out;
    for (int i = 0; i < list.count(); ++i) {
        if (auto* shape = dynamic_cast<MShape*>(list[i]->getFigure())) {
            for (MLabel* label : shape->findElementsByType<MLabel>())
                out += shownLetters(label->m_content);
            continue;
        }
        out += lettersOf(QString(list[i]->print()));
    }
    return out;
}

// Whether angle labels, as values in the order they are drawn, keep the relation the generator wrote them
// for (A the first label, B the second, C the third). A numeric 90 is drawn as a right-angle bracket and
// leaves its label out: one missing value stands for 90 wherever it fell.
inline bool keepsLabelRelation(const QString& relation, std::vector<double> values)
{
    const int arity = relation.contains('C') ? 3 : 2;
    auto holds = [&relation](const std::vector<double>& v) {
        if (relation == "A+B+C-180")
            return v[0] + v[1] + v[2] == 180;
        if (relation == "A-B")
            return v[0] == v[1];
        if (relation == "A+B-180")
            return v[0] + v[1] == 180;
        if (relation == "2*A+B-180")
            return 2 * v[0] + v[1] == 180;
        if (relation == "A+2*B-180")
            return v[0] + 2 * v[1] == 180;
        if (relation == "A+2*B+C-360")
            return v[0] + 2 * v[1] + v[2] == 360;
        if (relation == "A+B+2*C-360")
            return v[0] + v[1] + 2 * v[2] == 360;
        if (relation == "B-C")
            return v[1] == v[2];
        ADD_FAILURE() << "no check for the relation " << relation.toStdString();
        return false;
    };
    if (int(values.size()) == arity)
        return holds(values);
    if (int(values.size()) != arity - 1)
        return false;
    for (size_t at = 0; at < values.size() + 1; ++at) {
        std::vector<double> withRight = values;
        withRight.insert(withRight.begin() + std::ptrdiff_t(at), 90.0);
        if (holds(withRight))
            return true;
    }
    return false;
}

// The checks every properties question passes, from what it shows: labels in x at the answer (or the drawn
// x) equal an angle measured on the figure and keep their relation, equal sides and half diagonals agree,
// a named angle measured on the figure is the answer.
struct PropertiesQuestionCheck
{
    int questionType = 0;
    int questionMode = 0;
    int activeMode = 0;
    bool isAngle = true;
    // Identity places (after the code) of the answer and the first of the two angles.
    int answerId = 0;
    int firstAngleId = 0;
    CString letters;
    int xValue = 0;
    // The margin the generator accepts labels with; whether the angles at V1 and V2 are supplementary.
    int labelMargin = 20;
    bool supplementary = true;
    // The relation the generator wrote the angle labels for (empty: none); unset for a topic that keeps no
    // such record.
    std::optional<QString> labelRelation;
};

inline void expectPropertiesQuestion(MExpQuestion& q, const PropertiesQuestionCheck& c)
{
    const int* id = q.getID();
    EXPECT_FALSE(q.containsIllegalExpression());
    MMathList answer;
    q.getAnswer(answer);
    EXPECT_TRUE(choicesDistinctWithAnswer(q, 5, answer));
    EXPECT_EQ(q.getSpaceTrailing(), c.questionType == 1 ? 400 : 480);

    const MMathList questionText = q.getQuestion();
    const ShownQuadrilateral shown = readQuestion(questionText);
    ASSERT_NE(shown.figure, nullptr);
    ASSERT_EQ(shown.vertices.size(), 4u);
    EXPECT_FALSE(shown.figure->labelsPoorlyPlaced(c.labelMargin, 0));
    // Angles in tenths at V1 and V2, smaller first.
    EXPECT_LE(id[c.firstAngleId], id[c.firstAngleId + 1]);
    if (c.supplementary) {
        EXPECT_NEAR(id[c.firstAngleId] + id[c.firstAngleId + 1], 1800, 1);
    }
    const bool isAngle = c.isAngle;
    const int mode = c.activeMode;
    const CString& letters = c.letters;
    EXPECT_EQ(QString(letters).size(), 5);
    EXPECT_FALSE(QString(letters).contains('O') || QString(letters).contains('I'));

    const double answerValue = valueAt(answer, 0);
    const double x = c.questionMode == 1 ? answerValue : c.xValue;
    if (c.questionMode == 1) {
        EXPECT_TRUE(answerValue >= 0 && answerValue <= 12) << answerValue;
        EXPECT_EQ(shown.askedName.count(), 0);
    }
    if (c.questionMode != 1) {
        EXPECT_EQ(id[c.answerId], roundToInt(100 * answerValue));
    }
    if (c.questionMode != 1 && mode == 2) {
        EXPECT_GT(shown.askedName.count(), 0);
    }

    // Every label in the figure, with x at its value, equals the measure it stands for.
    std::vector<double> values;
    double unknown = std::nan("");
    for (MLabel* label : shown.figure->findElementsByType<MLabel>()) {
        const QString text = listText(label->m_content);
        if (label->getName().Find("Point") >= 0 || lettersOf(text).size() == 1)
            continue;
        if (text.contains('?')) {
            unknown = 0;
            continue;
        }
        const double value = valueAt(label->m_content, x);
        ASSERT_FALSE(std::isnan(value)) << text.toStdString();
        values.push_back(value);
        if (isAngle) {
            EXPECT_LT(offDrawnAngles(shown, value), 1.5) << text.toStdString();
        }
    }
    if (isAngle) {
        EXPECT_TRUE(listText(answer).endsWith(QChar(0x00B0)) || c.questionMode == 1);
        if (!std::isnan(unknown) && c.questionMode == 0) {
            EXPECT_LT(offDrawnAngles(shown, answerValue), 1.5);
        }
        if (shown.askedName.count() > 0) {
            EXPECT_NEAR(answerValue, namedAngle(shown, letters, shown.askedName), 1.5);
        }
        // The relation the labels were written for holds exactly, and only that one.
        if (c.labelRelation && mode != 0 && values.size() >= 2) {
            EXPECT_FALSE(c.labelRelation->isEmpty()) << "related labels without their relation";
        }
        if (c.labelRelation && !c.labelRelation->isEmpty()) {
            testing::Message shownValues;
            for (double v : values)
                shownValues << v << ' ';
            EXPECT_TRUE(keepsLabelRelation(*c.labelRelation, values))
                << c.labelRelation->toStdString() << " with " << shownValues;
        }
    } else if (shown.givenLines.empty()) {
        // Equal sides: every side label and the answer are one length. A numeric question may show one
        // more length, of another side or a diagonal, never the answer's.
        ASSERT_FALSE(values.empty()) << "no side is labelled with a length";
        const double equal = c.questionMode == 1 ? values[0] : answerValue;
        int others = 0;
        for (double v : values) {
            if (std::fabs(v - equal) > 1e-6)
                ++others;
        }
        EXPECT_LE(others, mode == 0 ? 1 : 0);
        EXPECT_LT(others, int(values.size()));
    } else {
        // Half diagonals: the given lines and the asked length measure one half.
        ASSERT_GE(shown.givenLines.size(), 1u);
        const double half =
            inHalves(letters, shownLetters(shown.givenLines[0]), givenValueAt(shown.givenLines[0], x));
        for (const MMathList& line : shown.givenLines)
            EXPECT_NEAR(inHalves(letters, shownLetters(line), givenValueAt(line, x)), half, 1e-9);
        if (c.questionMode != 1) {
            EXPECT_NEAR(inHalves(letters, shownLetters(shown.askedName), answerValue), half, 1e-9);
        }
    }
}

// Numeric questions whose answer repeats one of the two numbers shown: the other is a shown wrong choice,
// and the answer is the larger of the two as often as the smaller, so that neither the choices repeating a
// given number nor the pair's order points at it. `make` draws question i; at least a quarter must be such.
// `amidOthers`: the answer is also the smallest or largest choice as often as any choice of four is (half
// the time, within 8 points), not held amid them by a window drawn round it alone.
inline void expectGivenPairAlike(const std::function<MExpQuestion*(int)>& make, int questions,
                                 bool amidOthers = false)
{
    int paired = 0;
    int larger = 0;
    int otherShown = 0;
    int answerAtEnd = 0;
    for (int i = 0; i < questions; ++i) {
        std::unique_ptr<MExpQuestion> q(make(i));
        ASSERT_NE(q, nullptr);
        MMathList answerList;
        q->getAnswer(answerList);
        const std::vector<double> answer = numbersShownIn(answerList);
        const std::vector<double> shown = numbersShownIn(q->getQuestion());
        if (answer.empty() || shown.size() != 2 || (shown[0] != answer[0] && shown[1] != answer[0]))
            continue;
        const double other = shown[0] == answer[0] ? shown[1] : shown[0];
        ASSERT_NE(other, answer[0]);
        ++paired;
        larger += answer[0] > other ? 1 : 0;
        std::vector<double> values;
        for (int c = 0; c < q->getNumChoices(); ++c) {
            MMathList choice;
            q->getChoice(c, choice);
            const std::vector<double> numbers = numbersShownIn(choice);
            otherShown += c != q->getAnswerIndex() && !numbers.empty() && numbers.front() == other ? 1 : 0;
            if (!numbers.empty())
                values.push_back(numbers.front());
        }
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        answerAtEnd += answer[0] == *low || answer[0] == *high ? 1 : 0;
    }
    ASSERT_GE(paired, questions / 4);
    EXPECT_EQ(otherShown, paired);
    EXPECT_GE(larger, paired * 35 / 100) << "of " << paired;
    EXPECT_LE(larger, paired * 65 / 100) << "of " << paired;
    if (amidOthers) {
        EXPECT_GE(answerAtEnd, paired * 42 / 100) << "of " << paired;
        EXPECT_LE(answerAtEnd, paired * 58 / 100) << "of " << paired;
    }
}

// A whole diagonal asked beside its half shown is longer than that half, and a half asked beside the whole
// shorter than it: a wrong choice past either is no diagonal a figure can have, whatever the student knows
// of bisected diagonals. Questions giving one number whose key is neither twice nor half it are skipped;
// at least a fifth of `questions` must be read.
inline void expectWholeDiagonalsAboveTheirHalves(const std::function<MQuestion*()>& generate, int questions)
{
    int bounded = 0;
    for (int i = 0; i < questions; ++i) {
        vnSrand(keyTrickSeedBase() + unsigned(i) * 137u + 11u);
        std::unique_ptr<MQuestion> made(generate());
        const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
        ASSERT_NE(q, nullptr);
        const std::vector<double> given = numbersShownIn(q->getQuestion());
        if (given.size() != 1)
            continue;
        const std::vector<double> values = shownChoiceValues(*q);
        ASSERT_FALSE(values.empty());
        const double key = values.at(size_t(q->getAnswerIndex()));
        const bool wholeAsked = std::fabs(key - 2 * given[0]) < 1e-9;
        const bool halfAsked = std::fabs(2 * key - given[0]) < 1e-9;
        bounded += wholeAsked || halfAsked ? 1 : 0;
        for (const double value : values) {
            if (wholeAsked)
                EXPECT_GT(value, given[0]) << "a whole at or below its half " << given[0];
            if (halfAsked)
                EXPECT_LT(value, given[0]) << "a half at or above its whole " << given[0];
        }
    }
    EXPECT_GE(bounded, questions / 5);
}

// Whether the question shows one number and the key is `times` it (2 a whole beside its half, 0.5 a half
// beside its whole, 1 a copy).
inline bool keyIsTimesTheOneGiven(const MExpQuestion& q, double key, double times)
{
    const std::vector<double> given = numbersShownIn(q.getQuestion());
    return given.size() == 1 && std::fabs(key - times * given[0]) < 1e-9;
}

// Whether the set's last question, of its bisected diagonals, asks a whole diagonal: a name shown without
// the crossing letter.
template <class Set>
bool asksWholeBisectedDiagonal(const Set& set, const MExpQuestion& q)
{
    const QString asked = shownLetters(readQuestion(q.getQuestion()).askedName);
    return set.m_kind == Set::bisectedDiagonalKind && asked.size() == 2 &&
           !asked.contains(QChar(set.m_letters[4]));
}

} // namespace vn::quadtest
