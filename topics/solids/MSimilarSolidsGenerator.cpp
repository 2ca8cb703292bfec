#include "topics/solids/MSimilarSolidsGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/engine/MTerm.h"
#include "math/objects/MFancyText.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MKitExpressions.h"
#include "problemkit/MNames.h"
#include "problemkit/MNumberTheory.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "problemkit/MUnits.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MShape.h"
#include "topics/common/MTopicSupport.h"
#include "topics/solids/MSimilarSolidsOptions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSimilarSolidsGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

using SimilarSolidsInt = std::int64_t;

// The low 32 bits, so that the identity of large values stays defined.
int similarSolidsLow32(SimilarSolidsInt value)
{
    return int(std::uint32_t(std::uint64_t(value)));
}

MMathObject similarSolidsHeading(const char* text)
{
    return MMathObject(MFancyText(text, 4, 12, "Times New Roman", 0));
}

MMathList similarSolidsJoin(std::initializer_list<MMathList> parts)
{
    MMathList list;
    for (const MMathList& part : parts)
        list.append(part);
    return list;
}

MMathList similarSolidsText(const char* text)
{
    return MMathList(MMathObject(text));
}

} // namespace

MOptionTable<MSimilarSolidsOptionBlock> MSimilarSolidsOptionBlock::table()
{
    using O = MSimilarSolidsOptionBlock;
    static const MOptionField<O> fields[] = {
        {&O::questionType, 0, 1}, {&O::terminology, 0, 1}, {&O::ratioFormat, 0, 1},
        {&O::usePi, 0, 1},        {&O::complexity, 0, 6},  {&O::stateScaleFactor, 0, 1},
    };
    return fields;
}

MSimilarSolidsGenerator::MSimilarSolidsGenerator()
{
    m_directions = "DIRECTIONS NOT SET";
    m_description = "DESCRIPTION NOT SET";
}

MSimilarSolidsGenerator::~MSimilarSolidsGenerator() = default;

void MSimilarSolidsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

void MSimilarSolidsGenerator::computeSolids()
{
    dimA1 = scale1 * baseDimA;
    dimB1 = scale1 * baseDimB;
    dimC1 = scale1 * baseDimC;
    surfaceArea1 = scale1 * scale1 * baseSurfaceArea;
    volume1 = scale1 * scale1 * scale1 * baseVolume;
    dimA2 = scale2 * baseDimA;
    dimB2 = scale2 * baseDimB;
    dimC2 = scale2 * baseDimC;
    surfaceArea2 = scale2 * scale2 * baseSurfaceArea;
    volume2 = scale2 * scale2 * scale2 * baseVolume;
}

void MSimilarSolidsGenerator::exchangeSolids()
{
    std::swap(scale1, scale2);
    std::swap(dimA1, dimA2);
    std::swap(dimB1, dimB2);
    std::swap(dimC1, dimC2);
    std::swap(surfaceArea1, surfaceArea2);
    std::swap(volume1, volume2);
}

void MSimilarSolidsGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    // Spheres are all similar, and a changed length can leave two solids similar after all: a question
    // meant to be dissimilar is drawn again until it is, or "Yes" would be the commoner answer.
    const bool dissimilar = o.complexity == 0 && meetsChance(50);
    for (int draw = 0; draw < maxDraws; ++draw) {
        drawProblem(dissimilar);
        question = formatQuestion();
        if (!dissimilar || !similar)
            break;
    }
    answer = formatAnswer();
    ids[0] = o.complexity;
    ids[1] = similarSolidsLow32(surfaceArea1 * 1000 + volume1);
    ids[2] = similarSolidsLow32(surfaceArea1 * 1000 + volume2);
}

