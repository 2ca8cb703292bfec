/*
 * Draws random measures for a right prism, pyramid, cylinder or cone and builds the answer choices
 * of a question that matches such a solid with its net. m_solidKind, a number from 1 to 13 without
 * 4, selects the branch in the drawing and choice methods. drawDimensions fills the measure
 * members, drawCurrent turns them into a solid and a net, and addMandatoryChoices offers names,
 * the same solid with wrong measures, or other solids, depending on the options. The wrong
 * measures are derived from the members, so the dimensions must be drawn before the choices are
 * made.
 */
#include "topics/nets/MNetsOfSolidsGenerator.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MPlaneMeasures.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/solids/MSolidsGenerator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Slant heights pass through this one rounding both when a candidate height is tested and when the
// result is stored, so the two agree.
double netsTenth(double x)
{
    return round(x, 10);
}

double netsHalf(double x)
{
    return netsTenth(x / 2);
}

bool netsSame(double a, double b)
{
    return areEqual(a, b, 4);
}

// Redraws until the test accepts, at most the cap; then tries every whole value of the range in order, and
// keeps the last one when none passes (the checks only keep equal measures apart).
int netsDrawUntil(int low, int high, int cap, const std::function<bool(int)>& accept)
{
    // A reversed range shrinks to the single value low, so the sweep below still tests one value.
    if (high < low)
        high = low;
    for (int draw = 0; draw < cap; ++draw) {
        const int value = getRandom(low, high);
        if (accept(value))
            return value;
    }
    for (int value = low; value <= high; ++value) {
        if (accept(value))
            return value;
    }
    return high;
}

// The smallest angle of the triangle on the sides, in degrees; 0 for no triangle.
double netsMinAngle(double a, double b, double c)
{
    // The test comes first so that MTriangle is built only from sides that close. The 0 also fails
    // the 25 degree test in getTriangleSides, which then draws again.
    if (!triangleIsPossible(a, b, c))
        return 0;
    return MTriangle(c, a, b, 0, CString()).getMinAngleMeasure();
}

// A choice showing a copy of the figure; the copy is made once and moves on from here.
MMathList netsChoiceOf(const MShape& figure)
{
    MMathList choice;
    choice.append(new MMathObject(figure));
    return choice;
}

} // namespace

// Leaves either an isosceles triangle with sides 1 and 3 equal, or a right one with the hypotenuse
// as side 3. addPermutations tells the two apart by comparing sides 1 and 3, so the places of the
// sides matter.
void MNetsOfSolidsGenerator::getTriangleSides()
{
    for (int attempt = 0; attempt < maxRedraws; ++attempt) {
        if (meetsChance(50)) {
            bool found = false;
            for (int draw = 0; draw < maxRedraws && !found; ++draw) {
                m_baseSide1 = m_baseSide3 = getRandom(3, 20);
                m_baseSide2 = getRandom(3, 20);
                // The ratio keeps the triangle well away from equilateral: 10, 7, 10 gives 0.7 and
                // passes, while 10, 9, 10 gives 0.9 and is redrawn.
                found = triangleIsPossible(m_baseSide1, m_baseSide2, m_baseSide3) &&
                        std::min(m_baseSide1, m_baseSide2) / std::max(m_baseSide1, m_baseSide2) <= 0.8;
            }
            if (!found)
                continue;
        } else {
            int legA = 3, legB = 4, hyp = 5;
            bool found = false;
            for (int draw = 0; draw < maxRedraws && !found; ++draw) {
                getRandomPythagoreanTriple(legA, legB, hyp, 25);
                // The legs are ints, so without the cast an unequal pair would divide to 0 and
                // pass. With it 3, 4, 5 gives 0.75 and is accepted on its merits.
                found = hyp > 0 && double(std::min(legA, legB)) / std::max(legA, legB) <= 0.8;
            }
            if (!found)
                continue;
            m_baseSide1 = legA;
            m_baseSide2 = legB;
            m_baseSide3 = hyp;
        }
        // Rejects slivers: 5, 12, 13 passes the ratio with 0.42, but its smallest angle is about
        // 22.6 degrees, so a new attempt starts. The triangle 3, 4, 5 has about 36.9 degrees and
        // is taken.
        if (netsMinAngle(m_baseSide1, m_baseSide2, m_baseSide3) >= 25)
            return;
    }
    // A fixed triangle that passes every check.
    m_baseSide1 = 10;
    m_baseSide2 = 7;
    m_baseSide3 = 10;
}

