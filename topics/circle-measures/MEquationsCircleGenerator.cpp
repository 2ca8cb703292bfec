/*
 * Makes questions that ask for the standard-form equation of a circle described in one of ten
 * ways, with wrong equations as choices. generate() has createProblem() fix the problem kind and
 * translation, draw the circle and write the question and answer, and then builds wrong circles
 * from the same state. The drawn circle, its points, the shifts and the tangent text are members
 * shared by these steps, so the circle has to be picked before anything is formatted or any choice
 * is built. Wrong choices come first from crossing wrong centres with wrong squared radii, or
 * wrong shifts with each other, and then from random alterations and larger radii.
 */
#include "topics/circle-measures/MEquationsCircleGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/objects/MEquation.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MStatements.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "topics/circle-measures/MEquationsCircleOptions.h"
#include "topics/common/MTopicSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MEquationsCircleGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// The decimal value of an expression, or 0 when it has none; a caller can't tell that failure from
// a true zero.
double equationsCircleValue(const MExpression& e)
{
    double value = 0;
    return e.asDecimal(value, 0, 0) ? value : 0;
}

MMathList equationsCircleLine(const char* text, const MMathObject& object)
{
    MMathList line;
    line.append(MMathObject(text));
    line.append(object);
    return line;
}

// One tangent line as the text shows it: the axes by name, any other line as its equation.
void equationsCircleAppendLine(MMathList& text, const MEquation& line)
{
    // A line with right side 0 is an axis, and the names cross over: x = 0 is the y-axis and y = 0
    // is the x-axis.
    if (areEqual(equationsCircleValue(line.m_right), 0, 4)) {
        const bool vertical = QString(line.m_left.print()) == "x";
        text.append(MMathObject("the "));
        text.append(MMathObject(MExpression(vertical ? "y" : "x"), 0));
        text.append(MMathObject("-axis"));
        return;
    }
    text.append(MMathObject(line));
}

} // namespace

MEquationsCircleGenerator::MEquationsCircleGenerator()
{
    m_directions = "DIRECTIONS NOT SET";
    m_description = "DESCRIPTION NOT SET";
}

MEquationsCircleGenerator::~MEquationsCircleGenerator() = default;

void MEquationsCircleGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

// Sets the state that the formatting and the choices read, in this order: kind, shifts, circle,
// then texts. Returns false when no fitting circle was drawn. For a translation problem m_circle
// stays the circle before the move, and the shift is applied when an equation is formatted.
bool MEquationsCircleGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    // Maps the option 0 to 3 and the options 1 to 9 to the kinds 6 to 14; option 6, for example,
    // becomes kind 11, the tangent lines with a quadrant.
    m_problemKind = o.givenKind == 0 ? 3 : o.givenKind + 5;
    // Cleared for every problem: shownCircle() moves a circle whenever a shift is nonzero, so a
    // shift left from an earlier translation problem would move the answer of another kind.
    m_shiftX = 0;
    m_shiftY = 0;
    if (m_problemKind == 3) {
        m_shiftX = getRandom(-5, 5);
        // The last argument changes when the horizontal shift is 0, because two zero shifts would
        // leave nameTranslation() with no move to name.
        m_shiftY = getRandom(-5, 5, m_shiftX == 0 ? 1 : 0);
    }
    if (!pickCircle())
        return false;
    question = formatQuestion();
    answer = formatAnswer(m_circle, 1);
    m_circle.getSignature(ids[0], ids[1], ids[2]);
    ids[3] = m_problemKind;
    // Both shifts packed in one number: 3 right and 2 down gives 298. The vertical shift stays
    // within 5 of 0, so two different pairs don't share a number.
    ids[4] = int(100 * m_shiftX + m_shiftY);
    return true;
}

