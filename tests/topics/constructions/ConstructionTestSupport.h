#pragma once

#include "document/MExpQuestion.h"
#include "ridoreva/elements/MElementStyle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleArc.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "topics/constructions/MConstructionGenerator.h"

#include <cmath>
#include <vector>

// What a construction figure draws, leaf by leaf, for checks computed apart from the topics' own code.
namespace vn::constructiontest {

struct Leaf
{
    enum Kind
    {
        segment,
        dot,
        circle,
        arc,
        label,
        other
    };
    Kind kind = other;
    MPoint a;
    MPoint b;
    double radius = 0;
    MElementStyle style;
};

inline void collectLeaves(const MShape& shape, std::vector<Leaf>& out)
{
    for (int i = 0; i < shape.count(); ++i) {
        MRidorevaElement* element = shape.getElement(i);
        if (auto* sub = dynamic_cast<MShape*>(element)) {
            collectLeaves(*sub, out);
            continue;
        }
        Leaf leaf;
        leaf.style = element->m_style;
        if (auto* s = dynamic_cast<MSimpleLineSegment*>(element)) {
            leaf.kind = Leaf::segment;
            leaf.a = s->m_p1;
            leaf.b = s->m_p2;
        } else if (auto* d = dynamic_cast<MPointElement*>(element)) {
            leaf.kind = Leaf::dot;
            leaf.a = d->m_point;
        } else if (auto* c = dynamic_cast<MSimpleCircle*>(element)) {
            leaf.kind = Leaf::circle;
            leaf.a = c->m_center;
            leaf.radius = c->m_radius;
        } else if (auto* arc = dynamic_cast<MSimpleArc*>(element)) {
            leaf.kind = Leaf::arc;
            leaf.a = arc->m_center;
            leaf.radius = arc->m_radius;
        } else if (dynamic_cast<MLabel*>(element)) {
            leaf.kind = Leaf::label;
        }
        out.push_back(leaf);
    }
}

inline std::vector<Leaf> leavesOf(const MShape* shape)
{
    std::vector<Leaf> out;
    if (shape)
        collectLeaves(*shape, out);
    return out;
}

inline std::vector<Leaf> leavesInStyle(const std::vector<Leaf>& leaves, Leaf::Kind kind,
                                       const MElementStyle& style)
{
    std::vector<Leaf> out;
    for (const Leaf& leaf : leaves) {
        if (leaf.kind == kind && leaf.style == style)
            out.push_back(leaf);
    }
    return out;
}

inline bool isConstructionStyle(const MElementStyle& style)
{
    return style == MConstructionGenerator::arcStyle() || style == MConstructionGenerator::auxiliaryStyle() ||
           style == MConstructionGenerator::pointStyle();
}

inline double distance(MPoint p, MPoint q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

inline double lengthOf(const Leaf& segment)
{
    return distance(segment.a, segment.b);
}

// Distance from p to the line through a and b.
inline double distanceToLine(MPoint p, MPoint a, MPoint b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    return length == 0 ? distance(p, a) : std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
}

// Cosine of the angle between the directions a1→a2 and b1→b2.
inline double directionCosine(MPoint a1, MPoint a2, MPoint b1, MPoint b2)
{
    const double ux = a2.x - a1.x, uy = a2.y - a1.y, vx = b2.x - b1.x, vy = b2.y - b1.y;
    const double n = std::hypot(ux, uy) * std::hypot(vx, vy);
    return n == 0 ? 1 : (ux * vx + uy * vy) / n;
}

inline MPoint midpointOf(MPoint a, MPoint b)
{
    return MPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
}

// The crossing of the lines p1 + t·d1 and p2 + s·d2.
inline MPoint lineCrossing(MPoint p1, MPoint d1, MPoint p2, MPoint d2)
{
    const double det = d1.x * d2.y - d1.y * d2.x;
    const double t = ((p2.x - p1.x) * d2.y - (p2.y - p1.y) * d2.x) / det;
    return MPoint(p1.x + t * d1.x, p1.y + t * d1.y);
}

// The triangle centres from the vertices alone.
inline MPoint centroidOf(const MPoint v[3])
{
    return MPoint((v[0].x + v[1].x + v[2].x) / 3, (v[0].y + v[1].y + v[2].y) / 3);
}

inline MPoint circumcenterOf(const MPoint v[3])
{
    const MPoint m1 = midpointOf(v[0], v[1]);
    const MPoint m2 = midpointOf(v[1], v[2]);
    return lineCrossing(m1, MPoint(-(v[1].y - v[0].y), v[1].x - v[0].x), m2,
                        MPoint(-(v[2].y - v[1].y), v[2].x - v[1].x));
}

inline MPoint orthocenterOf(const MPoint v[3])
{
    // Through each vertex, perpendicular to the opposite side.
    return lineCrossing(v[0], MPoint(-(v[2].y - v[1].y), v[2].x - v[1].x), v[1],
                        MPoint(-(v[0].y - v[2].y), v[0].x - v[2].x));
}

inline MPoint incenterOf(const MPoint v[3])
{
    const double a = distance(v[1], v[2]), b = distance(v[0], v[2]), c = distance(v[0], v[1]);
    const double s = a + b + c;
    return MPoint((a * v[0].x + b * v[1].x + c * v[2].x) / s, (a * v[0].y + b * v[1].y + c * v[2].y) / s);
}

// The angle at the vertex between the rays to p and q, in degrees.
inline double angleBetween(MPoint vertex, MPoint p, MPoint q)
{
    return std::acos(std::clamp(directionCosine(vertex, p, vertex, q), -1.0, 1.0)) * 180 / M_PI;
}

} // namespace vn::constructiontest

#include "core/CString.h"
#include "document/MGenerator.h"
#include "topics/common/TopicTestSupport.h"

#include <functional>
#include <memory>

namespace vn::constructiontest {

// Reads the construction block (version and four options) into the set as a document would hand it over.
inline void storeOptions(MGenerator& set, std::initializer_list<unsigned int> values)
{
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    int at = bytes.size() - 20;
    for (unsigned int value : values)
        for (int k = 0; k < 4; ++k)
            bytes[at++] = char((value >> (8 * k)) & 0xff);
    CArchive ar(&bytes, CArchive::load);
    set.Serialize(ar);
}

// The marked choice is a picture within 2880 by 2880 twips.
inline testing::AssertionResult answerPictureFits(const MExpQuestion& question)
{
    MMathList choice;
    if (!question.getChoice(question.getAnswerIndex(), choice))
        return testing::AssertionFailure() << "no marked choice";
    MShape* picture = listShape(choice);
    if (!picture)
        return testing::AssertionFailure() << "the marked choice is no picture";
    const CSize size = picture->getSize();
    if (size.cx > 2881 || size.cy > 2881)
        return testing::AssertionFailure() << "picture " << size.cx << " by " << size.cy;
    return testing::AssertionSuccess();
}

// One generated construction question, its figures as drawn, and the options it was made with.
struct Made
{
    MExpQuestion* question = nullptr;
    MShape* work = nullptr;
    MShape* answer = nullptr;
    std::vector<Leaf> workLeaves;
    std::vector<Leaf> answerLeaves;
    MConstructionValues options;
    // The triangle's vertices from the work figure's first three sides (when it has them).
    MPoint v[3];
    bool hasTriangle = false;
    // A length tolerance for the figure's scale.
    double tolerance = 0.01;