// Where a height is drawn with a test, the test keeps it or its slant height apart from other
// measures. addPermutations makes wrong choices by exchanging measures, and exchanging two equal
// ones would change nothing.
void MNetsOfSolidsGenerator::drawDimensions()
{
    // Cleared first, since a kind sets just some of these and a measure of the solid drawn before
    // would otherwise remain.
    m_height = m_baseSide1 = m_baseSide2 = m_baseSide3 = m_radius = 0;
    m_apothem = m_slantHeight = m_slantHeightOnWidth = m_slantHeightOnSide3 = 0;
    m_useDiameter = 0;
    const int kind = m_solidKind;
    const auto isSide = [this](double v) {
        return netsSame(v, m_baseSide1) || netsSame(v, m_baseSide2) || netsSame(v, m_baseSide3);
    };
    // Up to complexity 1 the width is two to four times side 1, so a side of 5 gets 10 to 20.
    // Above that it is drawn from 5 to 20 and has to differ from side 1.
    const auto drawWidth = [this] {
        if (m_live.complexity <= 1) {
            m_baseSide2 = getRandom(roundToInt(2 * m_baseSide1), roundToInt(4 * m_baseSide1));
        } else {
            m_baseSide2 =
                netsDrawUntil(5, 20, maxRedraws, [this](int v) { return !netsSame(v, m_baseSide1); });
        }
    };
    // The slant height spans the height and half of side 1: side 10 and height 12 give the root of
    // 144 + 25, which is 13. Both base sides must be set before this is called, as the range and
    // the test read them.
    const auto pyramidHeight = [this] {
        m_height =
            netsDrawUntil(roundToInt(std::min(m_baseSide1, m_baseSide2)), 25, maxRedraws, [this](int v) {
                const double slant = netsTenth(std::sqrt(double(v) * v + m_baseSide1 * m_baseSide1 / 4));
                return !netsSame(slant, m_baseSide1) && !netsSame(slant, m_baseSide2);
            });
        m_slantHeightOnWidth = netsTenth(std::sqrt(m_height * m_height + m_baseSide1 * m_baseSide1 / 4));
    };
    switch (kind) {
    case 1:
        getTriangleSides();
        // A base of 10, 7, 10 allows heights from 5 to 20 except 7 and 10.
        m_height = netsDrawUntil(5, 2 * roundToInt(std::max({m_baseSide1, m_baseSide2, m_baseSide3})),
                                 maxRedraws, [&](int v) { return !isSide(v); });
        break;
    case 2:
        // One draw for all three edges makes this solid a cube. The extra name in netsNamesOf and
        // the rows in addPermutations rely on that.
        m_baseSide1 = m_baseSide2 = m_height = getRandom(5, 20);
        break;
    case 3:
        m_baseSide1 = getRandom(5, 20);
        drawWidth();
        m_height = netsDrawUntil(5, 20, maxRedraws, [this](int v) {
            return !netsSame(v, m_baseSide1) && !netsSame(v, m_baseSide2);
        });
        break;
    case 5:
    case 6:
        m_baseSide1 = getRandom(3, 15);
        // The apothem must be stored before the height is drawn, because the test below reads it.
        m_apothem = netsTenth(getApothemLength(kind, m_baseSide1));
        m_height = netsDrawUntil(5, 20, maxRedraws, [this](int v) {
            return !netsSame(v, m_apothem) && !netsSame(v, m_baseSide1);
        });
        break;
    case 7: {
        getTriangleSides();
        // The centroid lies a third of the altitude onto side 3 away from it.
        const double a = m_baseSide1, b = m_baseSide2, c = m_baseSide3;
        // Heron's formula gives the area, twice the area over side 3 is the altitude, and a third
        // of that is d. For 3, 4, 5 the area is 6, the altitude 2.4 and d 0.8, so a height of 6
        // has a slant height of about 6.05. The max keeps a rounding error from putting a negative
        // number under the root.
        const double s = (a + b + c) / 2;
        const double area = std::sqrt(std::max(0.0, s * (s - a) * (s - b) * (s - c)));
        const double d = 2 * area / c / 3;
        const auto slantFor = [d](double h) { return netsTenth(std::sqrt(d * d + h * h)); };
        m_height = netsDrawUntil(5, 20, maxRedraws, [&](int v) {
            const double t = slantFor(v);
            return !isSide(v) && !isSide(t) && !netsSame(v, t);
        });
        m_slantHeightOnSide3 = slantFor(m_height);
        break;
    }
    case 8:
    case 9:
        m_baseSide1 = getRandom(5, 20);
        if (kind == 8)
            m_baseSide2 = m_baseSide1;
        else
            drawWidth();
        pyramidHeight();
        break;
    case 10:
    case 11: {
        m_baseSide1 = getRandom(3, 15);
        // Kinds 10 and 11 become 5 and 6, the same arguments the matching prisms use. The slant
        // height is worked out from the unrounded apothem, and only the stored copy is rounded, so
        // one rounding is not built on another.
        const double apothem = getApothemLength(kind - 5, m_baseSide1);
        const auto slantFor = [apothem](double h) { return netsTenth(std::sqrt(h * h + apothem * apothem)); };
        m_height = netsDrawUntil(roundToInt(m_baseSide1), 20, maxRedraws, [&](int v) {
            const double s = slantFor(v);
            return !netsSame(v, apothem) && !netsSame(v, m_baseSide1) && !netsSame(s, apothem) &&
                   !netsSame(s, m_baseSide1) && !netsSame(v, s);
        });
        m_slantHeight = slantFor(m_height);
        m_apothem = netsTenth(apothem);
        break;
    }
    case 12:
        m_useDiameter = meetsChance(42) ? 1 : 0;
        m_radius = getRandom(2, 15);
        m_height = getRandom(5, 20);
        break;
    default:
        // A kind without a case of its own, 4 included, becomes 13 here, so that m_solidKind
        // agrees with the cone measures that follow.
        m_solidKind = 13;
        m_useDiameter = meetsChance(42) ? 1 : 0;
        m_radius = getRandom(2, 15);
        // A radius of 6 allows heights from 9 to 24, so the cone is neither flat nor a needle.
        // Radius 5 with height 12 gives a slant height of 13.
        m_height = getRandom(roundToInt(1.5 * m_radius), roundToInt(4 * m_radius));
        m_slantHeight = netsTenth(std::sqrt(m_radius * m_radius + m_height * m_height));
        break;
    }
}

