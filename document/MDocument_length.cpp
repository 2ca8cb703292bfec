#include "document/MDocument.h"

#include "core/VnNumeric.h"
#include "core/VnWidgetHelpers.h"
#include "document/MDocumentDialogHooks.h"
#include "document/MGenerator.h"
#include "document/MPrintLocator.h"
#include "document/MQuestion.h"
#include "document/MQuestionSetList.h"
#include "document/MRegenerateThreadController.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace {

// Beyond half an inch between its rows a key reads as scattered.
constexpr int kMostAnswerRowGap = 720;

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

// Layouts a version's fitting may run for its search of one shift of every spacing, beyond the layout of
// its first spacing and the one that keeps its questions in place: a long assignment's layout takes a
// noticeable moment, and a print job fits each of its versions.
constexpr int kShiftLayouts = 10;
// Halving the questions between a layout short of the pages and one past them: enough for a million.
constexpr int kSplitLayouts = 20;

QList<MQuestion*> questionsOf(const CObList& sets)
{
    QList<MQuestion*> questions;
    for (MGenerator* set : questionSetsIn(sets)) {
        for (int i = 0; i < set->count(); ++i)
            questions.append(set->getQuestion(i));
    }
    return questions;
}

void setSpacing(const QList<MQuestion*>& questions, const QList<int>& spacing)
{
    for (qsizetype i = 0; i < questions.size() && i < spacing.size(); ++i)
        questions[i]->setSpaceTrailing(spacing[i]);
}

// A row of questions as the first version laid it out: the questions begin to end, on its page at its top.
struct Row
{
    qsizetype begin = 0;
    qsizetype end = 0;
    int page = 0;
    int top = 0;
};

QList<Row> rowsOf(const QList<QuestionPlace>& first)
{
    QList<Row> rows;
    for (qsizetype i = 0; i < first.size(); ++i) {
        if (rows.isEmpty() || first[i].page != rows.last().page || first[i].top != rows.last().top)
            rows.append({i, i, first[i].page, first[i].top});
        rows.last().end = i + 1;
    }
    return rows;
}

// The space after each question of a version whose questions measure now's heights, so that every row stands
// where it stood in the first version: on each page what a question gained is taken from the space after it
// and after the rows below it, what it lost is given to it, and the last row of a page that another page
// follows reaches the page's foot, so that the next row begins the next page as it did. A page whose rows
// no longer fit on it takes the rest from the space of its rows above the last. False when that is not
// enough.
bool spacingThatKeepsRowsInPlace(const QList<QuestionPlace>& first, const QList<QuestionPlace>& now,
                                 int bottom, QList<int>& spacing)
{
    const QList<Row> rows = rowsOf(first);
    spacing.resize(first.size());
    auto extentOf = [&](const Row& row) {
        long long extent = 0;
        for (qsizetype i = row.begin; i < row.end; ++i)
            extent = std::max<long long>(extent, now[i].height + spacing[i]);
        return extent;
    };
    auto tallestOf = [&](const Row& row) {
        long long tallest = 0;
        for (qsizetype i = row.begin; i < row.end; ++i)
            tallest = std::max<long long>(tallest, now[i].height);
        return tallest;
    };
    for (qsizetype pageBegin = 0; pageBegin < rows.size();) {
        qsizetype pageEnd = pageBegin;
        while (pageEnd < rows.size() && rows[pageEnd].page == rows[pageBegin].page)
            ++pageEnd;
        const bool pageFollows = pageEnd < rows.size();
        // How much lower than in the first version the row stands.
        long long carried = 0;
        long long carriedToLast = 0;
        for (qsizetype r = pageBegin; r < pageEnd; ++r) {
            carriedToLast = carried;
            long long extentBefore = 0;
            long long extentNow = 0;
            for (qsizetype i = rows[r].begin; i < rows[r].end; ++i) {
                extentBefore = std::max<long long>(extentBefore, first[i].height + first[i].spacing);
                extentNow = std::max<long long>(extentNow, now[i].height + first[i].spacing);
            }
            const long long change = extentBefore - carried - extentNow;
            for (qsizetype i = rows[r].begin; i < rows[r].end; ++i)
                spacing[i] = int(std::clamp<long long>(first[i].spacing + change, 0, INT_MAX));
            carried += extentOf(rows[r]) - extentBefore;
        }
        const Row& last = rows[pageEnd - 1];
        long long room = last.top - carriedToLast - (long long)bottom;
        // The rows above the last, nearest first, give up their space until the last one fits.
        for (qsizetype r = pageEnd - 2; tallestOf(last) > room && r >= pageBegin; --r) {
            const long long given = std::min(tallestOf(last) - room, extentOf(rows[r]) - tallestOf(rows[r]));
            for (qsizetype i = rows[r].begin; i < rows[r].end; ++i)
                spacing[i] = int(std::max<long long>(0, spacing[i] - given));
            room += given;
        }
        if (tallestOf(last) > room)
            return false;
        for (qsizetype i = last.begin; i < last.end; ++i) {
            const long long toFoot = std::min<long long>(room - now[i].height, INT_MAX);
            spacing[i] = int(pageFollows ? toFoot : std::min<long long>(spacing[i], toFoot));
        }
        pageBegin = pageEnd;
    }
    return true;
}

