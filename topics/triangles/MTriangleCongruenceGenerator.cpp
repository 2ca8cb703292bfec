#include "topics/triangles/MTriangleCongruenceGenerator.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathObject.h"
#include "math/objects/MVerticalList.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MNotationWriters.h"
#include "problemkit/MRandomDraws.h"
#include "ridoreva/elements/MShape.h"
#include "topics/triangles/MTriangleCongruenceOptions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MTriangleCongruenceGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSSSSASGenerator, MTriangleCongruenceGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MASAAASGenerator, MTriangleCongruenceGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MRightTriangleCongruenceGenerator, MTriangleCongruenceGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Redraws of a figure whose labels collide; at the cap the attempt fails and generation tries again.
constexpr int maxFigureAttempts = 40;
// Enough for random wrong answers to fill the four slots; a deterministic fill follows.
constexpr int maxChoiceRounds = 200;
// Draws of an extra wrong-answer code; far more than the few codes ever need.
constexpr int maxCandidateDraws = 200;
// The statements an information question can make: one or two pairs of sides or of angles.
constexpr int maxStatements = 12;

constexpr int methodCount = 9;
// Rounds of the weights that give every possible key the same share of the shown sets; they settle long
// before.
constexpr int weightRounds = 200;

// Methods that a figure proving one also proves: by its right angle HL and LL give SSS, LL gives SAS and HA
// gives AAS; by the leg beside or opposite its marked angle LA gives ASA or AAS. Two of them never show
// together, whichever is the key, so that one missing says nothing of the other being right.
bool methodsOverlap(int a, int b)
{
    static const int pairs[][2] = {{5, 1}, {6, 1}, {6, 2}, {7, 3}, {8, 3}, {8, 4}};
    return std::any_of(std::begin(pairs), std::end(pairs),
                       [a, b](const int* p) { return (p[0] == a && p[1] == b) || (p[0] == b && p[1] == a); });
}

bool holds(unsigned mask, int code)
{
    return (mask >> code & 1u) != 0;
}

int codeCount(unsigned mask)
{
    int count = 0;
    for (; mask; mask &= mask - 1)
        ++count;
    return count;
}

struct WeightedMethodSet
{
    unsigned codes = 0;
    double weight = 0;
};

// The sets of `size` codes from `keys` (the codes that can be the key) and `fills` (wrong on every
// figure) with no overlapping pair and as many keys as their keys allow, weighted so that each key lies in
// the same share of them.
std::vector<WeightedMethodSet> methodSets(unsigned keys, unsigned fills, int size)
{
    std::vector<WeightedMethodSet> sets;
    int mostKeys[methodCount] = {};
    for (unsigned codes = 0; codes < (1u << methodCount); ++codes) {
        if (codeCount(codes) != size || (codes & ~(keys | fills)) != 0)
            continue;
        bool overlaps = false;
        for (int a = 0; a < methodCount && !overlaps; ++a) {
            for (int b = a + 1; b < methodCount && !overlaps; ++b)
                overlaps = holds(codes, a) && holds(codes, b) && methodsOverlap(a, b);
        }
        if (overlaps)
            continue;
        sets.push_back({codes, 1});
        for (int k = 0; k < methodCount; ++k) {
            if (holds(codes & keys, k))
                mostKeys[k] = std::max(mostKeys[k], codeCount(codes & keys));
        }
    }
    // A set holds as many possible keys as the key among them that allows the fewest: a key beside fills
    // where other keys could stand would be one of the few that can be right.
    sets.erase(std::remove_if(sets.begin(), sets.end(),
                              [&](const WeightedMethodSet& s) {
                                  int least = methodCount;
                                  for (int k = 0; k < methodCount; ++k)
                                      least = holds(s.codes & keys, k) ? std::min(least, mostKeys[k]) : least;
                                  return codeCount(s.codes & keys) < least;
                              }),
               sets.end());
    double factor[methodCount];
    std::fill(std::begin(factor), std::end(factor), 1.0);
    for (int round = 0; round < weightRounds && !sets.empty(); ++round) {
        double total = 0, share[methodCount] = {};
        for (WeightedMethodSet& s : sets) {
            s.weight = 1;
            for (int k = 0; k < methodCount; ++k)
                s.weight *= holds(s.codes & keys, k) ? factor[k] : 1.0;
            total += s.weight;
            for (int k = 0; k < methodCount; ++k)
                share[k] += holds(s.codes, k) ? s.weight : 0;
        }
        double mean = 0;
        int counted = 0;
        for (int k = 0; k < methodCount; ++k) {
            if (holds(keys, k) && share[k] > 0) {
                mean += share[k] / total;
                ++counted;
            }
        }
        mean /= std::max(1, counted);
        for (int k = 0; k < methodCount; ++k) {
            if (holds(keys, k) && share[k] > 0)
                factor[k] *= std::sqrt(mean / (share[k] / total));
        }
    }
    return sets;
}

