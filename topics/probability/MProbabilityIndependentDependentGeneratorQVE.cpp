/*
 * Builds questions of a few probability statements about two events, where the student either
 * judges independence or finds the one probability shown as a question mark. generate sets the
 * texts and hands createNumericProblem to MProbabilityRows::makeQuestion as a callback.
 * createNumericProblem turns the options into a form number, draws a model, lets
 * independentDependentStatements pick the statements, and draws again when they make a poor
 * question. Forms 1 and 2 ask for a verdict, 3 to 9 use independent events and 10 to 15 dependent
 * ones; both functions rely on that numbering.
 */
#include "topics/probability/MProbabilityIndependentDependentGeneratorQVE.h"

#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "problemkit/MRandomDraws.h"
#include "topics/probability/MProbabilityIndependentDependentOptionsQVE.h"
#include "topics/probability/MProbabilityRows.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MProbabilityIndependentDependentGeneratorQVE, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

using IndependentDependentModel = MProbabilityModel;

// Both limits count the first draw too, and the draw that reaches the limit is used as it is, so
// the loop in createNumericProblem ends.
constexpr int maxProblemDraws = 20;
// Draws of a verdict's problem, which keeps one P(A and B) of the dependent model's for its pair.
constexpr int maxIndependenceVerdictDraws = 200;

// A verdict's problem: independent events with P(A and B) = P(A)P(B), dependent ones with the one of the
// model's joints P(A)(P(B) +- k/20) that the pair picks among those keeping the bounds.
bool onIndependencePairs(const MProbabilityModel& model)
{
    // The callback returns the joint for independent events first and the one for dependent events
    // second. With P(A) = 1/2 and P(B) = 2/5 the first is 1/5; of the six shifted joints only 1/4
    // and 3/20 pass acceptable, as the others give P(A|B) four decimals.
    return MProbabilityRows::onVerdictPairs(model, [](const MExpression& a, const MExpression& b) {
        std::vector<MExpression> joints;
        for (const long k : {1L, -1L, 2L, -2L, 3L, -3L}) {
            const MExpression joint = a * (b + MExpression(k) / MExpression(20));
            if (MProbabilityModel::acceptable(a, b, joint))
                joints.push_back(joint);
        }
        // The value 1 stands for no dependent joint: an accepted model keeps P(A and B) about 0.1
        // or more below P(A), so none can match it.
        if (joints.empty())
            return std::make_pair(a * b, MExpression(1));
        double pa = 0, pb = 0;
        a.asDecimal(pa, 0, 0);
        b.asDecimal(pb, 0, 0);
        // The pick depends on the pair alone, so a pair has one dependent joint however often it
        // is drawn. lround takes the decimals back to whole twentieths: 1/2 and 2/5 give 7 * 10 +
        // 3 * 8 = 94, and 94 % 2 = 0 picks 1/4.
        const long pick = 7 * std::lround(20 * pa) + 3 * std::lround(20 * pb);
        return std::make_pair(a * b, joints[size_t(pick % long(joints.size()))]);
    });
}