void MSimilarSolidsGenerator::drawProblem(bool dissimilar)
{
    const Options o = live();
    term = o.terminology == 1 ? "similarity ratio" : "scale factor";
    units = getRandomUnits();
    solidKind = 0;
    dimensionCount = 0;
    baseDimA = getRandom(3, 10);
    baseDimB = getRandom(3, 10);
    baseDimC = getRandom(3, 10);
    baseSurfaceArea = roundNicely(getRandom(1, 20), 30);
    baseVolume = roundNicely(getRandom(5, 30), 30);
    scale1 = getRandom(1, 10);
    scale2 = getRandom(1, 10);
    for (int draw = 0; draw < maxDraws && scale2 == scale1; ++draw)
        scale2 = getRandom(1, 10);
    if (scale2 == scale1)
        scale2 = scale1 == 10 ? 9 : scale1 + 1;
    if (o.complexity == 4)
        drawBoxSharingTheLargerTerm();
    // Where a solid's surface area and volume are both given they are those of a box of the three lengths,
    // so that a solid of that surface can hold that volume.
    if (o.complexity >= 4) {
        baseSurfaceArea = 2 * (baseDimA * baseDimB + baseDimB * baseDimC + baseDimC * baseDimA);
        baseVolume = baseDimA * baseDimB * baseDimC;
    }
    computeSolids();
    similar = 1;
    if (dissimilar) {
        similar = 0;
        // Never the scale itself, which would leave the solids similar and "Yes" the commoner answer.
        const SimilarSolidsInt other = scale2 == 1 ? getRandom(2, 3) : scale2 + (meetsChance(50) ? 1 : -1);
        dimB2 = baseDimB * other;
    }
}

void MSimilarSolidsGenerator::drawBoxSharingTheLargerTerm()
{
    // The larger solid's measures are multiples of the ratio's larger term, as those of every solid at
    // another whole scale of the box are where the box's own are: otherwise that term alone would tell the
    // key from the wrong solids. Nor is either given measure a factor of both of the key's, which few other
    // scales would share.
    const SimilarSolidsInt small = std::min(scale1, scale2), large = std::max(scale1, scale2);
    const SimilarSolidsInt term = large / std::gcd(small, large);
    const auto fits = [&] {
        const SimilarSolidsInt area = 2 * (baseDimA * baseDimB + baseDimB * baseDimC + baseDimC * baseDimA);
        const SimilarSolidsInt volume = baseDimA * baseDimB * baseDimC;
        if (area % term != 0 || volume % term != 0)
            return false;
        const SimilarSolidsInt givenArea = small * small * area, givenVolume = small * small * small * volume;
        const SimilarSolidsInt keyArea = large * large * area, keyVolume = large * large * large * volume;
        const auto dividesBoth = [&](SimilarSolidsInt g) { return keyArea % g == 0 && keyVolume % g == 0; };
        return !dividesBoth(givenArea) && !dividesBoth(givenVolume);
    };
    for (int draw = 0; draw < maxDraws && !fits(); ++draw) {
        baseDimA = getRandom(3, 10);
        baseDimB = getRandom(3, 10);
        baseDimC = getRandom(3, 10);
    }
    if (!fits()) {
        // Lengths that the term divides make both measures its multiples.
        const auto length = [term] { return term * getRandom(int((term + 2) / term), int(10 / term)); };
        baseDimA = length();
        baseDimB = length();
        baseDimC = length();
    }
}

