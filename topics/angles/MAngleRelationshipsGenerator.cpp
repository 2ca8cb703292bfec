#include "topics/angles/MAngleRelationshipsGenerator.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MAlgebraicParts.h"
#include "problemkit/MChoices.h"
#include "problemkit/MExpressionTextLabel.h"
#include "problemkit/MGivenMeasures.h"
#include "problemkit/MNames.h"
#include "problemkit/MShownChoicesApart.h"
#include "problemkit/MShownChoicesGiven.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MParallelAndTransversal.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MVector.h"
#include "topics/angles/MAngleRelationshipsOptions.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MAngleRelationshipsGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Caps of the loops; far above what a real run needs. At a cap the attempt fails (generation retries) or a
// choice loop ends with distinct fallbacks.
constexpr int maxRelationshipDraws = 200;
constexpr int maxRelationshipDrawings = 60;
constexpr int maxRelationshipXRounds = 200;
constexpr int maxRelationshipChoiceRounds = 300;
// The least measure of a drawn vertical angle (the largest is 90°).
constexpr int relationshipLeastVertical = 30;

int relationshipRounded(const MAngle& angle)
{
    return int(angle.getMeasure() + 0.5);
}

MPoint relationshipRayEnd(double degrees, double length)
{
    const MVector v = MVector(degrees) * length;
    return MPoint(v.x, v.y);
}

MLabel relationshipLabel(const CString& text)
{
    return MLabel(static_cast<const char*>(text), MPoint(0, 0), 68, "");
}

CString relationshipDegrees(int value)
{
    CString text;
    text.Format("%i\u00B0", value);
    return text;
}

CString relationshipNumber(int value)
{
    CString text;
    text.Format("%i", value);
    return text;
}

// Each line, with 50 % in turn, lengthened beyond the origin with an arrowhead at its new end.
void relationshipLengthenSome(std::initializer_list<MLineSegment*> lines, double by)
{
    for (MLineSegment* line : lines) {
        if (meetsChance(50)) {
            line->extendEnd1(by);
            line->addOutwardArrowAtP1(1.0, 0);
        }
    }
}

} // namespace

MAngleRelationshipsGenerator::MAngleRelationshipsGenerator()
{
    m_directions = "DIRECTIONS NOT SET";
    m_description = "Angle Relationships";
    m_diagram = new MShape();
}

MAngleRelationshipsGenerator::~MAngleRelationshipsGenerator()
{
    delete m_diagram;
}

void MAngleRelationshipsGenerator::AssertValid() const
{
    MGenerator::AssertValid();
}

void MAngleRelationshipsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MAngleRelationshipsGenerator::getRange() const
{
    static const int ranges[] = {2, 4, 6, 8, 10, 12, 14, 20, 50, 100};
    const int index = live().numberRange;
    return index >= 0 && index <= 9 ? ranges[index] : 13;
}

CString MAngleRelationshipsGenerator::termForConsecutiveInterior() const
{
    switch (m_problemOptions.consecutiveInteriorTerm) {
    case 0:
        return QCoreApplication::translate("MAngleRelationshipsGenerator", "consecutive interior");
    case 1:
        return QCoreApplication::translate("MAngleRelationshipsGenerator", "same-side interior");
    case 2:
        return QCoreApplication::translate("MAngleRelationshipsGenerator", "co-interior");
    default:
        return CString();
    }
}

CString MAngleRelationshipsGenerator::relationshipWord(int relationship) const
{
    static const char* const words[] = {"complementary",     "linear pair",        "vertical",
                                        "adjacent",          "alternate interior", "corresponding",
                                        "alternate exterior"};
    if (relationship == 8)
        return termForConsecutiveInterior();
    return relationship >= 1 && relationship <= 7 ? CString(words[relationship - 1]) : CString();
}

void MAngleRelationshipsGenerator::modifyDiagram()
{
    m_diagram->randomlyChangeOrientation(50, 80, 10);
}

void MAngleRelationshipsGenerator::drawComplementaryAngleDiagram()
{
    const double s = m_diagramSize;
    const MPoint o(0, 0);
    auto* horizontal = m_diagram->addElement(MLineSegment(o, MPoint(s, 0), "Horizontal Line"));
    horizontal->addOutwardArrowAtP2(1.0, 0);
    auto* vertical = m_diagram->addElement(MLineSegment(o, MPoint(0, s), "Vertical Line"));
    vertical->addOutwardArrowAtP2(1.0, 0);
    if (meetsChance(70)) {
        m_diagram->addRightAngleBracket(horizontal->getPoint2(), o, vertical->getPoint2(), 1.0, 255, "");
    } else {
        horizontal->extendEnd1(224);
        m_diagram->addRightAngleBracket(vertical->getPoint2(), o, horizontal->getPoint1(), 1.0, 255, "");
    }
    const int d = heldDraw(22, 67);
    auto* diagonal = m_diagram->addElement(MLineSegment(o, relationshipRayEnd(d, s), "Diagonal Line"));
    diagonal->addOutwardArrowAtP2(1.0, 0);
    if (!m_problemOptions.simpleDiagrams) {
        relationshipLengthenSome({vertical, horizontal, diagonal}, s / 2);
    }
    modifyDiagram();
    m_angleA = MAngle(horizontal->getPoint2(), o, diagonal->getPoint2(), 0);
    m_angleB = MAngle(vertical->getPoint2(), o, diagonal->getPoint2(), 0);
    m_relationCode = 2000;
}