// The statements of one problem form (1 to 15), in the order the form gives them; complement and union
// steps only where their flags allow, each flag tested before its chance is drawn.
void independentDependentStatements(int form, const MProbabilityIndependentDependentOptionBlock& o,
                                    MProbabilityRows& rows)
{
    using M = IndependentDependentModel;
    const auto c25 = [&] { return o.allowComplement == 1 && meetsChance(25); };
    const auto u25 = [&] { return o.allowUnion == 1 && meetsChance(25); };
    const auto u50 = [&] { return o.allowUnion == 1 && meetsChance(50); };
    // P(A) or P(not A), then P(B) or P(not B), at most one complement.
    const auto givenPair = [&] {
        // With complements allowed, P(not A) comes in 25 percent of the problems, P(not B) in 0.75
        // * 25 = 18.75 percent, and both plain in the other 56.25.
        if (c25()) {
            rows.show(&M::probability_not_A_formatted);
            rows.show(&M::probability_B_formatted);
        } else {
            rows.show(&M::probability_A_formatted);
            rows.show(c25() ? &M::probability_not_B_formatted : &M::probability_B_formatted);
        }
    };
    const auto askBOrNotB = [&] {
        // ask takes the getter that writes the statement and the one that gives the answer's
        // value; the two have to name the same probability.
        if (c25())
            rows.ask(&M::probability_not_B_formatted, &M::probability_not_B);
        else
            rows.ask(&M::probability_B_formatted, &M::probability_B);
    };
    const auto askAOrNotA = [&] {
        if (c25())
            rows.ask(&M::probability_not_A_formatted, &M::probability_not_A);
        else
            rows.ask(&M::probability_A_formatted, &M::probability_A);
    };
    switch (form) {
    case 1:
        // The verdict compares P(A and B) with P(A)P(B). The union comes only beside plain P(A)
        // and P(B): 1/2, 2/5 and P(A or B) = 7/10 give P(A and B) = 1/2 + 2/5 - 7/10 = 1/5, which
        // is the product, so independent.
        if (c25()) {
            rows.show(&M::probability_not_A_formatted);
            rows.show(&M::probability_B_formatted);
            rows.show(&M::probability_A_and_B_formatted);
        } else {
            rows.show(&M::probability_A_formatted);
            if (c25()) {
                rows.show(&M::probability_not_B_formatted);
                rows.show(&M::probability_A_and_B_formatted);
            } else {
                rows.show(&M::probability_B_formatted);
                rows.show(u25() ? &M::probability_A_or_B_formatted : &M::probability_A_and_B_formatted);
            }
        }
        break;
    case 2:
        // The events are independent just when P(A|B) equals P(A); P(B) is not needed for the
        // verdict.
        givenPair();
        rows.show(&M::probability_A_given_B_formatted);
        break;
    case 3: {
        // Unlike givenPair, this form can complement both events, in 1 of 16 problems when
        // allowed. The union is asked only when both are plain: 1/2 + 2/5 - 1/5 = 7/10.
        const bool notA = c25();
        rows.show(notA ? &M::probability_not_A_formatted : &M::probability_A_formatted);
        if (c25()) {
            rows.show(&M::probability_not_B_formatted);
            rows.ask(&M::probability_A_and_B_formatted, &M::probability_A_and_B);
        } else {
            rows.show(&M::probability_B_formatted);
            if (!notA && u25())
                rows.ask(&M::probability_A_or_B_formatted, &M::probability_A_or_B);
            else
                rows.ask(&M::probability_A_and_B_formatted, &M::probability_A_and_B);
        }
        break;
    }
    case 4:
        // Independence gives P(B) = P(A and B) / P(A), such as 1/5 / 1/2 = 2/5. From the union it
        // is (P(A or B) - P(A)) / (1 - P(A)) = (7/10 - 1/2) / (1/2) = 2/5. A given complement or
        // union already adds a step, so P(B) is then asked plain.
        if (c25()) {
            rows.show(&M::probability_not_A_formatted);
            rows.show(&M::probability_A_and_B_formatted);
            rows.ask(&M::probability_B_formatted, &M::probability_B);
        } else {
            rows.show(&M::probability_A_formatted);
            if (u25()) {
                rows.show(&M::probability_A_or_B_formatted);
                rows.ask(&M::probability_B_formatted, &M::probability_B);
            } else {
                rows.show(&M::probability_A_and_B_formatted);
                askBOrNotB();
            }
        }
        break;
    case 5:
        if (c25()) {
            rows.show(&M::probability_not_B_formatted);
            rows.show(&M::probability_A_and_B_formatted);
            rows.ask(&M::probability_A_formatted, &M::probability_A);
        } else {
            rows.show(&M::probability_B_formatted);
            if (u25()) {
                rows.show(&M::probability_A_or_B_formatted);
                rows.ask(&M::probability_A_formatted, &M::probability_A);
            } else {
                rows.show(&M::probability_A_and_B_formatted);
                askAOrNotA();
            }
        }
        break;
    case 6:
        // For independent events P(A|B) is P(A), so the answer is a given value or 1 minus it.
        // With P(A) = P(B) and no complement both givens equal it, and createNumericProblem draws
        // again.
        givenPair();
        rows.ask(&M::probability_A_given_B_formatted, &M::probability_A_given_B);
        break;
    case 7:
        givenPair();
        rows.ask(&M::probability_B_given_A_formatted, &M::probability_B_given_A);
        break;
    case 8:
        // P(B) equals P(B|A) here, so P(A) is a given that the answer does not use.
        if (c25()) {
            rows.show(&M::probability_not_A_formatted);
            rows.show(&M::probability_B_given_A_formatted);
            rows.ask(&M::probability_B_formatted, &M::probability_B);
        } else {
            rows.show(&M::probability_A_formatted);
            rows.show(&M::probability_B_given_A_formatted);
            askBOrNotB();
        }
        break;
    case 9:
        if (c25()) {
            rows.show(&M::probability_not_B_formatted);
            rows.show(&M::probability_A_given_B_formatted);
            rows.ask(&M::probability_A_formatted, &M::probability_A);
        } else {
            rows.show(&M::probability_B_formatted);
            rows.show(&M::probability_A_given_B_formatted);
            askAOrNotA();
        }
        break;
    case 10:
        // P(A and B) is no longer P(A)P(B), so the union needs P(B) shown beside it. With 1/2, 2/5
        // and P(A or B) = 13/20, P(A and B) = 1/4 and P(B|A) = 1/4 / 1/2 = 1/2.
        if (c25()) {
            rows.show(&M::probability_not_A_formatted);
            rows.show(&M::probability_A_and_B_formatted);
        } else {
            rows.show(&M::probability_A_formatted);
            if (u25()) {
                rows.show(&M::probability_B_formatted);
                rows.show(&M::probability_A_or_B_formatted);
            } else {
                rows.show(&M::probability_A_and_B_formatted);
            }
        }
        rows.ask(&M::probability_B_given_A_formatted, &M::probability_B_given_A);
        break;
    case 11:
        // P(A and B) = P(A)P(B|A), such as 1/2 * 1/2 = 1/4. Asking for the union takes P(B) as one
        // more given.
        if (c25()) {
            rows.show(&M::probability_not_A_formatted);
            rows.show(&M::probability_B_given_A_formatted);
            rows.ask(&M::probability_A_and_B_formatted, &M::probability_A_and_B);
        } else {
            rows.show(&M::probability_A_formatted);
            rows.show(&M::probability_B_given_A_formatted);
            if (u50()) {
                rows.show(&M::probability_B_formatted);
                rows.ask(&M::probability_A_or_B_formatted, &M::probability_A_or_B);
            } else {
                rows.ask(&M::probability_A_and_B_formatted, &M::probability_A_and_B);
            }
        }
        break;
    case 12:
        // With the union, P(A or B) = P(A) + P(B) - P(A)P(B|A) is solved for P(A): (13/20 - 2/5) /
        // (1 - 1/2) = 1/2. The divisor is not 0, because acceptable keeps P(A and B) below P(A).
        if (u25()) {
            rows.show(&M::probability_B_formatted);
            rows.show(&M::probability_A_or_B_formatted);
            rows.show(&M::probability_B_given_A_formatted);
            rows.ask(&M::probability_A_formatted, &M::probability_A);
        } else {
            rows.show(&M::probability_A_and_B_formatted);
            rows.show(&M::probability_B_given_A_formatted);
            askAOrNotA();
        }
        break;
    case 13:
        // The complement and the union are drawn separately here, so P(not B) can come with P(A or
        // B); form 10 never joins P(not A) with it.
        rows.show(c25() ? &M::probability_not_B_formatted : &M::probability_B_formatted);
        if (u25()) {
            rows.show(&M::probability_A_formatted);
            rows.show(&M::probability_A_or_B_formatted);
        } else {
            rows.show(&M::probability_A_and_B_formatted);
        }
        rows.ask(&M::probability_A_given_B_formatted, &M::probability_A_given_B);
        break;
    case 14:
        if (c25()) {
            rows.show(&M::probability_not_B_formatted);
            rows.show(&M::probability_A_given_B_formatted);
            rows.ask(&M::probability_A_and_B_formatted, &M::probability_A_and_B);
        } else {
            rows.show(&M::probability_B_formatted);
            rows.show(&M::probability_A_given_B_formatted);
            if (u25()) {
                rows.show(&M::probability_A_formatted);
                rows.ask(&M::probability_A_or_B_formatted, &M::probability_A_or_B);
            } else {
                rows.ask(&M::probability_A_and_B_formatted, &M::probability_A_and_B);
            }
        }
        break;
    // Form 15 finds P(B) as P(A and B) / P(A|B), or with the union as (13/20 - 1/2) / (1 - 5/8) =
    // 2/5.
    default:
        if (u25()) {
            rows.show(&M::probability_A_formatted);
            rows.show(&M::probability_A_or_B_formatted);
            rows.show(&M::probability_A_given_B_formatted);
            rows.ask(&M::probability_B_formatted, &M::probability_B);
        } else {
            rows.show(&M::probability_A_and_B_formatted);
            rows.show(&M::probability_A_given_B_formatted);
            askBOrNotB();
        }
        break;
    }
}

} // namespace