MMathList MSimilarSolidsGenerator::formatQuestion()
{
    const Options o = live();
    MMathList list;
    const auto solidLines = [&](const char* heading, const MMathList& areaLine, const MMathList& volumeLine) {
        auto* lines = new MVerticalList;
        lines->append(similarSolidsHeading(heading));
        lines->append(areaLine);
        lines->append(volumeLine);
        return MMathObject(lines);
    };
    switch (o.complexity) {
    case 0:
    case 3:
    case 1:
    case 2: {
        MShape* first = nullptr;
        MShape* second = nullptr;
        getFigures(first, second);
        const auto figureLines = [&](MShape* figure, SimilarSolidsInt area, SimilarSolidsInt volume) {
            const MMathList measure =
                o.complexity == 1 ? similarSolidsJoin({similarSolidsText("V = "), formatVolume(long(volume))})
                                  : similarSolidsJoin({similarSolidsText("SA = "), formatSA(long(area))});
            int minX = 0, maxX = 0, minY = 0, maxY = 0;
            if (figure && figure->getFigureExtents(minX, maxX, minY, maxY)) {
                // The measure is centred a line below the solid, as part of its figure.
                MShape captioned(*figure);
                captioned.addElement(
                    MLabel(measure, MPoint((minX + maxX) / 2.0, minY - 240.0), 12, CString()));
                return MMathObject(static_cast<const MMathFigure&>(captioned));
            }
            auto* lines = new MVerticalList;
            lines->append(measure);
            return MMathObject(lines);
        };
        if (o.complexity == 0 || o.complexity == 3) {
            if (first)
                list.append(MMathObject(*first));
            list.append(MMathObject("           "));
            if (second)
                list.append(MMathObject(*second));
        } else {
            list.append(figureLines(first, surfaceArea1, volume1));
            list.append(MMathObject("           "));
            list.append(figureLines(second, surfaceArea2, volume2));
        }
        delete first;
        delete second;
        break;
    }
    case 4: {
        if (scale2 < scale1)
            exchangeSolids();
        auto* lines = new MVerticalList;
        lines->append(similarSolidsJoin(
            {MMathList(MMathObject(term + " = ")), formatRatio(long(scale1), long(scale2))}));
        lines->append(similarSolidsJoin({similarSolidsText("SA = "), formatSA(long(surfaceArea1))}));
        lines->append(similarSolidsJoin({similarSolidsText("V = "), formatVolume(long(volume1))}));
        list.append(MMathObject(lines));
        break;
    }
    case 5:
    case 6: {
        const MMathList sa1 = similarSolidsJoin({similarSolidsText("SA = "), formatSA(long(surfaceArea1))});
        const MMathList v1 = similarSolidsJoin({similarSolidsText("V = "), formatVolume(long(volume1))});
        list.append(solidLines("Solid #1", sa1, v1));
        list.append(MMathObject("         "));
        if (o.complexity == 5)
            list.append(solidLines(
                "Solid #2", similarSolidsJoin({similarSolidsText("SA = "), formatSA(long(surfaceArea2))}),
                similarSolidsText("V = ?")));
        else
            list.append(
                solidLines("Solid #2", similarSolidsText("SA = ?"),
                           similarSolidsJoin({similarSolidsText("V = "), formatVolume(long(volume2))})));
        break;
    }
    default:
        break;
    }
    return list;
}

MMathList MSimilarSolidsGenerator::formatAnswer() const
{
    const Options o = live();
    const long s1 = long(scale1);
    const long s2 = long(scale2);
    switch (o.complexity) {
    case 0:
        if (!similar)
            return similarSolidsText("No");
        if (o.stateScaleFactor == 1)
            return similarSolidsJoin(
                {similarSolidsText("Yes"), similarSolidsText("; "), formatRatio(s1, s2)});
        return similarSolidsText("Yes");
    case 1:
    case 2:
        return formatRatio(s1, s2);
    case 3:
        return similarSolidsJoin({formatRatio(s1, s2), similarSolidsText(",  "),
                                  formatRatio(long(surfaceArea1), long(surfaceArea2)),
                                  similarSolidsText(",  "), formatRatio(long(volume1), long(volume2))});
    case 4:
        return similarSolidsJoin({similarSolidsText("SA = "), formatSA(long(surfaceArea2)),
                                  similarSolidsText(",  "), similarSolidsText("V = "),
                                  formatVolume(long(volume2))});
    case 5:
        return similarSolidsJoin({similarSolidsText("V = "), formatVolume(long(volume2))});
    case 6:
        return similarSolidsJoin({similarSolidsText("SA = "), formatSA(long(surfaceArea2))});
    default:
        return MMathList();
    }
}

MMathList MSimilarSolidsGenerator::formatRatio(long a, long b) const
{
    cancelGCF(a, b);
    MMathList list;
    if (live().ratioFormat == 1) {
        list.append(MMathObject(MExpression(a) / MExpression(b), 0));
        return list;
    }
    list.append(MMathObject(MExpression(a), 0));
    list.append(MMathObject(" : "));
    list.append(MMathObject(MExpression(b), 0));
    return list;
}

