#include "topics/pythagorean/MMultistepSpecialRightTrianglesGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MGivenNumberChoices.h"
#include "problemkit/MKitExpressions.h"
#include "problemkit/MRadicalMonomials.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "problemkit/MSpecialRightTriangles.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/common/MTopicSupport.h"
#include "topics/pythagorean/MMultistepSpecialRightTrianglesOptions.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MMultistepSpecialRightTrianglesGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// One of the two side numbers other than s, each equally likely.
int multiSpecialOtherSide(int s)
{
    return pickRandomTrue(s != 1, s != 2, s != 3) + 1;
}

// Where the second triangle lies on the first, and the sides of the given length and of x.
struct MultiSpecialSides
{
    int firstJoin = 1;
    int secondJoin = 1;
    int given = 1;
    int unknown = 1;
};

void multiSpecialComplete(int kind, MExpression* sides)
{
    if (kind == 0)
        complete454590Triangle(sides[0], sides[1], sides[2]);
    else
        complete306090Triangle(sides[0], sides[1], sides[2]);
}

// Two whole numbers of as many digits that differ in one digit only.
bool multiSpecialOneDigitApart(long a, long b)
{
    const std::string x = std::to_string(a);
    const std::string y = std::to_string(b);
    if (x.size() != y.size())
        return false;
    int changed = 0;
    for (size_t i = 0; i < x.size(); ++i)
        changed += x[i] != y[i] ? 1 : 0;
    return changed == 1;
}

// Each kind's sides over its shortest: hypotenuse, side 2, side 3.
double multiSpecialRatio(int kind, int side)
{
    static const double ratios[2][3] = {{std::sqrt(2.0), 1, 1}, {2, std::sqrt(3.0), 1}};
    return ratios[kind == 1 ? 1 : 0][std::clamp(side, 1, 3) - 1];
}

// x over the given length.
double multiSpecialFactor(int firstKind, int secondKind, const MultiSpecialSides& s)
{
    return multiSpecialRatio(firstKind, s.firstJoin) / multiSpecialRatio(firstKind, s.given) *
           multiSpecialRatio(secondKind, s.unknown) / multiSpecialRatio(secondKind, s.secondJoin);
}

// -1 where x is below the given length (the given a hypotenuse over the shared leg, which is the second
// hypotenuse over x), 1 where above (the other way round), 0 where the figure leaves either.
int multiSpecialBound(const MultiSpecialSides& s)
{
    if (s.given == 1 && s.secondJoin == 1)
        return -1;
    if (s.firstJoin == 1 && s.unknown == 1)
        return 1;
    return 0;
}

// The four ratios a wrong length takes, each up or down: sqrt 2, 2, sqrt 3, sqrt 3 / 2.
MExpression multiSpecialRatioFactor(int k)
{
    switch (k % 4) {
    case 0:
        return sqrt(MExpression(2));
    case 1:
        return MExpression(2);
    case 2:
        return sqrt(MExpression(3));
    default:
        return sqrt(MExpression(3)) / MExpression(2);
    }
}

double multiSpecialRatioFactorValue(int k)
{
    static const double values[] = {std::sqrt(2.0), 2.0, std::sqrt(3.0), std::sqrt(3.0) / 2};
    return k < 4 ? values[k] : 1 / values[k - 4];
}

// The distinct products of one to three ratios, each up or down, smallest first (1 among them), each
// with the ratios that make it (8 for none).
struct MultiSpecialProduct
{
    double value;
    int ratios[3];
};