void MAngleRelationshipsGenerator::drawSupplementaryAngleDiagram()
{
    const double s = m_diagramSize;
    const MPoint o(0, 0);
    auto* horizontal = m_diagram->addElement(MLineSegment(MPoint(s, 0), MPoint(-s, 0), "Horizontal Line"));
    horizontal->addOutwardArrowAtP1(1.0, 0);
    horizontal->addOutwardArrowAtP2(1.0, 0);
    const int e = heldDraw(22, 157);
    auto* diagonal = m_diagram->addElement(MLineSegment(o, relationshipRayEnd(e, s), "Diagonal Line"));
    diagonal->addOutwardArrowAtP2(1.0, 0);
    if (!m_problemOptions.simpleDiagrams) {
        if (meetsChance(33)) {
            diagonal->extendEnd1(s);
            diagonal->addOutwardArrowAtP1(1.0, 0);
        } else if (meetsChance(50)) {
            m_diagram->addElement(MLineSegment(diagonal->getPoint2(), horizontal->getPoint1(), "Extra Line"));
            for (const char* name :
                 {"Diagonal Line Group Point 2 Arrow", "Horizontal Line Group Point 1 Arrow"})
                delete m_diagram->removeElement(CString(name), 0);
        } else {
            const int f = getRandom(-157, -22);
            auto* extra = m_diagram->addElement(MLineSegment(o, relationshipRayEnd(f, s), "Extra Line"));
            extra->addOutwardArrowAtP2(1.0, 0);
        }
    }
    modifyDiagram();
    m_angleA = MAngle(horizontal->getPoint1(), o, diagonal->getPoint2(), 0);
    m_angleB = MAngle(horizontal->getPoint2(), o, diagonal->getPoint2(), 0);
    m_relationCode = 3000;
}

void MAngleRelationshipsGenerator::drawVerticalAngleDiagram()
{
    const double s = m_diagramSize;
    const MPoint o(0, 0);
    auto* horizontal = m_diagram->addElement(MLineSegment(MPoint(s, 0), MPoint(-s, 0), "Horizontal Line"));
    const int e = getRandom(90, 180 - relationshipLeastVertical);
    const MPoint v = relationshipRayEnd(e, s);
    const MPoint minusV(-v.x, -v.y);
    auto* diagonal = m_diagram->addElement(MLineSegment(minusV, v, "Diagonal Line"));
    const auto arrows = [](MLineSegment* line) {
        line->addOutwardArrowAtP1(1.0, 0);
        line->addOutwardArrowAtP2(1.0, 0);
    };
    if (m_problemOptions.simpleDiagrams) {
        arrows(horizontal);
        arrows(diagonal);
    } else if (meetsChance(33)) {
        const MPoint w = relationshipRayEnd(getRandom(22, 67), s);
        arrows(m_diagram->addElement(MLineSegment(MPoint(-w.x, -w.y), w, "Extra Intersection Line")));
        arrows(horizontal);
        arrows(diagonal);
    } else {
        const bool first = meetsChance(50);
        m_diagram->addElement(
            MLineSegment(horizontal->getPoint1(), first ? minusV : v, "Triangle Closure 1"));
        m_diagram->addElement(
            MLineSegment(horizontal->getPoint2(), first ? v : minusV, "Triangle Closure 2"));
    }
    modifyDiagram();
    m_angleA = MAngle(horizontal->getPoint2(), o, diagonal->getPoint2(), 0);
    m_angleB = MAngle(horizontal->getPoint1(), o, diagonal->getPoint1(), 0);
    m_relationCode = 1000;
}

bool MAngleRelationshipsGenerator::showsMeasuresAround() const
{
    const int r = m_relationship;
    return m_problemOptions.complexity == 1 && m_problemOptions.questionType == 1 &&
           (r == 3 || (r >= 5 && r <= 7));
}

bool MAngleRelationshipsGenerator::shownMeasuresApart() const
{
    std::vector<int> all = m_shownBeside;
    all.push_back(m_answerMeasure);
    std::sort(all.begin(), all.end());
    return all.size() == 4 && std::adjacent_find(all.begin(), all.end()) == all.end();
}