MMathList MSimilarSolidsGenerator::formatWithUnits(long value, const char* power) const
{
    MExpression number(value);
    if (solidKind >= 12 && live().usePi == 1)
        number = simplifiedIn(number * MExpression(MTerm(1, 1, 1L)), 600);
    MMathList list = expressionList(number);
    list.append(MMathObject(" " + units + power));
    return list;
}

MMathList MSimilarSolidsGenerator::formatVolume(long value) const
{
    return formatWithUnits(value, "³");
}

MMathList MSimilarSolidsGenerator::formatSA(long value) const
{
    return formatWithUnits(value, "²");
}

MMathList MSimilarSolidsGenerator::formatMeasure(long value) const
{
    MMathList list = expressionList(MExpression(value));
    list.append(MMathObject(" " + units));
    return list;
}

CString MSimilarSolidsGenerator::formatMeasureStr(long value) const
{
    CString text;
    text.Format("%i %s", int(value), static_cast<const char*>(units));
    return text;
}

MMathList MSimilarSolidsGenerator::getChoice() const
{
    return MMathList();
}

void MSimilarSolidsGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    const Options o = live();
    CString capital = term;
    initialCaps(capital);
    const CString leftToRight = " of the figure on the left to the figure on the right";
    CString own;
    CString directions;
    CString description;
    switch (o.complexity) {
    case 0:
        if (o.stateScaleFactor == 1) {
            own = "Are the two figures similar?  If so, state the " + term + ": ";
            directions = "Are the two figures similar?  If so, state the " + term + ".";
            description = "Similar Solids: Decide if Similar + Find " + capital;
        } else {
            own = "Determine if the two figures are similar: ";
            directions = "Determine if each pair of solids is similar.";
            description = "Similar Solids: Decide if Similar";
        }
        break;
    case 1:
    case 2:
        own =
            "The two solids are similar.  Use the information given to find the " + term + leftToRight + ": ";
        directions = "Each pair of figures is similar.  Use the information given to find the " + term +
                     leftToRight + ".";
        description =
            "Similar Solids: " + capital + (o.complexity == 1 ? " from Volume" : " from Surface Area");
        break;
    case 3: {
        const CString then = ".  Then find the ratio of surface areas and the ratio of volumes";
        own = "The two solids are similar.  Find the " + term + leftToRight + then + ": ";
        directions = "Each pair of figures is similar.  Find the " + term + leftToRight + then + ".";
        description = "Similar Solids: " + capital + ", Ratio of SA, Ratio of Volume";
        break;
    }
    case 4: {
        const CString text =
            "The " + term +
            " between two similar figures is given.  The surface area and volume of the smaller "
            "figure are given.  Find the surface area and volume of the larger figure";
        own = text + ": ";
        directions = text + ".";
        description = "Similar Solids: SA and V of another Figure Given " + capital;
        break;
    }
    default: {
        const CString text =
            "Some information about the surface area and volume of two similar solids has been "
            "given.  Find the missing value";
        own = text + ": ";
        directions = text + ".";
        description = o.complexity == 5 ? "Similar Solids: Find Volume Given SA + V of Similar"
                                        : "Similar Solids: Find Surface Area Given SA + V of Similar";
        break;
    }
    }
    question->m_directions = own;
    m_directions = directions;
    m_description = description;
}