// Every question's space shifted alike by the shift that takes the pages, found in a few layouts: each
// twip of every row's space lengthens the questions by the rows' share of a page at most, so a guess from
// one side of the aim falls short of it rather than past it, and once there are layouts on both sides the
// guess lies between the nearest ones. The aim is the first version's length, kept off the ends of its last
// page. Where one twip more leaps past the page count (a row pushed to the next page pushes others), the
// shorter layout stays as it is up to the page where the two part and the questions after that page are
// shifted alone; where that leaps too, the layout a page short takes one page more at its end. Where all
// of that leaps, the questions take the space of a layout past the pages up to one of them and of a layout
// short of them after it, that one found by halving: one question's space moves the rows after it by less
// than a page, so the page count changes by one at most from one to the next. A version that reaches no
// such length keeps the first version's space where even no space is too long, the most space where even
// that is too short, and else the layout nearest in pages.
class ShiftSearch
{
public:
    ShiftSearch(MDocument& document, const QList<MQuestion*>& questions, const std::function<bool()>& goOn)
        : m_document(document)
        , m_questions(questions)
        , m_goOn(goOn)
    {
        m_base = spacingNow();
    }

    // length: the first version's; baseLength and basePlaces: the version's with the spacing it has now.
    // False when goOn stopped it.
    bool run(double length, double baseLength, const QList<QuestionPlace>& basePlaces, int growthLimit)
    {
        m_pages = roundUp(length);
        m_aim = std::clamp(length, m_pages - 0.9, m_pages - 0.1);
        // No question grows with its space past the growth limit: one taller than a page breaks the flow.
        for (qsizetype i = 0; i < m_questions.size(); ++i) {
            const int height = i < basePlaces.size() ? basePlaces[i].height : 0;
            m_most.append(std::max(m_base[i], growthLimit - height));
        }
        const QList<int> firstBase = m_base;
        int least = 0;
        for (const int spacing : m_base)
            least = std::min(least, -spacing);
        std::optional<Probe> below;
        std::optional<Probe> above;
        (baseLength < m_aim ? below : above) = Probe{0, baseLength, basePlaces};
        noteSide(baseLength, m_base);
        qsizetype from = 0;
        for (int part = 0; part < 2; ++part) {
            const Found found = search(below, above, from, least, std::max(growthLimit, 0));
            if (found != Found::nothing)
                return found == Found::pages;
            if (!below || !above || above->shift - below->shift > 1)
                break;
            const QList<QuestionPlace>& shorter = below->places;
            const QList<QuestionPlace>& longer = above->places;
            qsizetype parted = from;
            while (parted < shorter.size() && parted < longer.size() &&
                   shorter[parted].page == longer[parted].page)
                ++parted;
            qsizetype after = parted;
            while (after < shorter.size() && shorter[after].page <= shorter[parted].page)
                ++after;
            if (after >= shorter.size())
                break;
            apply(below->shift, from);
            m_base = spacingNow();
            from = after;
            below = Probe{0, below->length, below->places};
            above.reset();
            least = 0;
        }
        if (below && roundUp(below->length) == m_pages - 1) {
            apply(below->shift, from);
            if (addAPageAtTheEnd(below->places)) {
                if (roundUp(layOut()) == m_pages)
                    return true;
                if (!m_goOn())
                    return false;
            }
        }
        const Found split = splitBetweenSides();
        if (split != Found::nothing)
            return split == Found::pages;
        // Nothing took the pages: of the layouts seen on either side the nearer in pages, the shorter of
        // two as near, or the first version's space where every layout was too long.
        const bool shorter =
            below && (!above || m_pages - roundUp(below->length) <= roundUp(above->length) - m_pages);
        if (shorter) {
            apply(below->shift, from);
        } else if (above && below) {
            apply(above->shift, from);
        } else {
            m_base = firstBase;
            apply(0, 0);
        }
        if (spacingNow() != m_laidOut)
            layOut();
        return true;
    }

private:
    struct Probe
    {
        int shift = 0;
        double length = 0;
        QList<QuestionPlace> places;
    };
    enum class Found
    {
        pages,
        nothing,
        stopped
    };

