/*
 * Offers a given number of a question as one of its wrong choices. The short form of
 * offerGivenNumberChoice reads the numbers out of the question and its answer through
 * numbersShownIn, then hands them to the full form, which gets a candidate from drawGivenNumber,
 * formats it and stores it in the slot `next`. Failure at any of these steps returns false and
 * leaves `next` as it was, so a caller can still fill that slot another way.
 */
#include "problemkit/MGivenNumberChoices.h"

#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MShape.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QString>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int shownNumbersDepth = 4;
constexpr int shownNumbersLines = 100;

// Only digits and a decimal point are matched, so a minus sign is dropped: "-3.5" yields 3.5, ".5"
// yields 0.5 and "3/4" yields 3 and then 4.
void addNumbersOfText(const QString& text, std::vector<double>& out)
{
    static const QRegularExpression number(QStringLiteral("\\d+(?:\\.\\d+)?|\\.\\d+"));
    for (auto it = number.globalMatch(text); it.hasNext();)
        out.push_back(it.next().captured().toDouble());
}

void addNumbersShown(const MMathList& list, std::vector<double>& out, int depth)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* object = list[i];
        if (!object)
            continue;
        if (MMathFigure* figure = object->getFigure()) {
            if (auto* shape = dynamic_cast<MShape*>(figure)) {
                // A label's parts are joined before the search, so a number split over several
                // parts is read as one. A figure that is no MShape adds nothing.
                for (const MLabel* label : shape->findElementsByType<MLabel>()) {
                    QString text;
                    for (int k = 0; k < label->m_content.count(); ++k)
                        text += QString(label->m_content[k]->print());
                    addNumbersOfText(text, out);
                }
            }
            continue;
        }
        if (MVerticalList* lines = object->getVerticalList()) {
            MMathList line;
            // Both limits bound the walk: a column nested inside four others is skipped, and at
            // most 100 lines of one column are read.
            for (int k = 0; depth < shownNumbersDepth && k < shownNumbersLines && lines->getList(k, line);
                 ++k)
                addNumbersShown(line, out, depth + 1);
            continue;
        }
        addNumbersOfText(QString(object->print()), out);
    }
}

} // namespace

std::vector<double> numbersShownIn(const MMathList& list)
{
    std::vector<double> out;
    addNumbersShown(list, out, 0);
    return out;
}

bool offerGivenNumberChoice(MExpQuestion* question, int& next, const std::function<MMathList(double)>& format,
                            const std::function<bool(double)>& accept, int percent)
{
    MMathList answer;
    if (!question || !question->getChoice(0, answer))
        return false;
    const std::vector<double> answerNumbers = numbersShownIn(answer);
    if (answerNumbers.empty())
        return false;
    // An answer that shows several numbers is represented by its first.
    return offerGivenNumberChoice(question, next, answerNumbers.front(),
                                  numbersShownIn(question->getQuestion()), format, accept, percent);
}

std::optional<double> drawGivenNumber(double answer, const std::vector<double>& given,
                                      const std::function<bool(double)>& accept, int percent)
{
    // Answer 35 with 35, 110, 110 given counts as repeated, so percent is not consulted and 110 is
    // the sole candidate; answer 70 with the same numbers must first pass the chance.
    const bool repeated =
        std::any_of(given.begin(), given.end(), [answer](double g) { return std::fabs(g - answer) < 1e-9; });
    if (!repeated && percent < 100 && !meetsChance(percent))
        return std::nullopt;
    std::vector<double> candidates;
    for (const double g : given) {
        bool repeated = std::fabs(g - answer) < 1e-9;
        for (const double c : candidates)
            repeated = repeated || std::fabs(g - c) < 1e-9;
        // NaN fails the comparisons above and so never counts as repeated; the finite test is what
        // keeps it out.
        if (!repeated && std::isfinite(g) && (!accept || accept(g)))
            candidates.push_back(g);
    }
    if (candidates.empty())
        return std::nullopt;
    return candidates[size_t(getRandom(0, int(candidates.size()) - 1))];
}

bool offerGivenNumberChoice(MExpQuestion* question, int& next, double answer,
                            const std::vector<double>& given, const std::function<MMathList(double)>& format,
                            const std::function<bool(double)>& accept, int percent)
{
    if (!question || next > 4)
        return false;
    const std::optional<double> pick = drawGivenNumber(answer, given, accept, percent);
    if (!pick)
        return false;
    MMathList choice = format(*pick);
    if (choice.count() == 0 || !question->setChoice(next, std::move(choice), 0))
        return false;
    ++next;
    return true;
}
