#include "topics/algebra-review/MAddRadicalsGenerator.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MKitExpressions.h"
#include "problemkit/MRadicalMonomials.h"
#include "topics/algebra-review/MAddRadicalsOptions.h"

#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>

#include <utility>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MAddRadicalsGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr int addRadicalsTableLength = 11;
constexpr int addRadicalsSizes[addRadicalsTableLength] = {2, 3, 4, 5, 6, 8, 10, 15, 25, 50, 100};
constexpr int addRadicalsOutsideTableSize = 13;
// A base number is drawn again while it is a perfect square; 2 never is, so the cap only ends a bad run.
constexpr int maxAddRadicalsBaseDraws = 200;
// The running sum of the wrong answers changes with every attempt; after this many the fallbacks fill.
constexpr int maxAddRadicalsChoiceRounds = 60;
constexpr long addRadicalsFallbackCount = 12;

int addRadicalsSize(int index)
{
    return index >= 0 && index < addRadicalsTableLength ? addRadicalsSizes[index]
                                                        : addRadicalsOutsideTableSize;
}

int drawNonSquareBase(int size)
{
    for (int draw = 0; draw < maxAddRadicalsBaseDraws; ++draw) {
        const int base = getRand(2, size);
        if (!isPerfectSquare(base))
            return base;
    }
    return 2;
}

// The choice's text with each number written as one mark: a term without a written coefficient shows.
int choiceShape(const MMathList& choice)
{
    static const QRegularExpression number(QStringLiteral("\\d+"));
    return int(qHash(QString(choice.print()).replace(number, QStringLiteral("#"))) & 0x7fffffff);
}

// The sum with one of its terms (by turns, as the attempt goes on) taken more times: a wrong answer of the
// same shape keeps the terms of coefficient 1 the answer has.
MMathList summandMultiplied(const MExpression& e, int attempt)
{
    int count = 0;
    while (e.getType() == ETSUM && count < 64 && e.getChild(count))
        ++count;
    if (count < 2)
        return {};
    MExpression sum(0L);
    for (int i = 0; i < count; ++i)
        sum = sum + (i == attempt % count ? MExpression(long(2 + attempt / count)) * *e.getChild(i)
                                          : *e.getChild(i));
    return expressionList(simplifiedIn(sum, SIQUOTIENTOFSUMS));
}

} // namespace

MAddRadicalsGenerator::MAddRadicalsGenerator()
{
    for (MExpression& term : m_terms)
        term = MExpression(0L);
    m_directions = "Simplify.";
    m_description = "Adding and Subtracting Radicals";
    m_spaceTrailing += 200;
}

MAddRadicalsGenerator::~MAddRadicalsGenerator() = default;

void MAddRadicalsGenerator::AssertValid() const
{
    MGenerator::AssertValid();
}

void MAddRadicalsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MAddRadicalsGenerator::getRange() const
{
    return addRadicalsSize(live().rangeIndex);
}

void MAddRadicalsGenerator::createProblem(MExpression& question, MExpression& answer, int* identity)
{
    const Options o = live();
    const int size = getRange();
    const int half = size / 2;
    int bases[3];
    for (int& base : bases)
        base = drawNonSquareBase(size);

    const int termBases[termCount] = {bases[0], bases[0], bases[1], bases[2]};
    int ids[termCount][2];
    for (int t = 0; t < termCount; ++t) {
        const int likeAtOnce = o.likeRadicals || meetsChance(40) ? 1 : 0;
        m_terms[t] = createRadicalMonomial(ids[t][0], ids[t][1], 0, o.haveCoefficients, half, 0, likeAtOnce,
                                           termBases[t]);
    }
    const auto swapTerms = [&](int a, int b) {
        std::swap(m_terms[a], m_terms[b]);
        std::swap(ids[a], ids[b]);
    };

    if (o.complexity == 0) {
        question = m_terms[0] + m_terms[1];
        const int shown[6] = {ids[0][0], ids[0][1], ids[1][0], ids[1][1], 0, 0};
        std::copy(shown, shown + 6, identity);
    } else {
        if (o.complexity == 1) {
            if (meetsChance(66)) {
                if (meetsChance(50))
                    swapTerms(0, 2);
                else
                    swapTerms(1, 2);
            }
            question = (m_terms[0] + m_terms[1]) + m_terms[2];
        } else {
            if (meetsChance(75)) {
                if (meetsChance(33))
                    swapTerms(1, 3);
                else if (meetsChance(50))
                    swapTerms(1, 2);
                else
                    swapTerms(0, 3);
            }
            question = ((m_terms[0] + m_terms[1]) + m_terms[2]) + m_terms[3];
        }
        const int shown[6] = {ids[0][0], ids[0][1], ids[1][0], ids[1][1], ids[2][0], ids[2][1]};
        std::copy(shown, shown + 6, identity);
    }
    answer = simplifiedIn(question, SIQUOTIENTOFSUMS);
}

MQuestion* MAddRadicalsGenerator::generate()
{
    const Options o = live();
    MExpression problem;
    MExpression answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    createProblem(problem, answer, ids);

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids,
                                              expressionList(problem), expressionList(answer));
    question->m_directions = "Simplify: ";

    MExpression simplifiedTerms[termCount];
    for (int t = 0; t < termCount; ++t)
        simplifiedTerms[t] = simplifiedIn(m_terms[t], SIQUOTIENTOFSUMS);
    // Each attempt adds one of the question's own terms to the running sum, accepted or not.
    MExpression running = answer;
    int next = 1;
    fillWrongChoices(
        question, next, maxAddRadicalsChoiceRounds,
        [&] {
            const int picked = getRand(1, o.complexity + 2);
            running = simplifiedIn(running + simplifiedTerms[picked - 1], SIQUOTIENTOFSUMS);
            return expressionList(running);
        },
        1, addRadicalsFallbackCount,
        [&](long n) {
            return expressionList(
                simplifiedIn(answer + MExpression(n) * simplifiedTerms[0], SIQUOTIENTOFSUMS));
        });
    // Cancelled terms leave an answer with fewer terms than the running sums: a wrong choice of its form
    // joins them.
    offerAnswerForm(question, choiceTermsAndRadicals,
                    [&answer](int times) { return firstTermMultiplied(answer, times); });
    offerAnswerForm(question, choiceShape,
                    [&answer](int attempt) { return summandMultiplied(answer, attempt); });
    question->scrambleChoices(1);
    question->setSpaceTrailing(m_spaceTrailing);
    return question;
}
