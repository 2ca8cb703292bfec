#include "topics/triangles/MCongruenceAndTrianglesGenerator.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MNotationWriters.h"
#include "problemkit/MSorts.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/triangles/MCongruenceAndTrianglesOptions.h"

#include <algorithm>
#include <cstring>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MCongruenceAndTrianglesGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Draws of a wrong marking or statement before the fixed enumeration finishes the choices.
constexpr int congruenceChoiceDraws = 60;
// Redraws of a permutation that must differ from another.
constexpr int congruencePermutationDraws = 100;

const int congruencePermutations[6][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}};

bool congruenceIsIdentity(const int* p)
{
    return p[0] == 1 && p[1] == 2 && p[2] == 3;
}

// The pairing of two orders as the index of the permutation that takes each vertex of triangle 1 to its
// partner in triangle 2; 0 is the correct pairing.
int congruencePairing(const int* first, const int* second)
{
    int partner[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i)
        partner[first[i] - 1] = second[i];
    for (int k = 0; k < 6; ++k) {
        if (std::equal(partner, partner + 3, congruencePermutations[k]))
            return k;
    }
    return 0;
}

int congruenceLetterCode(const CString& letters)
{
    return 100 * static_cast<unsigned char>(letters[0]) + 10 * static_cast<unsigned char>(letters[1]) +
           static_cast<unsigned char>(letters[2]);
}

MMathList congruenceTextLine(const char* text)
{
    return MMathList(MMathObject(text));
}

} // namespace

MCongruenceAndTrianglesGenerator::MCongruenceAndTrianglesGenerator() = default;

MCongruenceAndTrianglesGenerator::~MCongruenceAndTrianglesGenerator() = default;

void MCongruenceAndTrianglesGenerator::AssertValid() const
{
    MGenerator::AssertValid();
}

void MCongruenceAndTrianglesGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

MMathList MCongruenceAndTrianglesGenerator::namePart(int triangle, int part)
{
    const CString& letters = triangle == 1 ? m_letters1 : m_letters2;
    const CString& other = triangle == 1 ? m_letters2 : m_letters1;
    const auto pick = [&letters](int a, int b) {
        CString name;
        name += letters[a];
        name += letters[b];
        return name;
    };
    switch (part) {
    case 0:
        return formatTriangleName(letters);
    case 1:
        return formatSegmentName(pick(0, 1));
    case 2:
        return formatSegmentName(pick(1, 2));
    case 3:
        return formatSegmentName(pick(2, 0));
    case 4:
    case 5:
    case 6: {
        const int vertex = part - 4;
        const char letter = letters[vertex];
        if (other.Find(letter, 0) < 0)
            return formatAngleName(letter, 0);
        // A point both triangles share needs all three letters to say which angle is meant.
        CString three;
        three += letters[(vertex + 2) % 3];
        three += letter;
        three += letters[(vertex + 1) % 3];
        return formatAngleName(three, 0);
    }
    default:
        return MMathList();
    }
}

MMathList MCongruenceAndTrianglesGenerator::writeTriangleCongruence()
{
    MMathList statement = namePart(1, 0);
    statement.append(MMathObject(" "));
    statement.append(getCongruentSymbol());
    statement.append(MMathObject(" "));
    statement.append(namePart(2, 0));
    return statement;
}

void MCongruenceAndTrianglesGenerator::shrinkToChoiceSize(MShape* figure)
{
    figure->lockAllLabels();
    figure->resizeToExtremes(0, 2000, 3000);
}

bool MCongruenceAndTrianglesGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    getRandomDiagramLetters(3, m_letters1, 3, m_letters2, "O");
    if (meetsChance(50))
        scramble(m_letters1);
    if (meetsChance(50))
        scramble(m_letters2);
    m_situationShape.reset();
    m_marksShape.reset();
    MShape* diagram = nullptr;
    MShape* marks = nullptr;
    if (!createSituation(diagram, marks))
        return false;
    m_situationShape.reset(diagram);
    m_marksShape.reset(marks);
    m_partAsked = o.complexity == 0 ? getRandom(1, 6) : o.complexity == 2 ? 0 : -1;
    question = formatQuestion();
    answer = formatAnswer();
    ids[0] = m_partAsked;
    ids[1] = congruenceLetterCode(m_letters1);
    ids[2] = congruenceLetterCode(m_letters2);
    return true;
}

