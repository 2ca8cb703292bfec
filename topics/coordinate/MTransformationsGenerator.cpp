/*
 * Makes questions about moving a figure that stands within -5 to 5 on a plane: at complexity 0 the
 * choices are rules, at 1 they are drawn images. generate calls createProblem, which picks a kind,
 * a figure, the parameters and the image in that order, and then fills four wrong choices. The
 * kind, its parameters and the image are members shared by the key and the wrong choices, so
 * generate copies what it needs of the key first. The object owns its figure, image and working
 * shapes until generate hands the shapes to the question.
 */
#include "topics/coordinate/MTransformationsGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathList.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MRandomPlaneFigures.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "topics/common/MTopicSupport.h"
#include "topics/coordinate/MTransformationsOptions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <utility>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MTransformationsGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

int transformRound(double v)
{
    return int(std::lround(v));
}

// The first number in low..high other than the excluded one; low when there is none.
int transformFirstOther(int low, int high, int excluded)
{
    for (int v = low; v <= high; ++v)
        if (v != excluded)
            return v;
    return low;
}

// Whether the two polygons stand on the same points, in whatever order their vertices run. Images lie on
// quarter units.
bool transformSameVertices(const MPolygon& a, const MPolygon& b)
{
    const auto points = [](const MPolygon& polygon) {
        std::set<std::pair<long, long>> out;
        for (int i = 1; i <= polygon.getVertexCount(); ++i) {
            const MPoint p = polygon.getPoint(i);
            // Four times a quarter unit is a whole number, 1.25 giving 5, so points compare
            // exactly despite rounding noise. The set drops the vertex order.
            out.insert({std::lround(p.x * 4), std::lround(p.y * 4)});
        }
        return out;
    };
    return points(a) == points(b);
}

// Each vertex in turn with its coordinates swapped (a mirror in y = x) and then turned half round about the
// origin. Letters stay on their own vertices, as a student's slip keeps them.
void transformSwapAndTurn(MPolygon& polygon, bool swap, bool turn)
{
    for (int i = 1; i <= polygon.getVertexCount(); ++i) {
        MPoint p = polygon.getPoint(i);
        if (swap)
            std::swap(p.x, p.y);
        if (turn)
            p = MPoint(-p.x, -p.y);
        polygon.setPoint(i, p);
    }
}

} // namespace

void MTransformationsOptionBlock::adjust(MTransformationsOptionBlock& o)
{
    // This rule comes before the figure check below: with dilations on and only singlePoint chosen
    // at complexity 0, the point is removed here and triangles are switched on at the end.
    if (o.complexity == 0 && o.dilations == 1)
        o.singlePoint = 0;
    if (!o.translations && !o.reflections && !o.rotations && !o.dilations)
        o.translations = 1;
    if (!o.singlePoint && !o.triangles && !o.quadrilaterals)
        o.triangles = 1;
}

MTransformationsGenerator::MTransformationsGenerator()
{
    m_directions = "DIRECTIONS NOT SET";
    m_description = "Transformations in the Coordinate Plane";
}

MTransformationsOptionBlock MTransformationsGenerator::presetTransformationOptions(int Options::*only)
{
    Options o;
    o.given = 0;
    o.ruleStyle = 0;
    o.reflectAbout = 1;
    o.rotateDirection = 0;
    o.complexity = 1;
    o.singlePoint = 0;
    o.triangles = 1;
    o.quadrilaterals = 1;
    o.translations = o.reflections = o.rotations = o.dilations = 0;
    // Set after the four kinds are cleared, so the field the pointer names is the one kind left
    // on.
    o.*only = 1;
    return o;
}

MTransformationsGenerator::~MTransformationsGenerator()
{
    delete m_pFigure;
    delete m_pImage;
    dropWorkingShapes();
}

void MTransformationsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

void MTransformationsGenerator::dropWorkingShapes()
{
    delete m_pWorkShape;
    delete m_pAnswerShape;
    m_pWorkShape = nullptr;
    m_pAnswerShape = nullptr;
}

