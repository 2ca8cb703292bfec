/*
 * Turns the transformation and figure currently held by the generator into the printed question
 * and answer. assembleQuestionAndAnswer branches on the complexity option: write the rule, graph
 * the image or list its coordinates. It reads the wording from getTransformationText and places
 * lettered polygon copies on planes from newPlane. Both methods work from the member state, so the
 * figure, its image, the letters and the parameters of the current kind must be set first. Each
 * plane that receives polygons has its letters turned clear and checked, and a failure is left in
 * m_labelsCollide for the caller.
 */
#include "topics/coordinate/MTransformationsGenerator.h"

#include "core/VnNumeric.h"
#include "math/objects/MEquation.h"
#include "math/objects/MFancyText.h"
#include "math/objects/MOrderedPair.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MBlankPlanes.h"
#include "ridoreva/elements/MLabelClearance.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <utility>

namespace {

// The larger side is for planes in the question, the smaller for an image shown as an answer or a
// choice.
constexpr double transformPlaneSide = 2880;
constexpr double transformAnswerPlaneSide = 1872;
constexpr int transformWrapWidth = 4320;
// Red sits in the low byte of these values and blue in the third, the reverse of web notation.
constexpr unsigned int transformBlue = 0xFF0000;
constexpr unsigned int transformRed = 0x0000FF;
// Shown answers leave parts in this grey as they are (MShape::changeToRed).
constexpr unsigned int transformGrey = 0x828282;

// A copy of the polygon on the plane, lettered and dotted; the copy stays the plane's.
MPolygon* transformPlaceOnPlane(MRidorevaGraph& plane, const MPolygon& polygon, const CString& letters,
                                const char* suffix)
{
    // The polygon goes in with its graph coordinates, unlike in transformOverlay, which scales its
    // copy itself. Working on a copy leaves the generator's own figure or image without letters
    // and dots.
    auto* copy = new MPolygon(polygon);
    plane.addGraphElement(static_cast<MShape*>(copy));
    copy->labelAllPoints(letters, CString(suffix), 9, 30);
    copy->addPointElementsToAllPoints(0);
    return copy;
}

// A copy of the polygon scaled from graph units to the plane's drawing units, lettered, dotted and
// recoloured, as an overlay of that plane.
MPolygon* transformOverlay(const MRidorevaGraph& plane, const MPolygon& polygon, const CString& letters,
                           const char* suffix, unsigned int colour)
{
    auto* copy = new MPolygon(polygon);
    // One factor serves both axes only because newPlane makes square planes with the same range
    // across and up.
    copy->scale(plane.getXScaleFactorFromGraphToRidoreva());
    copy->labelAllPoints(letters, CString(suffix), 9, 30);
    copy->addPointElementsToAllPoints(0);
    // Colouring comes last, when the letters and dots it has to reach already exist.
    copy->passDownColor(colour, nullptr, 1);
    return copy;
}

// A letter a point away from an arrowhead or an axis' name still reads as part of it; from a side it reads
// as the side's.
constexpr LetterKeepOff transformKeepOff{3 * labelInkGap, labelInkGap};

// Letters that lie over an axis, an arrow, a side or another letter of the plane, or nearer than
// transformKeepOff to an arrowhead, an axis' name or a side, turn about their vertices to the first clear
// place; what is still poorly placed or that near after that makes the problem be drawn again.
bool transformLettersCollide(MShape& plane, std::initializer_list<MPolygon*> polygons)
{
    // Callers pass null for a polygon that the current options leave out, so nulls are skipped.
    // The loop does not stop at the first crowded polygon: each one still gets its letters turned.
    int crowded = 0;
    for (MPolygon* polygon : polygons) {
        if (polygon)
            crowded += polygon->turnPointLabelsClear(plane, transformKeepOff);
    }
    return crowded > 0 || plane.labelsPoorlyPlaced(0, 0);
}

// Each list becomes one row, in the order given, for example the rule above the figure it applies
// to.
MMathObject transformStacked(std::initializer_list<MMathList> lines)
{
    MVerticalList stacked;
    for (const MMathList& line : lines)
        stacked.append(line);
    return MMathObject(stacked);
}

// The finished plane goes into the list as it is: a copy of every axis, tick and letter would be thrown
// away at once.
MMathObject* transformHandedOver(std::unique_ptr<MRidorevaGraph> plane)
{
    // release() gives up the pointer, so the plane must not be used by the caller afterwards.
    return new MMathObject(static_cast<MMathFigure*>(plane.release()));
}

// Rounds to the nearest integer, since a plain cast would cut a computed 2.9999 down to 2.
int transformStep(double v)
{
    return int(std::lround(v));
}

} // namespace