void MAngleRelationshipsGenerator::drawVerticalFanDiagram()
{
    // Four lines through O part the half-turn into four angles of 30° or more, no two alike; a is any of
    // them alike and b the one across from it, so the four measures shown are the key and its wrong choices
    // alike.
    int parts[4] = {33, 41, 49, 57};
    for (int round = 0; round < maxRelationshipDraws; ++round) {
        int cuts[3] = {heldDraw(0, 60), heldDraw(0, 60), heldDraw(0, 60)};
        std::sort(cuts, cuts + 3);
        const int drawn[4] = {30 + cuts[0], 30 + cuts[1] - cuts[0], 30 + cuts[2] - cuts[1], 90 - cuts[2]};
        bool distinct = true;
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j)
                distinct = distinct && drawn[i] != drawn[j];
        if (distinct) {
            std::copy(drawn, drawn + 4, parts);
            break;
        }
    }
    const double s = m_diagramSize;
    const MPoint o(0, 0);
    std::vector<MLineSegment*> lines;
    int direction = 0;
    for (int k = 0; k < 4; ++k) {
        const MPoint v = relationshipRayEnd(direction, s);
        CString name;
        name.Format("Fan Line %i", k + 1);
        auto* line = m_diagram->addElement(MLineSegment(MPoint(-v.x, -v.y), v, name));
        line->addOutwardArrowAtP1(1.0, 0);
        line->addOutwardArrowAtP2(1.0, 0);
        lines.push_back(line);
        direction += parts[k];
    }
    modifyDiagram();
    std::vector<MPoint> ends;
    for (MLineSegment* line : lines)
        ends.push_back(line->getPoint2());
    for (MLineSegment* line : lines)
        ends.push_back(line->getPoint1());
    m_fanWedges.clear();
    for (size_t k = 0; k < 8; ++k)
        m_fanWedges.push_back(MAngle(ends[k], o, ends[(k + 1) % 8], 0));
    const int place = heldDraw(0, 3);
    m_angleA = m_fanWedges[size_t(place)];
    m_angleB = m_fanWedges[size_t(place + 4)];
    m_relationCode = 1000;
}

void MAngleRelationshipsGenerator::drawAdjacentAngleDiagram()
{
    const double s = m_diagramSize;
    const MPoint o(0, 0);
    auto* horizontal = m_diagram->addElement(MLineSegment(o, MPoint(s, 0), "Horizontal Line"));
    horizontal->addOutwardArrowAtP2(1.0, 0);
    const int outer = heldDraw(0, 1) ? heldDraw(60, 67) : heldDraw(112, 157);
    const int inner = heldDraw(22, int(outer - 22.5));
    auto* diagonal1 = m_diagram->addElement(MLineSegment(o, relationshipRayEnd(inner, s), "Diagonal Line 1"));
    auto* diagonal2 = m_diagram->addElement(MLineSegment(o, relationshipRayEnd(outer, s), "Diagonal Line 2"));
    diagonal1->addOutwardArrowAtP2(1.0, 0);
    diagonal2->addOutwardArrowAtP2(1.0, 0);
    if (!m_problemOptions.simpleDiagrams && m_problemOptions.complexity == 0) {
        relationshipLengthenSome({horizontal, diagonal1, diagonal2}, s);
    }
    modifyDiagram();
    m_angleA = MAngle(horizontal->getPoint2(), o, diagonal1->getPoint2(), 0);
    m_angleB = MAngle(diagonal1->getPoint2(), o, diagonal2->getPoint2(), 0);
    m_thirdAngle = MAngle(horizontal->getPoint2(), o, diagonal2->getPoint2(), 1);
    m_relationCode = 0;
}