// A uniform draw in [0, 1).
double unitDraw()
{
    return vnRand() / (double(VN_RAND_MAX) + 1);
}

// The shares of an information question's answer forms (a pair of sides, two pairs of sides, a pair of
// angles, two pairs of angles) for each method code, as its case diagram draws them.
constexpr int formCount = 4;
constexpr double answerFormShares[methodCount][formCount] = {
    {0, 0, 0, 0},
    {1, 0, 0, 0},                       // SSS: the third side
    {2.0 / 3, 0, 1.0 / 3, 0},           // SAS
    {0, 2.0 / 18, 11.0 / 18, 5.0 / 18}, // AAS
    {1.0 / 3, 0, 2.0 / 3, 0},           // ASA
    {2.0 / 3, 1.0 / 3, 0, 0},           // HL
    {1, 0, 0, 0},                       // LL
    {5.0 / 6, 0, 0, 1.0 / 6},           // HA
    {0, 1.0 / 2, 0, 1.0 / 2},           // LA
};

} // namespace

int MTriangleCongruenceOptionBlock::includes(int method) const
{
    const int flags[] = {includeSSS, includeSAS, includeAAS, includeASA,
                         includeHL,  includeLL,  includeHA,  includeLA};
    return method >= 1 && method <= 8 ? flags[method - 1] : 0;
}

MTriangleCongruenceGenerator::MTriangleCongruenceGenerator() = default;

MTriangleCongruenceGenerator::~MTriangleCongruenceGenerator() = default;

void MTriangleCongruenceGenerator::AssertValid() const
{
    MGenerator::AssertValid();
}

void MTriangleCongruenceGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

bool MTriangleCongruenceGenerator::informationMode() const
{
    return live().problemMode == 1;
}

CString MTriangleCongruenceGenerator::nameMethod(int code)
{
    static const char* const names[methodCount] = {"Not enough information", "SSS", "SAS", "AAS", "ASA",
                                                   "HL",                     "LL",  "HA",  "LA"};
    return code >= 0 && code < methodCount ? CString(names[code]) : CString("Error 62846c");
}

MMathList MTriangleCongruenceGenerator::nameSide(int triangle, int side) const
{
    const CString& letters = triangle == 1 ? m_firstLetters : m_secondLetters;
    if (side < 1 || side > 3 || letters.GetLength() < 3)
        return MMathList();
    CString name;
    name += letters[side - 1];
    name += letters[side % 3];
    return formatSegmentName(name);
}

MMathList MTriangleCongruenceGenerator::nameAngle(int triangle, int vertex) const
{
    const CString& own = triangle == 1 ? m_firstLetters : m_secondLetters;
    const CString& other = triangle == 1 ? m_secondLetters : m_firstLetters;
    if (vertex < 1 || vertex > 3 || own.GetLength() < 3 || other.GetLength() < 3)
        return MMathList();
    const char letter = own[vertex - 1];
    const char counterpart = other[vertex - 1];
    CString name;
    // A point both triangles share needs three letters to say which angle is meant.
    if (other.Find(letter) < 0 && own.Find(counterpart) < 0) {
        name += letter;
    } else {
        name += own[(vertex + 1) % 3];
        name += letter;
        name += own[vertex % 3];
    }
    return formatAngleName(name, 0);
}

void MTriangleCongruenceGenerator::setAnswerParts(bool sides, int first, int second)
{
    const auto name = [&](int triangle, int part) {
        return sides ? nameSide(triangle, part) : nameAngle(triangle, part);
    };
    m_possibilityCount = second ? 2 : 1;
    m_firstTriangleParts[0] = name(1, first);
    m_secondTriangleParts[0] = name(2, first);
    if (second) {
        m_firstTriangleParts[1] = name(1, second);
        m_secondTriangleParts[1] = name(2, second);
    }
}