MMathList MCongruenceAndTrianglesGenerator::formatQuestion()
{
    const Options o = live();
    if (o.complexity == 2) {
        m_situationShape->addElement(m_marksShape.release());
        MMathList question{MMathObject(*m_situationShape)};
        m_situationShape.reset();
        return question;
    }
    MVerticalList lines;
    lines.append(writeTriangleCongruence());
    lines.append(congruenceTextLine(" "));
    if (o.complexity == 1)
        return MMathList(MMathObject(lines));
    if (o.diagramGiven == 1) {
        lines.append(MMathList(MMathObject(*m_situationShape)));
    } else if (o.diagramGiven == 2) {
        m_situationShape->addElement(m_marksShape.release());
        lines.append(MMathList(MMathObject(*m_situationShape)));
    }
    m_situationShape.reset();
    m_marksShape.reset();
    if (o.diagramGiven != 0)
        lines.append(congruenceTextLine(" "));
    MMathList part = namePart(1, m_partAsked);
    part.append(MMathObject(" "));
    part.append(getCongruentSymbol());
    part.append(MMathObject(" ?"));
    lines.append(part);
    return MMathList(MMathObject(lines));
}

MMathList MCongruenceAndTrianglesGenerator::formatAnswer()
{
    const Options o = live();
    if (o.complexity == 0)
        return namePart(2, m_partAsked);
    if (o.complexity == 2)
        return writeTriangleCongruence();
    MShape figure{CString()};
    if (m_situationShape)
        figure.addElement(static_cast<const MShape&>(*m_situationShape));
    if (m_marksShape)
        figure.addElement(static_cast<const MShape&>(*m_marksShape));
    shrinkToChoiceSize(&figure);
    return MMathList(MMathObject(figure));
}

void MCongruenceAndTrianglesGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    if (live().complexity != 0)
        return;
    const auto defer = [this](int part) { addDeferredChoice(namePart(2, part)); };
    if (m_partAsked >= 1 && m_partAsked <= 3) {
        for (int part = 1; part <= 3; ++part)
            defer(part);
        addDeferredChoices(next, question, allInOrder, 0);
        for (int part = 4; part <= 6; ++part)
            defer(part);
        addDeferredChoices(next, question, allShuffled, 0);
        return;
    }
    for (int part = 4; part <= 6; ++part)
        defer(part);
    for (int i = 0; i < 3; ++i) {
        // A single letter at a shared point does not say which of its angles is meant: a good distractor.
        if (m_letters1.Find(m_letters2[i], 0) >= 0)
            addDeferredChoice(formatAngleName(m_letters2[i], 0));
    }
    addDeferredChoices(next, question, allInOrder, 0);
    for (int part = 1; part <= 3; ++part)
        defer(part);
    addDeferredChoices(next, question, allShuffled, 0);
}

MMathList MCongruenceAndTrianglesGenerator::statementWithOrders(const int* first, const int* second)
{
    const CString letters1 = m_letters1;
    const CString letters2 = m_letters2;
    for (int i = 0; i < 3; ++i) {
        m_letters1.SetAt(i, letters1[first[i] - 1]);
        m_letters2.SetAt(i, letters2[second[i] - 1]);
    }
    MMathList statement = writeTriangleCongruence();
    m_letters1 = letters1;
    m_letters2 = letters2;
    return statement;
}

MMathList MCongruenceAndTrianglesGenerator::statementWithNewPairing(const int* first, const int* second)
{
    const unsigned bit = 1u << congruencePairing(first, second);
    if (m_pairingsOffered & bit)
        return MMathList();
    m_pairingsOffered |= bit;
    return statementWithOrders(first, second);
}

MMathList MCongruenceAndTrianglesGenerator::wrongMarking(const int* q, const int* r)
{
    if (!m_unmarkedCopy)
        return MMathList();
    MShape figure(*m_unmarkedCopy);
    auto* t1 = dynamic_cast<MTriangle*>(figure.getElement("Triangle 1", 0));
    auto* t2 = dynamic_cast<MTriangle*>(figure.getElement("Triangle 2", 0));
    if (!t1 || !t2)
        return MMathList();
    if (!m_commonSide) {
        for (int k = 1; k <= 3; ++k) {
            t1->addArcsToAngle(k, k, 1.0, 255);
            t1->tickSides(k, k, 1.0, 255);
            t2->addArcsToAngle(q[k - 1], k, 1.0, 255);
            t2->tickSides(k, q[k - 1], 1.0, 255);
        }
    } else {
        int arcs[3] = {r[0], r[1], r[2]};
        if (t2->hasBeenReflected()) {
            for (int& count : arcs)
                count = modAdd(count, 1, 3);
        }
        t1->addArcsToAngle(1, 1, 0.9, 255);
        t1->addArcsToAngle(2, 2, 0.9, 255);
        t1->addArcsToAngle(3, 3, 1.0, 255);
        for (int k = 1; k <= 3; ++k)
            t1->tickSides(k, k, 1.0, 255);
        t2->addArcsToAngle(1, arcs[0], 1.1, 255);
        t2->addArcsToAngle(2, arcs[1], 1.1, 255);
        t2->addArcsToAngle(3, arcs[2], 1.0, 255);
        t2->tickSides(q[1], 2, 1.0, 255);
        t2->tickSides(q[2], 3, 1.0, 255);
        // An invisible point placed by the permutations keeps markings with equal pictures apart.
        const MPoint centre = t1->getIncenter();
        t1->addHoldingPoint(MPoint(centre.x + q[0] + q[1] + 10 * q[2], centre.y + r[0] + 7 * r[1] + 11 * r[2]),
                            0xFFFFFF);
    }
    shrinkToChoiceSize(&figure);
    return MMathList(MMathObject(figure));
}

