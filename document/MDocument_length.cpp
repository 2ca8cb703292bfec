#include "document/MDocument.h"

#include "core/VnNumeric.h"
#include "core/VnWidgetHelpers.h"
#include "document/MDocumentDialogHooks.h"
#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "document/MQuestionSetList.h"
#include "document/MRegenerateThreadController.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

void showInformation(const QString& title, const QString& text)
{
    if (const auto& box = documentDialogHooks().informationBox)
        box(title, text);
}

// The wait cursor for a scope; suspend shows the normal one while a dialog runs.
class WaitCursorScope
{
public:
    WaitCursorScope() { pushWaitCursor(); }
    ~WaitCursorScope()
    {
        if (m_shown)
            popWaitCursor();
    }
    void suspend()
    {
        popWaitCursor();
        m_shown = false;
    }
    void resume()
    {
        pushWaitCursor();
        m_shown = true;
    }

private:
    bool m_shown = true;
};

// Every set's own spacing, the default of its questions.
QList<int> setSpacingOf(const CObList& sets)
{
    QList<int> spacing;
    for (const MGenerator* set : questionSetsIn(sets))
        spacing.append(set->m_spaceTrailing);
    return spacing;
}

void restoreSetSpacing(const CObList& sets, const QList<int>& spacing)
{
    int i = 0;
    for (MGenerator* set : questionSetsIn(sets)) {
        if (i < spacing.size())
            set->m_spaceTrailing = spacing[i++];
    }
}

// The lowest bottom edge of the questions as last laid out, and never above 0.
int lowestBottom(const QList<MQuestion*>& questions)
{
    int low = 0;
    for (const MQuestion* question : questions)
        low = std::min(low, question->m_outputLocation.getRect().bottom);
    return low;
}

} // namespace

int MDocument::pagesToOffer(double shortest)
{
    const int pages = roundUp(shortest);
    return std::fabs(shortest - pages) < 0.1 ? pages + 1 : pages;
}

void MDocument::initScaleSizes(int& total, int& minimum, int& maximum)
{
    QList<int> sizes;
    QList<int> minimums;
    QList<int> maximums;
    QList<double> weights;
    initScaleSizes(sizes, minimums, maximums, weights, total, minimum, maximum);
}

void MDocument::initScaleSizes(QList<int>& sizes, QList<int>& minimums, QList<int>& maximums,
                               QList<double>& weights, int& total, int& minimum, int& maximum)
{
    sizes.clear();
    minimums.clear();
    maximums.clear();
    weights.clear();
    total = minimum = maximum = 0;
    for (const MGenerator* set : questionSetsIn(m_generators)) {
        const int size = set->countNumberedQuestions();
        int most = 100;
        double weight = 0.0;
        if (set->isCustomQuestionSet()) {
            most = 1;
            weight = 1.0;
        } else if (isReadOnlyQuestionSet(set)) {
            most = size;
        }
        sizes.append(size);
        minimums.append(1);
        maximums.append(most);
        weights.append(weight);
        total += size;
        minimum += 1;
        maximum += most;
    }
}