void MAngleRelationshipsGenerator::drawParallelAndTransversalDiagram()
{
    const double s = m_diagramSize;
    MLineSegment* secondLine = nullptr;
    MParallelAndTransversal* figure = nullptr;
    if (showsMeasuresAround()) {
        figure = addTwoTransversals(secondLine);
    } else {
        figure =
            new MParallelAndTransversal(2, 0.6 * s, 0, 2.2 * s, heldDraw(30, 90), "Transversal Diagram");
        figure->addParallelMarks(1, -1.0, 1.0, 0);
        m_diagram->addElement(figure);
    }
    const int a = int(figure->getAngleMeasure(2) + 0.5);
    if (!secondLine && !m_problemOptions.simpleDiagrams && a >= 51 && meetsChance(75)) {
        MLineSegment* transversal = figure->getTransversal();
        transversal->translate(-400, 0);
        const double xT = transversal->getPoint2().x;
        const double xL = figure->getParallelLine(1)->getPoint2().x;
        const int low = int((xT + xL) / 2);
        const int high = int(xL - 250);
        const int x1 = getRandom(low, high);
        const int x2 = getRandom(low, high);
        auto* extra =
            m_diagram->addElement(MLineSegment(MPoint(x1, transversal->getPoint2().y),
                                               MPoint(x2, transversal->getPoint1().y), "Extra Transversal"));
        extra->addOutwardArrowAtP1(1.0, 0);
        extra->addOutwardArrowAtP2(1.0, 0);
    }
    modifyDiagram();
    m_relationCode = 1000;
    int first = 1;
    int second = 5;
    switch (m_relationship) {
    case 5:
        first = heldDraw(3, 4);
        second = first == 3 ? 6 : 5;
        break;
    case 6:
        first = heldDraw(1, 4);
        second = first + 4;
        break;
    case 7:
        first = heldDraw(1, 2);
        second = first == 1 ? 8 : 7;
        break;
    default:
        first = heldDraw(3, 4);
        second = first + 2;
        m_relationCode = 3000;
        break;
    }
    m_angleA = figure->getAngle(first);
    m_angleB = figure->getAngle(second);
    m_secondAngles.clear();
    if (secondLine) {
        // Two angles side by side where the second transversal crosses a line: its measure and supplement.
        const MLineSegment* line = figure->getParallelLine(getRandom(1, 2));
        MPoint crossing(0, 0);
        doIntersect(*line, *secondLine, crossing);
        const MPoint end = meetsChance(50) ? secondLine->getPoint2() : secondLine->getPoint1();
        m_secondAngles.push_back(MAngle(line->getPoint1(), crossing, end, 0));
        m_secondAngles.push_back(MAngle(end, crossing, line->getPoint2(), 0));
    }
}

MParallelAndTransversal* MAngleRelationshipsGenerator::addTwoTransversals(MLineSegment*& second)
{
    // Both transversals' angles are drawn alike and either stands left, so the pair of supplements beside a
    // and the second transversal's pair are alike too; their crossings keep apart, and the two never look
    // parallel.
    const double s = m_diagramSize;
    int angleT = 40;
    int angleS = 89;
    for (int round = 0; round < maxRelationshipDraws; ++round) {
        const int t = heldDraw(40, 89);
        const int u = heldDraw(40, 89);
        if (std::abs(t - u) >= 12) {
            angleT = t;
            angleS = u;
            break;
        }
    }
    const auto halfRun = [s](int degrees) { return 0.3 * s / std::tan(degreesToRadians(degrees)); };
    const double margin = 0.3 * s;
    const double gap = 0.45 * s;
    const double length = 2 * margin + gap + 2 * halfRun(angleT) + 2 * halfRun(angleS);
    const bool firstLeft = meetsChance(50);
    const double leftRun = halfRun(firstLeft ? angleT : angleS);
    const double left = margin + leftRun;
    const double right = length - margin - halfRun(firstLeft ? angleS : angleT);
    auto* figure = new MParallelAndTransversal(2, 0.6 * s, 0, length, angleT, "Transversal Diagram");
    figure->getTransversal()->translate((firstLeft ? left : right) - length / 2, 0);
    figure->addParallelMarks(1, (margin + 2 * leftRun + gap / 2) / length, 1.0, 0);
    m_diagram->addElement(figure);
    const MPoint centre(firstLeft ? right : left, -0.3 * s);
    const MVector half = MVector(double(angleS)) * (0.6 * s / std::sin(degreesToRadians(angleS)));
    second = m_diagram->addElement(MLineSegment(MPoint(centre.x - half.x, centre.y - half.y),
                                                MPoint(centre.x + half.x, centre.y + half.y),
                                                "Second Transversal"));
    second->addOutwardArrowAtP1(1.0, 0);
    second->addOutwardArrowAtP2(1.0, 0);
    return figure;
}

double MAngleRelationshipsGenerator::labelGap(const MAngle& angle) const
{
    if (m_problemOptions.complexity == 2) {
        if (m_relationship == 1)
            return angle.getMeasure() <= 55 ? 110 : 170;
        return 60;
    }
    if (m_relationship == 1)
        return m_angleA.getMeasure() <= 55 ? 110 : 210;
    return 40;
}

void MAngleRelationshipsGenerator::labelMarkedAngles(const MLabel& a, const MLabel& b, double gapA,
                                                     double gapB)
{
    m_diagram->labelInsideAngle(a, m_angleA, gapA, 60, "Angle A Label", 1);
    m_diagram->labelInsideAngle(b, m_angleB, gapB, 60, "Angle B Label", 1);
}

bool MAngleRelationshipsGenerator::namesRelationship(int relationship) const
{
    const int* flags = m_problemOptions.flags();
    // Naming one relationship only would make its word every answer: naming draws from all of them then.
    const bool one = std::count_if(flags, flags + 8, [](int f) { return f != 0; }) < 2;
    return relationship >= 1 && relationship <= 8 &&
           (flags[relationship - 1] != 0 || (one && m_problemOptions.complexity == 0));
}