void MSimilarSolidsGenerator::addMandatoryChoices(int& count, MExpQuestion* question)
{
    const Options o = live();
    const long s1 = long(scale1);
    const long s2 = long(scale2);
    const auto r = [&](SimilarSolidsInt a, SimilarSolidsInt b) { return formatRatio(long(a), long(b)); };
    switch (o.complexity) {
    case 0:
    case 1:
    case 2: {
        if (o.complexity == 0 && o.stateScaleFactor == 0) {
            addDeferredChoice(similarSolidsText("Yes"));
            addDeferredChoice(similarSolidsText("No"));
            addDeferredChoices(count, question, allInOrder, 0);
        }
        const auto write = [&](const MMathList& ratio) {
            return o.complexity == 0
                       ? similarSolidsJoin({similarSolidsText("Yes"), similarSolidsText("; "), ratio})
                       : ratio;
        };
        if (o.complexity != 0 || o.stateScaleFactor == 1)
            offerScaleChoices(count, question, write);
        if (o.complexity != 0)
            break;
        const auto store = [&](const MMathList& ratio) { addDeferredChoice(write(ratio)); };
        store(r(SimilarSolidsInt(s1) * s1, SimilarSolidsInt(s2) * s2));
        store(r(SimilarSolidsInt(s1) * s1 * s1, SimilarSolidsInt(s2) * s2 * s2));
        store(r(1, SimilarSolidsInt(s1) * s2));
        store(r(SimilarSolidsInt(s1) * s2, 1));
        if (s2 == 1)
            store(r(s1 + s2, s1));
        if (s1 == 1)
            store(r(s2, s1 + s2));
        else
            store(r(1, s1));
        if (s2 != 1)
            store(r(1, s2));
        if (s1 != 1 && meetsChance(50))
            store(r(s1, 1));
        if (s2 != 1)
            store(r(s2, 1));
        addDeferredChoices(count, question, allShuffled, 0);
        break;
    }
    case 3:
        offerRatioTripleChoices(count, question);
        break;
    case 4:
        offerLargerSolidChoices(count, question);
        break;
    case 5:
    case 6:
        offerOtherSolidChoices(count, question);
        break;
    default:
        break;
    }
}

namespace {

// Nor can a solid hold more volume than a sphere of its area: 36 pi V^2 <= SA^3.
bool similarSolidsCanHold(double area, double volume)
{
    return 36 * M_PI * volume * volume <= area * area * area;
}

// A ratio of two whole terms in lowest terms, never 1 : 1.
struct SimilarSolidsRatio
{
    SimilarSolidsInt a = 1;
    SimilarSolidsInt b = 2;
};

SimilarSolidsRatio similarSolidsReduced(SimilarSolidsInt a, SimilarSolidsInt b)
{
    const SimilarSolidsInt g = std::max<SimilarSolidsInt>(1, std::gcd(a, b));
    return {a / g, b / g};
}

// How far a ratio lies from 1, either way.
double similarSolidsSpread(const SimilarSolidsRatio& r)
{
    return std::fabs(std::log(double(r.a) / double(r.b)));
}

// A wrong scale of the key's orientation, beside the key: its power (the area or volume ratio taken for the
// scale), or a ratio of larger or smaller terms that lies nearer 1 or farther from it. Farther and nearer
// come half the time each, so the key's value lies between the other pair's as often as outside it; larger
// and smaller terms too, over the keys: a key of 2 and 1 has no partner of smaller terms, and for many
// others the terms follow the side, so the keys free in both take larger terms a third of the time.
SimilarSolidsRatio similarSolidsPartner(const SimilarSolidsRatio& key, int power)
{
    SimilarSolidsRatio raised{1, 1};
    for (int k = 0; k < power; ++k)
        raised = {raised.a * key.a, raised.b * key.b};
    const SimilarSolidsInt largest = std::max(key.a, key.b);
    const double spread = similarSolidsSpread(key);
    // By farther (bit 1) and larger terms (bit 0); the power is the one of farther and larger shown.
    std::vector<SimilarSolidsRatio> kinds[4];
    kinds[3].push_back(raised);
    const auto add = [&](SimilarSolidsInt small, SimilarSolidsInt big) {
        const SimilarSolidsRatio r =
            similarSolidsReduced(key.a < key.b ? small : big, key.a < key.b ? big : small);
        const SimilarSolidsInt top = std::max(r.a, r.b);
        const double away = similarSolidsSpread(r);
        if (small < 1 || small >= big || top == largest || std::fabs(away - spread) < 1e-12)
            return;
        if (top > largest && away > spread)
            return;
        kinds[(away > spread ? 2 : 0) + (top > largest ? 1 : 0)].push_back(r);
    };
    const SimilarSolidsInt low = std::min(key.a, key.b);
    for (SimilarSolidsInt k = 1; k <= 3; ++k)
        add(low + k, largest + k);
    for (SimilarSolidsInt big = 2; big < largest; ++big) {
        for (SimilarSolidsInt small = 1; small < big; ++small) {
            if (std::gcd(small, big) == 1)
                add(small, big);
        }
    }
    const bool farther = getRandom(0, 1) == 1;
    const bool fartherSmaller = !kinds[2].empty();
    const bool nearerSmaller = !kinds[0].empty();
    bool larger = true;
    if (fartherSmaller && nearerSmaller)
        larger = meetsChance(34);
    else if (nearerSmaller)
        larger = farther;
    else if (fartherSmaller)
        larger = !farther;
    std::vector<SimilarSolidsRatio>& kind = kinds[(farther ? 2 : 0) + (larger ? 1 : 0)];
    if (kind.empty())
        return raised;
    return kind[size_t(getRandom(0, int(kind.size()) - 1))];
}

// Keys' scales come from two different whole numbers from 1 to 10: each reduced ratio on the side of 1 that
// `below` names, as often as the pairs give it.
std::function<std::optional<MChoicePoint>()> similarSolidsScaleDraws(bool below)
{
    auto next = std::make_shared<int>(0);
    return [next, below]() -> std::optional<MChoicePoint> {
        const int pair = (*next)++ % 100;
        const SimilarSolidsInt x = pair / 10 + 1, y = pair % 10 + 1;
        if (x == y || (x < y) != below)
            return std::nullopt;
        const SimilarSolidsRatio r = similarSolidsReduced(x, y);
        return MChoicePoint{r.a, r.b};
    };
}

} // namespace