// Draws m_circle with the overload that suits the kind; the overloads for points and diameter ends
// are also handed the members that formatQuestion() prints. Kinds 11 and 13 may refuse a circle
// and draw again up to the cap, and the other kinds take their first one.
bool MEquationsCircleGenerator::pickCircle()
{
    const Options o = live();
    const int kind = m_problemKind;
    const int window = kind == 14 ? 8 : 0;
    const bool drawsCentre = kind == 6 || kind == 7 || kind == 8 || kind == 12 || kind == 13;
    // The kinds listed above get a whole centre 85 times in 100, and otherwise as the nice-numbers
    // option says; the remaining kinds ask for a whole centre outright.
    const int wholeCenter = drawsCentre ? (meetsChance(85) ? 1 : o.niceNumbers) : 1;
    const int wholeRadius =
        o.niceNumbers || kind == 10 || kind == 11 || kind == 14 ? 1 : int(meetsChance(75));
    // Kind 11 needs a centre off the origin; the dialog never offers that pair, and a record is not obeyed.
    const int atOrigin = kind == 11 ? 0 : o.centerAtOrigin;
    if (kind == 9) {
        m_circle = createRandomConicCircle(m_circlePointA, window, atOrigin, wholeCenter, 0, 1);
        return true;
    }
    if (kind == 12) {
        m_circle = createRandomConicCircle(m_diameterEndA, m_diameterEndB, window, atOrigin, wholeCenter, 0);
        return true;
    }
    for (int draw = 0; draw < maxCircleDraws; ++draw) {
        if (kind == 13) {
            m_circle = createRandomConicCircle(m_circlePointA, m_circlePointB, m_circlePointC, window,
                                               atOrigin, wholeCenter, 0, 0);
            // Whole or half-whole centres only.
            const MOrderedPair centre = m_circle.getCenter();
            // Doubling turns the test for halves into a test for whole numbers: 2.5 becomes 5 and
            // passes, while 7/3 becomes about 4.667 and the circle is drawn again.
            const double h2 = 2 * equationsCircleValue(centre.m_x);
            const double k2 = 2 * equationsCircleValue(centre.m_y);
            if (areEqual(h2, std::round(h2), 4) && areEqual(k2, std::round(k2), 4))
                return true;
            continue;
        }
        m_circle = createRandomConicCircle(window, atOrigin, wholeCenter, wholeRadius, 0, 1);
        // For kind 11 this call does more than test: on success it also writes m_tangentText for
        // the circle just drawn, so it has to run on the circle that is kept.
        if (kind != 11 || canUseForTangencyProblem())
            return true;
    }
    return false;
}