// The window of -5 to 5 is the one all figures and images are kept in. The caller owns the
// returned plane. Height and width must stay equal, because transformOverlay scales by the x
// factor alone.
MRidorevaGraph* MTransformationsGenerator::newPlane(double side, const char* name)
{
    MBlankPlanes::Look look;
    look.xMin = look.yMin = -5;
    look.xMax = look.yMax = 5;
    look.height = look.width = side;
    look.labelScale = 0;
    look.name = CString(name);
    return m_blankPlanes.make(look);
}

// This method only ever raises m_labelsCollide, so the caller has to clear it before a new
// drawing. With no figure or image it sets the three texts and leaves both lists untouched.
void MTransformationsGenerator::assembleQuestionAndAnswer(MMathList& question, MMathList& answer,
                                                          bool forChoice)
{
    const Options o = live();
    static const char* const directions[] = {
        "Write a rule to describe each transformation.",
        "Graph the image of the figure using the transformation given.",
        "Find the coordinates of the vertices of each figure after the given transformation."};
    static const char* const descriptions[] = {"Writing a Rule for a Transformation",
                                               "Graphing the Image of a Transformation",
                                               "Finding the Coordinates of the Image After a Transformation"};
    static const char* const prompts[] = {
        "Write a rule for the transformation: ", "Graph the image: ", "Find the vertices of the image: "};
    // The complexity option indexes the three arrays directly, so its range of 0 to 2 in the
    // option table must match their length.
    m_directions = directions[o.complexity];
    m_description = descriptions[o.complexity];
    m_strPrompt = prompts[o.complexity];
    if (!m_pFigure || !m_pImage)
        return;

    const bool wholeImage = m_nTransformation != dilation;
    // Named when shown: a graphed choice shows neither name.
    const auto given = [this] { return m_pFigure->namePolygonByVertices(m_strLetters, CString(), 1); };
    const auto image = [this, wholeImage] {
        return m_pImage->namePolygonByVertices(m_strImageLetters, CString("'"), wholeImage ? 1 : 0);
    };
    const bool singlePoint = m_pFigure->getVertexCount() == 1;

    if (o.complexity == 0) {
        // A figure with several vertices gets a row each for itself, the word "to" and its image;
        // a single point fits on one line.
        if (o.given == 1 && !singlePoint) {
            question.append(
                transformStacked({given(), MMathList(MMathObject("                    to")), image()}));
        } else if (o.given == 1) {
            question.append(given());
            question.append(MMathObject("  to  "));
            question.append(image());
        } else {
            std::unique_ptr<MRidorevaGraph> plane(newPlane(transformPlaneSide, "Question Graph"));
            MPolygon* shownGiven = transformPlaceOnPlane(*plane, *m_pFigure, m_strLetters, "");
            MPolygon* shownImage = transformPlaceOnPlane(*plane, *m_pImage, m_strImageLetters, "'");
            shownImage->passDownColor(transformBlue, nullptr, 1);
            // The check stands left of the || on purpose: it also turns the letters, and would be
            // skipped if a flag raised earlier came first.
            m_labelsCollide = transformLettersCollide(*plane, {shownGiven, shownImage}) || m_labelsCollide;
            question.append(transformHandedOver(std::move(plane)));
        }
        answer.append(getTransformationText());
        return;
    }

    if (o.complexity == 1) {
        // Shapes from an earlier draw that were not handed over are freed here. This happens for a
        // wrong choice too, so the question's own shapes must be handed over, and these pointers
        // cleared, before choices are assembled.
        delete m_pWorkShape;
        delete m_pAnswerShape;
        m_pWorkShape = nullptr;
        m_pAnswerShape = nullptr;
        if (!forChoice) {
            auto* work = newPlane(transformPlaneSide, "Work Shape");
            m_pWorkShape = work;
            m_pAnswerShape = new MShape(CString("Answer Shape"));
            // The answer overlay is printed over the work plane: the letters of both are placed and checked
            // on a copy of the plane that holds both, then move to the work plane and the overlay.
            MRidorevaGraph joint(*work);
            MPolygon* shownGiven = nullptr;
            // When the vertices are listed, the work plane stays empty and the given figure
            // appears in grey on the answer overlay. Otherwise the figure is part of the work
            // plane and the overlay holds only the red image.
            if (o.given == 1) {
                question.append(transformStacked({getTransformationText(), given()}));
            } else {
                question.append(getTransformationText());
                shownGiven = transformPlaceOnPlane(joint, *m_pFigure, m_strLetters, "");
            }
            // The overlay is already in drawing units, so it is added with addElement and not with
            // addGraphElement.
            auto* red = static_cast<MPolygon*>(
                joint.addElement(transformOverlay(*work, *m_pImage, m_strImageLetters, "'", transformRed)));
            MPolygon* grey = nullptr;
            if (o.given == 1) {
                grey = static_cast<MPolygon*>(
                    joint.addElement(transformOverlay(*work, *m_pFigure, m_strLetters, "", transformGrey)));
            }
            m_labelsCollide = transformLettersCollide(joint, {shownGiven, red, grey}) || m_labelsCollide;
            // The polygons leave the joint plane before it is destroyed at the end of this block,
            // and take their turned letters with them.
            if (shownGiven)
                work->addElement(joint.removeElement(shownGiven));
            m_pAnswerShape->addElement(joint.removeElement(red));
            if (grey)
                m_pAnswerShape->addElement(joint.removeElement(grey));
        }
        // Built for the real answer and for wrong choices alike. Its letters need their own check,
        // because the smaller side leaves them less room than the work plane did.
        std::unique_ptr<MRidorevaGraph> small(newPlane(transformAnswerPlaneSide, "Work Shape"));
        MPolygon* shownImage = transformPlaceOnPlane(*small, *m_pImage, m_strImageLetters, "'");
        m_labelsCollide = transformLettersCollide(*small, {shownImage}) || m_labelsCollide;
        answer.append(transformHandedOver(std::move(small)));
        return;
    }

    if (o.given == 1) {
        question.append(transformStacked({getTransformationText(), given()}));
    } else {
        std::unique_ptr<MRidorevaGraph> plane(newPlane(transformPlaneSide, "Question Graph"));
        MPolygon* shownGiven = transformPlaceOnPlane(*plane, *m_pFigure, m_strLetters, "");
        m_labelsCollide = transformLettersCollide(*plane, {shownGiven}) || m_labelsCollide;
        // The plane is passed by reference here, so the unique_ptr still owns it and destroys it
        // when the block ends.
        question.append(transformStacked(
            {getTransformationText(), MMathList(MMathObject(static_cast<const MMathFigure&>(*plane)))}));
    }
    answer.append(image());
}

