#include "topics/probability/MProbabilityRows.h"

#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MGivenNumberChoices.h"
#include "problemkit/MKitExpressions.h"
#include "problemkit/MShownChoices.h"
#include "topics/common/MTopicSupport.h"
#include "topics/probability/MProbabilityModel.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

MProbabilityRows::MProbabilityRows(const MProbabilityModel& model, MMathList& question)
    : m_model(model)
    , m_question(question)
    , m_asked(std::make_unique<MExpression>(0))
{
}

MProbabilityRows::~MProbabilityRows() = default;

void MProbabilityRows::show(Statement statement)
{
    appendStatement((m_model.*statement)(0));
}

void MProbabilityRows::ask(Statement statement, Value value)
{
    appendStatement((m_model.*statement)(1));
    *m_asked = (m_model.*value)();
}

void MProbabilityRows::appendStatement(const MMathList& statement)
{
    // The statements run on in one line, and the blanks that end one look like a word space beside a
    // stacked fraction: a comma parts them.
    const int last = m_question.count() - 1;
    if (last >= 0 && m_question[last]->isString(MProbabilityModel::statementGap, 1)) {
        m_question.removeAt(last);
        m_question.append(MMathObject(CString(",") + MProbabilityModel::statementGap));
    }
    m_question.append(statement);
}

MExpression MProbabilityRows::asked() const
{
    return *m_asked;
}

std::vector<std::pair<double, MMathList>> MProbabilityRows::shownProbabilities(const MMathList& statements)
{
    std::vector<std::pair<double, MMathList>> out;
    for (int i = 0; i < statements.count(); ++i) {
        const MExpression* e = statements[i] && statements[i]->getType() == MMathObject::expressionType
                                   ? static_cast<const MExpression*>(statements[i]->getObject())
                                   : nullptr;
        double v = 0;
        if (e && e->asDecimal(v, 0, 0) && v > 0 && v < 1)
            out.emplace_back(v, MMathList(MMathObject(*e, 1)));
    }
    return out;
}

MMathList MProbabilityRows::valueList(const MExpression& value, int numberFormat)
{
    if (numberFormat != 1)
        return MMathList(MMathObject(value, 1));
    double decimal = 0;
    value.asDecimal(decimal, 0, 0);
    return MMathList(MMathObject(MExpression(decimal), 1));
}

MMathList MProbabilityRows::wordList(const char* word)
{
    return MMathList(MMathObject(word));
}

void MProbabilityRows::offerBothVerdicts(MExpQuestion* question, const MMathList& otherWord)
{
    question->setMaxNumChoices(2);
    question->setChoice(1, otherWord, 0);
    question->setNumChoices(2);
}

void MProbabilityRows::fillWrongValues(MExpQuestion* question, int numberFormat,
                                       const std::function<MMathList()>& draw, bool zeroAnswers, bool planned)
{
    int next = 1;
    MMathList answer;
    question->getChoice(0, answer);
    const MExpression* value = answer.getIfJustOneExpression();
    double whole = 0.5;
    const bool valued = value && value->asDecimal(whole, 0, 0);
    if (zeroAnswers) {
        // Where some answers are 0, the one 0 among the choices was the key however it was drawn: every
        // question shows it, so it is the key no more often than answers of 0 are asked.
        if (valued && whole != 0 && question->setChoice(next, valueList(MExpression(0L), numberFormat), 0))
            ++next;
    } else if (valued && (whole == 0 || whole == 1) &&
               question->setChoice(next, valueList(MExpression(whole == 0 ? 1L : 0L), numberFormat), 0)) {
        // A whole probability would stand alone among fractions: the other one is offered beside it.
        ++next;
    }
    if ((zeroAnswers || planned) && valued)
        planWrongValues(question, next, whole, numberFormat, draw, zeroAnswers);
    fillWrongChoices(question, next, maxWrongAnswerDraws, draw, 1, 19, [numberFormat](long k) {
        return valueList(simplifiedIn(MExpression(k) / MExpression(20), SIQUOTIENTOFPRODUCTS), numberFormat);
    });
}

namespace {

// The whole parts of 1 in a value that is some of them, else -1.
long valuePartsIn(const MMathList& choice)
{
    const MExpression* e = choice.getIfJustOneExpression();
    double v = 0;
    if (!e || !e->asDecimal(v, 0, 0))
        return -1;
    const long parts = std::lround(v * double(MProbabilityRows::valueParts));
    return std::fabs(double(parts) - v * double(MProbabilityRows::valueParts)) < 1e-6 ? parts : -1;
}

} // namespace