// Writes the givens as a vertical list, one line for each fact, apart from the graph, which is
// returned as a figure without the list. It relies on pickCircle() having filled the points,
// diameter ends or tangent text of the current kind.
MMathList MEquationsCircleGenerator::formatQuestion()
{
    auto lines = std::make_unique<MVerticalList>();
    const MOrderedPair centre = m_circle.getCenter();
    switch (m_problemKind) {
    case 3:
        lines->append(MMathObject(m_circle.getStandardForm()));
        lines->append(MMathObject(nameTranslation()));
        break;
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
        lines->append(equationsCircleLine("Center: ", MMathObject(centre)));
        if (m_problemKind == 6) {
            lines->append(equationsCircleLine("Radius: ", MMathObject(m_circle.getRadius(), 0)));
        } else if (m_problemKind == 7) {
            lines->append(equationsCircleLine("Area: ", MMathObject(m_circle.getArea(), 0)));
        } else if (m_problemKind == 8) {
            lines->append(
                equationsCircleLine("Circumference: ", MMathObject(m_circle.getCircumference(), 0)));
        } else if (m_problemKind == 9) {
            lines->append(equationsCircleLine("Point on Circle: ", MMathObject(m_circlePointA)));
        } else {
            // The centre is known here, so one tangent fixes the radius as its distance from the
            // centre; direction and side can therefore be left to chance.
            const bool vertical = meetsChance(50);
            const MEquation line = vertical ? m_circle.getVerticalTangentLine(meetsChance(50))
                                            : m_circle.getHorizontalTangentLine(meetsChance(50));
            lines->append(equationsCircleLine("Tangent to ", MMathObject(line)));
        }
        break;
    case 11:
        lines->append(MMathObject("Center lies " + m_circle.getQuadrantOfCenter()));
        // Written by canUseForTangencyProblem() when it accepted this circle.
        lines->append(m_tangentText);
        break;
    case 12: {
        MMathList line;
        line.append(MMathObject("Ends of a diameter: "));
        line.append(MMathObject(m_diameterEndA));
        line.append(MMathObject(" and "));
        line.append(MMathObject(m_diameterEndB));
        lines->append(line);
        break;
    }
    case 13: {
        lines->append(MMathObject("Three points on the circle: "));
        MMathList points;
        points.append(MMathObject(m_circlePointA));
        points.append(MMathObject(", "));
        points.append(MMathObject(m_circlePointB));
        points.append(MMathObject(", and "));
        points.append(MMathObject(m_circlePointC));
        lines->append(points);
        break;
    }
    case 14: {
        MMathList figure;
        const std::unique_ptr<MRidorevaGraph> plane(m_circle.drawOnGraph(2880.0));
        if (plane)
            figure.append(MMathObject(*plane));
        return figure;
    }
    default:
        break;
    }
    MMathList question;
    // release() gives up the list here, so the unique_ptr no longer deletes it.
    question.append(new MMathObject(lines.release()));
    return question;
}

// With isAnswer 1 the true translation is applied; with 0 it may carry a student's slips. The flag
// makes no difference when both shifts are 0.
MMathList MEquationsCircleGenerator::formatAnswer(MConicCircle c, int isAnswer)
{
    return MMathList(MMathObject(shownCircle(c, isAnswer).getStandardForm()));
}

// Returns the circle as the equation shows it, moved by the translation if there is one. The
// circle is taken by value, so m_circle itself stays unmoved.
MConicCircle MEquationsCircleGenerator::shownCircle(MConicCircle c, int isAnswer) const
{
    if (m_shiftX != 0 || m_shiftY != 0) {
        std::int64_t a = m_shiftX;
        std::int64_t b = m_shiftY;
        if (!isAnswer) {
            // Each sign flips half the time and the two shifts trade places 30 times in 100: 3 and
            // -2 can become -3 and -2, then -2 and -3. With no flip and no exchange the true move
            // remains, so the result isn't certain to be wrong.
            if (meetsChance(50))
                a = -a;
            if (meetsChance(50))
                b = -b;
            if (meetsChance(30))
                std::swap(a, b);
        }
        c.translate(MExpression(long(a)), MExpression(long(b)));
    }
    return c;
}

// Expects a circle that has already been moved, as shownCircle() returns it. If the answer's
// centre is (0, 3), a centre (0, -4) passes and (2, 3) doesn't.
bool MEquationsCircleGenerator::keepsZeroTerms(MConicCircle shown) const
{
    // A centre coordinate of 0 drops its term from the equation: a wrong equation drops the same terms as
    // the answer, or the shortest equation would be the answer.
    const MOrderedPair key = shownCircle(m_circle, 1).getCenter();
    const MOrderedPair centre = shown.getCenter();
    const auto zero = [](const MExpression& e) { return areEqual(equationsCircleValue(e), 0, 4); };
    return zero(key.m_x) == zero(centre.m_x) && zero(key.m_y) == zero(centre.m_y);
}

// Leaves out a shift of 0 and joins two with a comma: 3 and -2 give "Translated 3 right, 2 down".
CString MEquationsCircleGenerator::nameTranslation() const
{
    QString text = "Translated ";
    if (m_shiftX != 0)
        text += QString("%1 %2").arg(std::llabs(m_shiftX)).arg(m_shiftX < 0 ? "left" : "right");
    if (m_shiftY != 0) {
        if (m_shiftX != 0)
            text += ", ";
        text += QString("%1 %2").arg(std::llabs(m_shiftY)).arg(m_shiftY < 0 ? "down" : "up");
    }
    return CString(text);
}