void MSimilarSolidsGenerator::offerScaleChoices(int& count, MExpQuestion* question,
                                                const std::function<MMathList(const MMathList&)>& write)
{
    // Beside the figures alone every wrong scale has its reverse shown as the key has (the scales read
    // right to left), so that no reading of the terms tells the key's pair from the other. With "No" among
    // the choices one ratio of the other pair stands for both, in either orientation alike.
    const Options o = live();
    const SimilarSolidsRatio key = similarSolidsReduced(scale1, scale2);
    const auto offer = [&](const MMathList& choice) {
        if (count <= 4 && question->setChoice(count, choice, 0))
            ++count;
    };
    const auto ratioOf = [this](const SimilarSolidsRatio& r) { return formatRatio(long(r.a), long(r.b)); };
    if (o.complexity != 0) {
        // The volumes or areas shown tell which solid is the larger, so a scale across 1 from their ratio
        // would be struck out at once: every wrong scale is another drawn as keys' scales come, on the key's
        // side, and the key is any of them alike.
        for (const MChoicePoint& p :
             drawRedrawnChoices({key.a, key.b}, similarSolidsScaleDraws(key.a < key.b), 5 - count, 100))
            offer(write(ratioOf({p[0], p[1]})));
        return;
    }
    const SimilarSolidsRatio partner = similarSolidsPartner(key, getRandom(2, 3));
    offer(similar ? similarSolidsText("No") : write(ratioOf(key)));
    offer(write(ratioOf({key.b, key.a})));
    offer(write(meetsChance(50) ? ratioOf(partner) : ratioOf({partner.b, partner.a})));
}

namespace {

// Boxes drawn for the wrong measures of a missing volume or area.
constexpr int similarSolidsBoxDraws = 60;

// A solid's volume against the most its surface can hold (a ball's): the same for every solid similar to it.
double similarSolidsFullness(double area, double volume)
{
    return volume * 6 * std::sqrt(M_PI) / std::pow(area, 1.5);
}

} // namespace