void MTransformationsGenerator::figureBox(int& minX, int& maxX, int& minY, int& maxY) const
{
    minX = maxX = minY = maxY = 0;
    if (!m_pFigure || m_pFigure->getVertexCount() < 1)
        return;
    const MPoint first = m_pFigure->getPoint(1);
    minX = maxX = transformRound(first.x);
    minY = maxY = transformRound(first.y);
    for (int i = 2; i <= m_pFigure->getVertexCount(); ++i) {
        const MPoint p = m_pFigure->getPoint(i);
        minX = std::min(minX, transformRound(p.x));
        maxX = std::max(maxX, transformRound(p.x));
        minY = std::min(minY, transformRound(p.y));
        maxY = std::max(maxY, transformRound(p.y));
    }
}

void MTransformationsGenerator::chooseTransformation()
{
    const Options o = live();
    const int enabled[] = {0, o.translations, o.reflections, o.rotations, o.dilations};
    // Drawing from all four and rejecting the disabled ones gives each enabled kind the same
    // chance. The scan below takes the first enabled kind should all draws miss.
    for (int draw = 0; draw < maxKindDraws; ++draw) {
        const int k = getRand(1, 4);
        if (enabled[k]) {
            m_nTransformation = k;
            return;
        }
    }
    // The options always enable one kind (see adjust).
    m_nTransformation = translation;
    for (int k = 1; k <= 4; ++k)
        if (enabled[k]) {
            m_nTransformation = k;
            break;
        }
}

// Needs m_nTransformation to be chosen already, since the kind decides where the figure may stand.
// Returns false when no drawn polygon fits within maxFigureDraws tries; otherwise the three
// signature numbers describe the figure as finally placed.
bool MTransformationsGenerator::createFigure(int& sig1, int& sig2, int& sig3)
{
    const Options o = live();
    const int enabled[] = {0, o.singlePoint, o.triangles, o.quadrilaterals};
    int f = 0;
    for (int draw = 0; draw < maxKindDraws && !f; ++draw) {
        const int k = getRand(1, 3);
        if (enabled[k])
            f = k;
    }
    for (int k = 1; k <= 3 && !f; ++k)
        if (enabled[k])
            f = k;
    if (!f)
        f = 2;

    delete m_pFigure;
    m_pFigure = nullptr;
    if (f == 1) {
        int x = 0;
        int y = 0;
        bool placed = false;
        for (int draw = 0; draw < maxValueDraws && !placed; ++draw) {
            x = getRand(-5, 5);
            y = getRand(-5, 5);
            // The origin stays put under a turn, a dilation and a mirror along an axis, so there
            // it would be its own image.
            const bool origin = x == 0 && y == 0;
            placed = !origin || m_nTransformation == translation ||
                     (m_nTransformation == reflection && o.reflectAbout != 0);
        }
        if (!placed)
            x = 1;
        m_pFigure = new MPolygon(CString("Original Polygon"));
        m_pFigure->addPoint(MPoint(x, y));
    } else {
        for (int draw = 0; draw < maxFigureDraws && !m_pFigure; ++draw) {
            std::unique_ptr<MPolygon> drawn(createRandomPolygon(f + 1, 1000, 5000, 1000, "Original Polygon"));
            // Angles are tested after snapping because snapping moves the vertices. The grid of
            // 1000 becomes whole units with the scaling below.
            if (!drawn || !drawn->snapToGrid(1000, 1000) || drawn->hasExtremeAngles(15, 15))
                continue;
            drawn->scale(0.001);
            drawn->m_style.setThickness(30);
            drawn->passDownStyle();
            m_pFigure = drawn.release();
            int minX, maxX, minY, maxY;
            figureBox(minX, maxX, minY, maxY);
            int dx = 0;
            int dy = 0;
            if (m_nTransformation == dilation) {
                // Centres the box on the origin up to rounding: 1 to 4 gives dx = -1 - 1 = -2 and
                // so -1 to 2.
                dx = (minX - maxX) / 2 - minX;
                dy = (minY - maxY) / 2 - minY;
            } else {
                // Pushes the figure towards one side, leaving 0 to 2 units free: with maxX = 2 and
                // r = 1, dx is 2 and the right side ends at 4.
                if (meetsChance(50)) {
                    const int r = getRand(0, 2);
                    dx = 5 - r - maxX;
                } else {
                    const int r = getRand(0, 2);
                    dx = r - minX - 5;
                }
                if (meetsChance(50)) {
                    const int r = getRand(0, 2);
                    dy = 5 - r - maxY;
                } else {
                    const int r = getRand(0, 2);
                    dy = r - minY - 5;
                }
            }
            m_pFigure->translate(dx, dy);
            figureBox(minX, maxX, minY, maxY);
            // Too wide for the window, or, for a translation, no room to move: drawn again.
            const bool inside = minX >= -5 && maxX <= 5 && minY >= -5 && maxY <= 5;
            const bool room = maxX - minX < 10 || maxY - minY < 10;
            if (!inside || (m_nTransformation == translation && !room)) {
                delete m_pFigure;
                m_pFigure = nullptr;
            }
        }
        if (!m_pFigure)
            return false;
        // A dilation's wrong images are the answer swapped, turned or both (offerDilationSlips). A drawn
        // polygon's first vertex lies on the same side of every figure, so the figure takes one of those four
        // places at random: else the answer would be the list whose first vertex lies there.
        if (m_nTransformation == dilation) {
            const int place = getRand(0, 3);
            // Bit 2 swaps and bit 1 turns, so 0 leaves the figure alone and 3 does both.
            transformSwapAndTurn(*m_pFigure, place & 2, place & 1);
        }
    }
    m_strLetters = getRandomDiagramLetters(4, "");
    m_pFigure->getSignature(sig1, sig2, sig3);
    return true;
}