// One random wrong equation, or an empty list when the capped draws give none that is valid and
// keeps the zero terms.
MMathList MEquationsCircleGenerator::getChoice()
{
    for (int draw = 0; draw < maxAlterations; ++draw) {
        MConicCircle copy = m_circle;
        // In a translation problem the slips in the shift usually make the equation wrong by
        // themselves, so the circle is altered as well in just 15 draws of 100. The other kinds
        // have no shift and depend on the alteration.
        if (m_problemKind != 3 || meetsChance(15))
            copy.randomlyAlter();
        if (!copy.isValid())
            continue;
        MConicCircle shown = shownCircle(copy, 0);
        if (keepsZeroTerms(shown))
            return MMathList(MMathObject(shown.getStandardForm()));
    }
    return MMathList();
}

// Builds two lists of parts whose first entries belong to the answer, and lets addCrossedChoices()
// combine them by index; the pair (0, 0) is the answer itself. Sharing parts among the choices
// keeps one correct part from giving the answer away. An index past the end of a list yields an
// empty choice.
void MEquationsCircleGenerator::addCrossedCircleChoices(MExpQuestion* question, int& next)
{
    if (m_problemKind == 3) {
        // The moved centre's coordinates with the student's sign errors and exchange of the translation.
        const std::int64_t a = m_shiftX;
        const std::int64_t b = m_shiftY;
        std::vector<std::int64_t> xs{a};
        std::vector<std::int64_t> ys{b};
        int order[] = {0, 1, 2};
        // The shuffled order decides which slips get the earlier indexes, and it is used for both
        // coordinates.
        scramble(order, 3);
        const std::int64_t wrongX[] = {-a, b, -b};
        const std::int64_t wrongY[] = {-b, a, -a};
        // The moved centre keeps the answer's zero coordinates.
        const MOrderedPair given = m_circle.getCenter();
        const double h = equationsCircleValue(given.m_x);
        const double k = equationsCircleValue(given.m_y);
        // Compares moved coordinates, not shifts: with h = 3 and a true shift of 3, the slip -3
        // lands on 0 while the answer has 6, so it is refused.
        const auto zeroAlike = [](double wrong, double right) {
            return areEqual(wrong, 0, 4) == areEqual(right, 0, 4);
        };
        // The search in each list drops repeats, which arise when a shift is 0 or both have the
        // same size: with a = 0, the slip -a is the true shift again.
        for (int i : order) {
            if (std::find(xs.begin(), xs.end(), wrongX[i]) == xs.end() &&
                zeroAlike(h + double(wrongX[i]), h + double(a)))
                xs.push_back(wrongX[i]);
            if (std::find(ys.begin(), ys.end(), wrongY[i]) == ys.end() &&
                zeroAlike(k + double(wrongY[i]), k + double(b)))
                ys.push_back(wrongY[i]);
        }
        addCrossedChoices(question, next, [&](int i, int j) {
            if (i >= int(xs.size()) || j >= int(ys.size()))
                return MMathList();
            MConicCircle moved = m_circle;
            // formatAnswer() adds the true shift afterwards, so only the difference is applied
            // here. For a true shift of 3 and a wrong one of -3 the circle moves by -6 and then by
            // 3, which is -3 in all.
            moved.translate(MExpression(long(xs[i] - a)), MExpression(long(ys[j] - b)));
            return formatAnswer(moved, 1);
        });
        return;
    }
    const MOrderedPair centre = m_circle.getCenter();
    const double h = equationsCircleValue(centre.m_x);
    const double k = equationsCircleValue(centre.m_y);
    // hs and ks hold the coordinates of `centres` at the same indexes, so the three lists have to
    // grow together.
    std::vector<MOrderedPair> centres{centre};
    std::vector<double> hs{h};
    std::vector<double> ks{k};
    // Looks for up to two wrong centres. For a circle at the origin none can fit: both coordinates
    // would have to stay 0, which repeats the answer's centre.
    for (int draw = 0; draw < maxAlterations && centres.size() < 3; ++draw) {
        MConicCircle copy = m_circle;
        copy.randomlyAlterCenter();
        const MOrderedPair c = copy.getCenter();
        const double x = equationsCircleValue(c.m_x);
        const double y = equationsCircleValue(c.m_y);
        bool fits = copy.isValid() && areEqual(x, 0, 4) == areEqual(h, 0, 4) &&
                    areEqual(y, 0, 4) == areEqual(k, 0, 4);
        for (size_t i = 0; i < centres.size() && fits; ++i)
            fits = !areEqual(x, hs[i], 4) || !areEqual(y, ks[i], 4);
        // Where the first wrong centre moved a coordinate, the third centre must not make either value of it
        // the most common.
        if (fits && centres.size() == 2) {
            // If the answer is (3, 2) and the first wrong centre is (-3, 2), the next x may be
            // neither 3 nor -3. The y didn't move, so any y passes this test.
            const auto apart = [](double v, double answer, double first) {
                return areEqual(answer, first, 4) || (!areEqual(v, answer, 4) && !areEqual(v, first, 4));
            };
            fits = apart(x, hs[0], hs[1]) && apart(y, ks[0], ks[1]);
        }
        if (!fits)
            continue;
        centres.push_back(c);
        hs.push_back(x);
        ks.push_back(y);
    }
    std::vector<MExpression> squares{m_circle.getRadiusSquared()};
    std::vector<double> values{equationsCircleValue(squares[0])};
    // Without a wrong centre the choices can differ in the square alone. If that square isn't a
    // whole number in range, the call returns false and the crossing below goes on with one
    // centre.
    if (centres.size() == 1 && offerSquareChoices(question, next))
        return;
    // The shown wrong square: the radius written for its square or the square squared where the radius is
    // whole, a slip in the arithmetic either side where only the square is; so the answer's square is the
    // smaller of the two shown as often as the larger.
    const double square = values[0];
    const double radius = equationsCircleValue(m_circle.getRadius());
    const bool wholeSquare = square >= 2 && square < 1e6 && areEqual(square, std::round(square), 6);
    if (wholeSquare && radius >= 2 && areEqual(radius * radius, square, 4) &&
        areEqual(radius, std::round(radius), 6)) {
        // For a square of 9 the wrong value is 3 or 81, each half the time.
        const long wrong = meetsChance(50) ? std::lround(radius) : std::lround(square * square);
        squares.push_back(MExpression(wrong));
        values.push_back(double(wrong));
    } else if (wholeSquare) {
        const long whole = std::lround(square);
        // The step is at most a quarter of the square, but may reach 2 for small ones: 20 allows
        // steps of 1 to 5, so 15 to 25 without 20 itself.
        const long step = getRandom(1, int(std::max(2L, whole / 4)));
        // A step down that would leave less than 1 goes up instead, as a squared radius has to be
        // positive: 2 with a step of 2 becomes 4, not 0.
        const long wrong = meetsChance(50) || whole - step < 1 ? whole + step : whole - step;
        squares.push_back(MExpression(wrong));
        values.push_back(double(wrong));
    }
    // Fills the list up to three squares. A square that isn't whole got no wrong value above, so
    // both of its wrong ones come from here.
    for (int draw = 0; draw < maxAlterations && squares.size() < 3; ++draw) {
        MConicCircle copy = m_circle;
        copy.randomlyAlterRadius();
        const MExpression square = copy.getRadiusSquared();
        const double value = equationsCircleValue(square);
        bool fits = copy.isValid() && value > 0;
        for (double earlier : values)
            fits = fits && !areEqual(value, earlier, 4);
        if (!fits)
            continue;
        squares.push_back(square);
        values.push_back(value);
    }
    addCrossedChoices(question, next, [&](int i, int j) {
        if (i >= int(centres.size()) || j >= int(squares.size()))
            return MMathList();
        // The shifts are 0 for these kinds, so formatAnswer() writes the combined circle as it is.
        return formatAnswer(MConicCircle(centres[i], squares[j]), 1);
    });
}