    QList<int> spacingNow() const
    {
        QList<int> spacing;
        for (const MQuestion* question : m_questions)
            spacing.append(question->getSpaceTrailing());
        return spacing;
    }

    double layOut()
    {
        m_laidOut = spacingNow();
        const double length = m_document.computeLength(false, false);
        noteSide(length, m_laidOut);
        return length;
    }

    void noteSide(double length, const QList<int>& spacing)
    {
        const int pages = roundUp(length);
        if (pages != m_pages)
            (pages < m_pages ? m_shorter : m_longer) = spacing;
    }

    // The questions before a split take the spacing of a layout past the pages, those after it that of one
    // short of them; the split is halved towards the pages. Where only one side was seen, the far end of
    // the spacing (none, or every question's most) is tried as the other.
    Found splitBetweenSides()
    {
        if (!m_shorter && !m_longer)
            return Found::nothing;
        if (!m_shorter || !m_longer) {
            QList<int> end(m_questions.size(), 0);
            if (!m_longer) {
                for (qsizetype i = 0; i < end.size(); ++i)
                    end[i] = std::max(m_most.value(i), m_base[i]);
            }
            if (end == (m_shorter ? *m_shorter : *m_longer))
                return Found::nothing;
            setSpacing(m_questions, end);
            if (roundUp(layOut()) == m_pages)
                return Found::pages;
            if (!m_goOn())
                return Found::stopped;
            if (!m_shorter || !m_longer)
                return Found::nothing;
        }
        const QList<int> longer = *m_longer;
        const QList<int> shorter = *m_shorter;
        // Split 0 lays out as the shorter layout, the count of questions as the longer.
        qsizetype shortSplit = 0;
        qsizetype longSplit = m_questions.size();
        for (int turn = 0; turn < kSplitLayouts && longSplit - shortSplit > 1; ++turn) {
            const qsizetype split = shortSplit + (longSplit - shortSplit) / 2;
            for (qsizetype i = 0; i < m_questions.size(); ++i)
                m_questions[i]->setSpaceTrailing(i < split ? longer[i] : shorter[i]);
            const int pages = roundUp(layOut());
            if (pages == m_pages)
                return Found::pages;
            if (!m_goOn())
                return Found::stopped;
            (pages < m_pages ? shortSplit : longSplit) = split;
        }
        return Found::nothing;
    }