// Draws the parameters of the present kind and stores them in the members that createImageFigure
// reads. p1 and p2 receive numbers for the question's identity; a turn or a dilation leaves p2 as
// it was.
void MTransformationsGenerator::createTransformation(int& p1, int& p2)
{
    const Options o = live();
    int minX, maxX, minY, maxY;
    figureBox(minX, maxX, minY, maxY);
    m_strImageLetters = m_strLetters;
    switch (m_nTransformation) {
    case dilation: {
        const int m = std::max({std::abs(minX), std::abs(maxX), std::abs(minY), std::abs(maxY)});
        const bool chance = m <= 3 && meetsChance(90);
        MExpression factor;
        // Halves from 3/2 up to (10 / m) / 2 keep the farthest coordinate within 5: m = 2 allows
        // 3/2, 2 and 5/2, and 2 * 5/2 is 5; m = 3 allows 3/2 only. The test of m guards the
        // division.
        if (m != 0 && chance)
            factor = MExpression(long(getRand(3, 10 / m))) / MExpression(2L);
        else
            factor = MExpression(meetsChance(50) ? "1/2" : "1/4");
        factor.simplifyExpression(600, nullptr, 0);
        double v = 1;
        factor.asDecimal(v, 0, 0);
        // Kept in a member because offerDilationFactors writes its wrong factors in the key's
        // notation.
        m_dilationAsDecimal = (v < 1 && meetsChance(50)) || (v > 1 && meetsChance(80));
        if (m_dilationAsDecimal)
            factor = MExpression(v);
        m_dilationFactor = factor;
        p1 = transformRound(v * 1000);
        break;
    }
    case rotation:
        m_nRotationAngle = 90;
        // A half turn comes up half the time. The rest are quarter turns: 90 for rotateDirection
        // 0, -90 for 1 and either for 2.
        if (meetsChance(50))
            m_nRotationAngle = 180;
        else if (o.rotateDirection == 1 || (o.rotateDirection == 2 && meetsChance(50)))
            m_nRotationAngle = -90;
        p1 = m_nRotationAngle;
        break;
    case reflection: {
        MPoint p;
        MPoint q;
        // reflectAbout 0 allows the axes alone, 1 a horizontal or vertical line in range, and 2
        // adds the diagonals y = x and y = -x for about a third of the draws.
        if (o.reflectAbout == 2 && meetsChance(35)) {
            p = MPoint(0, 0);
            q = meetsChance(50) ? MPoint(100, 100) : MPoint(100, -100);
        } else if (o.reflectAbout == 0) {
            if (meetsChance(50) && !(minY == 0 && maxY == 0))
                p = MPoint(-100, 0), q = MPoint(100, 0);
            else
                p = MPoint(0, -100), q = MPoint(0, 100);
        } else {
            const bool vertical = meetsChance(50);
            // The mirror x = h sends x to 2h - x, so these bounds keep the image within -5 to 5.
            // For a box from 1 to 4, h runs from 0 to 3, and h = 3 puts the image at 2 to 5.
            // Division truncates towards zero, which rounds both bounds inwards.
            const int low = vertical ? (maxX - 5) / 2 : (maxY - 5) / 2;
            const int high = vertical ? (minX + 5) / 2 : (minY + 5) / 2;
            const bool flat = vertical ? minX == maxX : minY == maxY;
            const int along = vertical ? minX : minY;
            int h = getRand(low, high);
            // A figure with no extent across the mirror, such as a point, must not lie on it, or
            // the image would equal the figure.
            for (int draw = 0; draw < maxValueDraws && flat && h == along; ++draw)
                h = getRand(low, high);
            if (flat && h == along)
                h = transformFirstOther(low, high, along);
            if (vertical)
                p = MPoint(h, -100), q = MPoint(h, 100);
            else
                p = MPoint(-100, h), q = MPoint(100, h);
        }
        m_mirrorLine = MSimpleLineSegment(p, q, CString());
        p1 = 100 * transformRound(p.x) + transformRound(p.y);
        p2 = 100 * transformRound(q.x) + transformRound(q.y);
        // Reflecting reverses the sides: image vertex i is the image of vertex i + 1.
        const int n = m_pFigure ? m_pFigure->getVertexCount() : 0;
        if (n >= 3) {
            // With letters PQRS and a triangle this is QR followed by P; S is not used.
            m_strImageLetters = m_strLetters.Mid(1, n - 1) + m_strLetters.Left(1);
        } else {
            m_strImageLetters = m_strLetters.Left(1);
        }
        break;
    }
    default: {
        // These shifts keep the box in the window: a box from 1 to 4 may move by -6 to 1.
        const int lowX = -5 - minX, highX = 5 - maxX, lowY = -5 - minY, highY = 5 - maxY;
        int vx = 0;
        int vy = 0;
        for (int draw = 0; draw < maxValueDraws && vx == 0 && vy == 0; ++draw) {
            vx = getRand(lowX, highX);
            vy = getRand(lowY, highY);
        }
        if (vx == 0 && vy == 0) {
            // The figure leaves room on one axis at least (createFigure).
            vx = transformFirstOther(lowX, highX, 0);
            if (vx == 0)
                vy = transformFirstOther(lowY, highY, 0);
        }
        m_translation = MVector(vx, vy);
        p1 = vx;
        p2 = vy;
        break;
    }
    }
}