// Offers wrong equations that keep the centre and change the squared radius. Returns false before
// offering anything when the square isn't a whole number from 1 to below a million.
bool MEquationsCircleGenerator::offerSquareChoices(MExpQuestion* question, int& next)
{
    // Circles of one centre differ in the square alone: whole squares from the shared construction, the
    // radius written for its square (or the square squared) a pair with the answer at either end.
    const double square = equationsCircleValue(m_circle.getRadiusSquared());
    if (!(square >= 1 && square < 1e6) || !areEqual(square, std::round(square), 6))
        return false;
    // 2 to the 40th is just above 10 to the 12th, so the square of an accepted value still lies
    // inside the range.
    const long long largest = 1LL << 40;
    MChoiceRequest request = lineChoiceRequest(std::llround(square), 1, largest);
    request.value = [](const MChoicePoint& p) { return double(p[0]); };
    const auto squared = [](const MChoicePoint& p) -> std::optional<MChoicePoint> {
        // 1 is left out because its square is itself, and values above 2 to the 20th because their
        // squares would pass the upper bound.
        if (p[0] < 2 || p[0] > (1LL << 20))
            return std::nullopt;
        return MChoicePoint{p[0] * p[0]};
    };
    const auto root = [](const MChoicePoint& p) -> std::optional<MChoicePoint> {
        // The inverse of `squared`, for perfect squares from 4 up: 36 gives 6, while 20 rounds to
        // 4, whose square is 16, so it has no partner.
        const long long r = std::llround(std::sqrt(double(p[0])));
        if (r < 2 || r * r != p[0])
            return std::nullopt;
        return MChoicePoint{r};
    };
    request.slips = {MChoiceSlip{squared, root}};
    const MOrderedPair centre = m_circle.getCenter();
    const auto circle = [this, &centre](const MChoicePoint& p) {
        return formatAnswer(MConicCircle(centre, MExpression(long(p[0]))), 1);
    };
    offerShownChoices(question, next, drawShownChoices(request), circle);
    return true;
}

