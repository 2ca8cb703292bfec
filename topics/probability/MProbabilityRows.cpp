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

#include <QtCore/QString>

#include <algorithm>
#include <array>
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

namespace {

// The events a statement names, P(A) to P(A or B).
enum class RowEvent
{
    a,
    b,
    aAndB,
    aGivenB,
    bGivenA,
    notA,
    notB,
    aOrB,
    count
};

// The event of a statement from the text between its parentheses, or count where it names none.
RowEvent rowEventOf(const QString& written)
{
    const int b = written.indexOf('B');
    const bool firstA = written.contains('A') && (b < 0 || written.indexOf('A') < b);
    if (written.contains(" and ") || written.contains(QString::fromUtf8("\xE2\x88\xA9")))
        return RowEvent::aAndB;
    if (written.contains(" or ") || written.contains(QString::fromUtf8("\xE2\x88\xAA")))
        return RowEvent::aOrB;
    if (written.contains('|'))
        return firstA ? RowEvent::aGivenB : RowEvent::bGivenA;
    if (written == "A" || written == "B")
        return firstA ? RowEvent::a : RowEvent::b;
    if (written.startsWith("not ") || written.contains('c'))
        return firstA ? RowEvent::notA : RowEvent::notB;
    return RowEvent::count;
}

struct RowValue
{
    RowEvent event = RowEvent::count;
    bool asked = false;
    double value = 0;
};

// The statements of a row as P(...) = value, in order; the asked one without its value.
std::vector<RowValue> rowValues(const MMathList& statements)
{
    std::vector<RowValue> out;
    for (int i = 0; i + 1 < statements.count(); ++i) {
        if (!statements[i]->isString("(", 1))
            continue;
        QString written;
        int j = i + 1;
        for (; j < statements.count() && !statements[j]->isString(") = ", 1); ++j)
            written += QString(statements[j]->print());
        if (j + 1 >= statements.count())
            break;
        RowValue row;
        row.event = rowEventOf(written);
        const MMathObject* value = statements[j + 1];
        row.asked = value->isString("?", 1);
        const MExpression* e = value->getType() == MMathObject::expressionType
                                   ? static_cast<const MExpression*>(value->getObject())
                                   : nullptr;
        if (row.event != RowEvent::count && (row.asked || (e && e->asDecimal(row.value, 0, 0))))
            out.push_back(row);
        i = j + 1;
    }
    return out;
}

// Whether two events can have the values, each known or NaN.
bool eventsCanHave(std::array<double, size_t(RowEvent::count)> p)
{
    constexpr double slack = 1e-9;
    const auto at = [&p](RowEvent e) -> double& { return p[size_t(e)]; };
    const auto known = [&at](RowEvent e) { return !std::isnan(at(e)); };
    for (const double v : p) {
        if (v < -slack || v > 1 + slack)
            return false;
    }
    if (!known(RowEvent::a) && known(RowEvent::notA))
        at(RowEvent::a) = 1 - at(RowEvent::notA);
    if (!known(RowEvent::b) && known(RowEvent::notB))
        at(RowEvent::b) = 1 - at(RowEvent::notB);
    if (!known(RowEvent::aAndB) && known(RowEvent::aGivenB) && known(RowEvent::b))
        at(RowEvent::aAndB) = at(RowEvent::aGivenB) * at(RowEvent::b);
    if (!known(RowEvent::aAndB) && known(RowEvent::bGivenA) && known(RowEvent::a))
        at(RowEvent::aAndB) = at(RowEvent::bGivenA) * at(RowEvent::a);
    const double both = at(RowEvent::aAndB);
    const double either = at(RowEvent::aOrB);
    // Comparisons with NaN are false, so a bound with an unknown side holds.
    for (const RowEvent single : {RowEvent::a, RowEvent::b}) {
        if (both > at(single) + slack || either < at(single) - slack)
            return false;
    }
    const double sum = at(RowEvent::a) + at(RowEvent::b);
    return !(both > either + slack) && !(both < sum - 1 - slack) && !(either > std::min(1.0, sum) + slack);
}

} // namespace

