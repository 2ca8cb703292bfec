/*
 * Makes a free-response construction question from up to three figures that share one coordinate
 * system. A topic's getConstruction builds them; generate then scales them together, tests the
 * height and the labels, and builds anew when either test fails. The order matters: labels keep
 * their size, so collisions can be judged only after scaling. Figures travel as raw pointers that
 * the receiver owns, and generate holds them in unique_ptrs until the question takes them. The
 * remaining methods are styles and building blocks for topics.
 */
#include "topics/constructions/MConstructionGenerator.h"

#include "core/CPoint.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MRandomPlaneFigures.h"
#include "ridoreva/elements/MElementStyle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/common/MTopicSupport.h"

#include <cstdlib>
#include <memory>

MConstructionGenerator::~MConstructionGenerator() = default;

MElementStyle MConstructionGenerator::arcStyle()
{
    return MElementStyle::arcElement();
}

MElementStyle MConstructionGenerator::auxiliaryStyle()
{
    return MElementStyle::workElement();
}

MElementStyle MConstructionGenerator::pointStyle()
{
    return MElementStyle(0xFF3232u, 60, 1);
}

MElementStyle MConstructionGenerator::answerStyle()
{
    return MElementStyle::answerElement();
}

MElementStyle MConstructionGenerator::answerDotStyle()
{
    MElementStyle style = answerStyle();
    style.setThickness(100);
    return style;
}

// Sizes are in twips, 1440 to the inch: Large is 5 by 7 inches, Medium 3 by 3.5 and Small 2 by
// 2.5. scaleShapes aims at the width exactly, while the height is just a ceiling.
void MConstructionGenerator::diagramLimits(int diagramSize, double& width, double& height)
{
    if (diagramSize == 2) {
        width = 7200;
        height = 10080;
    } else if (diagramSize == 1) {
        width = 4320;
        height = 5040;
    } else {
        width = 2880;
        height = 3600;
    }
}

int MConstructionGenerator::countDistinctQuestions() const
{
    // Zero stands for "not counted", not for "no questions".
    return givenFigureIsFixed(constructionOptions().construction) ? 1 : 0;
}

bool MConstructionGenerator::givenFigureIsFixed(int) const
{
    return false;
}

MQuestion* MConstructionGenerator::generate()
{
    std::unique_ptr<MShape> work;
    std::unique_ptr<MShape> answer;
    std::unique_ptr<MShape> marks;
    CString directions;
    CString description;
    unsigned int signature = 0;
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        // getConstruction may leave a pointer alone to report failure, so these start null in each
        // attempt; the resets below then free the figures of the attempt before.
        MShape* newWork = nullptr;
        MShape* newAnswer = nullptr;
        MShape* newMarks = nullptr;
        directions = "";
        description = "";
        getConstruction(newWork, newAnswer, newMarks, directions, description);
        work.reset(newWork);
        answer.reset(newAnswer);
        marks.reset(newMarks);
        // A construction without figures (its random figure could not be drawn) is a failed attempt.
        if (!work || !answer)
            continue;
        // Read before scaleShapes, which resizes the work figure and may insert holding points, so
        // that the ID describes the figure as it was built.
        signature = work->getModerateSignature(1);
        // The order of the two tests counts: scaleShapes has to bring the figures to their final
        // size before labelsCollide looks at them. After the last attempt the figures stay,
        // already scaled, even if a test failed.
        if (!scaleShapes(work.get(), answer.get(), marks.get()) && !labelsCollide(*work, *answer))
            break;
    }
    if (!work || !answer)
        return nullptr;
    marks.reset();

    const MConstructionValues options = constructionOptions();
    auto* question = new MExpQuestion;
    setupTopicQuestion(question, *this, 0);
    question->setID(m_nQuestionCode, options.construction, int(signature), 0, 0, 0, 0);
    m_directions = directions;
    m_description = description;
    question->m_directions = questionDirectionsFrom(directions);
    question->setQuestion(MMathList());

    // The choice shows given figure and answer in one picture. It is a copy, made before release()
    // below empties both pointers, so shrinking it leaves the question's own work and answer
    // shapes at diagram size.
    MShape picture(*work);
    picture.copyElementsFrom(*answer);
    // Labels do not shrink with the figure and are measured in whole pixels (15 twips): shrink again, a
    // pixel further each time, while they still reach past the limit.
    for (int pass = 0; pass < maxScalingPasses; ++pass) {
        const CSize size = picture.getSize();
        if (size.cx <= answerPictureLimit + 1 && size.cy <= answerPictureLimit + 1)
            break;
        // The four passes aim at 2880, 2865, 2850 and 2835.
        const double limit = answerPictureLimit - 15 * pass;
        picture.resizeToExtremes(0, limit, limit);
    }
    question->setChoice(0, MMathList(MMathObject(picture)), 1);

    question->setWorkShape(work.release());
    question->setAnswerShape(answer.release());
    question->doAlwaysShowWorkShape(1);
    if (options.compactSpacing == 1)
        m_spaceTrailing = 400;
    question->setSpaceTrailing(m_spaceTrailing);
    question->scrambleChoices(1);
    return question;
}