bool MDocument::scaleNumQuestions(int n)
{
    if (m_generators.isEmpty())
        return false;
    QList<int> sizes;
    QList<int> minimums;
    QList<int> maximums;
    QList<double> weights;
    int total = 0;
    int minimum = 0;
    int maximum = 0;
    initScaleSizes(sizes, minimums, maximums, weights, total, minimum, maximum);
    if (n == total)
        return false;
    if (n < minimum) {
        showInformation(tr("Quantity Too Low"),
                        tr("The minimum number of questions that you can scale to is %1.").arg(minimum) +
                            QLatin1Char('\n') +
                            tr("Shorten the assignment by deleting some question sets and then try again."));
        return false;
    }
    if (n > maximum) {
        showInformation(tr("Quantity Too High"),
                        tr("You can only scale the number of questions into the range %1 to %2.")
                                .arg(minimum)
                                .arg(maximum) +
                            QLatin1Char('\n') + tr("Custom questions cannot be duplicated.") +
                            QLatin1Char('\n') +
                            tr("Question sets from other programs can only be shortened."));
        return false;
    }

    // With no numbered question at all every set starts from nothing and the steps below share n out.
    const double ratio = total > 0 ? double(n) / double(total) : 0.0;
    const int count = int(sizes.size());
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        if (areEqual(weights[i], 0.0)) {
            weights[i] = sizes[i] * ratio;
            sizes[i] = roundToInt(weights[i]);
            if (areEqual(weights[i], 0.0))
                weights[i] = 0.75;
            sizes[i] = std::clamp(sizes[i], minimums[i], maximums[i]);
        }
        sum += sizes[i];
    }
    const int direction = sum < n ? 1 : -1;
    for (; sum != n; sum += direction) {
        int best = -1;
        double bestCost = 0.0;
        for (int i = 0; i < count; ++i) {
            if (direction > 0 ? sizes[i] >= maximums[i] : sizes[i] <= minimums[i])
                continue;
            const double cost = std::fabs(weights[i] - (sizes[i] + direction)) / weights[i];
            if (best < 0 || cost < bestCost) {
                best = i;
                bestCost = cost;
            }
        }
        if (best < 0) {
            if (direction > 0)
                showInformation(tr("Scaling Error 1"), tr("Unable to make that many questions."));
            else
                showInformation(tr("Scaling Error 2"), tr("Unable to make so few questions."));
            return true;
        }
        sizes[best] += direction;
    }

    MRegenerateThreadController controller(true);
    int i = 0;
    for (MGenerator* set : questionSetsIn(m_generators)) {
        const int size = sizes[i++];
        if (!isReadOnlyQuestionSet(set)) {
            controller.addGenerator(set, size);
            continue;
        }
        while (set->countNumberedQuestions() > size) {
            if (!set->removeAndDeleteLastQuestion()) {
                showInformation(tr("Scaling Error 3"), tr("Failed to shorten read-only question set."));
                break;
            }
        }
    }
    if (controller.total() > 0)
        controller.runWithProgress(true);
    return true;
}

bool MDocument::modifyLength(double target, bool ask, const std::function<void()>& betweenSteps)
{
    auto step = [&betweenSteps] {
        if (betweenSteps)
            betweenSteps();
    };
    if (!std::isfinite(target))
        return true;
    WaitCursorScope cursor;
    const QList<int> savedQuestions = saveSpaceTrailing();
    const QList<int> savedSets = setSpacingOf(m_generators);
    setAllSpaceTrailing(0);
    double length = computeLength(false, false);
    // Every layout run is followed by a turn, the first one too: two runs in a row stall a long assignment's
    // window for longer than a repaint may wait.
    step();
    if (length >= target) {
        if (!ask)
            return true;
        const int pages = pagesToOffer(length);
        cursor.suspend();
        const auto& askLength = documentDialogHooks().askLength;
        const int answer = askLength ? askLength(length, pages) : 0;
        cursor.resume();
        if (answer == 910)
            return true;
        if (answer != 911) {
            // Cancelled: the questions and the sets get their own spacing back, so nothing stays at 0.
            restoreSpaceTrailing(savedQuestions);
            restoreSetSpacing(m_generators, savedSets);
            return true;
        }
        target = pages;
    }

    const CSize page = getPhysicalPageSize();
    const int limit = page.cy - m_margins.top - m_margins.bottom - 298;
    int grown = 0;
    if (target > length && limit > 0) {
        while (grown < limit) {
            increaseAllSpaceTrailing(50);
            length = computeLength(false, false);
            step();
            if (!(length < target))
                break;
            grown += 50;
        }
    }
    // Back in small steps; the length without spacing lies below the target, so the spacing grown bounds it.
    for (int shrunk = 0; length > target && shrunk <= grown + 50; shrunk += 5) {
        increaseAllSpaceTrailing(-5);
        length = computeLength(false, false);
        step();
    }

    const int wholePages = int(std::min(target, 9999.0) + 0.0005);
    if (wholePages <= 0) {
        respaceWithinEachPage(0);
    } else {
        // Pages past the material hold no question to respace.
        const int lastPage = std::min(wholePages, roundUp(length) + 1);
        for (int i = 1; i <= lastPage; ++i) {
            respaceWithinPage(i, 1.0);
            step();
        }
    }
    if (!areEqual(double(wholePages), target))
        respaceWithinPage(wholePages + 1, target - wholePages);
    return true;
}