    std::vector<Leaf> answerSegments() const
    {
        return leavesInStyle(answerLeaves, Leaf::segment, MConstructionGenerator::answerStyle());
    }
};

// Generates over every construction, diagram size and "Show work" with the seeds, checks what every
// construction question must hold and hands each to the topic's check; failing seeds are named.
inline void constructionPopulation(MConstructionGenerator& set, int constructions, unsigned seeds,
                                   const std::function<void(const Made&)>& check)
{
    for (int construction = 0; construction < constructions; ++construction) {
        for (int size = 0; size <= 2; ++size) {
            for (int showWork = 0; showWork <= 1; ++showWork) {
                for (unsigned seed = 1; seed <= seeds; ++seed) {
                    SCOPED_TRACE(testing::Message() << "construction " << construction << " size " << size
                                                    << " show work " << showWork << " seed " << seed);
                    storeOptions(set, {1, 0, unsigned(size), unsigned(showWork), unsigned(construction)});
                    vnSrand(seed * 7919 + unsigned(construction) * 31 + unsigned(size) * 3 +
                            unsigned(showWork));
                    std::unique_ptr<MExpQuestion> question(static_cast<MExpQuestion*>(set.generate()));
                    ASSERT_NE(question, nullptr);
                    Made made;
                    made.question = question.get();
                    made.options = set.constructionOptions();
                    ASSERT_EQ(made.options.construction, construction);
                    made.work = dynamic_cast<MShape*>(question->getWorkShape());
                    made.answer = dynamic_cast<MShape*>(question->getAnswerShape());
                    ASSERT_TRUE(made.work && made.answer);
                    made.workLeaves = leavesOf(made.work);
                    made.answerLeaves = leavesOf(made.answer);
                    MTriangle triangle;
                    if (triangleOfShape(*made.work, triangle)) {
                        made.hasTriangle = true;
                        made.v[0] = triangle.getPoint1();
                        made.v[1] = triangle.getPoint2();
                        made.v[2] = triangle.getPoint3();
                    }

                    EXPECT_EQ(question->getType(), 9);
                    EXPECT_EQ(question->getID()[1], construction);
                    EXPECT_FALSE(question->containsIllegalExpression());
                    double width = 0, height = 0;
                    MConstructionGenerator::diagramLimits(size, width, height);
                    MShape joint(*made.work);
                    joint.copyElementsFrom(*made.answer);
                    // Labels keep their size and are measured in whole pixels: the width is the target to 1
                    // percent.
                    EXPECT_NEAR(joint.getSize().cx, width, width / 100);
                    EXPECT_LE(joint.getSize().cy, height);
                    // No two labels of the printed figure and its answer cover each other, and no line or
                    // compass arc of either runs through a label.
                    EXPECT_FALSE(joint.labelsPoorlyPlaced(0, 1));
                    made.tolerance = width * 1e-6;
                    EXPECT_TRUE(answerPictureFits(*question));
                    // The given figure holds no construction mark; without the work shown, neither does the
                    // answer.
                    for (const Leaf& leaf : made.workLeaves) {
                        EXPECT_FALSE(isConstructionStyle(leaf.style));
                    }
                    for (const Leaf& leaf : made.answerLeaves) {
                        if (!showWork) {
                            EXPECT_FALSE(isConstructionStyle(leaf.style));
                        }
                    }
                    check(made);
                }
            }
        }
    }
}

// The answer figure's dots in the answer style, 100 across.
inline std::vector<Leaf> answerDots(const Made& made)
{
    std::vector<Leaf> dots;
    for (const Leaf& leaf : made.answerLeaves) {
        if (leaf.kind == Leaf::dot && leaf.style.getColorRef() == 200u && leaf.style.getThickness() == 100)
            dots.push_back(leaf);
    }
    return dots;
}

} // namespace vn::constructiontest
