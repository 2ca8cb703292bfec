/*
 * Draws a random given segment, or pair of segments, and the compass work for one of twelve
 * constructions on it. getConstruction takes the options, sets both texts from a table and fills
 * work with the given figure and answer with the solution. Constructions 0 to 5 lay out their
 * coordinates by hand, mostly with the result on a line below the given figure. Constructions 6 to
 * 11 share one path that copies the given segment, constructs on the original and keeps the
 * additions as the answer. Both paths finish in organizeWork, which receives answer and marks.
 */
#include "topics/constructions/MConstructLineSegmentsGenerator.h"

#include "core/CRect.h"
#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MElementStyle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"

#include <algorithm>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MConstructLineSegmentsGenerator, MConstructionGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

const MPoint segmentsOrigin(0, 0);

// Where the compass starts, shown only with the work.
void segmentsAddStartDot(MShape& shape, MPoint point)
{
    auto* dot = new MPointElement(point, CString(""));
    dot->m_style.scaleThickness(0.85);
    dot->m_style.setColor(0xFF3232, 255);
    shape.addElement(dot);
}

// Keeps constructions on horizontal segments in one frame, 2880 wide.
void segmentsHold(MShape& shape)
{
    shape.addHoldingPoint(MPoint(2880, 0), 0xFFFFFF);
}

// Returns a new segment already in the answer style. Callers add compass arcs afterwards, so this
// styling does not reach them.
MLineSegment* segmentsResult(MPoint from, MPoint to)
{
    auto* segment = new MLineSegment(from, to, CString(""));
    segment->passDownStyle(MConstructionGenerator::answerStyle());
    return segment;
}

// A plain text left of the point it names, as the given number of a multiple or a division.
void segmentsLabel(MShape& shape, const CString& text, MPoint at)
{
    // The local label is just a pattern. The one placed on the shape is what labelPoint returns,
    // and it may be null.
    const MLabel label(text, segmentsOrigin, 68, CString(""));
    if (MLabel* placed = shape.labelPoint(label, at, MVector(1, 0), 0, 40, CString("")))
        placed->setTextAlign(1);
}

// The given dot of the perpendicular and parallel constructions.
MPointElement* segmentsGivenDot(MPoint point)
{
    auto* dot = new MPointElement(point, CString(""));
    dot->m_style.setThickness(80);
    return dot;
}

// A turn in steps of 5 degrees from 0 to 355, since 360 would repeat 0.
double segmentsTurn()
{
    return 5 * getRandom(0, 71);
}

} // namespace

MConstructLineSegmentsGenerator::MConstructLineSegmentsGenerator()
    : MConstructionTopic(questionCode)
{
}

// Works out the given length, its multiple and the label text. 180 is divisible by 2, 3, 4 and 5,
// so the integer division is exact and the multiple is always 180n. With k = 4 and n = 10 the
// given length is 450 and the multiple 1800. Clamping k also rules out a division by zero.
void MConstructLineSegmentsGenerator::multipleOf(int k, int n, double& given, double& multiple,
                                                 CString& label)
{
    k = std::clamp(k, 2, 5);
    given = n * (180 / k);
    multiple = k * given;
    label.Format("%i times as long", k);
}