const std::vector<MultiSpecialProduct>& multiSpecialProducts()
{
    static const std::vector<MultiSpecialProduct> products = [] {
        std::vector<MultiSpecialProduct> out;
        // Fewest ratios first, so that a length keeps its shortest making.
        for (int count = 1; count <= 3; ++count) {
            for (int n = 0; n < 512; ++n) {
                const int r[3] = {n % 8, count > 1 ? n / 8 % 8 : 8, count > 2 ? n / 64 : 8};
                if ((count < 2 && n >= 8) || (count < 3 && n >= 64))
                    break;
                double m = 1;
                for (const int k : r)
                    m *= k < 8 ? multiSpecialRatioFactorValue(k) : 1.0;
                if (std::none_of(out.begin(), out.end(), [m](const MultiSpecialProduct& p) {
                        return std::fabs(p.value - m) < 1e-9 * m;
                    }))
                    out.push_back({m, {r[0], r[1], r[2]}});
            }
        }
        std::sort(out.begin(), out.end(), [](const MultiSpecialProduct& a, const MultiSpecialProduct& b) {
            return a.value < b.value;
        });
        return out;
    }();
    return products;
}

// The given length taken through a product's ratios in turn.
MExpression multiSpecialLength(const MExpression& given, const MultiSpecialProduct& product)
{
    MExpression e = given;
    for (const int k : product.ratios) {
        if (k < 8)
            e = simplifiedIn(k < 4 ? e * multiSpecialRatioFactor(k) : e / multiSpecialRatioFactor(k - 4),
                             SIQUOTIENTOFSUMS);
    }
    return e;
}

// A factor's ratio as a student reads the choices, or near one: products of the ratios come within a few
// hundredths of one (9 root 3 over 8 is 2.6 % short of 2) and read as it all the same.
bool multiSpecialNearFactorRatio(double a, double b)
{
    static const double factors[] = {2, 3, 4, 8};
    const double small = std::min(a, b);
    const double large = std::max(a, b);
    return inShownFactorRatio(a, b) || std::any_of(std::begin(factors), std::end(factors), [&](double r) {
               return std::fabs(large - r * small) <= 0.05 * large;
           });
}

MTriangle* multiSpecialTriangle(int kind)
{
    return kind == 1 ? new MTriangle(800.0, 60.0, 30.0, 0.0, CString())
                     : new MTriangle(1000.0, 45.0, 45.0, 0.0, CString());
}

} // namespace

MMultistepSpecialRightTrianglesGenerator::MMultistepSpecialRightTrianglesGenerator() = default;

MMultistepSpecialRightTrianglesGenerator::~MMultistepSpecialRightTrianglesGenerator() = default;

void MMultistepSpecialRightTrianglesGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MMultistepSpecialRightTrianglesGenerator::getRange() const
{
    static const int ranges[] = {3, 5, 8, 10, 12, 14, 20, 50, 100, 200};
    const int index = live().sizeIndex;
    return index >= 0 && index <= 9 ? ranges[index] : 13;
}

MExpression MMultistepSpecialRightTrianglesGenerator::pickGivenValue() const
{
    const int n = roundNicely(getRandom(m_rangeMax / 2, m_rangeMax), 57);
    MExpression value(n);
    if (live().radicalsInGiven && meetsChance(40)) {
        int k = 0;
        if (meetsChance(90))
            k = meetsChance(33) ? 2 : meetsChance(50) ? 3 : 6;
        else
            k = getRandNoPSF(2, 10);
        value = simplifiedIn(value * sqrt(MExpression(k)), SIQUOTIENTOFSUMS);
    }
    return value;
}

void MMultistepSpecialRightTrianglesGenerator::setupSituation()
{
    if (m_firstKind == 0 && m_secondKind == 0) {
        m_firstJoinSide = 2;
        m_secondJoinSide = 1;
        m_givenSide = 1;
        m_unknownSide = getRandom(2, 3);
    } else if (m_firstKind == 1 && m_secondKind == 1) {
        static const int joins[3][2] = {{3, 2}, {3, 1}, {1, 2}};
        const int r = getRandom(1, 3);
        m_firstJoinSide = joins[r - 1][0];
        m_secondJoinSide = joins[r - 1][1];
        m_givenSide = multiSpecialOtherSide(m_firstJoinSide);
        m_unknownSide = multiSpecialOtherSide(m_secondJoinSide);
    } else {
        const int a = meetsChance(50) ? 1 : getRandom(2, 3);
        const int b = getRandom(1, 3);
        int p = multiSpecialOtherSide(a);
        const int q = multiSpecialOtherSide(b);
        // A joined leg leaves the hypotenuse as the labelled side of the 45-45-90 triangle.
        if (a != 1)
            p = 1;
        if (m_firstKind == 0) {
            m_firstJoinSide = a;
            m_secondJoinSide = b;
            m_givenSide = p;
            m_unknownSide = q;
        } else {
            m_firstJoinSide = b;
            m_secondJoinSide = a;
            m_givenSide = q;
            m_unknownSide = p;
        }
        return;
    }
    if (meetsChance(50)) {
        std::swap(m_firstJoinSide, m_secondJoinSide);
        std::swap(m_givenSide, m_unknownSide);
    }
}