void MAngleRelationshipsGenerator::finishNameRelationshipQuestion(MMathObject& answer)
{
    CString directions = "Name the relationship: ";
    int count = 0;
    for (int k = 1; k <= 8; ++k) {
        if (namesRelationship(k)) {
            directions += (count ? ", " : "") + relationshipWord(k);
            ++count;
        }
    }
    // Two read "a or b" (no comma); three or more keep the serial comma.
    punctuateStringList(directions, "or");
    m_directions = directions + ".";
    m_description = "Naming Angle Relationships";
    if (meetsChance(50))
        std::swap(m_angleA, m_angleB);
    const double gap = labelGap(m_angleA);
    labelMarkedAngles(relationshipLabel("a"), relationshipLabel("b"), gap, gap);
    answer = MMathObject(relationshipWord(m_relationship));
}

void MAngleRelationshipsGenerator::finishFindMeasureQuestion(MMathObject& answer, int& shown)
{
    m_directions = "Find the measure of angle b.";
    m_description = "Finding Angle Measures Using Angle Relationships";
    if (heldDraw(0, 1))
        std::swap(m_angleA, m_angleB);
    const int a = relationshipRounded(m_angleA);
    const int b = m_relationCode == 2000   ? 90 - a
                  : m_relationCode == 3000 ? 180 - a
                  : m_relationCode == 1000 ? a
                                           : relationshipRounded(m_angleB);
    if (m_relationship == 4) {
        m_diagram->labelInsideAngle(relationshipLabel(relationshipDegrees(360 - a - b)), m_thirdAngle, 0, 40,
                                    "Reflex Angle Label", 1);
        m_diagram->addAngleArcs(1, m_thirdAngle, 0.0, 1.0, "Reflex Angle Arc", 0);
    }
    const double gap = labelGap(m_angleA);
    labelMarkedAngles(relationshipLabel(relationshipDegrees(a)), relationshipLabel("b"), gap, gap);
    // Equal angles: the one measure given is the answer. Three other measures are shown too, each a wrong
    // choice, so that the key is no more often than they among the choices repeating the figure's numbers:
    // the fan's other angles of a's half-turn, or the angle beside a and the second transversal's two.
    m_shownBeside.clear();
    if (showsMeasuresAround()) {
        std::vector<MAngle> beside;
        if (!m_fanWedges.empty()) {
            const auto at = std::find(m_fanWedges.begin(), m_fanWedges.end(), m_angleA);
            const size_t half = at - m_fanWedges.begin() < 4 ? 0 : 4;
            for (size_t k = half; k < half + 4; ++k) {
                if (m_fanWedges[k] != m_angleA)
                    beside.push_back(m_fanWedges[k]);
            }
        } else {
            MAngle supplement = m_angleA;
            MPoint& ray = meetsChance(50) ? supplement.pointOnRay1 : supplement.pointOnRay2;
            ray = MPoint(2 * supplement.vertex.x - ray.x, 2 * supplement.vertex.y - ray.y);
            beside.push_back(supplement);
            beside.insert(beside.end(), m_secondAngles.begin(), m_secondAngles.end());
        }
        for (size_t k = 0; k < beside.size(); ++k) {
            CString name;
            name.Format("Beside Label %i", int(k + 1));
            const int measure = relationshipRounded(beside[k]);
            m_diagram->labelInsideAngle(relationshipLabel(relationshipDegrees(measure)), beside[k], gap, 60,
                                        name, 1);
            m_shownBeside.push_back(measure);
        }
    }
    shown = a;
    m_answerMeasure = b;
    answer = MMathObject(relationshipDegrees(b));
}