QList<MDocument::QuestionPlace> MDocument::questionPlaces() const
{
    QList<QuestionPlace> places;
    for (const MGenerator* set : questionSetsIn(m_generators)) {
        for (int i = 0; i < set->count(); ++i) {
            const MQuestion* question = set->getQuestion(i);
            const CRect box = question->m_outputLocation.getRect();
            const int spacing = question->getSpaceTrailing();
            places.append({question->m_outputLocation.m_page, box.top,
                           std::max(0, box.top - box.bottom - spacing), spacing});
        }
    }
    return places;
}

namespace {

using QuestionPlace = MDocument::QuestionPlace;

// The rows of the first version: the index of each row's first question, and one past the last row.
QList<qsizetype> rowStarts(const QList<QuestionPlace>& first)
{
    QList<qsizetype> starts;
    for (qsizetype i = 0; i < first.size(); ++i) {
        if (i == 0 || first[i].page != first[i - 1].page || first[i].top != first[i - 1].top)
            starts.append(i);
    }
    starts.append(first.size());
    return starts;
}

// From the row at starts[row] on, standing carried twips lower than in the first version: the space after
// each row made to end the row where it ended there as far as the spacing allows, so what a question gained
// is taken from the space after it and after the rows below it, and what it lost is given to it.
void endRowsWhereTheyEnded(const QList<MQuestion*>& questions, const QList<QuestionPlace>& first,
                           const QList<QuestionPlace>& now, const QList<qsizetype>& starts, qsizetype row,
                           long long carried)
{
    for (; row + 1 < starts.size(); ++row) {
        long long extentBefore = 0;
        long long extentNow = 0;
        for (qsizetype i = starts[row]; i < starts[row + 1]; ++i) {
            extentBefore = std::max<long long>(extentBefore, first[i].height + first[i].spacing);
            extentNow = std::max<long long>(extentNow, now[i].height + first[i].spacing);
        }
        const long long change = extentBefore - carried - extentNow;
        long long extent = 0;
        for (qsizetype i = starts[row]; i < starts[row + 1]; ++i) {
            const long long spacing = std::clamp<long long>(first[i].spacing + change, 0, INT_MAX);
            questions[i]->setSpaceTrailing(int(spacing));
            extent = std::max<long long>(extent, now[i].height + spacing);
        }
        carried += extent - extentBefore;
    }
}

} // namespace

bool MDocument::keepQuestionsInPlace(const QList<QuestionPlace>& first, int pages,
                                     const std::function<void()>& step)
{
    QList<MQuestion*> questions;
    for (MGenerator* set : questionSetsIn(m_generators)) {
        for (int i = 0; i < set->count(); ++i)
            questions.append(set->getQuestion(i));
    }
    if (questions.size() != first.size() || first.isEmpty())
        return false;
    const QList<qsizetype> starts = rowStarts(first);
    const int pageHeight = getLocator().getUsableHeight();
    endRowsWhereTheyEnded(questions, first, questionPlaces(), starts, 0, 0);
    // A row that no longer fits at the foot of its page moves the rows after it further than it grew: each
    // round takes what the layout shows from the rows below the first one that stands lower.
    qsizetype done = -1;
    for (qsizetype round = 0; round < starts.size(); ++round) {
        const int taken = roundUp(computeLength(false, false));
        step();
        if (taken == pages)
            return true;
        const QList<QuestionPlace> now = questionPlaces();
        qsizetype row = done + 1;
        long long lower = 0;
        for (; row + 1 < starts.size(); ++row) {
            const QuestionPlace& was = first[starts[row]];
            const QuestionPlace& is = now[starts[row]];
            lower = (long long)(is.page - was.page) * pageHeight + was.top - is.top;
            if (lower > 0)
                break;
        }
        if (row + 1 >= starts.size())
            return false;
        endRowsWhereTheyEnded(questions, first, now, starts, row, lower);
        done = row;
    }
    return roundUp(computeLength(false, false)) == pages;
}