MExpression MMultistepSpecialRightTrianglesGenerator::calculateAnswer() const
{
    MExpression sides[3] = {MExpression(0), MExpression(0), MExpression(0)};
    sides[m_givenSide - 1] = m_givenValue;
    multiSpecialComplete(m_firstKind, sides);
    const MExpression shared = sides[m_firstJoinSide - 1];
    for (MExpression& side : sides)
        side = MExpression(0);
    sides[m_secondJoinSide - 1] = shared;
    multiSpecialComplete(m_secondKind, sides);
    return sides[m_unknownSide - 1];
}

MMathList MMultistepSpecialRightTrianglesGenerator::formatQuestion()
{
    MTriangle* first = multiSpecialTriangle(m_firstKind);
    MTriangle* second = multiSpecialTriangle(m_secondKind);
    first->rotateRandomlyToSide(30);
    std::unique_ptr<MShape> pair(conjoin(first, m_firstJoinSide, second, m_secondJoinSide));
    if (!pair) {
        delete first;
        delete second;
        m_redrawDiagram = 1;
        return MMathList();
    }
    pair->resizeToExtremes(0, 2000, 2000);
    first->labelSide(m_givenSide, geoLabel(m_givenValue, CString(), 10, 0), 0, 40, 0);
    second->labelSide(m_unknownSide, geoLabel(MExpression("x"), CString(), 10, 0), 0, 40, 0);
    first->addRightAngleBracketToAngle(3, 0.8, 255);
    // A right angle both triangles share gets one bracket.
    const MPoint p = first->getPoint3();
    const MPoint q = second->getPoint3();
    if (std::hypot(p.x - q.x, p.y - q.y) > 3.0)
        second->addRightAngleBracketToAngle(3, 0.8, 255);
    first->labelAngle(1, MLabel(m_firstKind == 1 ? "60\u00B0" : "45\u00B0", MPoint(0, 0), 68, CString()), 0,
                      20, 60, 0);
    second->labelAngle(1, MLabel(m_secondKind == 1 ? "60\u00B0" : "45\u00B0", MPoint(0, 0), 68, CString()), 0,
                       20, 60, 0);
    m_redrawDiagram = pair->labelsPoorlyPlaced(0, 0) ? 1 : 0;
    if (m_redrawDiagram)
        return MMathList();
    return MMathList(MMathObject(*pair));
}

MMathList MMultistepSpecialRightTrianglesGenerator::formatAnswer(const MExpression& e) const
{
    return MMathList(MMathObject(e, 0));
}

bool MMultistepSpecialRightTrianglesGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    switch (pickRandomTrue(o.useTwo454590, o.useTwo306090, o.useOneOfEach)) {
    case 1:
        m_firstKind = m_secondKind = 1;
        break;
    case 2:
        m_firstKind = getRandom(0, 1);
        m_secondKind = 1 - m_firstKind;
        break;
    default:
        m_firstKind = m_secondKind = 0;
        break;
    }
    m_givenValue = pickGivenValue();
    m_redrawDiagram = 1;
    for (int redraw = 0; redraw < maxRedraws && m_redrawDiagram; ++redraw) {
        m_redrawDiagram = 0;
        resetQuestionData();
        setupSituation();
        m_answerValue = calculateAnswer();
        question = formatQuestion();
    }
    if (m_redrawDiagram)
        return false;
    answer = formatAnswer(m_answerValue);
    ids[0] = m_firstKind * 10 + m_secondKind;
    ids[1] = int(m_givenValue.getSignature());
    ids[2] = int(m_answerValue.getSignature());
    return true;
}

void MMultistepSpecialRightTrianglesGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    m_description = "Multi-step Special Right Triangles";
    m_directions = "Find the missing side lengths.  Leave your answers as radicals in simplest form.";
    if (question)
        question->m_directions =
            "Find the missing side lengths.  Leave your answer as a radical in simplest form: ";
}

void MMultistepSpecialRightTrianglesGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    addDeferredChoices(next, question, 1, 0);
}

MExpression MMultistepSpecialRightTrianglesGenerator::alterByFactor(MExpression e) const
{
    MExpression factor;
    switch (getRandom(1, 4)) {
    case 1:
        factor = sqrt(MExpression(2));
        break;
    case 2:
        factor = MExpression(2);
        break;
    case 3:
        factor = sqrt(MExpression(3));
        break;
    default:
        factor = sqrt(MExpression(3)) / MExpression(2);
        break;
    }
    return simplifiedIn(meetsChance(50) ? e * factor : e / factor, SIQUOTIENTOFSUMS);
}

std::optional<MExpression> MMultistepSpecialRightTrianglesGenerator::drawChoiceValue() const
{
    for (int draw = 0; draw < maxAlterDraws; ++draw) {
        const MExpression c = alterByFactor(alterByFactor(m_givenValue));
        if (c != m_givenValue)
            return c;
    }
    return std::nullopt;
}

MMathList MMultistepSpecialRightTrianglesGenerator::getChoice() const
{
    const std::optional<MExpression> c = drawChoiceValue();
    return c ? formatAnswer(*c) : MMathList();
}

