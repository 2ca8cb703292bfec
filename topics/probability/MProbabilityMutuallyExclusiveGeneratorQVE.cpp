/*
 * Builds a row of probability statements about two events together with its answer, either a
 * verdict on exclusivity or one missing probability. generate() hands two callbacks to
 * MProbabilityRows::makeQuestion: one draws a problem through createNumericProblem, the other
 * turns a verdict into its opposite. createNumericProblem first settles a form number from 1 to
 * 11, then the model type that fits it, and mutuallyExclusiveStatements writes the row for that
 * form from the drawn model. Forms 1 to 3 ask for the verdict, 4 to 8 for a probability of
 * exclusive events, 9 to 11 for one of overlapping events.
 */
#include "topics/probability/MProbabilityMutuallyExclusiveGeneratorQVE.h"

#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "problemkit/MRandomDraws.h"
#include "topics/probability/MProbabilityMutuallyExclusiveOptionsQVE.h"
#include "topics/probability/MProbabilityRows.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MProbabilityMutuallyExclusiveGeneratorQVE, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

using MutuallyExclusiveModel = MProbabilityModel;

// The statements of one problem form (1 to 11), in the order the form gives them; a complement only where
// its flag allows, the flag tested before the chance is drawn.
void mutuallyExclusiveStatements(int form, const MProbabilityMutuallyExclusiveOptionBlock& o,
                                 MProbabilityRows& rows)
{
    using M = MutuallyExclusiveModel;
    // With the flag off, && stops before meetsChance, so no chance is drawn and no complement
    // appears.
    const auto c25 = [&] { return o.allowComplement == 1 && meetsChance(25); };
    const auto c50 = [&] { return o.allowComplement == 1 && meetsChance(50); };
    // P(A) or P(not A), then P(B) or P(not B), at most one complement.
    const auto givenPair = [&] {
        // The second chance is tried only when the first fails, which keeps the row to one
        // complement. With the flag on, P(not A) comes up in 25% of rows, P(not B) in 0.75 * 25 =
        // 18.75%, and neither in 56.25%.
        if (c25()) {
            rows.show(&M::probability_not_A_formatted);
            rows.show(&M::probability_B_formatted);
        } else {
            rows.show(&M::probability_A_formatted);
            rows.show(c25() ? &M::probability_not_B_formatted : &M::probability_B_formatted);
        }
    };
    // Forms 1 to 3 only show values. Every later form calls ask exactly once, as its last
    // statement, and createNumericProblem takes the answer from there.
    switch (form) {
    case 1:
        givenPair();
        // The sum settles the verdict: with P(A) = 1/2 and P(B) = 2/5, exclusive events give 9/10,
        // while overlapping ones with P(A and B) = 1/5 give 7/10.
        rows.show(&M::probability_A_or_B_formatted);
        break;
    case 2:
        givenPair();
        rows.show(&M::probability_A_and_B_formatted);
        break;
    case 3:
        givenPair();
        // P(A|B) is 0 for exclusive events and equals P(A) when P(A and B) is P(A)P(B).
        rows.show(&M::probability_A_given_B_formatted);
        break;
    case 4:
        givenPair();
        rows.ask(&M::probability_A_or_B_formatted, &M::probability_A_or_B);
        break;
    case 5:
        // The addition rule read backwards: P(B) = P(A or B) - P(A). A complement is either given
        // for A or asked for B, not both.
        if (c25()) {
            rows.show(&M::probability_not_A_formatted);
            rows.show(&M::probability_A_or_B_formatted);
            rows.ask(&M::probability_B_formatted, &M::probability_B);
        } else {
            rows.show(&M::probability_A_formatted);
            rows.show(&M::probability_A_or_B_formatted);
            if (c25())
                rows.ask(&M::probability_not_B_formatted, &M::probability_not_B);
            else
                rows.ask(&M::probability_B_formatted, &M::probability_B);
        }
        break;
    case 6:
        // Form 5 with A and B exchanged.
        if (c25()) {
            rows.show(&M::probability_not_B_formatted);
            rows.show(&M::probability_A_or_B_formatted);
            rows.ask(&M::probability_A_formatted, &M::probability_A);
        } else {
            rows.show(&M::probability_B_formatted);
            rows.show(&M::probability_A_or_B_formatted);
            if (c25())
                rows.ask(&M::probability_not_A_formatted, &M::probability_not_A);
            else
                rows.ask(&M::probability_A_formatted, &M::probability_A);
        }
        break;
    case 7:
        givenPair();
        rows.ask(&M::probability_A_and_B_formatted, &M::probability_A_and_B);
        break;
    case 8:
        givenPair();
        rows.ask(&M::probability_A_given_B_formatted, &M::probability_A_given_B);
        break;
    case 9:
        givenPair();
        rows.show(&M::probability_A_and_B_formatted);
        rows.ask(&M::probability_A_or_B_formatted, &M::probability_A_or_B);
        break;
    case 10:
        givenPair();
        rows.show(&M::probability_A_or_B_formatted);
        rows.ask(&M::probability_A_and_B_formatted, &M::probability_A_and_B);
        break;
    default:
        // Form 11. The events overlap, so all three given values are needed: P(B) = P(A or B) -
        // P(A) + P(A and B), for example 7/10 - 1/2 + 1/5 = 2/5.
        if (c25()) {
            rows.show(&M::probability_not_A_formatted);
            rows.show(&M::probability_A_or_B_formatted);
            rows.show(&M::probability_A_and_B_formatted);
            rows.ask(&M::probability_B_formatted, &M::probability_B);
        } else {
            rows.show(&M::probability_A_formatted);
            rows.show(&M::probability_A_or_B_formatted);
            rows.show(&M::probability_A_and_B_formatted);
            // Half of the remaining 75%, so 37.5% of these rows ask for P(not B) when complements
            // are allowed.
            if (c50())
                rows.ask(&M::probability_not_B_formatted, &M::probability_not_B);
            else
                rows.ask(&M::probability_B_formatted, &M::probability_B);
        }
        break;
    }
}

