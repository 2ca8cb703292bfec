/*
 * Produces angle classification questions in three forms chosen by complexity: name the class of a
 * drawn angle, name it from its measure, or draw an angle from its description. createProblem sets
 * m_measure and m_angleName, which the formatting and choice methods read, so it must run first.
 * generate repeats it until the answer's labels are well placed, then puts the answer in slot 0
 * and wrong choices in the slots after it.
 */
#include "topics/angles/MClassifyAnglesGenerator.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "output/MTextSize.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MNotationWriters.h"
#include "problemkit/MRandomDraws.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MVector.h"
#include "topics/angles/MClassifyAnglesOptions.h"

#include <algorithm>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MClassifyAnglesGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr int maxClassifyProblemRounds = 50;

// A drawing's labels neither overlap each other nor cross a line; true for a list without a drawing.
bool labelsWellPlaced(const MMathList& list)
{
    MMathObject* object = list.count() > 0 ? list[0] : nullptr;
    auto* shape = object ? dynamic_cast<MShape*>(object->getFigure()) : nullptr;
    return !shape || !shape->labelsPoorlyPlaced(0, 0);
}

// Enough for any run of random drawings to fill the slots; the deterministic fill follows it.
constexpr int maxClassifyChoiceRounds = 500;

bool isDigitName(const CString& name)
{
    return name.GetLength() == 1 && name[0] >= '1' && name[0] <= '9';
}

// Ranges stay at least 15 degrees from 90 and 180, so a drawn angle can be told apart by eye; 75
// and 105 are the nearest to a right angle.
long drawClassMeasure(int kind)
{
    switch (kind) {
    case 0:
        return getRandom(20, 75);
    case 1:
        return getRandom(105, 165);
    case 2:
        return 90;
    default:
        return 180;
    }
}

} // namespace

MClassifyAnglesGenerator::MClassifyAnglesGenerator() = default;

MClassifyAnglesGenerator::~MClassifyAnglesGenerator() = default;

void MClassifyAnglesGenerator::AssertValid() const
{
    MGenerator::AssertValid();
}

void MClassifyAnglesGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

void MClassifyAnglesGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    const int kind = pickRandomTrue(o.useAcute, o.useObtuse, o.useRight, o.useStraight);
    if (o.complexity == 1) {
        // Both tables are indexed in flag order: acute, obtuse, right, straight. Here the measure
        // is printed, so even 89 and 91 have a clear class.
        static const int low[] = {1, 91, 90, 180};
        static const int high[] = {89, 179, 90, 180};
        m_measure = getRandom(low[kind], high[kind]);
    } else {
        m_measure = drawClassMeasure(kind);
    }
    m_angleName = getRandomDiagramLetters(3, "O");
    // A straight angle always keeps three letters. Others keep them in 60% of cases, take the
    // middle letter, which getDiagram puts at the vertex, in 20%, and a digit in 20%.
    if (m_measure != 180 && meetsChance(40)) {
        if (meetsChance(50))
            m_angleName = CString(m_angleName[1]);
        else
            m_angleName.Format("%d", getRandom(1, 9));
    }
    question = formatQuestion();
    answer = formatAnswer(m_measure, "");
    // The name is left out of the ids, so two problems that differ only in their letters share the
    // same six values.
    ids[0] = int(m_measure);
    ids[1] = o.complexity;
    for (int i = 2; i < 6; ++i)
        ids[i] = 0;
}

MMathList MClassifyAnglesGenerator::formatQuestion()
{
    const Options o = live();
    if (o.complexity == 0) {
        std::unique_ptr<MShape> drawing(getDiagram(m_measure, ""));
        return MMathList(MMathObject(*drawing));
    }
    if (o.complexity == 1)
        return formatAngleMeasureExp(m_measure, 1, 12);
    const CString article = m_measure == 90 || m_measure >= 180 ? "a " : "an ";
    MMathList text(MMathObject(article + classifyAngle(m_measure) + " angle, "));
    text.append(formatAngleName(m_angleName, 0));
    return text;
}