bool MTriangleCongruenceGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    m_method = -1;
    for (int i = 0; i < 2; ++i) {
        m_firstTriangleParts[i] = MMathList();
        m_secondTriangleParts[i] = MMathList();
    }
    m_possibilityCount = 0;
    m_layoutVariant = 0;
    m_alternateMethod = 0;
    m_figure.reset();

    getRandomDiagramLetters(3, m_firstLetters, 3, m_secondLetters, "");
    const CString drawnSecond = m_secondLetters;
    m_method = pickRandomTrue(o.problemMode == 0 ? 1 : 0, o.includeSSS, o.includeSAS, o.includeAAS,
                              o.includeASA, o.includeHL, o.includeLL, o.includeHA, o.includeLA);

    bool placed = false;
    for (int attempt = 0; attempt < maxFigureAttempts && !placed; ++attempt) {
        // Joins rename the second triangle's shared points; each attempt starts from the drawn letters so
        // triangles drawn apart never share one.
        m_secondLetters = drawnSecond;
        m_layoutVariant = 0;
        m_alternateMethod = 0;
        m_possibilityCount = 0;
        m_figure.reset();
        createDiagram();
        placed = m_figure && !m_figure->labelsPoorlyPlaced(0, 0);
    }
    if (!placed) {
        m_figure.reset();
        return false;
    }

    question = formatQuestion();
    answer = o.problemMode == 1 ? formatAnswer(m_possibilityCount, m_firstTriangleParts, m_secondTriangleParts)
                                : formatAnswer(m_method);
    ids[0] = m_method;
    ids[1] = m_layoutVariant;
    ids[2] = o.problemMode;
    ids[3] = m_possibilityCount;
    ids[4] = getRandom(1, 2);
    ids[5] = 0;
    return true;
}

MMathList MTriangleCongruenceGenerator::formatQuestion()
{
    MMathList list;
    if (!m_figure)
        return list;
    if (informationMode()) {
        auto* lines = new MVerticalList;
        lines->append(MMathList(MMathObject(nameMethod(m_method))));
        lines->append(MMathList(MMathObject(" ")));
        lines->append(MMathList(MMathObject(*m_figure)));
        list = MMathList(MMathObject(lines));
    } else {
        list = MMathList(MMathObject(*m_figure));
    }
    m_figure.reset();
    return list;
}

MMathList MTriangleCongruenceGenerator::formatAnswer(int code) const
{
    return MMathList(MMathObject(nameMethod(code)));
}

MMathList MTriangleCongruenceGenerator::formatAnswer(int count, const MMathList* firstParts,
                                                     const MMathList* secondParts) const
{
    MMathList list;
    for (int i = 0; i < std::min(count, 2); ++i) {
        if (i == 1)
            list.append(MMathObject(" or "));
        list.append(firstParts[i]);
        list.append(MMathObject(" "));
        list.append(getCongruentSymbol());
        list.append(MMathObject(" "));
        list.append(secondParts[i]);
    }
    return list;
}