void MTransformationsGenerator::createImageFigure()
{
    delete m_pImage;
    // The image starts from a fresh copy, so repeated calls never stack one move on another.
    // Without a figure it is an empty polygon, not null.
    m_pImage = m_pFigure ? new MPolygon(*m_pFigure) : new MPolygon;
    switch (m_nTransformation) {
    case translation:
        m_pImage->translate(m_translation);
        break;
    case reflection:
        m_pImage->reflectAcross(m_mirrorLine);
        break;
    case rotation:
        m_pImage->rotate(MPoint(0, 0), m_nRotationAngle);
        break;
    default: {
        double v = 1;
        m_dilationFactor.asDecimal(v, 0, 0);
        m_pImage->scale(v);
        break;
    }
    }
    // Images lie on quarter units (halves and quarters of whole vertices); snapping drops the rounding
    // noise of turns so that equal images compare equal.
    m_pImage->snapToGrid(0.25, 0.25);
}

bool MTransformationsGenerator::createProblem(MMathList& question, MMathList& answer, int* identity)
{
    // Whatever an earlier call left goes first.
    delete m_pFigure;
    delete m_pImage;
    m_pFigure = nullptr;
    m_pImage = nullptr;
    dropWorkingShapes();
    // The order matters: the figure's placement depends on the kind, the parameters on the
    // figure's box, and the image on both. The six identity numbers are the kind, three of the
    // figure's signature and two parameters.
    chooseTransformation();
    identity[0] = m_nTransformation;
    if (!createFigure(identity[1], identity[2], identity[3]))
        return false;
    createTransformation(identity[4], identity[5]);
    createImageFigure();
    // A rule is asked of an image apart from its figure: an image on the figure's own points shows one
    // figure with its letters stacked. One vertex on the mirror is fine.
    if (live().complexity == 0 && transformSameVertices(*m_pImage, *m_pFigure))
        return false;
    assembleQuestionAndAnswer(question, answer);
    return true;
}