bool MAngleRelationshipsGenerator::finishSolvingQuestion(MMathObject& answer, int& x)
{
    const int f = getRange();
    m_directions = "Find the value of x.";
    m_description = "Using Angle Relationships to Solve Equations";
    if (meetsChance(50))
        std::swap(m_angleA, m_angleB);
    const int a = relationshipRounded(m_angleA);
    const int b = m_relationCode == 2000   ? 90 - a
                  : m_relationCode == 3000 ? 180 - a
                  : m_relationCode == 1000 ? a
                                           : relationshipRounded(m_angleB);
    const int r = 360 - a - b;
    const int top = m_relationship == 4 ? std::max({a, b, r}) : std::max(a, b);
    const MExpression variable("x");
    MExpression expA, expB, expR;
    bool found = false;
    for (int round = 0; round < maxRelationshipXRounds && !found; ++round) {
        m_xValue = top / getRandom(2, std::max(2, f));
        if (m_xValue == 0)
            continue;
        expB = createBinomialWithValue(variable, m_xValue, b, f, meetsChance(90) ? 1 : 0);
        expA = meetsChance(m_relationship == 4 ? 20 : 35)
                   ? createBinomialWithValue(variable, m_xValue, a, f, meetsChance(90) ? 1 : 0)
                   : MExpression(long(a));
        expR = MExpression(long(r));
        MExpression check;
        if (m_relationCode == 1000) {
            check = expA - expB;
        } else if (m_relationCode == 0) {
            if (meetsChance(20))
                expR = createBinomialWithValue(variable, m_xValue, r, f, meetsChance(90) ? 1 : 0);
            check = expA + expB + expR;
        } else {
            check = expA + expB;
        }
        check.simplifyExpression(600, nullptr, 0);
        found = !check.isNumeric();
        // Four wrong values of x must give every label a measure the figure has.
        if (found) {
            m_labelA = expA;
            m_labelB = expB;
            m_labelReflex = expR;
            found = fittingValueRun(anyMeasure) >= 5;
        }
    }
    if (!found)
        return false;
    m_labelA = expA;
    m_labelB = expB;
    m_labelReflex = expR;
    const double gapA = labelGap(m_angleA);
    const double gapB = labelGap(m_angleB);
    labelMarkedAngles(convertToLabel(expA, 1, 8), convertToLabel(expB, 1, 8), gapA, gapB);
    if (m_relationship == 4) {
        m_diagram->labelInsideAngle(convertToLabel(expR, 1, 8), m_thirdAngle, 0, 40, "Reflex Angle Label", 1);
        m_diagram->addAngleArcs(1, m_thirdAngle, 0.0, 1.0, "Reflex Angle Arc", 0);
    }
    x = m_xValue;
    answer = MMathObject(relationshipNumber(m_xValue));
    return true;
}

bool MAngleRelationshipsGenerator::createProblem(MMathObject& answer, int* ids)
{
    m_problemOptions = live();
    const Options& o = m_problemOptions;
    bool drawn = false;
    for (int draw = 0; draw < maxRelationshipDraws && !drawn; ++draw) {
        m_relationship = getRandom(1, 8);
        drawn = namesRelationship(m_relationship);
    }
    if (!drawn)
        return false;
    static const double sizes[] = {1000, 1250, 1500};
    m_diagramSize = sizes[o.complexity];
    // Where measures are the choices, the draws that fix them are held while only the labels fail: small
    // angles' labels fail more often, and measures drawn again then came less often small than the wrong
    // choices take them to come. Half the rounds in, a figure that never labels well is drawn afresh.
    m_holdDraws = o.complexity == 1 && o.questionType == 1;
    m_heldDraws.clear();
    for (int round = 0; round < maxRelationshipDrawings; ++round) {
        m_heldNext = 0;
        if (round == maxRelationshipDrawings / 2)
            m_heldDraws.clear();
        m_diagram->removeAll();
        m_shownBeside.clear();
        m_fanWedges.clear();
        m_secondAngles.clear();
        ids[0] = ids[1] = ids[2] = ids[3] = 0;
        switch (m_relationship) {
        case 1:
            drawComplementaryAngleDiagram();
            break;
        case 2:
            drawSupplementaryAngleDiagram();
            break;
        case 3:
            if (showsMeasuresAround())
                drawVerticalFanDiagram();
            else
                drawVerticalAngleDiagram();
            break;
        case 4:
            drawAdjacentAngleDiagram();
            break;
        default:
            drawParallelAndTransversalDiagram();
            break;
        }
        ids[0] = m_relationship;
        ids[1] = std::min(relationshipRounded(m_angleA), relationshipRounded(m_angleB));
        ids[2] = std::max(relationshipRounded(m_angleA), relationshipRounded(m_angleB));
        bool finished = true;
        switch (o.complexity) {
        case 0:
            finishNameRelationshipQuestion(answer);
            break;
        case 1:
            finishFindMeasureQuestion(answer, ids[3]);
            // An answer equal to the one measure given (90° each way, 45° and 45°) is the only choice
            // repeating it, and equal angles show four measures apart: drawn again.
            finished = o.questionType != 1 ||
                       (showsMeasuresAround() ? shownMeasuresApart() : m_answerMeasure != ids[3]);
            break;
        default:
            finished = finishSolvingQuestion(answer, ids[3]);
            break;
        }
        if (finished && !m_diagram->labelsPoorlyPlaced(0, 0))
            return true;
        if (!finished)
            m_heldDraws.clear();
    }
    return false;
}

int MAngleRelationshipsGenerator::heldDraw(int low, int high)
{
    if (!m_holdDraws)
        return getRandom(low, high);
    // A figure drawn again makes the same draws in the same order; one out of bounds starts afresh.
    if (m_heldNext < m_heldDraws.size() && m_heldDraws[m_heldNext] >= low && m_heldDraws[m_heldNext] <= high)
        return m_heldDraws[m_heldNext++];
    m_heldDraws.resize(m_heldNext);
    m_heldDraws.push_back(getRandom(low, high));
    return m_heldDraws[m_heldNext++];
}