void MSimilarSolidsGenerator::offerRatioTripleChoices(int& count, MExpQuestion* question)
{
    // The figures show which solid is the larger, so every ratio of a choice lies on the key's side of 1:
    // the key's own triple and that of two other scales drawn as keys' scales come, each with its powers in
    // order and swapped (the areas cubed, the volumes squared). The key is one of these six as any other is,
    // and one of the five others is left out at random.
    const SimilarSolidsRatio key = similarSolidsReduced(scale1, scale2);
    std::vector<MChoicePoint> scales{{key.a, key.b}};
    for (const MChoicePoint& p :
         drawRedrawnChoices(scales[0], similarSolidsScaleDraws(key.a < key.b), 2, 100))
        scales.push_back(p);
    const auto r = [this](SimilarSolidsInt a, SimilarSolidsInt b) { return formatRatio(long(a), long(b)); };
    const auto triple = [&](const MChoicePoint& s, bool swapped) {
        const SimilarSolidsInt a = s[0], b = s[1];
        const MMathList square = r(a * a, b * b), cube = r(a * a * a, b * b * b);
        return similarSolidsJoin({r(a, b), similarSolidsText(",  "), swapped ? cube : square,
                                  similarSolidsText(",  "), swapped ? square : cube});
    };
    std::vector<MMathList> wrong;
    for (size_t row = 0; row < scales.size(); ++row) {
        if (row > 0)
            wrong.push_back(triple(scales[row], false));
        wrong.push_back(triple(scales[row], true));
    }
    if (wrong.size() > 4)
        wrong.erase(wrong.begin() + getRandom(0, int(wrong.size()) - 1));
    for (const MMathList& choice : wrong)
        addDeferredChoice(choice);
    addDeferredChoices(count, question, allShuffled, 0);
}

void MSimilarSolidsGenerator::offerLargerSolidChoices(int& count, MExpQuestion* question)
{
    // Each wrong choice is the given solid's box at another whole scale above the smaller one's, drawn as the
    // larger scale comes beside it, so that its two measures belong to one solid similar to the given one
    // and the key is any of them alike; the scales above 10 fill in where those give too few.
    const SimilarSolidsInt s1 = scale1, s2 = scale2;
    const SimilarSolidsInt area = baseSurfaceArea, volume = baseVolume;
    long a = long(s1), b = long(s2);
    cancelGCF(a, b);
    // Each number the question gives divides both measures of a choice where it divides both of the key's,
    // and only there, so that no choice alone is a multiple of one of them.
    const std::vector<SimilarSolidsInt> given = {a, b, surfaceArea1, volume1};
    const auto divisors = [given, area, volume](SimilarSolidsInt scale) {
        unsigned bits = 0;
        for (size_t i = 0; i < given.size(); ++i) {
            const SimilarSolidsInt g = given[i];
            if (g >= 2 && (scale * scale * area) % g == 0 && (scale * scale * scale * volume) % g == 0)
                bits |= 1u << i;
        }
        return bits;
    };
    const unsigned keyDivisors = divisors(s2);
    const auto redraw = [s1, divisors, keyDivisors]() -> std::optional<MChoicePoint> {
        const SimilarSolidsInt scale = getRandom(int(s1) + 1, 10);
        if (divisors(scale) != keyDivisors)
            return std::nullopt;
        return MChoicePoint{scale};
    };
    std::vector<MChoicePoint> scales = drawRedrawnChoices({s2}, redraw, 5 - count, 100);
    for (SimilarSolidsInt scale = 11; scale <= 60 && int(scales.size()) < 5 - count; ++scale) {
        if (divisors(scale) == keyDivisors)
            scales.push_back({scale});
    }
    offerShownChoices(question, count, scales, [this, area, volume](const MChoicePoint& p) {
        return similarSolidsJoin({similarSolidsText("SA = "), formatSA(long(p[0] * p[0] * area)),
                                  similarSolidsText(",  "), similarSolidsText("V = "),
                                  formatVolume(long(p[0] * p[0] * p[0] * volume))});
    });
}