// Hands the measures to the drawing method of the kind. The rows in addPermutations go to the same
// methods, so a change in the order of these arguments has to be made there too.
void MNetsOfSolidsGenerator::drawCurrent(MShape*& solid, MShape*& net, int labelNet, int keepTrueShape,
                                         MShape** labelledNet)
{
    switch (m_solidKind) {
    case 1:
        drawTriangularPrism(solid, net, m_baseSide1, m_baseSide2, m_baseSide3, m_height, labelNet,
                            keepTrueShape, labelledNet);
        break;
    case 2:
    case 3:
        drawRectangularPrism(solid, net, 0, m_baseSide1, m_baseSide2, m_height, labelNet, keepTrueShape,
                             labelledNet);
        break;
    case 5:
    case 6:
        drawPolygonPrism(solid, net, 0, m_baseSide1, m_height, m_apothem, labelNet, keepTrueShape,
                         labelledNet);
        break;
    case 7:
        drawTriangularPyramid(solid, net, m_baseSide1, m_baseSide2, m_baseSide3, m_slantHeightOnSide3,
                              m_height, labelNet, keepTrueShape, labelledNet);
        break;
    case 8:
    case 9:
        drawRectangularPyramid(solid, net, 0, m_baseSide1, m_baseSide2, m_height, m_slantHeightOnWidth,
                               labelNet, keepTrueShape, labelledNet);
        break;
    case 10:
    case 11:
        drawPolygonPyramid(solid, net, 0, m_baseSide1, m_height, m_apothem, m_slantHeight, labelNet,
                           keepTrueShape, labelledNet);
        break;
    case 12:
        drawCylinder(solid, net, m_radius, m_height, labelNet, keepTrueShape, labelledNet);
        break;
    default:
        // A cone's side unrolls to a sector whose radius is the slant height, so that is passed
        // here and not m_height.
        drawCone(solid, net, m_radius, m_slantHeight, labelNet, keepTrueShape, labelledNet);
        break;
    }
}