MMathObject MAngleRelationshipsGenerator::getRelationshipChoice()
{
    // "adjacent" would give a complementary or linear pair away: those are adjacent too.
    for (int round = 0; round < maxRelationshipChoiceRounds; ++round) {
        const int k = getRandom(1, 8);
        if (k != m_relationship && !(k == 4 && (m_relationship == 1 || m_relationship == 2)))
            return MMathObject(relationshipWord(k));
    }
    return MMathObject(relationshipWord(m_relationship == 3 ? 6 : 3));
}

void MAngleRelationshipsGenerator::offerMeasureChoices(MExpQuestion* question, int& next, int given)
{
    const int key = m_answerMeasure;
    // The measures each figure draws b at, uniformly; a wrong measure outside them is no angle that figure
    // has. Adjacent angles part the angle the reflex one leaves, each at least 22.
    const bool parts = m_relationship == 1 || m_relationship == 2 || m_relationship == 4;
    long long lowest = parts ? 22 : 30;
    long long highest = m_relationship == 1 ? 68 : m_relationship == 2 ? 158 : 150;
    if (m_relationship == 4)
        highest = given + key - 22;
    lowest = std::min<long long>(lowest, key);
    highest = std::max<long long>(highest, key);
    MChoiceRequest request = lineChoiceRequest(key, lowest, highest);
    // b is drawn evenly in value (its draws held while labels fail): drawn as keys spread over many sizes,
    // wrong measures crowded below it and it was the smallest of four in a sixth of the questions.
    request.axes[0].keyEvenness = 1;
    request.value = [](const MChoicePoint& p) { return double(p[0]); };
    MChoiceRelation apart;
    std::vector<MChoicePoint> twins;
    if (m_relationCode == 1000) {
        // The one measure given is the answer; the other measures shown come first, in a drawn order, and a
        // window round any of the four alike gives the rest.
        std::vector<int> shown = m_shownBeside;
        scramble(shown.data(), int(shown.size()));
        for (const int measure : shown) {
            if (question->setChoice(next, MMathList(MMathObject(relationshipDegrees(measure))), 0))
                ++next;
            twins.push_back({measure});
        }
        request.slips = {complementSlip(180)};
    } else {
        // The key's complement or supplement is the measure given, which no choice repeats: so no two
        // choices make such a pair. The supplement and the distance from 90 of adjacent angles lie mostly
        // beyond what the figure draws, so the ends of a pair would stand apart from a window holding the
        // rest: they are not shown either.
        request.allows = [given](const MChoicePoint& p) { return p[0] != given; };
        apart = sumRelation(m_relationCode == 2000 ? 90 : 180);
    }
    const auto drawApart = [&apart](const MChoiceRequest& r) { return drawShownChoicesApart(r, apart); };
    const std::vector<MChoicePoint> places =
        m_relationCode == 1000 ? drawRoundKeyOrTwin(request, twins, drawApart) : drawApart(request);
    offerShownChoices(question, next, places, [](const MChoicePoint& p) {
        return MMathList(MMathObject(relationshipDegrees(int(p[0]))));
    });
}

bool MAngleRelationshipsGenerator::labelsFitAt(long long x, LabelFit fit) const
{
    if (x == 0 || (x < 0) != (m_xValue < 0) || std::llabs(x) > 1000)
        return false;
    const bool reflex = m_relationship == 4;
    const MExpression* labels[] = {&m_labelA, &m_labelB, &m_labelReflex};
    for (int i = 0; i < (reflex ? 3 : 2); ++i) {
        double drawn = 0, measure = 0;
        if (!labels[i]->asDecimal(drawn, 'x', double(m_xValue)) ||
            !labels[i]->asDecimal(measure, 'x', double(x)))
            return false;
        const double low = i == 2 ? 180 : 0;
        const double high = i == 2 ? 360 : 180;
        if (!(measure > low && measure < high))
            return false;
        // The figure draws an acute angle acute and an obtuse one obtuse.
        if (fit == drawnSide && i < 2 && ((drawn < 90) != (measure < 90) || (drawn > 90) != (measure > 90)))
            return false;
        // Vertical angles are drawn from 30° to 90° alone: a wrong x that takes them below would leave the
        // answer high among the values that fit, since every answer's angle lies in the upper two thirds.
        if (fit == drawnSide && i < 2 && m_relationship == 3 && measure < relationshipLeastVertical)
            return false;
    }
    return true;
}