// Measures a joint copy and applies the same factor to the originals, so the figures still fit
// over each other. Height never changes the factor; it only decides the result.
bool MConstructionGenerator::scaleShapes(MShape* work, MShape* answer, MShape* marks)
{
    double width = 0;
    double height = 0;
    diagramLimits(constructionOptions().diagramSize, width, height);

    MShape joint(*work);
    joint.copyElementsFrom(*answer);
    if (marks)
        joint.copyElementsFrom(*marks);
    // Labels keep their size and their offset from the point they name, so one scaling leaves the width
    // off by their share; a few more passes bring it to the target. A joint figure without extent has
    // nothing to scale.
    for (int pass = 0; pass < maxScalingPasses; ++pass) {
        const CSize size = joint.getSize();
        if (size.cx <= 0 || (pass > 0 && std::abs(size.cx - width) <= 1))
            break;
        // Example for a target of 4320: 1000 units of lines plus 200 of labels measure 1200, so
        // the factor is 3.6 and the width becomes 3600 + 200 = 3800. The next passes give about
        // 4293, 4319 and 4320.
        const double factor = width / double(size.cx);
        joint.scale(factor);
        work->scale(factor);
        answer->scale(factor);
        if (marks)
            marks->scale(factor);
    }

    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    if (marks && marks->getOutputExtents(CPoint(0, 0), left, right, bottom, top, 0)) {
        // Room on the printed figure for the marks the answer leaves out.
        auto holdingPoint = [](double x, double y) {
            auto* dot = new MPointElement(x, y, CString());
            dot->m_style.setThickness(1);
            dot->m_style.setColor(0xFFFFFF, 255);
            return dot;
        };
        // Two opposite corners are enough to stretch the work figure's extent over the whole box.
        // The joint figure does not get these points, so they have no part in the height test
        // below.
        work->insertElement(0, holdingPoint(left, top));
        work->insertElement(0, holdingPoint(right, bottom));
    }
    return joint.getSize().cy > height;
}

bool MConstructionGenerator::labelsCollide(const MShape& work, const MShape& answer)
{
    // The answer's compass arcs and lines are drawn over the printed figure: they keep off its letters too.
    MShape joint(work);
    joint.copyElementsFrom(answer);
    return joint.labelsPoorlyPlaced(0, 1);
}

// The marks taken out still count in scaleShapes, so hiding the work does not make the rest of the
// figure larger. A marks figure made here belongs to the caller.
void MConstructionGenerator::organizeWork(MShape* answer, MShape*& marks)
{
    if (constructionOptions().showWork != 0 || !answer)
        return;
    if (!marks)
        marks = new MShape(CString(""));
    for (const MElementStyle& style : {arcStyle(), auxiliaryStyle(), pointStyle()})
        answer->removeElementsByStyle(style, marks);
}