void MSimilarSolidsGenerator::offerOtherSolidChoices(int& count, MExpQuestion* question)
{
    // A solid of a given area holds at most a ball's volume, and a box at most about 0.72 of it, so the
    // key lies near the top of the volumes its area allows (the bottom of the areas its volume allows).
    // Each wrong measure is instead that of a box of other lengths drawn as the key's are, with the other
    // solid's given measure: the key is one of those boxes alike, at any rank.
    const bool volume = live().complexity == 5;
    const long long key = volume ? volume2 : surfaceArea2;
    const long long given = volume ? volume1 : surfaceArea1;
    // The measures given of both solids tell which is the larger: a wrong measure on the other side of the
    // given one would be struck out at once.
    const bool larger = volume ? surfaceArea2 > surfaceArea1 : volume2 > volume1;
    const double shown = double(volume ? surfaceArea2 : volume2);
    const auto redraw = [volume, larger, given, shown]() -> std::optional<MChoicePoint> {
        const double a = getRandom(3, 10), b = getRandom(3, 10), c = getRandom(3, 10);
        const double fullness = similarSolidsFullness(2 * (a * b + b * c + c * a), a * b * c);
        const double value = volume ? fullness * std::pow(shown, 1.5) / (6 * std::sqrt(M_PI))
                                    : std::pow(6 * std::sqrt(M_PI) * shown / fullness, 2.0 / 3.0);
        const long long place = std::llround(value);
        if (place < 1 || (larger ? place <= given : place >= given))
            return std::nullopt;
        if (!(volume ? similarSolidsCanHold(shown, double(place)) : similarSolidsCanHold(double(place), shown)))
            return std::nullopt;
        return MChoicePoint{place};
    };
    offerShownChoices(question, count, drawRedrawnChoices({key}, redraw, 5 - count, similarSolidsBoxDraws),
                      [this, volume](const MChoicePoint& p) {
                          return volume ? similarSolidsJoin({similarSolidsText("V = "), formatVolume(long(p[0]))})
                                        : similarSolidsJoin({similarSolidsText("SA = "), formatSA(long(p[0]))});
                      });
}

void MSimilarSolidsGenerator::fillMissingChoices(int& count, MExpQuestion* question)
{
    // The typical errors can coincide (equal base area and volume, a scale of 1); steps away from the answer
    // then fill the remaining slots, so a multiple-choice question never shows a gap.
    const Options o = live();
    if (o.complexity == 0 && o.stateScaleFactor == 0)
        return;
    const auto fallback = [&](long k) -> MMathList {
        const MMathList shifted = formatRatio(long(scale1 + k), long(scale2));
        switch (o.complexity) {
        case 0:
            return similarSolidsJoin({similarSolidsText("Yes"), similarSolidsText("; "), shifted});
        case 1:
        case 2:
            return shifted;
        case 3:
            return similarSolidsJoin({shifted, similarSolidsText(",  "),
                                      formatRatio(long(surfaceArea1), long(surfaceArea2)),
                                      similarSolidsText(",  "), formatRatio(long(volume1), long(volume2))});
        case 4:
            return similarSolidsJoin({similarSolidsText("SA = "), formatSA(long(surfaceArea2 + k)),
                                      similarSolidsText(",  "), similarSolidsText("V = "),
                                      formatVolume(long(volume2 + k))});
        case 5:
            return similarSolidsJoin({similarSolidsText("V = "), formatVolume(long(volume2 + k))});
        default:
            return similarSolidsJoin({similarSolidsText("SA = "), formatSA(long(surfaceArea2 + k))});
        }
    };
    fillWrongChoices(
        question, count, 0, [] { return MMathList(); }, 1, 40, fallback);
}

MQuestion* MSimilarSolidsGenerator::generate()
{
    const Options o = live();
    resetQuestionData();
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    createProblem(questionText, answer, ids);
    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionText, answer);
    setDirectionsAndDescription(question);
    int count = 1;
    addMandatoryChoices(count, question);
    fillMissingChoices(count, question);
    if (o.complexity == 0 && o.stateScaleFactor == 0) {
        question->setMaxNumChoices(2);
        question->setNumChoices(2);
    }
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