// Tests whether the quadrant and tangent lines can describe the drawn circle and, if so, chooses
// the lines and writes them to m_tangentText. On false the text is left as it was.
bool MEquationsCircleGenerator::canUseForTangencyProblem()
{
    const MOrderedPair centre = m_circle.getCenter();
    const double h = equationsCircleValue(centre.m_x);
    const double k = equationsCircleValue(centre.m_y);
    const double r = equationsCircleValue(m_circle.getRadius());
    // A coordinate given by a single tangent has two candidates, and the quadrant must rule one
    // out. With radius 3, the line y = 2 fits a centre at 5 or -1, which the sign settles, but y =
    // 4 fits 7 or 1. One coordinate has to lie within twice the radius to take the single line.
    if (std::fabs(h) > 2 * r && std::fabs(k) > 2 * r)
        return false;
    const bool hZero = areEqual(h, 0, 4);
    const bool kZero = areEqual(k, 0, 4);
    if (hZero && kZero)
        return false;
    std::vector<MEquation> lines;
    if (hZero || kZero) {
        if (meetsChance(50)) {
            lines.push_back(m_circle.getVerticalTangentLine(meetsChance(50)));
            lines.push_back(m_circle.getHorizontalTangentLine(meetsChance(50)));
        } else if (hZero) {
            // The centre is on the y-axis, so two horizontal tangents give the rest: y = 2 and y =
            // 8 put the centre at height 5 with radius 3.
            lines.push_back(m_circle.getHorizontalTangentLine(0));
            lines.push_back(m_circle.getHorizontalTangentLine(1));
        } else {
            lines.push_back(m_circle.getVerticalTangentLine(1));
            lines.push_back(m_circle.getVerticalTangentLine(0));
        }
        if (meetsChance(50))
            std::swap(lines[0], lines[1]);
    } else {
        const bool coin = meetsChance(50);
        const bool near = std::fabs(h) <= 2 * r && std::fabs(k) <= 2 * r;
        // The coordinate farther than twice the radius gets both of its tangents, and the other
        // gets one. When both are near enough, either arrangement works and the coin decides.
        if (std::fabs(h) > 2 * r || (coin && near)) {
            lines.push_back(m_circle.getVerticalTangentLine(1));
            lines.push_back(m_circle.getVerticalTangentLine(0));
            lines.push_back(m_circle.getHorizontalTangentLine(k > 0 ? 1 : 0));
        } else {
            lines.push_back(m_circle.getVerticalTangentLine(h > 0 ? 1 : 0));
            lines.push_back(m_circle.getHorizontalTangentLine(0));
            lines.push_back(m_circle.getHorizontalTangentLine(1));
        }
        // Shuffled so that the order doesn't show which two lines form the parallel pair.
        scramble(lines[0], lines[1], lines[2]);
    }
    // Starts afresh, since the member may still hold the lines of an earlier question.
    m_tangentText = MMathList();
    m_tangentText.append(MMathObject("Tangent to "));
    equationsCircleAppendLine(m_tangentText, lines[0]);
    if (lines.size() == 2) {
        m_tangentText.append(MMathObject(" and "));
        equationsCircleAppendLine(m_tangentText, lines[1]);
    } else {
        m_tangentText.append(MMathObject(", "));
        equationsCircleAppendLine(m_tangentText, lines[1]);
        m_tangentText.append(MMathObject(", "));
        m_tangentText.append(MMathObject("and "));
        equationsCircleAppendLine(m_tangentText, lines[2]);
    }
    return true;
}