namespace {

// A square prism (a cube among them) is a rectangular prism too, and a square pyramid a rectangular one:
// neither name is offered against the other, where it could be right as well.
bool netsNamesOverlap(int own, int kind)
{
    return (own == 2 && kind == 3) || (own == 3 && kind == 2) || (own == 8 && kind == 9) ||
           (own == 9 && kind == 8);
}

// The names a solid of the kind goes by; each is right for every net drawn here, as all are of right solids
// and a square prism is always a cube.
std::vector<CString> netsNamesOf(int kind)
{
    const CString name = getFigureName(kind);
    std::vector<CString> names{name, "right " + name};
    if (kind == 12 || kind == 13) {
        names.push_back("circular " + name);
        names.push_back("right circular " + name);
    }
    if (kind == 2)
        names.push_back("cube");
    if (kind == 7)
        names.push_back("tetrahedron");
    return names;
}

const CString& netsAnyOf(const std::vector<CString>& names)
{
    return names[size_t(getRandom(0, int(names.size()) - 1))];
}

} // namespace

// Puts the right name in choice 0 and the names of other solids from place next up to 4, moving
// next on only when setChoice accepts a name.
void MNetsOfSolidsGenerator::offerShownNames(int& next, MExpQuestion* question)
{
    // Free response shows no choices and names the solid plainly.
    const bool shown = m_live.questionType == 1;
    const int own = m_solidKind;
    const auto namesOf = [shown](int kind) {
        return shown ? netsNamesOf(kind) : std::vector<CString>{getFigureName(kind)};
    };
    std::vector<int> others;
    std::vector<std::vector<CString>> othersNames;
    for (int kind = 1; kind <= 13; ++kind) {
        if (kind != 4 && kind != own && !netsNamesOverlap(own, kind)) {
            // Stores a position in othersNames, not a kind, so shuffling others leaves the name
            // lists where they are. Ten entries result for kinds 2, 3, 8 and 9, which also lose
            // their overlapping kind, and eleven for the rest.
            others.push_back(int(others.size()));
            othersNames.push_back(namesOf(kind));
        }
    }
    const std::vector<CString> keyNames = namesOf(own);
    const int wrongCount = std::clamp(5 - next, 0, int(others.size()));
    // Only the first shownWrong names count for the placing. With next at 1 and four choices,
    // wrongCount is 4 and shownWrong 3, and the fourth name is a spare.
    const int shownWrong = std::min(wrongCount, std::clamp(question->getNumChoices(), 2, 5) - 1);
    // A cone's name is shorter and earlier than any other solid's, so the names are drawn until the key
    // stands at a drawn place among the shown ones by length and alphabetically, as a blind pick among them
    // would; ties in length are broken at random.
    const int lengthPlace = getRandom(0, shownWrong);
    const int alphabetPlace = getRandom(0, shownWrong);
    CString key;
    std::vector<CString> wrong;
    for (int round = 0; round < (shown ? maxNameRounds : 1); ++round) {
        // A partial shuffle: place i takes a random entry from i onwards, so the first wrongCount
        // entries are different kinds.
        for (int i = 0; i < wrongCount; ++i)
            std::swap(others[size_t(i)], others[size_t(getRandom(i, int(others.size()) - 1))]);
        const CString drawnKey = netsAnyOf(keyNames);
        std::vector<CString> drawn;
        int shorter = 0, sameLength = 0, earlier = 0;
        for (int i = 0; i < wrongCount; ++i) {
            drawn.push_back(netsAnyOf(othersNames[size_t(others[size_t(i)])]));
            if (i >= shownWrong)
                continue;
            shorter += drawn.back().GetLength() < drawnKey.GetLength() ? 1 : 0;
            sameLength += drawn.back().GetLength() == drawnKey.GetLength() ? 1 : 0;
            earlier += drawnKey.Compare(drawn.back()) > 0 ? 1 : 0;
        }
        // With one shorter name and two of equal length, the key can land on place 1, 2 or 3.
        const bool byLength = !shown || shorter + getRandom(0, sameLength) == lengthPlace;
        // Some keys cannot take every pair of places: the last set placed by length stands then, or the
        // first set drawn.
        if (!wrong.empty() && !byLength)
            continue;
        key = drawnKey;
        wrong = std::move(drawn);
        if (byLength && (!shown || earlier == alphabetPlace))
            break;
    }
    question->setChoice(0, MMathList(MMathObject(key)), 1);
    for (const CString& name : wrong) {
        if (next <= 4 && question->setChoice(next, MMathList(MMathObject(name)), 0))
            ++next;
    }
}

void MNetsOfSolidsGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    // Candidates still queued from an earlier call would otherwise be handed over with the new
    // ones.
    removeAllDeferredChoices();
    if (m_live.complexity == 0) {
        offerShownNames(next, question);
        return;
    }
    if (m_live.complexity == 1 || m_live.withMeasurements == 1) {
        addPermutations(m_solidKind, 100);
        // The order is kept because addPermutations queues its crowded drawings last; a shuffle
        // could bring them forward.
        handOverDeferredChoices(next, question, allInOrder, 0);
        return;
    }
    // Kept apart because the loop below writes the other kinds into m_solidKind before building
    // them.
    const int own = m_solidKind;
    for (int kind = 1; kind <= 13; ++kind) {
        if (kind == 4 || kind == own)
            continue;
        if (netsNamesOverlap(own, kind))
            continue;
        m_solidKind = kind;
        // Each kind starts with the full allowance of builds, and one that still yields no figures
        // is left out of the choices.
        m_buildsLeft = maxBuilds;
        if (!getSolidAndNet())
            continue;
        MShape* shown = m_live.complexity == 2 ? m_netFigure : m_solidFigure;
        shrinkToLimits(shown);
        // The queue gets a copy, so the figures can be dropped before the next kind is built.
        adoptDeferredChoice(netsChoiceOf(*shown));
        dropFigures();
    }
    addDeferredChoices(next, question, allShuffled, 0);
}