// Draws of a verdict's problem before the last one is taken.
constexpr int maxVerdictDraws = 200;

// A verdict's problem: exclusive events with P(A and B) = 0, overlapping ones with P(A)P(B).
bool onExclusivityPairs(const MProbabilityModel& model)
{
    // The lambda gives the two values of P(A and B) that a verdict row may have for the drawn P(A)
    // and P(B): for 1/2 and 2/5 they are 0 and 1/5.
    return MProbabilityRows::onVerdictPairs(model, [](const MExpression& a, const MExpression& b) {
        return std::make_pair(MExpression(0), a * b);
    });
}

// Whether the options ask P(A and B) or P(A|B) of exclusive events, whose answer is 0: elsewhere a 0
// beside the answer would be a choice never the key.
bool canAnswerZero(const MProbabilityMutuallyExclusiveOptionBlock& o)
{
    // Complexity 0 answers with a verdict and complexity 2 uses overlapping events, so a 0 can be
    // the key at complexity 1 only.
    return o.complexity == 1 && (o.andRule == 1 || o.conditionalRule == 1);
}

} // namespace

MProbabilityMutuallyExclusiveGeneratorQVE::MProbabilityMutuallyExclusiveGeneratorQVE()
{
    m_spaceTrailing = 800;
}

MProbabilityMutuallyExclusiveGeneratorQVE::~MProbabilityMutuallyExclusiveGeneratorQVE() = default;

void MProbabilityMutuallyExclusiveGeneratorQVE::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

void MProbabilityMutuallyExclusiveGeneratorQVE::setDirectionsAndDescription(MExpQuestion*)
{
    // The rows follow the complexity codes 0, 1 and 2, which the option table keeps in that range.
    // Each row holds the directions, then the description.
    static const char* const texts[3][2] = {
        {"Determine if events [A] and [B] are mutually exclusive.", "Determining if Mutually Exclusive"},
        {"Events [A] and [B] are mutually exclusive.  Find the missing probability.",
         "Probability of Mutually Exclusive Events"},
        {"Find the missing probability.", "Probability of non-Mutually Exclusive Events"},
    };
    MProbabilityRows::setTexts(*this, live().complexity, texts);
}