void MConstructLineSegmentsGenerator::getConstruction(MShape*& work, MShape*& answer, MShape*& marks,
                                                      CString& directions, CString& description)
{
    // Rows are indexed by the construction number, so their order must match the cases below.
    static const char* const texts[12][2] = {
        {"Construct a line segment congruent to each given line segment.",
         "Constructing a Congruent Line Segment"},
        {"Construct a line segment whose length is equal to the sum of the lengths of the given line "
         "segments.",
         "Constructing the Sum of Two Line Segments"},
        {"Construct a line segment whose length is equal to the difference of the lengths of the given line "
         "segments.",
         "Constructing the Difference of Two Line Segments"},
        {"Construct a line segment the given number of times longer than the given segment.",
         "Construct a Multiple of a Line Segment"},
        {"Construct a line segment half as long as the given line segment.",
         "Constructing a Line Segment Half as Long"},
        {"Divide each line segment into the number of equal parts specified.",
         "Construction: Dividing a Line Segment into N Equal Parts"},
        {"Construct the perpendicular bisector of each.",
         "Constructing the Perp. Bisector of a Line Segment"},
        {"Locate the midpoint of each.", "Construction: The Midpoint of a Line Segment"},
        {"Construct a line segment perpendicular to the segment given through the point given.",
         "Construction: Perp. Line Through Point On Line"},
        {"Construct a line segment perpendicular to the segment given through the point given.",
         "Construction: Perp. Line Through Point Not On Line"},
        {"Construct a line segment perpendicular to the segment given through the point given.",
         "Construction: Perp. Line Through Endpoint of Segment"},
        {"Construct a line segment through the given point parallel to the given line segment.",
         "Construction: Parallel Segment Through Given Point"}};
    const MConstructionValues options = constructionOptions();
    const int construction = options.construction;
    // Guards the table's rows 0 to 11. Any other number leaves all five outputs as they were.
    if (construction < 0 || construction > 11)
        return;
    directions = texts[construction][0];
    description = texts[construction][1];
    // The flag controls the start dots, the compass work of the difference and of the multiple,
    // and the ticks of the division, which appear when it is off. The other constructions add
    // their arcs regardless.
    const bool showWork = options.showWork != 0;

    switch (construction) {
    case 0: {
        const double length = 100 * getRandom(5, 15);
        auto* given = new MLineSegment(0, 0, length, 0, CString(""));
        // Turns stop at 179 degrees because a half turn gives a segment the same direction again.
        given->rotate(segmentsOrigin, getRandom(0, 179));
        work = given;
        const CRect box = given->getOutputRect(CPoint(0, 0));
        // Taking the smaller of each pair of edges finds the corner with the lowest x and y
        // whichever way round the rectangle is stored. The copy then starts 200 lower, clear of
        // the given segment at any turn.
        const MPoint start(std::min(box.left, box.right), std::min(box.top, box.bottom) - 200);
        MLineSegment* copy = segmentsResult(start, start + MVector(length, 0));
        // The arc is centred on the start and passes through the end, as a compass set to the
        // given length would draw it.
        copy->addConstructionArc(copy->getPoint1(), copy->getPoint2(), CString(""));
        if (showWork)
            segmentsAddStartDot(*copy, start);
        segmentsHold(*copy);
        answer = copy;
        break;
    }
    case 1: {
        const double a = 100 * getRandom(5, 15);
        auto* first = new MLineSegment(0, 0, a, 0, CString(""));
        const double b = 100 * getRandom(5, 15);
        // The second segment becomes an element of the first, so that work is a single shape.
        first->addElement(new MLineSegment(0, -200, b, -200, CString("")));
        work = first;
        MLineSegment* sum = segmentsResult(MPoint(0, -500), MPoint(a + b, -500));
        if (showWork)
            segmentsAddStartDot(*sum, MPoint(0, -500));
        // The first arc steps off a from the start, and the second steps off b from where the
        // first ended. With a = 700 and b = 900 they end at 700 and 1600.
        sum->addConstructionArc(MPoint(0, -500), MPoint(a, -500), CString(""));
        sum->addConstructionArc(MPoint(a, -500), MPoint(a + b, -500), CString(""));
        segmentsHold(*sum);
        answer = sum;
        break;
    }
    case 2: {
        // The difference is drawn first and the longer length is built as b + d, so the result is
        // never zero or negative. With d = 600 and b = 900 the given lengths are 900 and 1500.
        const double d = 100 * getRandom(5, 14);
        const double b = 100 * getRandom(5, 15);
        // Starting at d / 3 keeps the ends of the two segments from lining up, which would show
        // the difference directly. In the same example the shorter runs from 200 to 1100 and the
        // longer from 0 to 1500.
        auto* shorter = new MLineSegment(d / 3, 0, d / 3 + b, 0, CString(""));
        auto* longer = new MLineSegment(0, -200, b + d, -200, CString(""));
        // Half the time the two rows trade places. This happens before the longer is added to the
        // shorter, while each can still be moved on its own.
        if (meetsChance(50)) {
            shorter->translate(0, -200);
            longer->translate(0, 200);
        }
        shorter->addElement(longer);
        work = shorter;
        answer = new MShape(CString(""));
        if (showWork) {
            auto* copied = new MLineSegment(0, -500, b + d, -500, CString(""));
            segmentsAddStartDot(*copied, MPoint(0, -500));
            // The first arc lays off the longer length from the start. The second is centred on
            // its far end and comes back by the shorter length b, which leaves d.
            copied->addConstructionArc(MPoint(0, -500), MPoint(b + d, -500), CString(""));
            copied->addConstructionArc(MPoint(b + d, -500), MPoint(d, -500), CString(""));
            answer->addElement(copied);
        }
        answer->addElement(segmentsResult(MPoint(0, -500), MPoint(d, -500)));
        segmentsHold(*answer);
        break;
    }
    case 3: {
        const int k = getRandom(2, 5);
        // The multiple is 180n, so it lies between 1440 and 2700 and fits the 2880 frame.
        const int n = getRandom(8, 15);
        double length = 0;
        double multipleLength = 0;
        CString label;
        multipleOf(k, n, length, multipleLength, label);
        auto* given = new MLineSegment(0, -200, length, -200, CString(""));
        segmentsLabel(*given, label, segmentsOrigin);
        work = given;
        MLineSegment* multiple = segmentsResult(MPoint(0, -500), MPoint(multipleLength, -500));
        if (showWork) {
            segmentsAddStartDot(*multiple, MPoint(0, -500));
            // Each arc is centred where the one before ended, so k equal steps lead from the start
            // to the end of the multiple.
            for (int i = 0; i < k; ++i)
                multiple->addConstructionArc(MPoint(i * length, -500), MPoint((i + 1) * length, -500),
                                             CString(""));
        }
        segmentsHold(*multiple);
        answer = multiple;
        break;
    }
    case 4: {
        const double length = 25 * getRandom(60, 100);
        auto* given = new MLineSegment(0, 0, length, 0, CString(""));
        // The copy is taken before the bisector is constructed, so the figure given to the student
        // does not show it.
        work = new MShape(*given);
        segmentsHold(*work);
        given->constructPerpendicularBisector(1);
        // Must run before the half segment is added, so that it affects just the original segment
        // and its bisector.
        given->deleteElementsSafe(work);
        // The half starts 200 to the right of the bisector and is length / 2 long. For a length of
        // 2000 it runs from 1200 to 2200. At the greatest length, 2500, it ends at 2700, still
        // inside the frame.
        MLineSegment* half = segmentsResult(MPoint(length / 2 + 200, -300), MPoint(length + 200, -300));
        if (showWork)
            segmentsAddStartDot(*half, half->getPoint1());
        half->addConstructionArc(half->getPoint1(), half->getPoint2(), CString(""));
        given->addElement(half);
        answer = given;
        break;
    }
    case 5: {
        const int parts = getRandom(3, 6);
        const double length = 100 * getRandom(18, 28);
        const MPoint a(0, 0);
        const MPoint b(length, 0);
        auto* given = new MLineSegment(a, b, CString(""));
        segmentsHold(*given);
        work = given;
        const int q = getRandom(7, 15);
        // The ray from a is longer than the segment by a factor of 1 + 1/q, at least about 1.067,
        // and rises at 20 to 30 degrees. The steps laid along it below total at most 1.06 times
        // the segment, so they always fit.
        const MVector ray = MVector(length + length / q, 0).rotate(getRandom(20, 30));
        const MVector unit = ray.asUnitVector();
        auto* fromA = new MLineSegment(a, a + ray, CString(""));
        auto* fromB = new MLineSegment(b, b - ray, CString(""));
        fromA->passDownStyle(auxiliaryStyle());
        fromB->passDownStyle(auxiliaryStyle());
        // Copies the angle at a to b on the other side of the segment. The corner is one segment
        // length from b, and as far from a as b is from the matching point on the first ray. The
        // two arcs cross there, which makes the rays parallel.
        const MPoint corner = b - unit * length;
        fromB->addConstructionArc(b, corner, CString(""));
        fromB->addConstructionArc(a, corner, CString(""));
        CString label;
        label.Format("%i equal parts", parts);
        segmentsLabel(*given, label, MPoint(0, ray.y));
        // The steps need to be equal to each other but not to the parts sought, so their size
        // varies from 90 to 106 percent of length / parts.
        const MVector step = unit * (length / parts * getRandom(90, 106) / 100);
        for (int i = 0; i < parts; ++i) {
            fromA->addConstructionArc(a + step * i, a + step * (i + 1), CString(""));
            if (i < parts - 1) {
                fromB->addConstructionArc(b - step * i, b - step * (i + 1), CString(""));
                // Joins mark i + 1 on the first ray to mark parts - 1 - i on the second. By
                // similar triangles the line crosses the segment at (i + 1) / parts of its length.
                // With 4 parts, marks 1, 2 and 3 join 3, 2 and 1 and cross at one, two and three
                // quarters.
                auto* connecting =
                    new MSimpleLineSegment(a + step * (i + 1), b - step * (parts - 1 - i), CString(""));
                connecting->m_style = auxiliaryStyle();
                fromA->addElement(connecting);
            }
        }
        fromA->addElement(fromB);
        // With the work shown, the connecting lines mark the division. Otherwise short ticks stand
        // at the same places, at 600, 1200 and 1800 for a length of 2400 in 4 parts.
        if (!showWork) {
            for (int k = 1; k < parts; ++k) {
                auto* tick =
                    new MSimpleLineSegment(k * length / parts, 80, k * length / parts, -80, CString(""));
                tick->m_style = answerStyle();
                fromA->addElement(tick);
            }
        }
        answer = fromA;
        break;
    }
    default: {
        // The constructions on the given segment itself: the answer is what they add to it.
        std::unique_ptr<MLineSegment> given;
        // Set for construction 8 alone. The dot is then not an element of the segment, and work
        // takes it over below.
        MPointElement* dot = nullptr;
        int endpoint = 1;
        if (construction == 6) {
            given = std::make_unique<MLineSegment>(0, 0, 10, 0, CString(""));
            given->rotate(segmentsOrigin, segmentsTurn());
        } else if (construction == 7 || construction == 8) {
            given = std::make_unique<MLineSegment>(0, 0, 800, 0, CString(""));
            given->rotate(segmentsOrigin, segmentsTurn());
            // A fraction from 0.2 to 0.8 keeps the point away from the ends. The segment has
            // already been turned, so the dot needs no turn of its own.
            if (construction == 8)
                dot = segmentsGivenDot(given->getPointAt(getRandom(20, 80) / 100.0));
        } else {
            given = std::make_unique<MLineSegment>(0, 0, 800, 0, CString(""));
            // Perpendicular to the segment only while it is still horizontal, so the point is
            // placed before the turn.
            const MVector normal(0, 1);
            MPoint at;
            if (construction == 9) {
                const int d = getRandom(3, 6);
                const int side = getRandom(-1, 1, 1);
                at = given->getPointAt(getRandom(20, 80) / 100.0) + normal * (100.0 * d * side);
            } else if (construction == 10) {
                endpoint = getRandom(1, 2);
                // Endpoint 1 lies at fraction 0 of the segment and endpoint 2 at fraction 1.
                at = given->getPointAt(endpoint == 1 ? 0 : 1);
            } else {
                const int d = getRandom(2, 4);
                at = given->getPointAt(getRandom(20, 80) / 100.0) + normal * (100.0 * d);
            }
            // The dot is added before the turn so that it moves with the segment. Parallels are
            // given in quarter turns, the others in steps of 5 degrees.
            given->addElement(segmentsGivenDot(at));
            given->rotate(segmentsOrigin, construction == 11 ? 90 * getRandom(0, 3) : segmentsTurn());
        }
        // Must be copied before constructing, as it is both the figure shown and the record of
        // what was there already.
        work = new MShape(*given);
        if (dot)
            work->addElement(dot);
        MPoint point;
        // The local position from before the turn is out of date, so the turned one is read back
        // from the dot, the last element added. Constructions 6 to 8 do not use this point.
        if (auto* givenDot = dynamic_cast<MPointElement*>(given->getElement(given->count() - 1)))
            point = givenDot->m_point;
        MLineSegment* result = nullptr;
        switch (construction) {
        case 6:
        case 7:
            result = given->constructPerpendicularBisector(1);
            break;
        case 8:
            result = given->constructPerpLineThroughPointOnLine(dot->m_point, 1);
            break;
        case 9:
            result = given->constructPerpLineThroughPoint(point, 1);
            break;
        case 10:
            result = given->constructPerpLineThroughEndpoint(endpoint, 1);
            break;
        default:
            result = given->constructParallelThroughPoint(point, 1);
            break;
        }
        // For construction 7 the answer is the midpoint, so its bisector counts as helper work. In
        // the other cases the constructed line is the answer.
        if (result)
            result->passDownStyle(construction == 7 ? auxiliaryStyle() : answerStyle());
        if (construction == 7) {
            auto* midpoint = new MPointElement(given->getMidpoint(), CString(""));
            midpoint->m_style.setColor(200, 255);
            midpoint->m_style.setThickness(100);
            given->addElement(midpoint);
        }
        given->deleteElementsSafe(work);
        // Ownership leaves the smart pointer here, otherwise the segment would be destroyed at the
        // end of this block while answer still pointed to it.
        answer = given.release();
        break;
    }
    }
    // Every case ends here with its answer complete. marks is not written anywhere else in this
    // method.
    organizeWork(answer, marks);
}