bool MTransformationsGenerator::imageAllowedAsWrong()
{
    // Different rules can give one image: the point (3, 0) goes to (-3, 0) by a half turn and by
    // the mirror x = 0. When the rule is asked, both would be right, so the image is checked
    // against the key and the wrong images kept so far. Other complexities pass here unchecked.
    const auto sameImage = [this](MPolygon& image) { return *m_pImage == image; };
    return live().complexity != 0 ||
           (!sameImage(m_answerImage) && std::none_of(m_wrongImages.begin(), m_wrongImages.end(), sameImage));
}

void MTransformationsGenerator::keepWrongImage()
{
    if (live().complexity == 0 && m_pImage)
        m_wrongImages.push_back(*m_pImage);
}

// Draws one random wrong choice, trying again until its image is allowed and its letters do not
// collide; on failure choice is empty and the result is false. It replaces the present kind,
// parameters and image, so the key is read from m_answerImage and m_keyTransformation.
bool MTransformationsGenerator::getChoice(MMathList& choice, int anyKind)
{
    for (int pass = 0; pass < maxChoicePasses; ++pass) {
        // After 50 passes, kinds switched off in the options are let in too, as the enabled ones
        // may have no new image left.
        if (pass >= 50)
            anyKind = 1;
        if (anyKind)
            m_nTransformation = getRand(1, 3);
        else
            chooseTransformation();
        // A dilation's halves and quarters beside a lattice key would be struck out at sight.
        if (m_nTransformation == dilation && m_keyTransformation != dilation)
            m_nTransformation = getRand(1, 3);
        int p1 = 0;
        int p2 = 0;
        createTransformation(p1, p2);
        createImageFigure();
        MMathList scratch;
        choice.removeAll();
        m_labelsCollide = false;
        assembleQuestionAndAnswer(scratch, choice, true);
        dropWorkingShapes();
        // A wrong image is drawn again while its letters collide on its small plane.
        if (imageAllowedAsWrong() && !m_labelsCollide)
            return true;
    }
    choice.removeAll();
    return false;
}

// Goes through fixed turns, mirrors and then the shifts that keep the figure in the window, until
// next passes 4 or the list ends. It uses no chance, so it still finds choices where random draws
// keep repeating themselves.
void MTransformationsGenerator::fillFallbackChoices(MExpQuestion* question, int& next)
{
    int minX, maxX, minY, maxY;
    figureBox(minX, maxX, minY, maxY);
    const auto offer = [&] {
        createImageFigure();
        if (imageAllowedAsWrong())
            offerImageAsChoice(question, next);
    };
    for (int angle : {90, -90, 180}) {
        if (next > 4)
            return;
        m_nTransformation = rotation;
        m_nRotationAngle = angle;
        offer();
    }
    const MPoint mirrors[][2] = {{MPoint(-100, 0), MPoint(100, 0)},
                                 {MPoint(0, -100), MPoint(0, 100)},
                                 {MPoint(0, 0), MPoint(100, 100)},
                                 {MPoint(0, 0), MPoint(100, -100)}};
    for (const auto& mirror : mirrors) {
        if (next > 4)
            return;
        m_nTransformation = reflection;
        m_mirrorLine = MSimpleLineSegment(mirror[0], mirror[1], CString());
        const int n = m_pFigure->getVertexCount();
        m_strImageLetters = n >= 3 ? m_strLetters.Mid(1, n - 1) + m_strLetters.Left(1) : m_strLetters.Left(1);
        offer();
    }
    m_strImageLetters = m_strLetters;
    for (int vx = -5 - minX; vx <= 5 - maxX && next <= 4; ++vx) {
        for (int vy = -5 - minY; vy <= 5 - maxY && next <= 4; ++vy) {
            if (vx == 0 && vy == 0)
                continue;
            m_nTransformation = translation;
            m_translation = MVector(vx, vy);
            offer();
        }
    }
}