std::vector<int> MProbabilityRows::statementShape(const MMathList& statements)
{
    // A given complement tells what its event does; the asked one's side matters.
    std::vector<int> shape;
    for (const RowValue& row : rowValues(statements)) {
        RowEvent event = row.event;
        if (!row.asked && event == RowEvent::notA)
            event = RowEvent::a;
        if (!row.asked && event == RowEvent::notB)
            event = RowEvent::b;
        shape.push_back(int(event) * 2 + (row.asked ? 1 : 0));
    }
    std::sort(shape.begin(), shape.end());
    return shape;
}

double MProbabilityRows::placeAmongPossible(const Possible& possible, double value)
{
    long least = valueParts, most = 0;
    for (long p = 0; p <= valueParts; ++p) {
        if (possible(double(p) / double(valueParts))) {
            least = std::min(least, p);
            most = p;
        }
    }
    if (std::isnan(value) || most <= least)
        return std::nan("");
    return std::clamp((value * double(valueParts) - double(least)) / double(most - least), 0.0, 1.0);
}

MProbabilityRows::Possible MProbabilityRows::possibleValues(const MMathList& statements)
{
    std::array<double, size_t(RowEvent::count)> shown;
    shown.fill(std::nan(""));
    RowEvent asked = RowEvent::count;
    for (const RowValue& row : rowValues(statements)) {
        if (row.asked)
            asked = row.event;
        else
            shown[size_t(row.event)] = row.value;
    }
    if (asked == RowEvent::count)
        return [](double) { return true; };
    return [shown, asked](double value) {
        auto p = shown;
        p[size_t(asked)] = value;
        return eventsCanHave(p);
    };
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
                                       const std::function<MMathList()>& draw, bool zeroAnswers, bool planned,
                                       const Possible& possible)
{
    const Possible allows = possible ? possible : [](double) { return true; };
    int next = 1;
    MMathList answer;
    question->getChoice(0, answer);
    const MExpression* value = answer.getIfJustOneExpression();
    double whole = 0.5;
    const bool valued = value && value->asDecimal(whole, 0, 0);
    if (zeroAnswers) {
        // Where some answers are 0, the one 0 among the choices was the key however it was drawn: every
        // question shows it, so it is the key no more often than answers of 0 are asked.
        if (valued && whole != 0 && allows(0) &&
            question->setChoice(next, valueList(MExpression(0L), numberFormat), 0))
            ++next;
    } else if (valued && (whole == 0 || whole == 1) && allows(whole == 0 ? 1 : 0) &&
               question->setChoice(next, valueList(MExpression(whole == 0 ? 1L : 0L), numberFormat), 0)) {
        // A whole probability would stand alone among fractions: the other one is offered beside it.
        ++next;
    }
    if ((zeroAnswers || planned) && valued)
        planWrongValues(question, next, whole, numberFormat, draw, zeroAnswers, allows);
    fillPossibleChoices(question, next, numberFormat, draw, allows);
}