// Labels matter only when the answer is a drawing; an empty argument then stands for the problem's
// own name. The other two forms reduce the measure to its class word.
MMathList MClassifyAnglesGenerator::formatAnswer(long measure, CString labels)
{
    if (labels.IsEmpty())
        labels = m_angleName;
    if (live().complexity == 2) {
        std::unique_ptr<MShape> drawing(getDiagram(measure, labels));
        return MMathList(MMathObject(*drawing));
    }
    return MMathList(MMathObject(classifyAngle(measure)));
}

// Lays the first ray along the x axis, turns the second by measure and places the labels before
// the whole shape is rotated. Three characters name first ray, vertex and second ray, a blank
// skipping its place; a single letter goes at the vertex and a single digit inside the angle.
MShape* MClassifyAnglesGenerator::getDiagram(long measure, CString labels)
{
    auto* shape = new MShape();
    const MPoint vertex(0, 0);
    const MPoint end1(800, 0);
    const MVector turned = MVector(800, 0).rotate(double(measure));
    const MPoint end2(turned.x, turned.y);
    MLineSegment* ray1 = shape->addElement(MLineSegment(vertex, end1, ""));
    ray1->addOutwardArrowAtP2(1.0, 0);
    MLineSegment* ray2 = shape->addElement(MLineSegment(vertex, end2, ""));
    ray2->addOutwardArrowAtP2(1.0, 0);

    const auto label = [](char c) { return geoLabel(c, 9, 0); };
    if (labels.GetLength() == 3) {
        ray1->addPointAt(0.7, 50, "");
        ray2->addPointAt(0.7, 50, "");
        const MPoint x(800 * 0.7, 0);
        const MPoint z(turned.x * 0.7, turned.y * 0.7);
        if (labels[0] != ' ')
            shape->labelPoint(label(labels[0]), x, MVector(0, -1), 80, 55, "");
        if (labels[2] != ' ')
            shape->labelPoint(label(labels[2]), z, MVector(double(measure + 90)), 80, 55, "");
    }
    const bool digit = isDigitName(labels);
    if (labels.GetLength() == 3 || (labels.GetLength() == 1 && !digit)) {
        const char vertexLetter = labels.GetLength() == 3 ? labels[1] : labels[0];
        // The vertex letter sits opposite the bisector, toward 210 for a measure of 60. A straight
        // angle has no corner to show its vertex, so it also gets a marked point.
        const double gap = measure == 180 ? 80 : 15;
        if (vertexLetter != ' ')
            shape->labelPoint(label(vertexLetter), vertex, MVector(double(measure / 2 + 180)), gap, 55, "");
        if (measure == 180)
            ray2->addPointAtP1(50);
    }
    if (digit) {
        const MLabel number(labels, MPoint(0, 0), 68, "");
        shape->labelInsideAngle(number, end1, vertex, end2, 40, 60, "", 0, 0);
    }

    // One ray ends on a quarter turn: rotating by 90k puts the first there, by 90k - measure the
    // second. With measure 60 and k 1 the latter turns by 30, so the rays point to 30 and 90. A
    // straight angle then turns by a further multiple of 15.
    const int k = getRandom(0, 3);
    if (meetsChance(50))
        shape->rotate(vertex, 90.0 * k);
    else
        shape->rotate(vertex, 90.0 * k - double(measure));
    if (measure == 180)
        shape->rotate(vertex, 15.0 * getRandom(0, 24));
    return shape;
}

// Offers correctly labelled drawings of other classes, so only the size is wrong. For 40 with a
// three-letter name these are one from 110 to 160, then 90 and 180; a one-character name gets no
// 180. A refused drawing leaves next unchanged.
void MClassifyAnglesGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    if (live().complexity != 2)
        return;
    const auto offer = [&](long m) {
        const MMathList choice = formatAnswer(m, "");
        if (next <= 4 && labelsWellPlaced(choice) && question->setChoice(next, choice, 0))
            ++next;
    };
    if (m_measure >= 90)
        offer(getRandom(20, 70));
    if (m_measure <= 90 || m_measure == 180)
        offer(getRandom(110, 160));
    if (m_measure == 180)
        return;
    if (m_measure != 90)
        offer(90);
    if (m_angleName.GetLength() == 3)
        offer(180);
}