// Describes whatever transformation the members hold now, so a wrong choice gets its wording by
// setting them first. The text serves as the answer when a rule is asked and as part of the
// question otherwise.
MMathList MTransformationsGenerator::getTransformationText() const
{
    const Options o = live();
    MMathList rule;
    switch (m_nTransformation) {
    case translation: {
        const int a = transformStep(m_translation.x);
        const int b = transformStep(m_translation.y);
        if (o.ruleStyle == 0) {
            CString text = "translation: ";
            const auto unit = [](int step) { return std::abs(step) == 1 ? "unit" : "units"; };
            CString piece;
            if (a != 0) {
                // The sign picks the word and the number is printed without it: (-3, 1) gives
                // "translation: 3 units left and 1 unit up". A zero step is left out.
                piece.Format(a > 0 ? "%i %s right " : "%i %s left ", std::abs(a), unit(a));
                text += piece;
            }
            if (b != 0) {
                if (a != 0)
                    text += "and ";
                piece.Format(b > 0 ? "%i %s up" : "%i %s down", std::abs(b), unit(b));
                text += piece;
            }
            // With no vertical step the horizontal piece ends in a space: (4, 0) would otherwise
            // give "4 units right ".
            text.TrimRight(" ");
            rule.append(MMathObject(MVerticalList(text, transformWrapWidth)));
        } else if (o.ruleStyle == 1) {
            rule.append(MMathObject("translation: "));
            rule.append(MMathObject(MOrderedPair(MExpression("x"), MExpression("y"))));
            // The escaped bytes are the UTF-8 form of a right arrow.
            rule.append(MMathObject(MFancyText(" \xE2\x86\x92 ", 3, 12, "Times New Roman", 0)));
            MExpression x = MExpression("x") + MExpression(long(a));
            MExpression y = MExpression("y") + MExpression(long(b));
            // Simplifying tidies the sum before it is printed, for example when the step is zero
            // or negative.
            x.simplifyExpression(600, nullptr, 0);
            y.simplifyExpression(600, nullptr, 0);
            rule.append(MMathObject(MOrderedPair(x, y)));
        } else {
            rule.append(MMathObject("translation: "));
            rule.append(MMathObject(MOrderedPair(MExpression(long(a)), MExpression(long(b)))));
        }
        break;
    }
    case reflection: {
        rule.append(MMathObject("reflection across "));
        const MPoint p = m_mirrorLine.m_p1;
        const MPoint q = m_mirrorLine.m_p2;
        // Equal x values mean a vertical mirror, which is the y-axis when x is 0. Both
        // axis-parallel cases must be ruled out before the diagonals are told apart.
        if (areEqual(p.x, q.x, 4)) {
            const long h = std::lround(p.x);
            if (h == 0)
                rule.append(MMathObject("the y-axis"));
            else
                rule.append(MMathObject(MEquation(MExpression("x"), MExpression(h))));
        } else if (areEqual(p.y, q.y, 4)) {
            const long k = std::lround(p.y);
            if (k == 0)
                rule.append(MMathObject("the x-axis"));
            else
                rule.append(MMathObject(MEquation(MExpression("y"), MExpression(k))));
        } else if (areEqual(q.y, q.x, 4)) {
            // Only the second point is tested, so a diagonal mirror must pass through the origin
            // and have m_p2 away from it. With m_p2 at (5, -5) the test fails and the line is
            // written as y = -x; at (0, 0) both diagonals would read as y = x.
            rule.append(MMathObject(MEquation(MExpression("y"), MExpression("x"))));
        } else {
            rule.append(MMathObject(MEquation(MExpression("y"), MExpression("-x"))));
        }
        break;
    }
    case rotation: {
        // Any angle other than 90 and -90 is worded as a half turn, which needs no direction
        // because both ways end in the same place.
        const char* text = m_nRotationAngle == 90    ? "rotation 90\xC2\xB0 counterclockwise about the origin"
                           : m_nRotationAngle == -90 ? "rotation 90\xC2\xB0 clockwise about the origin"
                                                     : "rotation 180\xC2\xB0 about the origin";
        rule.append(MMathObject(MVerticalList(text, transformWrapWidth)));
        break;
    }
    default:
        // Every kind other than the three above is worded as a dilation.
        rule.append(MMathObject("dilation of "));
        rule.append(MMathObject(m_dilationFactor, 0));
        rule.append(MMathObject(" about the origin"));
        break;
    }
    return rule;
}