std::vector<int> MTriangleCongruenceGenerator::wrongMethodOrder(int shown)
{
    const Options o = live();
    unsigned keys = 1, fills = 0;
    for (int code = 1; code <= 8; ++code)
        keys |= o.includes(code) ? 1u << code : 0u;
    // Never-right fills are methods of the kinds of triangle on (right ones when no oblique method is).
    const bool oblique = (keys & 0x1Eu) != 0;
    const bool right = (keys & 0x1E0u) != 0;
    for (int code = 1; code <= 8; ++code) {
        if (!holds(keys, code) && (code <= 4 ? oblique : right || !oblique))
            fills |= 1u << code;
    }
    // What else this figure proves.
    unsigned proven = 0;
    if (m_alternateMethod >= 1 && m_alternateMethod <= 8)
        proven |= 1u << m_alternateMethod;
    for (int code = 0; code < methodCount; ++code)
        proven |= methodsOverlap(m_method, code) ? 1u << code : 0u;

    std::vector<WeightedMethodSet> sets = methodSets(keys, fills, std::clamp(shown, 2, 5));
    double total = 0;
    for (WeightedMethodSet& s : sets) {
        if (!holds(s.codes, m_method) || (s.codes & proven) != 0)
            s.weight = 0;
        total += s.weight;
    }
    unsigned chosen = 0;
    double at = unitDraw() * total;
    for (const WeightedMethodSet& s : sets) {
        if (s.weight <= 0)
            continue;
        chosen = s.codes;
        at -= s.weight;
        if (at < 0)
            break;
    }
    std::vector<int> first, rest;
    for (int code = 0; code < methodCount; ++code) {
        if (code == m_method || holds(proven, code))
            continue;
        (holds(chosen, code) ? first : rest).push_back(code);
    }
    // Without a set (a figure proving more than the sets allow) the possible answers come first.
    if (chosen == 0)
        std::stable_partition(rest.begin(), rest.end(), [&](int code) { return holds(keys, code); });
    scramble(first.data(), int(first.size()));
    if (chosen != 0)
        scramble(rest.data(), int(rest.size()));
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

MMathList MTriangleCongruenceGenerator::getChoice()
{
    if (informationMode()) {
        const std::vector<MMathList> statements = wrongStatements(1);
        return statements.empty() ? MMathList() : statements.front();
    }
    const std::vector<int> codes = wrongMethodOrder(5);
    return codes.empty() ? MMathList() : formatAnswer(codes[size_t(getRandom(0, int(codes.size()) - 1))]);
}

bool MTriangleCongruenceGenerator::isAnswerPossibility(bool side, int part) const
{
    const MMathList first = side ? nameSide(1, part) : nameAngle(1, part);
    const MMathList second = side ? nameSide(2, part) : nameAngle(2, part);
    for (int i = 0; i < std::min(m_possibilityCount, 2); ++i) {
        if (first == m_firstTriangleParts[i] && second == m_secondTriangleParts[i])
            return true;
    }
    return false;
}

bool MTriangleCongruenceGenerator::isGivenByFigure(bool side, int part) const
{
    if (part < 1 || part > 3 || m_firstLetters.GetLength() < 3 || m_secondLetters.GetLength() < 3)
        return false;
    const auto at = [](const CString& letters, int k) { return letters[(k - 1) % 3]; };
    // Both right angles are marked.
    if (!side && part == 1 && m_method >= 5 && m_method <= 8)
        return true;
    if (side) {
        const char a = at(m_firstLetters, part), b = at(m_firstLetters, part + 1);
        const char c = at(m_secondLetters, part), d = at(m_secondLetters, part + 1);
        return (a == c && b == d) || (a == d && b == c);
    }
    int shared = 0;
    for (int k = 1; k <= 3; ++k)
        shared += m_secondLetters.Find(at(m_firstLetters, k)) >= 0 ? 1 : 0;
    // Triangles meeting at one point make vertical angles there; sharing a side, they only lie side by side.
    return shared == 1 && at(m_firstLetters, part) == at(m_secondLetters, part);
}

MMathList MTriangleCongruenceGenerator::statement(bool sides, int first, int second) const
{
    const auto name = [&](int triangle, int part) {
        return sides ? nameSide(triangle, part) : nameAngle(triangle, part);
    };
    const MMathList firsts[] = {name(1, first), name(1, second)};
    const MMathList seconds[] = {name(2, first), name(2, second)};
    return formatAnswer(second ? 2 : 1, firsts, seconds);
}

std::vector<MMathList> MTriangleCongruenceGenerator::wrongStatements(int count)
{
    const Options o = live();
    double shares[formCount] = {};
    double total = 0;
    for (int code = 1; code <= 8; ++code) {
        for (int f = 0; f < formCount && o.includes(code); ++f) {
            shares[f] += answerFormShares[code][f];
            total += answerFormShares[code][f];
        }
    }
    std::vector<MMathList> out;
    if (total <= 0)
        return out;
    const auto drawForm = [&] {
        int form = 0;
        for (double at = unitDraw() * total; form < formCount - 1 && at >= shares[form]; ++form)
            at -= shares[form];
        return form;
    };
    // Every wrong statement, by form: none names a part the answer offers ("either pair" is enough as soon
    // as one of them is) or one the figure gives.
    std::vector<MMathList> candidates[formCount];
    for (int sides = 1; sides >= 0; --sides) {
        std::vector<int> parts;
        for (int p = 1; p <= 3; ++p) {
            if (!isAnswerPossibility(sides == 1, p) && !isGivenByFigure(sides == 1, p))
                parts.push_back(p);
        }
        for (size_t i = 0; i < parts.size(); ++i) {
            candidates[sides ? 0 : 2].push_back(statement(sides == 1, parts[i]));
            for (size_t j = i + 1; j < parts.size(); ++j)
                candidates[sides ? 1 : 3].push_back(statement(sides == 1, parts[i], parts[j]));
        }
    }
    // The forms are drawn together, and again together when a form runs out, so a key whose parts leave few
    // statements of some form does not change the forms beside it; past the cap, one at a time.
    int left[formCount];
    const auto take = [&](int form) {
        // A statement taken moves to the end of its form's list.
        const int pick = getRandom(0, left[form] - 1);
        std::swap(candidates[form][size_t(pick)], candidates[form][size_t(left[form] - 1)]);
        return candidates[form][size_t(--left[form])];
    };
    for (int draw = 0; draw < maxCandidateDraws / 2; ++draw) {
        int forms[maxStatements];
        bool fits = count <= maxStatements;
        int need[formCount] = {};
        for (int i = 0; i < count && fits; ++i) {
            forms[i] = drawForm();
            fits = ++need[forms[i]] <= int(candidates[forms[i]].size());
        }
        if (!fits)
            continue;
        for (int f = 0; f < formCount; ++f)
            left[f] = int(candidates[f].size());
        for (int i = 0; i < count; ++i)
            out.push_back(take(forms[i]));
        return out;
    }
    for (int f = 0; f < formCount; ++f)
        left[f] = int(candidates[f].size());
    for (int draw = 0; draw < maxCandidateDraws && int(out.size()) < count; ++draw) {
        const int form = drawForm();
        if (left[form] > 0)
            out.push_back(take(form));
        else if (std::all_of(std::begin(left), std::end(left), [](int n) { return n == 0; }))
            break;
    }
    return out;
}

void MTriangleCongruenceGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    if (live().problemMode == 0) {
        m_directions = "Determine if the two triangles are congruent.  If they are, state how you know.";
        m_description = "Triangle Congruence: Reason";
    } else {
        m_directions = "State what additional information is required in order to know that the triangles are "
                       "congruent for the reason given.";
        m_description = "Triangle Congruence: State Information Required";
    }
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

MQuestion* MTriangleCongruenceGenerator::generate()
{
    const Options o = live();
    resetQuestionData();
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionText, answer, ids))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionText, answer);
    setDirectionsAndDescription(question);

    int next = 1;
    addDeferredChoices(next, question, allInOrder, 0);
    const int shown = std::clamp(question->getNumChoices(), 2, 5);
    if (o.problemMode == 0) {
        for (const int code : wrongMethodOrder(shown)) {
            if (next <= 4 && question->setChoice(next, formatAnswer(code), 0))
                ++next;
        }
    } else {
        for (const MMathList& choice : wrongStatements(shown - 1)) {
            if (next <= 4 && question->setChoice(next, choice, 0))
                ++next;
        }
    }
    // Places past those shown: any other wrong statement.
    for (const MMathList& choice :
         o.problemMode == 1 && next <= 4 ? wrongStatements(maxStatements) : std::vector<MMathList>()) {
        if (next <= 4 && question->setChoice(next, choice, 0))
            ++next;
    }
    for (int round = 0; o.problemMode == 0 && next <= 4 && round < maxChoiceRounds; ++round) {
        const MMathList choice = getChoice();
        if (choice.count() > 0 && question->setChoice(next, choice, 0))
            ++next;
    }
    // Deterministic fill: every wrong method text, or every wrong single statement, is a different choice.
    if (o.problemMode == 0) {
        for (int code = 0; next <= 4 && code < methodCount; ++code) {
            if (code != m_method && code != m_alternateMethod && !methodsOverlap(code, m_method) &&
                question->setChoice(next, formatAnswer(code), 0))
                ++next;
        }
    } else {
        // Where too few parts are left, angles that the figure marks congruent come last; a shared side
        // never does.
        for (int pass = 0; pass < 2; ++pass) {
            for (int p = 1; next <= 4 && p <= 3; ++p) {
                for (int sides = 0; sides <= 1 && next <= 4; ++sides) {
                    if (isAnswerPossibility(sides == 1, p) ||
                        (isGivenByFigure(sides == 1, p) && (pass == 0 || sides == 1)))
                        continue;
                    if (question->setChoice(next, statement(sides == 1, p), 0))
                        ++next;
                }
            }
        }
    }

    if (o.questionType == 1)
        m_spaceTrailing = 400;
    question->setSpaceTrailing(m_spaceTrailing);
    question->scrambleChoices(1);
    return question;
}

MSSSSASGenerator::MSSSSASGenerator()
{
    m_options = Options{0, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    transferOptionsToDialog();
}

MASAAASGenerator::MASAAASGenerator()
{
    m_options = Options{0, 0, 0, 1, 1, 0, 0, 0, 0, 0};
    transferOptionsToDialog();
}

MRightTriangleCongruenceGenerator::MRightTriangleCongruenceGenerator()
{
    m_options = Options{0, 0, 0, 0, 0, 1, 1, 1, 1, 0};
    transferOptionsToDialog();
}