MMathList MCongruenceAndTrianglesGenerator::getChoice()
{
    const Options o = live();
    if (o.complexity == 2) {
        int p[3] = {1, 2, 3};
        int q[3] = {1, 2, 3};
        // Orders that pair the vertices as the answer or an earlier choice does are the same statement
        // written another way, so both are drawn again.
        for (int draw = 0; draw < congruencePermutationDraws; ++draw) {
            scramble(p, 3);
            scramble(q, 3);
            if (!(m_pairingsOffered & (1u << congruencePairing(p, q))))
                return statementWithNewPairing(p, q);
        }
        return MMathList();
    }
    if (o.complexity != 1)
        return MMathList();
    if (!m_commonSide) {
        int q[3] = {1, 2, 3};
        for (int draw = 0; draw < congruencePermutationDraws && congruenceIsIdentity(q); ++draw)
            scramble(q, 3);
        if (congruenceIsIdentity(q))
            return MMathList();
        return wrongMarking(q, q);
    }
    int q[3] = {1, 2, 3};
    int r[3] = {1, 2, 3};
    for (int draw = 0; draw < congruencePermutationDraws; ++draw) {
        if (meetsChance(50))
            std::swap(q[1], q[2]);
        scramble(r, 3);
        if (!congruenceIsIdentity(q) || !congruenceIsIdentity(r))
            return wrongMarking(q, r);
    }
    return MMathList();
}

MMathList MCongruenceAndTrianglesGenerator::getFallbackChoice(long index)
{
    const Options o = live();
    if (index < 0)
        return MMathList();
    // Naming a part never runs short; the names of triangle 1's own parts would be the last resort.
    if (o.complexity == 0)
        return namePart(1, int(index % 6) + 1);
    if (o.complexity == 2) {
        // The 30 pairs of different orders, in a fixed order.
        long seen = 0;
        for (const auto& p : congruencePermutations) {
            for (const auto& q : congruencePermutations) {
                if (std::equal(p, p + 3, q))
                    continue;
                if (seen++ == index)
                    return statementWithNewPairing(p, q);
            }
        }
        return MMathList();
    }
    if (o.complexity != 1)
        return MMathList();
    if (!m_commonSide)
        return index < 5 ? wrongMarking(congruencePermutations[index + 1], congruencePermutations[index + 1])
                         : MMathList();
    // Q swaps its last two places or not; R is any order; not both unchanged: 11 markings.
    const long pair = index + 1;
    if (pair >= 12)
        return MMathList();
    const int q[3] = {1, pair / 6 ? 3 : 2, pair / 6 ? 2 : 3};
    return wrongMarking(q, congruencePermutations[pair % 6]);
}

void MCongruenceAndTrianglesGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    static const char* const descriptions[] = {"Congruence: Name Corresponding Part",
                                               "Congruence: Marking a Diagram to Show Congruence",
                                               "Congruence: Naming Congruent Triangles"};
    static const char* const directions[] = {
        "Complete each congruence statement by naming the corresponding angle or side.",
        "Mark the angles and sides of each pair of triangles to indicate that they are congruent.",
        "Write a statement that indicates that the triangles in each pair are congruent."};
    const int complexity = live().complexity;
    m_description = descriptions[complexity];
    m_directions = directions[complexity];
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

MQuestion* MCongruenceAndTrianglesGenerator::generate()
{
    const Options o = live();
    resetQuestionData();
    MMathList questionList;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionList, answer, ids))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionList, answer);
    setDirectionsAndDescription(question);
    if (o.complexity == 1) {
        m_unmarkedCopy = std::make_unique<MShape>(*m_situationShape);
        question->setWorkShape(m_situationShape.release());
        question->setAnswerShape(m_marksShape.release());
    }
    m_situationShape.reset();
    m_marksShape.reset();

    m_pairingsOffered = 1;
    int next = 1;
    addMandatoryChoices(next, question);
    // The enumerations are exactly as long as their pools: 30 statements, 5 or 11 markings, 6 part names.
    const long last = o.complexity == 2 ? 29 : o.complexity == 0 ? 5 : m_commonSide ? 10 : 4;
    fillWrongChoices(
        question, next, o.complexity == 0 ? 0 : congruenceChoiceDraws, [this] { return getChoice(); }, 0, last,
        [this](long index) { return getFallbackChoice(index); });
    m_unmarkedCopy.reset();
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