MShape* MConstructionGenerator::addedByConstruction(const MShape& finished, MShape* work)
{
    auto* answer = new MShape(finished);
    answer->deleteElementsSafe(work);
    return answer;
}

MTriangle* MConstructionGenerator::randomTriangleTurnedToSide()
{
    // A failed draw is passed on as null; a topic that then leaves its figures null makes generate
    // try again.
    MTriangle* triangle = createRandomTriangle(100, 1000, 1, CString(""), 15);
    if (triangle)
        triangle->rotateRandomlyToSide(30);
    return triangle;
}

// Both figures are assigned at the very end, so an early return leaves them null and counts as a
// failed attempt.
void MConstructionGenerator::bisectRandomAngle(MShape*& work, MShape*& answer)
{
    const double measure = 5 * getRand(3, 34);
    std::unique_ptr<MShape> angle(createAngle(measure, 1000, CString("")));
    if (!angle)
        return;
    const MPoint vertex(0, 0);
    // A quarter of the angles turn back by a third of their measure. Of the other three quarters
    // 40 percent, that is 30 percent overall, turn back by the full measure, and 45 percent stay.
    // A random number of quarter turns follows.
    if (meetsChance(25))
        angle->rotate(vertex, -measure / 3);
    else if (meetsChance(40))
        angle->rotate(vertex, -measure);
    angle->rotate(vertex, 90 * getRand(0, 3));
    auto* start = dynamic_cast<MSimpleLineSegment*>(angle->getElement(0));
    auto* end = dynamic_cast<MSimpleLineSegment*>(angle->getElement(1));
    if (!start || !end)
        return;
    // The construction runs on a full copy because it needs the rays; deleting the angle's
    // elements afterwards leaves what was added. The angle must therefore live until that
    // deletion, and is released only then.
    auto* bisected = new MShape(*angle);
    if (MLineSegment* bisector =
            bisected->constructAngleBisector(start->m_p2, vertex, end->m_p2, 600, 1, CString("")))
        bisector->passDownStyle(answerStyle());
    bisected->deleteElementsSafe(angle.get());
    work = angle.release();
    answer = bisected;
}

// A vertex number other than 1 or 2 labels vertex 3.
void MConstructionGenerator::labelVertex(MTriangle& triangle, int vertex, const char* letter)
{
    const MLabel label(letter, MPoint(0, 0), 68, CString(""));
    if (vertex == 1)
        triangle.labelPoint1(label, 10, 40, 1);
    else if (vertex == 2)
        triangle.labelPoint2(label, 10, 40, 1);
    else
        triangle.labelPoint3(label, 10, 40, 1);
}

// The marks figure stays null here, so scaleShapes adds no holding points. Unlike
// addedByConstruction, the answer keeps its copy of the given triangle.
void MConstructionGenerator::getConstruction(MShape*& work, MShape*& answer, MShape*&, CString& directions,
                                             CString& description)
{
    auto* triangle = new MTriangle(1000, 1000, 1000, 1, CString(""));
    work = triangle;
    answer = new MShape(*triangle);
    const MPoint m1 = triangle->getSide1()->getMidpoint();
    const MPoint m2 = triangle->getSide2()->getMidpoint();
    const MPoint m3 = triangle->getSide3()->getMidpoint();
    for (const auto& ends : {std::make_pair(m1, m2), std::make_pair(m1, m3), std::make_pair(m2, m3)}) {
        auto* midsegment = new MSimpleLineSegment(ends.first, ends.second, CString(""));
        midsegment->m_style.setColor(0x0000FF, 255);
        answer->addElement(midsegment);
    }
    directions = "Draw a cool shape.";
    description = "Derived Class Not Created";
}