void MProbabilityRows::fillWindowedValues(MExpQuestion* question, int numberFormat, bool zeroAnswers,
                                          const std::function<MMathList()>& drawAnswer,
                                          const std::function<MMathList()>& draw)
{
    int next = 1;
    MMathList answer;
    question->getChoice(0, answer);
    long parts = valuePartsIn(answer);
    if (zeroAnswers && parts != 0 && question->setChoice(next, valueList(MExpression(0L), numberFormat), 0))
        ++next;
    // Where every answer the options allow is 0, the wrong values are what the asked probability would be
    // were the events to overlap, all alike.
    const std::function<MMathList()>* source = &drawAnswer;
    if (zeroAnswers && parts == 0) {
        // The 0 is the answer: what stands beside it is what stands beside a 0 shown for another answer,
        // an answer such as the set asks and others of its form.
        for (int round = 0; round < maxHiddenAnswerDraws; ++round) {
            if (round + 1 == maxHiddenAnswerDraws)
                source = &draw;
            const MMathList hidden = (*source)();
            const long p = valuePartsIn(hidden);
            if (p > 0 && p < valueParts && question->setChoice(next, hidden, 0)) {
                parts = p;
                ++next;
                break;
            }
        }
    }
    if (parts > 0 && parts < valueParts) {
        // The answer's form is its reduced denominator; the few values of a divisor of 20 are one form.
        const auto formOf = [](long p) {
            const long denominator = valueParts / std::gcd(p, valueParts);
            return 20 % denominator == 0 ? 20L : denominator;
        };
        const long grid = formOf(parts);
        const auto format = [grid, numberFormat](const MChoicePoint& p) {
            return valueList(simplifiedIn(MExpression(long(p[0])) / MExpression(grid), SIQUOTIENTOFPRODUCTS),
                             numberFormat);
        };
        // Answers of fresh problems of the answer's form, drawn again all together where two repeat, are
        // members alike with the answer whatever the answers' spread.
        const int wanted = std::clamp(question->getNumChoices(), 2, 5) - next;
        std::vector<MChoicePoint> places;
        for (int draws = 0; draws < maxFormDraws && int(places.size()) < wanted;) {
            std::vector<long> values = {parts};
            while (int(values.size()) <= wanted && draws < maxFormDraws) {
                ++draws;
                const long p = valuePartsIn((*source)());
                if (p > 0 && p < valueParts && formOf(p) == grid)
                    values.push_back(p);
            }
            std::vector<long> sorted = values;
            std::sort(sorted.begin(), sorted.end());
            if (int(values.size()) > wanted &&
                std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) {
                for (size_t i = 1; i < values.size(); ++i)
                    places.push_back({values[i] * grid / valueParts});
            }
        }
        if (places.empty()) {
            // A form fresh problems seldom give: a window of its values round a hidden centre.
            MChoiceRequest request = lineChoiceRequest(parts * grid / valueParts, 1, grid - 1, 5 - next);
            request.allows = [grid](const MChoicePoint& p) {
                return grid == 20 || std::gcd(long(p[0]), grid) == 1;
            };
            request.value = [grid](const MChoicePoint& p) { return double(p[0]) / double(grid); };
            places = drawShownChoices(request);
        }
        offerShownChoices(question, next, places, format);
    }
    fillWrongChoices(question, next, maxWrongAnswerDraws, draw, 1, 19, [numberFormat](long k) {
        return valueList(simplifiedIn(MExpression(k) / MExpression(20), SIQUOTIENTOFPRODUCTS), numberFormat);
    });
}

MExpQuestion* MProbabilityRows::makeQuestion(const MGenerator& set, int questionType, int code,
                                             int complexity, int numberFormat,
                                             const ProblemMaker& makeProblem,
                                             const std::function<MMathList(int type)>& otherVerdict,
                                             bool zeroAnswers, bool planned, bool windowed)
{
    MMathList statements;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    const int type = makeProblem(statements, answer, ids);
    MExpQuestion* question = newTopicQuestion(set, questionType, code, ids, statements, answer);
    if (complexity == 0) {
        offerBothVerdicts(question, otherVerdict(type));
    } else if (windowed) {
        // A fresh problem's answer, with an identity where it is to be the answer such a problem has.
        const auto fresh = [&makeProblem](bool identified) {
            MMathList scratchQuestion;
            MMathList scratchAnswer;
            int scratchIds[6] = {0, 0, 0, 0, 0, 0};
            makeProblem(scratchQuestion, scratchAnswer, identified ? scratchIds : nullptr);
            return scratchAnswer;
        };
        fillWindowedValues(
            question, numberFormat, zeroAnswers, [&fresh] { return fresh(true); },
            [&fresh] { return fresh(false); });
    } else {
        fillWrongValues(
            question, numberFormat,
            [&makeProblem] {
                MMathList scratchQuestion;
                MMathList scratchAnswer;
                makeProblem(scratchQuestion, scratchAnswer, nullptr);
                return scratchAnswer;
            },
            zeroAnswers, planned);
    }
    question->scrambleChoices(1);
    question->setSpaceTrailing(set.m_spaceTrailing);
    return question;
}