void MTransformationsGenerator::offerDilationSlips(MExpQuestion* question, int& next)
{
    // Both slips and each alone: at every place of the points two choices hold the answer's number or sign
    // and two another, so no choice agrees with the most choices everywhere.
    int slips[] = {1, 2, 3};
    for (int i = 2; i > 0; --i)
        std::swap(slips[i], slips[getRandom(0, i)]);
    for (const int slip : slips) {
        if (next > 4)
            break;
        m_nTransformation = dilation;
        // Rebuilt from the key's factor each time, so slips do not add up. An answer vertex (1, 2)
        // becomes (-1, -2), (2, 1) and (-2, -1) for slips 1, 2 and 3.
        createImageFigure();
        transformSwapAndTurn(*m_pImage, slip & 2, slip & 1);
        // A slip may change nothing, as a swap does to the point (2, 2). imageAllowedAsWrong lets
        // everything pass unless complexity is 0, hence the comparison with the answer.
        if (imageAllowedAsWrong() && !(*m_pImage == m_answerImage))
            offerImageAsChoice(question, next);
    }
}

void MTransformationsGenerator::offerDilationFactors(MExpQuestion* question, int& next)
{
    // Each side of 1 on its own: the image shows whether the figure grew or shrank. Every factor a key takes
    // has four neighbours on its side in either direction, so the key can take any place among five.
    static const int shrinking[][2] = {{1, 20}, {1, 10}, {1, 8}, {1, 5}, {1, 4}, {2, 5},
                                       {1, 2},  {3, 5},  {3, 4}, {4, 5}, {9, 10}};
    static const int growing[][2] = {{11, 10}, {6, 5}, {5, 4}, {7, 5}, {3, 2},  {2, 1},  {5, 2}, {3, 1},
                                     {7, 2},   {4, 1}, {9, 2}, {5, 1}, {11, 2}, {6, 1}, {13, 2}, {7, 1}};
    double key = 1;
    m_dilationFactor.asDecimal(key, 0, 0);
    const bool grows = key > 1;
    const int(*ladder)[2] = grows ? growing : shrinking;
    const int rungs = grows ? int(std::size(growing)) : int(std::size(shrinking));
    int at = -1;
    for (int i = 0; i < rungs && at < 0; ++i)
        if (std::abs(double(ladder[i][0]) / ladder[i][1] - key) < 1e-9)
            at = i;
    const int shown = std::clamp(question->getNumChoices(), 2, 5);
    // A key off the ladder adds nothing here; next is unchanged and generate fills the slots with
    // random choices.
    if (at < 0)
        return;
    // The key's place among the factors shown, drawn blind, then kept inside the ladder.
    const int first = std::clamp(at - getRandom(0, shown - 1), 0, rungs - shown);
    // For example, key 2 is rung 5 of the growing ladder; with five shown and a draw of 3 the
    // window starts at rung 2 and holds 5/4, 7/5, 3/2, 2 and 5/2.
    std::vector<int> wrong;
    for (int i = first; i < first + shown; ++i)
        if (i != at)
            wrong.push_back(i);
    scramble(wrong.data(), int(wrong.size()));
    // createImageFigure works from m_dilationFactor, so the key's factor is set aside here and put
    // back at the end.
    const MExpression keyFactor = m_dilationFactor;
    m_nTransformation = dilation;
    for (const int rung : wrong) {
        if (next > 4)
            break;
        MExpression factor = MExpression(long(ladder[rung][0])) / MExpression(long(ladder[rung][1]));
        factor.simplifyExpression(600, nullptr, 0);
        if (m_dilationAsDecimal)
            factor = MExpression(double(ladder[rung][0]) / ladder[rung][1]);
        m_dilationFactor = factor;
        createImageFigure();
        if (question->setChoice(next, getTransformationText(), 0)) {
            keepWrongImage();
            ++next;
        }
    }
    m_dilationFactor = keyFactor;
}