void MDocument::fitVersionToLength(double length, const QList<QuestionPlace>& first,
                                   const std::function<void()>& betweenSteps)
{
    auto step = [&betweenSteps] {
        if (betweenSteps)
            betweenSteps();
    };
    const int pages = roundUp(length);
    QList<MQuestion*> questions;
    for (MGenerator* set : questionSetsIn(m_generators)) {
        for (int i = 0; i < set->count(); ++i)
            questions.append(set->getQuestion(i));
    }
    if (questions.size() == first.size()) {
        for (qsizetype i = 0; i < questions.size(); ++i)
            questions[i]->setSpaceTrailing(first[i].spacing);
    }
    // Evening out the space after every question moves even the questions whose size is the same.
    if (roundUp(computeLength(false, false)) == pages)
        return;
    step();
    const QList<int> firstSpacing = saveSpaceTrailing();
    if (keepQuestionsInPlace(first, pages, step))
        return;
    modifyLength(length, false, betweenSteps);
    // Questions that take more pages even with no space between them keep the first version's space.
    if (roundUp(computeLength(false, false)) > pages) {
        restoreSpaceTrailing(firstSpacing);
        computeLength(false, false);
    }
}

void MDocument::respaceWithinEachPage(int pages)
{
    if (pages <= 0)
        pages = roundUp(computeLength(false, false));
    for (int i = 1; i <= pages; ++i)
        respaceWithinPage(i, 1.0);
}

void MDocument::respaceWithinPage(int page, double fill)
{
    CObList onPage;
    getQuestionsByPage(page, onPage);
    const QList<MQuestion*> questions = elementsOf<MQuestion>(onPage);
    if (questions.isEmpty())
        return;
    const int n = int(questions.size());
    // The questions' area, which ends above the page number where the bottom margin is narrow.
    const MPrintLocator area = getLocator();
    const int height = area.getUsableHeight();
    int reserve = roundToInt(height * (1.0 - fill));
    if (reserve < 75)
        reserve = 74;
    const int limit = area.getNextBottom() + reserve;

    const int gap = lowestBottom(questions) - limit;
    const int step = gap / n;
    if (step == 0)
        return;
    for (MQuestion* question : questions)
        question->increaseSpaceTrailing(step);
    computeLength(false, false);

    // Only the questions with another question of the page below them move the material; k counts them.
    const int gapAfter = lowestBottom(questions) - limit;
    const int moved = gap - gapAfter;
    const int k = moved / step;
    if (k != 0) {
        for (MQuestion* question : questions)
            question->increaseSpaceTrailing(gapAfter / k);
    }
    computeLength(false, false);
}

double MDocument::computeMinLength()
{
    const QList<int> savedQuestions = saveSpaceTrailing();
    const QList<int> savedSets = setSpacingOf(m_generators);
    setAllSpaceTrailing(0);
    const double length = computeLength(false, false);
    restoreSpaceTrailing(savedQuestions);
    restoreSetSpacing(m_generators, savedSets);
    return length;
}

QList<int> MDocument::saveSpaceTrailing() const
{
    QList<int> spacing;
    for (const MGenerator* set : questionSetsIn(m_generators)) {
        for (int i = 0; i < set->count(); ++i)
            spacing.append(set->getQuestion(i)->getSpaceTrailing());
    }
    return spacing;
}

void MDocument::restoreSpaceTrailing(const QList<int>& spacing)
{
    int index = 0;
    for (MGenerator* set : questionSetsIn(m_generators)) {
        for (int i = 0; i < set->count() && index < spacing.size(); ++i)
            set->getQuestion(i)->setSpaceTrailing(spacing[index++]);
    }
}