long long MAngleRelationshipsGenerator::fittingValueRun(LabelFit fit, long long* lowest,
                                                        long long* highest) const
{
    // The values that fit are one run of whole numbers round the answer (each bound is linear in x).
    const long long key = m_xValue;
    long long low = key, high = key;
    while (low > key - 400 && labelsFitAt(low - 1, fit))
        --low;
    while (high < key + 400 && labelsFitAt(high + 1, fit))
        ++high;
    if (lowest)
        *lowest = low;
    if (highest)
        *highest = high;
    return high - low + 1;
}

void MAngleRelationshipsGenerator::offerValueChoices(MExpQuestion* question, int& next)
{
    const long long key = m_xValue;
    long long lowest = key, highest = key;
    LabelFit used = drawnSide;
    for (const LabelFit fit : {drawnSide, anyMeasure}) {
        used = fit;
        if (fittingValueRun(fit, &lowest, &highest) >= 5)
            break;
    }
    MChoiceRequest request = lineChoiceRequest(key, lowest, highest);
    request.allows = [this, used](const MChoicePoint& p) { return labelsFitAt(p[0], used); };
    request.value = [](const MChoicePoint& p) { return double(p[0]); };
    // The marked angles are drawn evenly over the measures the figure takes, so x comes alike at every value
    // that keeps both labels among them and never elsewhere: the key's rank is planned by that, since windows
    // round it, drawn for keys spread over many sizes, left a vertical angle's x the largest of four in
    // nearly a third of the questions.
    const bool parts = m_relationship == 1 || m_relationship == 2;
    const double least = parts ? 22 : relationshipLeastVertical;
    const double most = m_relationship == 1 ? 68 : m_relationship == 2 ? 158 : m_relationship == 3 ? 90 : 150;
    const auto drawnAt = [this, least, most](long long x) {
        double a = 0, b = 0;
        return m_labelA.asDecimal(a, 'x', double(x)) && m_labelB.asDecimal(b, 'x', double(x)) && a >= least &&
                       a <= most && b >= least && b <= most
                   ? 1.0
                   : 0.0;
    };
    // Adjacent angles part what the reflex one leaves: there x is the largest labelled angle over a whole
    // number from 2 to the range, coming less often the larger it is, as keys spread over many sizes do.
    const bool planned = m_relationship != 4 && used == drawnSide;
    offerShownChoices(
        question, next, planned ? drawLineByRanks(request, drawnAt) : drawShownChoices(request),
        [](const MChoicePoint& p) { return MMathList(MMathObject(relationshipNumber(int(p[0])))); });
}

MQuestion* MAngleRelationshipsGenerator::generate()
{
    m_diagram->removeAll();
    int ids[6] = {0, 0, 0, 0, 0, 0};
    MMathObject answer;
    if (!createProblem(answer, ids))
        return nullptr;
    const Options& o = m_problemOptions;

    auto* question = new MExpQuestion;
    setupTopicQuestion(question, *this, o.questionType);
    question->setID(questionCode, ids[0], ids[1], ids[2], ids[3], ids[4], ids[5]);
    question->m_directions = "";
    question->setQuestion(MMathList(MMathObject(*m_diagram)));
    question->setChoice(0, MMathList(answer), 1);

    const int answerMeasure = m_answerMeasure;
    const int answerX = m_xValue;
    int next = 1;
    if (o.complexity == 1)
        offerMeasureChoices(question, next, ids[3]);
    else if (o.complexity == 2)
        offerValueChoices(question, next);
    for (int round = 0; o.complexity == 0 && next <= 4 && round < maxRelationshipChoiceRounds; ++round) {
        if (question->setChoice(next, MMathList(getRelationshipChoice()), 0))
            ++next;
    }
    // Distinct fallbacks: words; measures and values of x the figure can have, outwards from the answer.
    for (int value = 1; next <= 4 && value <= 400; ++value) {
        if (o.complexity == 0) {
            const int word = 1 + (m_relationship + value) % 8;
            // Never "adjacent" for a complementary or linear pair, as with the drawn choices.
            if (!(word == 4 && m_relationship <= 2) &&
                question->setChoice(next, MMathList(MMathObject(relationshipWord(word))), 0))
                ++next;
            continue;
        }
        const int step = (value + 1) / 2 * (value % 2 != 0 ? 1 : -1);
        const int place = (o.complexity == 1 ? answerMeasure : answerX) + step;
        const bool fits =
            o.complexity == 1 ? place > 0 && place < 180 && place != ids[3] : labelsFitAt(place, anyMeasure);
        const MMathObject fallback(o.complexity == 1 ? relationshipDegrees(place)
                                                     : relationshipNumber(place));
        if (fits && question->setChoice(next, MMathList(fallback), 0))
            ++next;
    }
    m_answerMeasure = answerMeasure;
    m_xValue = answerX;
    question->scrambleChoices(1);
    return question;
}