// Expects the kind, its parameters and m_pImage to be set by the caller. next moves on only when
// the choice is accepted, so a refused or colliding one leaves the slot open.
void MTransformationsGenerator::offerImageAsChoice(MExpQuestion* question, int& next)
{
    MMathList scratch;
    MMathList choice;
    m_labelsCollide = false;
    assembleQuestionAndAnswer(scratch, choice, true);
    dropWorkingShapes();
    if (!m_labelsCollide && question->setChoice(next, std::move(choice), 0)) {
        keepWrongImage();
        ++next;
    }
}

// Returns null when no problem could be laid out or four wrong choices could not be found;
// otherwise the caller gets a new question.
MQuestion* MTransformationsGenerator::generate()
{
    const Options o = live();
    MMathList questionList;
    MMathList answerList;
    MMathList scratch;
    int identity[6] = {0, 0, 0, 0, 0, 0};
    const auto dropFigures = [&] {
        delete m_pFigure;
        delete m_pImage;
        m_pFigure = nullptr;
        m_pImage = nullptr;
        dropWorkingShapes();
    };
    bool made = false;
    for (int draw = 0; draw < maxLayoutDraws && !made; ++draw) {
        questionList.removeAll();
        answerList.removeAll();
        // A failed draw may have left numbers behind: a turn writes no second parameter, so an
        // earlier shift's would stay in identity[5].
        std::fill(std::begin(identity), std::end(identity), 0);
        m_labelsCollide = false;
        made = createProblem(questionList, answerList, identity) && !m_labelsCollide;
    }
    if (!made) {
        dropFigures();
        return nullptr;
    }
    auto* question =
        newTopicQuestion(*this, o.questionType, questionCode, identity, questionList, answerList);
    question->m_directions = m_strPrompt;
    if (m_pWorkShape) {
        auto* container = new MShape(CString("Container Shape"));
        container->addElement(m_pWorkShape);
        question->setWorkShape(container);
        question->doAlwaysShowWorkShape(1);
    }
    if (m_pAnswerShape)
        question->setAnswerShape(m_pAnswerShape);
    // The question holds these shapes from here on; were the pointers kept, dropWorkingShapes in
    // getChoice would delete them under it.
    m_pWorkShape = nullptr;
    m_pAnswerShape = nullptr;
    m_answerImage = *m_pImage;
    m_keyTransformation = m_nTransformation;
    m_wrongImages.clear();

    int next = 1;
    if (m_nTransformation == dilation && o.complexity == 0)
        offerDilationFactors(question, next);
    else if (m_nTransformation == dilation)
        offerDilationSlips(question, next);
    // A dilation key may have filled some slots already. From attempt 20 on, getChoice may use any
    // of the first three kinds, whatever the options enable.
    for (int attempt = 0; next <= 4 && attempt < maxChoiceAttempts; ++attempt) {
        // An accepted choice is handed over whole: its plane is not copied; a refused one is drawn anew.
        if (getChoice(scratch, attempt >= 20) && question->setChoice(next, std::move(scratch), 0)) {
            keepWrongImage();
            ++next;
        }
    }
    if (next <= 4)
        fillFallbackChoices(question, next);
    dropFigures();
    if (next <= 4) {
        delete question;
        return nullptr;
    }
    question->scrambleChoices(1);
    // The always-shown work plane and four or five choice planes are taller than a page.
    if (o.complexity == 1 && question->getNumChoices() > maxGraphChoices)
        question->setNumChoices(maxGraphChoices);
    return question;
}