// Works in three steps: rows of exchanged or scaled measures, a drawing of each row, and a queued
// choice from each drawing. The values of a row stand in the order in which draw passes them on.
void MNetsOfSolidsGenerator::addPermutations(int kind, int chance)
{
    const double a = m_baseSide1, b = m_baseSide2, c = m_baseSide3, h = m_height, r = m_radius;
    const double p = m_apothem, s = m_slantHeight, w = m_slantHeightOnWidth, t = m_slantHeightOnSide3;
    std::vector<std::vector<double>> rows;
    if (kind == 1 || kind == 7) {
        const double x = kind == 1 ? h : t;
        // Equal sides 1 and 3 have a list of their own, as exchanging those two gives the same
        // triangle. For 10, 7, 10 and a height of 12 the first row is 7, 10, 7, 12.
        if (netsSame(a, c))
            rows = {{b, a, b, x}, {a, x, c, b}, {x, a, c, b}, {x, b, x, a}, {b, x, b, a}};
        else
            rows = {{a, c, b, x}, {a, b, x, c}, {a, c, x, b}, {a, x, b, c}, {a, x, c, b},
                    {x, a, b, c}, {x, a, c, b}, {x, c, a, b}, {c, a, x, b}, {c, x, a, b}};
        // The pyramid takes its slant height as the fourth value, so the true height goes along as
        // a fifth and is not exchanged.
        if (kind == 7) {
            for (auto& row : rows)
                row.push_back(h);
        }
    } else if (kind == 2) {
        // A cube has no unequal edges to exchange, so they are halved or doubled: edge 6 gives 3,
        // 12, 6, then 6, 6, 12, then 12, 12, 6 and 12, 12, 12.
        rows = {{netsHalf(a), 2 * b, h}, {a, a, 2 * h}, {2 * a, 2 * a, h}, {2 * a, 2 * a, 2 * h}};
    } else if (kind == 3) {
        // Exchanging the base sides gives the same box turned round, so this row serves only where
        // measures are copied onto a net and their places count.
        if (m_live.complexity == 1)
            rows.push_back({b, a, h});
        // Measures 5, 8, 6 give 11, 8, 6, then 5, 14, 6, then 13, 8, 6 and 5, 8, 14.
        rows.insert(rows.end(), {{a + h, b, h}, {a, b + h, h}, {a + b, b, h}, {a, b, h + b}});
    } else if (kind == 5 || kind == 6) {
        // The true order is a, h, p, and these are its five other orders.
        rows = {{h, a, p}, {a, p, h}, {h, p, a}, {p, h, a}, {p, a, h}};
    } else if (kind == 8) {
        rows = {{w, w, h, a}, {w, a, h, a}, {2 * a, 2 * b, h, w}, {a, b, h, 2 * w}};
    } else if (kind == 9) {
        rows = {{b, a, h, w}, {w, b, h, a}, {a, w, h, b}, {b, w, h, a}, {w, a, h, b}};
    } else if (kind == 10 || kind == 11) {
        // The height stays second, and the rows are the five wrong orders of side, apothem and
        // slant height.
        rows = {{s, h, p, a}, {a, h, s, p}, {p, h, a, s}, {s, h, a, p}, {p, h, s, a}};
    } else if (kind == 12) {
        // With equal radius and height the exchange would give the right answer. The inner test
        // avoids a duplicate: radius 12 and height 6 would give 6, 6 here and again from the
        // halved radius below.
        if (!netsSame(r, h)) {
            rows.push_back({h, r});
            if (!netsSame(h, netsHalf(r)))
                rows.push_back({h, netsHalf(r)});
        }
        rows.insert(
            rows.end(),
            {{r, netsTenth(2 * vnPi * r)}, {2 * r, h}, {netsHalf(r), h}, {r, 2 * h}, {r, netsHalf(h)}});
    } else if (kind == 13) {
        if (!(m_useDiameter == 1 && netsSame(s, 2 * r)))
            rows.push_back({s, r});
        rows.insert(rows.end(), {{2 * r, s}, {netsHalf(r), s}, {r, 2 * s}, {netsHalf(r), 2 * s}});
    }
    const auto draw = [this, kind](const std::vector<double>& v, int keepTrue, MShape*& solid, MShape*& net) {
        switch (kind) {
        case 1:
            drawTriangularPrism(solid, net, v[0], v[1], v[2], v[3], 1, keepTrue, nullptr);
            break;
        case 2:
        case 3:
            drawRectangularPrism(solid, net, 0, v[0], v[1], v[2], 1, keepTrue, nullptr);
            break;
        case 5:
        case 6:
            drawPolygonPrism(solid, net, 0, v[0], v[1], v[2], 1, keepTrue, nullptr);
            break;
        case 7:
            drawTriangularPyramid(solid, net, v[0], v[1], v[2], v[3], v[4], 1, keepTrue, nullptr);
            break;
        case 8:
        case 9:
            drawRectangularPyramid(solid, net, 0, v[0], v[1], v[2], v[3], 1, keepTrue, nullptr);
            break;
        case 10:
        case 11:
            drawPolygonPyramid(solid, net, 0, v[0], v[1], v[2], v[3], 1, keepTrue, nullptr);
            break;
        case 12:
            drawCylinder(solid, net, v[0], v[1], 1, keepTrue, nullptr);
            break;
        default:
            drawCone(solid, net, v[0], v[1], 1, keepTrue, nullptr);
            break;
        }
    };
    // Shrinking ends by testing the labels, which answers this.
    const auto crowded = [this](MShape* solid, MShape* net) {
        return !shrinkToLimits(choiceFigureOf(solid, net));
    };
    // Candidates whose labels find no clear place in either shape come last, used only when the others do
    // not fill the choices.
    std::vector<std::pair<MShape*, MShape*>> crowdedOnes;
    // Lowered while the choices show nets, and raised again after the loop so that later drawings
    // are not affected.
    m_labelSolid = !choicesShowTheNet();
    for (const auto& v : rows) {
        int keepTrue = meetsChance(50) ? 1 : 0;
        // With a base of 10, 7, 10 and a height of 15, one row asks for base sides 7, 15, 7. No
        // triangle has them, so keepTrue is set and not left to chance.
        const bool forced =
            m_live.complexity == 1 || ((kind == 1 || kind == 7) && !triangleIsPossible(v[0], v[1], v[2]));
        if (forced)
            keepTrue = 1;
        MShape* solid = nullptr;
        MShape* net = nullptr;
        draw(v, keepTrue, solid, net);
        bool isCrowded = crowded(solid, net);
        // Solids take a random pose and the other shape may have room: a few redraws, the shape alternating
        // where the candidate may take either.
        for (int redraw = 1; isCrowded && redraw <= maxChoiceRedraws; ++redraw) {
            // The rejected pair is owned here and must go before draw overwrites both pointers.
            delete solid;
            delete net;
            solid = net = nullptr;
            // Starting from 1, the redraws use 0, 1, 0 and so on; a forced candidate keeps 1
            // throughout.
            draw(v, forced ? keepTrue : (keepTrue + redraw) % 2, solid, net);
            isCrowded = crowded(solid, net);
        }
        // The last try moves the labels up to twice the usual limit. A candidate that still fails
        // is held here, with its figures, until the loop ends.
        if (isCrowded && !choiceFigureOf(solid, net)->moveLabelsOffInk(2 * labelMoveLimit))
            crowdedOnes.emplace_back(solid, net);
        else
            specialAddChoice(solid, net, chance);
    }
    m_labelSolid = true;
    for (const auto& [solid, net] : crowdedOnes)
        specialAddChoice(solid, net, chance);
}

// Complexity 1 and 2 answer with nets; at 3 the choices are solids, and at 0 they are names.
bool MNetsOfSolidsGenerator::choicesShowTheNet() const
{
    return m_live.complexity == 1 || m_live.complexity == 2;
}

MShape* MNetsOfSolidsGenerator::choiceFigureOf(MShape* solid, MShape* net) const
{
    return choicesShowTheNet() ? net : solid;
}

// Takes over both figures and deletes them on every path, also when the chance fails, so a caller
// must not use them afterwards. Only the shown one is copied into a choice.
void MNetsOfSolidsGenerator::specialAddChoice(MShape* solid, MShape* net, int chance)
{
    if (meetsChance(chance)) {
        MShape* shown = choiceFigureOf(solid, net);
        if (shown) {
            shrinkToLimits(shown);
            adoptDeferredChoice(netsChoiceOf(*shown));
        }
    }
    delete solid;
    delete net;
}