    // Shifts of the questions from from on, between least and most, until the layouts run out or one on
    // each side of the aim lies a twip apart.
    Found search(std::optional<Probe>& below, std::optional<Probe>& above, qsizetype from, int least,
                 int most)
    {
        const QList<QuestionPlace>& start = below ? below->places : above->places;
        const double slope =
            double(std::max<qsizetype>(1, rowsOf(start.mid(std::min(from, start.size()))).size())) /
            std::max(m_document.getLocator().getUsableHeight(), 1);
        // The side of the aim the last layouts fell on (-1 below, 1 above), and whether twice running: a
        // guess between the sides then halves the span, as the one kept end may be far off.
        int lastSide = 0;
        bool sameSideTwice = false;
        for (; m_layoutsLeft > 0; --m_layoutsLeft) {
            long long shift = 0;
            if (below && above) {
                if (above->shift - below->shift <= 1)
                    return Found::nothing;
                const double span = above->length - below->length;
                shift = sameSideTwice || span <= 0
                            ? (below->shift + above->shift) / 2
                            : below->shift + std::llround((m_aim - below->length) *
                                                          (above->shift - below->shift) / span);
                shift = std::clamp<long long>(shift, below->shift + 1, above->shift - 1);
            } else if (below) {
                if (below->shift >= most)
                    return Found::nothing;
                shift = below->shift + std::max<long long>(1, std::llround((m_aim - below->length) / slope));
                shift = std::min<long long>(shift, most);
            } else {
                if (above->shift <= least)
                    return Found::nothing;
                shift = above->shift - std::max<long long>(1, std::llround((above->length - m_aim) / slope));
                shift = std::max<long long>(shift, least);
            }
            apply(int(shift), from);
            const double now = layOut();
            if (roundUp(now) == m_pages)
                return Found::pages;
            if (!m_goOn())
                return Found::stopped;
            const int side = now < m_aim ? -1 : 1;
            sameSideTwice = side == lastSide;
            lastSide = side;
            (side < 0 ? below : above) = Probe{int(shift), now, m_document.questionPlaces()};
        }
        return Found::nothing;
    }

    // The base spacing, shifted for the questions from from on.
    void apply(int shift, qsizetype from)
    {
        for (qsizetype i = 0; i < m_questions.size() && i < m_base.size(); ++i) {
            const long long spacing = (long long)m_base[i] + (i >= from ? shift : 0);
            const int most = i < m_most.size() ? std::max(m_most[i], 0) : INT_MAX;
            m_questions[i]->setSpaceTrailing(
                int(std::clamp<long long>(spacing, 0, std::max(most, m_base[i]))));
        }
    }

    // One page more at the end, as places shows the layout: the second half of a last page of several rows
    // goes to a page of its own; where the last pages hold a row each, enough of the rows at the foot of
    // the nearest page before them with several join the next page that they no longer fit there
    // together, which pushes a row of each page after it to the next. The row before the rows that go
    // reaches its page's foot. False when no row can go.
    bool addAPageAtTheEnd(const QList<QuestionPlace>& places)
    {
        const QList<Row> rows = rowsOf(places);
        if (rows.isEmpty() || places.size() != m_questions.size())
            return false;
        const MPrintLocator area = m_document.getLocator();
        auto lowOf = [&](const Row& row) {
            int low = row.top;
            for (qsizetype i = row.begin; i < row.end; ++i)
                low = std::min(low, places[i].top - places[i].height - places[i].spacing);
            return low;
        };
        auto reachFoot = [&](const Row& row) {
            for (qsizetype i = row.begin; i < row.end; ++i)
                m_questions[i]->setSpaceTrailing(
                    std::max(0, row.top - area.getNextBottom() - places[i].height));
        };
        qsizetype pageEnd = rows.size();
        // What the page after the one looked at holds, from its top.
        long long onNextPage = 0;
        for (int page = 0; page < 8 && pageEnd > 0; ++page) {
            qsizetype pageBegin = pageEnd - 1;
            while (pageBegin > 0 && rows[pageBegin - 1].page == rows[pageEnd - 1].page)
                --pageBegin;
            const int low = lowOf(rows[pageEnd - 1]);
            for (qsizetype going = pageEnd - 1; going > pageBegin; --going) {
                // The last page gives about its second half.
                const bool enough =
                    page == 0 ? rows[going - 1].top - low >= (rows[pageBegin].top - low) / 2
                              : rows[going].top - (long long)low + onNextPage > area.getUsableHeight();
                if (enough) {
                    reachFoot(rows[going - 1]);
                    return true;
                }
            }
            onNextPage = (long long)area.getNextTop() - low;
            pageEnd = pageBegin;
        }
        return false;
    }

    MDocument& m_document;
    const QList<MQuestion*>& m_questions;
    const std::function<bool()> m_goOn;
    QList<int> m_base;
    // The most space after each question.
    QList<int> m_most;
    // The spacing of the last layout.
    QList<int> m_laidOut;
    // The spacing of the last layout seen short of the pages, and past them.
    std::optional<QList<int>> m_shorter;
    std::optional<QList<int>> m_longer;
    int m_pages = 0;
    double m_aim = 0;
    int m_layoutsLeft = kShiftLayouts;
};

} // namespace