MProbabilityIndependentDependentGeneratorQVE::MProbabilityIndependentDependentGeneratorQVE()
{
    m_spaceTrailing = 800;
}

MProbabilityIndependentDependentGeneratorQVE::~MProbabilityIndependentDependentGeneratorQVE() = default;

void MProbabilityIndependentDependentGeneratorQVE::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

void MProbabilityIndependentDependentGeneratorQVE::setDirectionsAndDescription(MExpQuestion*)
{
    // The row is chosen by complexity, so the rows have to follow its values 0 to 2.
    static const char* const texts[3][2] = {
        {"Determine if events [A] and [B] are independent.", "Determining Independence"},
        {"Events [A] and [B] are independent.  Find the missing probability.",
         "Probability of Independent Events"},
        {"Find the missing probability.", "Probability of Dependent Events"},
    };
    MProbabilityRows::setTexts(*this, live().complexity, texts);
}

int MProbabilityIndependentDependentGeneratorQVE::createNumericProblem(MMathList& question, MMathList& answer,
                                                                       int* identity)
{
    const Options o = live();
    int form = 0;
    // The multiplication rule leads to form 1 or forms 3 to 5, the conditional rule to form 2 or
    // forms 6 to 9. Dependent events read neither flag, which lets the dialog clear both.
    if (o.complexity == 0) {
        form = pickRandomTrue(o.multiplicationRule, o.conditionalRule, 0) == 0 ? 1 : 2;
    } else if (o.complexity == 1) {
        form =
            pickRandomTrue(o.multiplicationRule, o.conditionalRule, 0) == 0 ? getRand(3, 5) : getRand(6, 9);
    } else {
        form = getRand(10, 15);
    }
    MProbabilityModel::Type type = MProbabilityModel::Independent;
    // The type is settled before the loop, so draws that are thrown away do not shift the even
    // chance of the two verdicts.
    if (form <= 2)
        type = meetsChance(50) ? MProbabilityModel::Independent : MProbabilityModel::Dependent;
    else if (form >= 10)
        type = MProbabilityModel::Dependent;
    // Where every shown probability is the answer (P(A|B) asked with P(A) = P(B)) no wrong choice can repeat
    // a given one as the answer does, and taking A for B is right too: such a problem is drawn again.
    for (int draw = 0;; ++draw) {
        const MProbabilityModel model(type, o.numberFormat, o.notation, MExpression("A"), MExpression("B"));
        MMathList statements;
        MProbabilityRows rows(model, statements);
        independentDependentStatements(form, o, rows);
        double asked = 0;
        const auto shown = MProbabilityRows::shownProbabilities(statements);
        // The verdict forms ask for no value, hence the test of form first. The test for an empty
        // list is needed because all_of is true for an empty range.
        const bool onlyTheAnswer =
            form > 2 && rows.asked().asDecimal(asked, 0, 0) && !shown.empty() &&
            std::all_of(shown.begin(), shown.end(), [asked](const auto& s) { return s.first == asked; });
        const bool offThePairs = form <= 2 && !onIndependencePairs(model);
        if ((onlyTheAnswer || offThePairs) &&
            draw + 1 < (form <= 2 ? maxIndependenceVerdictDraws : maxProblemDraws))
            continue;
        // Only the accepted draw reaches question; the statements of a rejected one go with its
        // local list.
        question.append(statements);
        answer = formatAnswer(type, form <= 2 ? MExpression(0) : rows.asked());
        MProbabilityRows::writeIdentity(model, form, identity);
        return type;
    }
}

MMathList MProbabilityIndependentDependentGeneratorQVE::formatAnswer(MProbabilityModel::Type type,
                                                                     MExpression value) const
{
    const Options o = live();
    // A verdict ignores value, which is why 0 can be passed for it.
    if (o.complexity == 0)
        return MProbabilityRows::wordList(type != MProbabilityModel::Independent ? "Dependent"
                                                                                 : "Independent");
    return MProbabilityRows::valueList(value, o.numberFormat);
}

MQuestion* MProbabilityIndependentDependentGeneratorQVE::generate()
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
            // For a verdict this gives the word opposite to the type passed in.
            return formatAnswer(type == MProbabilityModel::Dependent ? MProbabilityModel::Independent
                                                                     : MProbabilityModel::Dependent,
                                MExpression(0));
        },
        false, true);
}