namespace {

// The value of a choice holding one number, else NaN.
double rowChoiceValue(const MMathList& choice)
{
    const MExpression* e = choice.getIfJustOneExpression();
    double v = std::nan("");
    if (!e || !e->asDecimal(v, 0, 0))
        return std::nan("");
    return v;
}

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
                                          const std::function<MMathList()>& draw, const Possible& possible,
                                          const std::function<std::pair<double, long>()>& drawPlace)
{
    const Possible allows = possible ? possible : [](double) { return true; };
    const auto allowsParts = [&allows](long p) { return allows(double(p) / double(valueParts)); };
    int next = 1;
    MMathList answer;
    question->getChoice(0, answer);
    long parts = valuePartsIn(answer);
    if (zeroAnswers && parts != 0 && allows(0) &&
        question->setChoice(next, valueList(MExpression(0L), numberFormat), 0))
        ++next;
    // Where every answer the options allow is 0, the wrong values are what the asked probability would be
    // were the events to overlap, all alike.
    const std::function<MMathList()>* source = &drawAnswer;
    const bool hiddenAnswer = zeroAnswers && parts == 0;
    if (hiddenAnswer) {
        // The 0 is the answer: what stands beside it is what stands beside a 0 shown for another answer,
        // an answer such as the set asks and others of its form.
        for (int round = 0; round < maxHiddenAnswerDraws; ++round) {
            if (round + 1 == maxHiddenAnswerDraws)
                source = &draw;
            const MMathList hidden = (*source)();
            const long p = valuePartsIn(hidden);
            if (p > 0 && p < valueParts && allowsParts(p) && question->setChoice(next, hidden, 0)) {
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
        const auto format = [numberFormat](const MChoicePoint& p) {
            return valueList(
                simplifiedIn(MExpression(long(p[0])) / MExpression(valueParts), SIQUOTIENTOFPRODUCTS),
                numberFormat);
        };
        const auto ofFormOn = [&allows](long k, long on) {
            return k > 0 && k < on && (on == 20 || std::gcd(k, on) == 1) && allows(double(k) / double(on));
        };
        const auto ofForm = [&ofFormOn, grid](long k) { return ofFormOn(k, grid); };
        // The value of the answer's form the givens allow nearest a place from 0 (the least they allow) to
        // 1 (the most), in parts; -1 where none is.
        long least = valueParts, most = 0;
        for (long p = 0; p <= valueParts; ++p) {
            if (allowsParts(p)) {
                least = std::min(least, p);
                most = p;
            }
        }
        const auto atPlace = [&](double place, long on) {
            const long target = std::lround((double(least) + place * double(most - least)) * double(on) /
                                            double(valueParts));
            for (long reach = 0; reach < on; ++reach) {
                for (const long k : {target - reach, target + reach}) {
                    if (ofFormOn(k, on))
                        return k * valueParts / on;
                }
            }
            return -1L;
        };
        // Where the answer is a fresh problem's, wrong values lie where fresh problems' answers lie among
        // the values their givens allow, as the answer lies among the values its givens allow; a hidden
        // answer beside a 0 has answers of fresh problems of its form. Drawn again all together where two
        // repeat, they are members alike with the answer whatever the answers' spread.
        // An answer the givens leave at an end (a sum of exclusive events) has no fresh place to share.
        const bool placed = drawPlace && !hiddenAnswer && least < parts && parts < most;
        const auto wrongParts = [&]() -> long {
            if (placed) {
                const auto [place, freshParts] = drawPlace();
                return std::isnan(place) || freshParts <= 0 || freshParts >= valueParts
                           ? -1
                           : atPlace(place, formOf(freshParts));
            }
            const long p = valuePartsIn((*source)());
            return p > 0 && p < valueParts && formOf(p) == grid && allowsParts(p) ? p : -1;
        };
        const int wanted = std::clamp(question->getNumChoices(), 2, 5) - next;
        std::vector<MChoicePoint> places;
        for (int draws = 0; draws < maxFormDraws && int(places.size()) < wanted;) {
            std::vector<long> values = {parts};
            while (int(values.size()) <= wanted && draws < maxFormDraws) {
                ++draws;
                const long p = wrongParts();
                // Placed values of a short run of the form repeat one another often: only the one is drawn
                // again, since whole sets drawn again would mostly fall back on the window.
                if (p > 0 && (!placed || std::find(values.begin(), values.end(), p) == values.end()))
                    values.push_back(p);
            }
            std::vector<long> sorted = values;
            std::sort(sorted.begin(), sorted.end());
            if (int(values.size()) > wanted &&
                std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) {
                for (size_t i = 1; i < values.size(); ++i)
                    places.push_back({values[i]});
            }
        }
        if (places.empty()) {
            // A form fresh problems seldom give, or givens that leave few of its values: a window of its
            // values round a hidden centre, within the values the givens leave.
            const long key = parts * grid / valueParts;
            MChoiceRequest request = lineChoiceRequest(key, std::min(least * grid / valueParts, key),
                                                       std::max(most * grid / valueParts, key), 5 - next);
            request.allows = [&ofForm](const MChoicePoint& p) { return ofForm(long(p[0])); };
            request.value = [grid](const MChoicePoint& p) { return double(p[0]) / double(grid); };
            places = drawShownChoices(request);
            for (MChoicePoint& place : places)
                place[0] = place[0] * valueParts / grid;
        }
        offerShownChoices(question, next, places, format);
    }
    fillPossibleChoices(question, next, numberFormat, draw, allows);
}

void MProbabilityRows::fillPossibleChoices(MExpQuestion* question, int& next, int numberFormat,
                                           const std::function<MMathList()>& draw, const Possible& allows)
{
    const auto allowed = [&allows](MMathList choice) {
        const double v = rowChoiceValue(choice);
        return std::isnan(v) || allows(v) ? choice : MMathList();
    };
    fillWrongChoices(
        question, next, maxWrongAnswerDraws, [&] { return allowed(draw()); }, 1, 19,
        [&](long k) {
            return allowed(valueList(simplifiedIn(MExpression(k) / MExpression(20), SIQUOTIENTOFPRODUCTS),
                                     numberFormat));
        });
    // Where the twentieths the givens allow are all shown, hundredths close the choices.
    fillWrongChoices(
        question, next, 0, draw, 1, 99, [&](long k) {
            return allowed(valueList(simplifiedIn(MExpression(k) / MExpression(100), SIQUOTIENTOFPRODUCTS),
                                     numberFormat));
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
    const Possible possible = possibleValues(statements);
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
        // Where the answer of a fresh problem of the question's statements lies among the values its givens
        // allow, 0 the least, 1 the most: forms whose answers lie apart would otherwise mix.
        const std::vector<int> shape = statementShape(statements);
        const auto freshPlace = [&makeProblem, &shape] {
            for (int round = 0; round < maxShapeDraws; ++round) {
                MMathList scratchQuestion;
                MMathList scratchAnswer;
                int scratchIds[6] = {0, 0, 0, 0, 0, 0};
                makeProblem(scratchQuestion, scratchAnswer, scratchIds);
                if (statementShape(scratchQuestion) == shape)
                    return std::make_pair(
                        placeAmongPossible(possibleValues(scratchQuestion), rowChoiceValue(scratchAnswer)),
                        valuePartsIn(scratchAnswer));
            }
            return std::make_pair(std::nan(""), 0L);
        };
        fillWindowedValues(
            question, numberFormat, zeroAnswers, [&fresh] { return fresh(true); },
            [&fresh] { return fresh(false); }, possible, freshPlace);
    } else {
        fillWrongValues(
            question, numberFormat,
            [&makeProblem] {
                MMathList scratchQuestion;
                MMathList scratchAnswer;
                makeProblem(scratchQuestion, scratchAnswer, nullptr);
                return scratchAnswer;
            },
            zeroAnswers, planned, possible);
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
                                       const std::function<MMathList()>& draw, bool zeroAnswers,
                                       const Possible& possible)
{
    const auto valueOf = rowChoiceValue;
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
        if (offerGivenNumberChoice(question, next, answer, given, format, possible, 50) &&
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
            question, next, answer, given, format, [&](double v) { return ranks.wants(v) && possible(v); },
            50) &&
        question->getChoice(before, choice))
        ranks.take(valueOf(choice));
    for (int round = 0; round < maxWrongAnswerDraws && next <= shown && !ranks.full(); ++round) {
        choice = draw();
        const double v = valueOf(choice);
        if (ranks.wants(v) && possible(v) && question->setChoice(next, choice, 0)) {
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
            if (v < answer && ranks.wants(v) && possible(v) && question->setChoice(next, choice, 0)) {
                ranks.take(v);
                ++next;
            }
        }
    }
}