bool MDocument::fitVersionToLength(double length, const QList<QuestionPlace>& first,
                                   const std::function<bool()>& keepGoing)
{
    const auto goOn = [&keepGoing] { return !keepGoing || keepGoing(); };
    if (!std::isfinite(length) || length <= 0)
        return true;
    const int pages = roundUp(length);
    const QList<MQuestion*> questions = questionsOf(m_generators);
    const bool sameQuestions = !first.isEmpty() && questions.size() == first.size();
    if (sameQuestions) {
        for (qsizetype i = 0; i < questions.size(); ++i)
            questions[i]->setSpaceTrailing(first[i].spacing);
    }
    // Evening out the space after every question moves even the questions whose size is the same.
    const double asFirst = computeLength(false, false);
    if (roundUp(asFirst) == pages)
        return true;
    if (!goOn())
        return false;
    const QList<int> base = saveSpaceTrailing();
    const QList<QuestionPlace> now = questionPlaces();
    if (sameQuestions) {
        QList<int> spacing;
        if (spacingThatKeepsRowsInPlace(first, now, getLocator().getNextBottom(), spacing)) {
            setSpacing(questions, spacing);
            if (roundUp(computeLength(false, false)) == pages)
                return true;
            if (!goOn())
                return false;
            setSpacing(questions, base);
        }
    }
    const int growthLimit = getPhysicalPageSize().cy - m_margins.top - m_margins.bottom - 298;
    ShiftSearch search(*this, questions, goOn);
    return search.run(length, asFirst, now, growthLimit);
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

void MDocument::setAnswerRowGap(int gap)
{
    // Only a closing gap needs the base font measured.
    gap = gap < 0 ? std::max(gap, -answerRowsClosable()) : std::min(gap, kMostAnswerRowGap);
    if (gap == m_answerRowGap)
        return;
    m_answerRowGap = gap;
    invalidateLayout();
}

int MDocument::answerSheetPages(MAnswerFormat::Type format)
{
    if (format != MAnswerFormat::answerSheet && format != MAnswerFormat::oddAnswers)
        return 0;
    return getNumPages(format, false);
}

bool MDocument::fitAnswerSheetToPages(int answerPages, MAnswerFormat::Type format,
                                      const std::function<bool()>& keepGoing)
{
    setAnswerRowGap(0);
    if (answerPages <= 0 || (format != MAnswerFormat::answerSheet && format != MAnswerFormat::oddAnswers))
        return true;
    const bool oddOnly = format == MAnswerFormat::oddAnswers;
    // The gap moves no question: only the run with the key is laid out again.
    const int questionPages = roundUp(computeLength(false, false));
    const auto pagesNow = [this, questionPages, oddOnly] {
        return roundUp(computeLength(true, oddOnly)) - questionPages;
    };
    const int unfitted = pagesNow();
    if (unfitted == answerPages)
        return true;
    const auto goOn = [&keepGoing] { return !keepGoing || keepGoing(); };
    // The widest gap that keeps the pages: a shorter key spreads its blank over all its rows, a longer one
    // closes up no more than it must. A gap below closest is none: the rows keep their spacing.
    const bool longer = unfitted > answerPages;
    const int closest = -answerRowsClosable();
    int fits = longer ? closest - 1 : 0;
    int tooWide = longer ? 0 : kMostAnswerRowGap + 1;
    // Every twip a row closes up is a row's worth on a page of them.
    const int precision = longer ? 1 : 8;
    for (int turn = 0; turn < 12 && tooWide - fits > precision; ++turn) {
        if (!goOn()) {
            setAnswerRowGap(0);
            return false;
        }
        const int gap = turn > 0 ? (fits + tooWide) / 2 : longer ? closest : kMostAnswerRowGap;
        setAnswerRowGap(gap);
        (pagesNow() <= answerPages ? fits : tooWide) = gap;
    }
    setAnswerRowGap(fits < closest ? 0 : fits);
    if (pagesNow() != answerPages)
        setAnswerRowGap(0);
    return true;
}