// Makes one question, or returns null when createProblem() found no usable circle. The wrong
// choices are added by slot number from 1 on, so they are scrambled last.
MQuestion* MEquationsCircleGenerator::generate()
{
    // Indexed by the option givenKind, 0 to 9, and not by m_problemKind, so the order has to match
    // the option's values.
    static const char* const endings[] = {"Translation / Standard Form Equation",
                                          "Center / Radius",
                                          "Center / Area",
                                          "Center / Circumference",
                                          "Center / Point on Circle",
                                          "Center / Tangent line",
                                          "Quadrant of Center / Tangent lines",
                                          "Endpoints of Diameter",
                                          "Three Points on Circle",
                                          "a Graph"};
    const Options o = live();
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionText, answer, ids))
        return nullptr;
    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionText, answer);
    m_description = CString("Circles: Writing The Equation Given ") + endings[o.givenKind];
    question->m_directions = "Write the equation of the circle described: ";
    m_directions = "Use the information provided to write the equation of each circle.";
    int next = 1;
    // The crossed choices come first; getChoice() and then the larger circles serve for what is
    // still lacking.
    addCrossedCircleChoices(question, next);
    // Circles of the same centre with larger radii are never the answer nor each other.
    fillWrongChoices(
        question, next, maxChoiceRounds, [this] { return getChoice(); }, 1, 40,
        [this](long k) {
            // k is added to the squared radius, not to the radius: 9 becomes 10, then 11. In a
            // translation problem formatAnswer() applies the true move, so the centre still
            // matches the answer's.
            MConicCircle larger(m_circle.getCenter(), m_circle.getRadiusSquared() + MExpression(k));
            return formatAnswer(larger, 1);
        });
    m_spaceTrailing = spaceAfterQuestion;
    question->setSpaceTrailing(spaceAfterQuestion);
    question->scrambleChoices(1);
    return question;
}