int MProbabilityMutuallyExclusiveGeneratorQVE::createNumericProblem(MMathList& question, MMathList& answer,
                                                                    int* identity)
{
    const Options o = live();
    int form = 0;
    if (o.complexity == 2) {
        form = getRand(9, 11);
    } else {
        // The rule index counts from 0 in the order addition, and, conditional. Complexity 0 maps
        // it to forms 1 to 3; complexity 1 maps addition to one of forms 4 to 6, and to 7,
        // conditional to 8.
        const int rule = pickRandomTrue(o.additionRule, o.andRule, o.conditionalRule);
        if (o.complexity == 0)
            form = rule + 1;
        else
            form = rule == 0 ? getRand(4, 6) : rule + 6;
    }
    MProbabilityModel::Type type = MProbabilityModel::MutuallyExclusive;
    // Their answer is always 0: a wrong answer is what the asked probability would be were the events to
    // overlap, a value such as the other kinds of question have for their answers.
    const bool overlapInstead = (form == 7 || form == 8) && !identity;
    // Forms 4 to 6 keep the exclusive type set above, as do 7 and 8 when the identity is wanted.
    // For a verdict the coin decides the answer itself.
    if (form <= 3)
        type =
            meetsChance(50) ? MProbabilityModel::MutuallyExclusive : MProbabilityModel::NotMutuallyExclusive;
    else if (form >= 9 || overlapInstead)
        type = MProbabilityModel::NotMutuallyExclusive;
    std::unique_ptr<MProbabilityModel> drawn;
    // A probability form takes its first draw. A verdict form draws again until the values fit
    // onExclusivityPairs, since an overlapping model may be dependent and then has another P(A and
    // B); after the last round the latest draw is kept.
    for (int round = 0; round < maxVerdictDraws; ++round) {
        drawn = std::make_unique<MProbabilityModel>(type, o.numberFormat, o.notation, MExpression("A"),
                                                    MExpression("B"));
        if (form > 3 || onExclusivityPairs(*drawn))
            break;
    }
    const MProbabilityModel& model = *drawn;
    MProbabilityRows rows(model, question);
    mutuallyExclusiveStatements(form, o, rows);
    // Forms up to 3 occur only at complexity 0, where formatAnswer goes by the type and does not
    // read the value, so the 0 has no effect.
    if (form <= 3)
        answer = formatAnswer(type, MExpression(0));
    else
        answer = formatAnswer(type, rows.asked());
    MProbabilityRows::writeIdentity(model, form, identity);
    return type;
}

MMathList MProbabilityMutuallyExclusiveGeneratorQVE::formatAnswer(MProbabilityModel::Type type,
                                                                  MExpression value) const
{
    const Options o = live();
    if (o.complexity == 0)
        return MProbabilityRows::wordList(
            type == MProbabilityModel::MutuallyExclusive ? "Mutually exclusive" : "Not mutually exclusive");
    return MProbabilityRows::valueList(value, o.numberFormat);
}

MQuestion* MProbabilityMutuallyExclusiveGeneratorQVE::generate()
{
    const Options o = live();
    removeAllDeferredChoices();
    setDirectionsAndDescription(nullptr);
    return MProbabilityRows::makeQuestion(
        *this, o.questionType, questionCode, o.complexity, o.numberFormat,
        [this](MMathList& question, MMathList& answer, int* identity) {
            return createNumericProblem(question, answer, identity);
        },
        [this](int type) {
            // There are just two verdicts, so the wrong one is the opposite of the type that
            // createNumericProblem returned.
            return formatAnswer(type == MProbabilityModel::MutuallyExclusive
                                    ? MProbabilityModel::NotMutuallyExclusive
                                    : MProbabilityModel::MutuallyExclusive,
                                MExpression(0));
        },
        canAnswerZero(o), false, true);
}