void MMultistepSpecialRightTrianglesGenerator::offerWrongValues(MExpQuestion* question, int& next) const
{
    // Wrong lengths are the given one taken through one to three ratios of the triangles, as the answer is
    // through two. How the figure joins its triangles sets where the answer lies among such lengths (two
    // short legs taken up to hypotenuses give four times the given length, the top of them), so the
    // answer's rank among the shown lengths is drawn evenly first and the lengths below and above it
    // uniformly, within four times the answer either way. A hypotenuse bounds x where the shared side is
    // one triangle's hypotenuse and a leg of the other, and every wrong length keeps to it.
    const MultiSpecialSides sides{m_firstJoinSide, m_secondJoinSide, m_givenSide, m_unknownSide};
    const int bound = multiSpecialBound(sides);
    const double factor = multiSpecialFactor(m_firstKind, m_secondKind, sides);
    const auto inBound = [bound](double m) {
        return std::fabs(m - 1) > 1e-9 && (bound == 0 || (bound < 0) == (m < 1));
    };
    // Lengths through three ratios read as harder sums than the answer's two: they stand only past the
    // lengths through one or two, where an answer at the end of those needs room.
    double lowestOfTwo = 1e9;
    double highestOfTwo = 0;
    for (const MultiSpecialProduct& product : multiSpecialProducts()) {
        if (product.ratios[2] == 8 && inBound(product.value)) {
            lowestOfTwo = std::min(lowestOfTwo, product.value);
            highestOfTwo = std::max(highestOfTwo, product.value);
        }
    }
    std::vector<MultiSpecialProduct> line;
    long long key = -1;
    for (const MultiSpecialProduct& product : multiSpecialProducts()) {
        const double m = product.value;
        if (std::fabs(m - factor) < 1e-9 * factor)
            key = (long long)line.size();
        else if (!inBound(m) || m < factor / 4 - 1e-9 || m > factor * 4 + 1e-9 ||
                 (product.ratios[2] != 8 && m > lowestOfTwo - 1e-9 && m < highestOfTwo + 1e-9))
            continue;
        line.push_back(product);
    }
    if (key < 0)
        return;
    const auto length = [this, &line](long long place) {
        return multiSpecialLength(m_givenValue, line[size_t(place)]);
    };
    // A whole length one digit off a whole answer would be its near twin, which two wrong lengths are more
    // seldom: the factors of 4/3 and 3/2 take 3 to 4 and 12 to 16 or 18.
    long answer = 0;
    const bool wholeAnswer = m_answerValue.isInteger(answer);
    const int wrongCount = std::clamp(question->getNumChoices(), 2, 5) - 1;
    MChoiceRequest request = lineChoiceRequest(key, 0, (long long)line.size() - 1, wrongCount);
    request.allows = [&](const MChoicePoint& p) {
        long whole = 0;
        return !(wholeAnswer && length(p[0]).isInteger(whole) && multiSpecialOneDigitApart(whole, answer));
    };
    request.value = [&line](const MChoicePoint& p) { return line[size_t(p[0])].value; };
    // An answer that repeats a number the figure shows (the given length's, the angles') would be the one
    // choice that does, and a whole answer among radicals the one whole choice: a set holding no other
    // length that repeats one, or none of the answer's form, is drawn again in the first rounds. Later
    // rounds, where the rank leaves room for no such partner, only keep the set apart.
    const std::vector<double> given = numbersShownIn(question->getQuestion());
    struct Read
    {
        bool known = false;
        bool repeats = false;
        int form = 0;
    };
    std::vector<Read> reads(line.size());
    const auto read = [&](long long place) -> const Read& {
        Read& r = reads[size_t(place)];
        if (!r.known) {
            const MMathList shown = formatAnswer(length(place));
            r.known = true;
            for (const double n : numbersShownIn(shown)) {
                for (const double g : given)
                    r.repeats = r.repeats || std::fabs(n - g) < 1e-9;
            }
            r.form = choiceWholeNumbers(shown) * 1000 + choiceTermsAndRadicals(shown);
        }
        return r;
    };
    const Read keyRead = read(key);
    int rounds = 0;
    request.keeps = [&](const std::vector<MChoicePoint>& set) {
        const bool partnered =
            ++rounds > maxPartnerRounds ||
            ((!keyRead.repeats || std::any_of(set.begin() + 1, set.end(),
                                              [&](const MChoicePoint& p) { return read(p[0]).repeats; })) &&
             std::any_of(set.begin() + 1, set.end(),
                         [&](const MChoicePoint& p) { return read(p[0]).form == keyRead.form; }));
        if (!partnered)
            return false;
        // Lengths of the ratios 1 : sqrt 2 and 1 : 2 stand in factors' ratios to one another.
        for (size_t i = 0; i < set.size(); ++i) {
            for (size_t j = i + 1; j < set.size(); ++j) {
                if (multiSpecialNearFactorRatio(line[size_t(set[i][0])].value, line[size_t(set[j][0])].value))
                    return false;
            }
        }
        return true;
    };
    // A law of this one key leaves it any rank its place allows alike.
    offerShownChoices(question, next,
                      drawLineByRanks(request, [key](long long p) { return p == key ? 1.0 : 0.0; }),
                      [&](const MChoicePoint& p) { return formatAnswer(length(p[0])); });
}

MQuestion* MMultistepSpecialRightTrianglesGenerator::generate()
{
    const Options o = live();
    m_rangeMax = getRange();
    resetQuestionData();
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionText, answer, ids))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionText, answer);
    setDirectionsAndDescription(question);
    int next = 1;
    addMandatoryChoices(next, question);
    offerWrongValues(question, next);
    // Whole multiples of the given length past the drawn factors are distinct from one another.
    fillWrongChoices(
        question, next, maxChoiceRounds, [this] { return getChoice(); }, 3, 40,
        [this](long k) {
            return formatAnswer(simplifiedIn(m_givenValue * MExpression(k), SIQUOTIENTOFSUMS));
        });
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