// Mislabels the drawing, so it is wrong even when its class matches the problem's. A lone
// character is padded to three and lands on the first ray instead of the vertex; three letters are
// rotated, turning ABC into BCA or CAB, so the middle letter always leaves the vertex.
MMathList MClassifyAnglesGenerator::getChoice()
{
    CString labels;
    if (m_angleName.GetLength() == 1)
        labels = m_angleName + "  ";
    else
        labels = getRandom(1, 2) == 1 ? rotateLeft(m_angleName) : rotateLeft(rotateLeft(m_angleName));
    int kind = getRandom(0, 3);
    // Bounded: a one-character name has no straight drawing, so redraw among the first three classes.
    if (kind == 3 && m_angleName.GetLength() == 1)
        kind = getRandom(0, 2);
    return formatAnswer(drawClassMeasure(kind), labels);
}

void MClassifyAnglesGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    const int complexity = live().complexity;
    if (complexity == 2) {
        m_directions = "Draw and label an angle to fit each description.";
        m_description = "Angles: Sketching from Description";
    } else {
        m_directions = "Classify each angle as acute, obtuse, right, or straight.";
        m_description =
            complexity == 0 ? "Angles: Classifying by Appearance" : "Angles: Classifying by Measure";
    }
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

MQuestion* MClassifyAnglesGenerator::generate()
{
    const Options o = live();
    resetQuestionData();
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    // A drawn answer whose labels collide fails the problem; after the cap the attempt fails as a whole and
    // generation tries again. No label is dropped to pass.
    int problems = 0;
    do {
        // Allows 50 problems and gives up on the 51st entry, before the question is allocated, so
        // nothing needs freeing.
        if (problems++ == maxClassifyProblemRounds)
            return nullptr;
        createProblem(questionText, answer, ids);
    } while (!labelsWellPlaced(answer));

    auto* question = new MExpQuestion;
    setupTopicQuestion(question, *this, o.questionType);
    question->setID(questionCode, ids[0], ids[1], ids[2], ids[3], ids[4], ids[5]);
    setDirectionsAndDescription(question);
    question->setQuestion(questionText);
    question->setChoice(0, answer, 1);

    int next = 1;
    addMandatoryChoices(next, question);
    if (o.complexity != 2) {
        // There are four class words and one of these measures falls in the answer's own class, so
        // at most three wrong choices can differ from it; hence the limit of 4.
        for (long m : {45L, 135L, 90L, 180L}) {
            if (next <= 4 && question->setChoice(next, formatAnswer(m, ""), 0))
                ++next;
        }
        question->setMaxNumChoices(4);
        question->setNumChoices(std::min(g.preferences().m_numChoices, 4));
    } else {
        for (int round = 0; next <= 4 && round < maxClassifyChoiceRounds; ++round) {
            const MMathList choice = getChoice();
            if (labelsWellPlaced(choice) && question->setChoice(next, choice, 0))
                ++next;
        }
        // Deterministic fill: correctly labelled drawings of another class, each a different measure.
        for (long m = 50; next <= 4 && m <= 160; m += 5) {
            // The loop has 23 measures. An acute answer leaves the 14 from 95 up, an obtuse one
            // the 8 from 50 to 85.
            if (classifyAngle(m) == classifyAngle(m_measure) || m == 90)
                continue;
            const MMathList choice = formatAnswer(m, "");
            if (labelsWellPlaced(choice) && question->setChoice(next, choice, 0))
                ++next;
        }
        MMathList drawn = answer;
        m_spaceTrailing = int(drawn.getSize(nullptr).height()) + 200;
    }
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