bool MProbabilityRows::onVerdictPairs(const MProbabilityModel& model, const VerdictJoints& joints)
{
    const MExpression a = model.probability_A();
    const MExpression b = model.probability_B();
    const auto [first, second] = joints(a, b);
    const auto decimalOf = [](const MExpression& e) {
        double v = 0;
        e.asDecimal(v, 0, 0);
        return v;
    };
    const double joint = decimalOf(model.probability_A_and_B());
    return MProbabilityModel::acceptable(a, b, first) && MProbabilityModel::acceptable(a, b, second) &&
           (std::fabs(joint - decimalOf(first)) < 1e-9 || std::fabs(joint - decimalOf(second)) < 1e-9);
}

void MProbabilityRows::writeIdentity(const MProbabilityModel& model, int form, int* identity)
{
    if (!identity)
        return;
    identity[0] = form;
    identity[1] = int(model.probability_A().getSignature());
    identity[2] = int(model.probability_B().getSignature());
    identity[3] = int(model.probability_A_and_B().getSignature());
    identity[4] = 0;
    identity[5] = 0;
}

void MProbabilityRows::setTexts(MGenerator& set, int complexity, const char* const (&texts)[3][2])
{
    if (complexity < 0 || complexity > 2)
        return;
    set.m_directions = texts[complexity][0];
    set.m_description = texts[complexity][1];
}

void MProbabilityRows::planWrongValues(MExpQuestion* question, int& next, double answer, int numberFormat,
                                       const std::function<MMathList()>& draw, bool zeroAnswers)
{
    const auto valueOf = [](const MMathList& choice) {
        const MExpression* e = choice.getIfJustOneExpression();
        double v = std::nan("");
        if (!e || !e->asDecimal(v, 0, 0))
            return std::nan("");
        return v;
    };
    // A given probability taken for the asked one, as often as the answer repeats one of them, so that
    // repeating a given number does not point at the answer.
    const std::vector<std::pair<double, MMathList>> shownValues = shownProbabilities(question->getQuestion());
    std::vector<double> given;
    for (const auto& shownValue : shownValues)
        given.push_back(shownValue.first);
    const auto format = [&](double v) {
        for (const auto& [value, written] : shownValues) {
            if (value == v)
                return written;
        }
        return MMathList();
    };
    const int shown = std::clamp(question->getNumChoices(), 2, 5) - 1;
    MMathList choice;
    // Without answers of 0 the given one comes first and the plan follows its side: the answer is the least
    // twice as often where the given one lies above it, and the greatest where it lies below, so that every
    // rank is as likely over both sides and the answer never stands alone in repeating a given number.
    double offered = std::nan("");
    if (!zeroAnswers && next <= shown && answer > 0 && answer < 1) {
        const int before = next;
        if (offerGivenNumberChoice(question, next, answer, given, format, {}, 50) &&
            question->getChoice(before, choice))
            offered = valueOf(choice);
    }
    // The shown wrong values lie on the sides of a plan drawn first, so that the answer's rank among them
    // tells nothing. Where answers of 0 are asked, 0 is the least of every question's choices, so another
    // answer has it below and the plan places the others.
    int roomBelow = answer > 0 ? shown : 0;
    int roomAbove = answer >= 1 ? 0 : answer > 0 && zeroAnswers ? shown - 1 : shown;
    if (std::isfinite(offered)) {
        const int u = getRandom(0, shown);
        roomBelow = offered < answer ? std::min(shown, u + 1) : std::max(0, u - 1);
        roomAbove = shown - roomBelow;
    }
    MChoiceRanks ranks(answer, shown, roomBelow, roomAbove);
    for (int i = 1; i < next; ++i) {
        if (question->getChoice(i, choice))
            ranks.take(valueOf(choice));
    }
    const int before = next;
    if (zeroAnswers && next <= shown &&
        offerGivenNumberChoice(
            question, next, answer, given, format, [&](double v) { return ranks.wants(v); }, 50) &&
        question->getChoice(before, choice))
        ranks.take(valueOf(choice));
    for (int round = 0; round < maxWrongAnswerDraws && next <= shown && !ranks.full(); ++round) {
        choice = draw();
        const double v = valueOf(choice);
        if (ranks.wants(v) && question->setChoice(next, choice, 0)) {
            ranks.take(v);
            ++next;
        }
    }
    // Below a small answer fresh problems seldom give a value: twentieths, then hundredths, below it.
    for (const long parts : {20L, 100L}) {
        for (long k = 1; k < parts && next <= shown && ranks.wants(answer - 1e-9); ++k) {
            choice = valueList(simplifiedIn(MExpression(k) / MExpression(parts), SIQUOTIENTOFPRODUCTS),
                               numberFormat);
            const double v = valueOf(choice);
            if (v < answer && ranks.wants(v) && question->setChoice(next, choice, 0)) {
                ranks.take(v);
                ++next;
            }
        }
    }
}
