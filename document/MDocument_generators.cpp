/*
 * Carries out document-wide work on the question sets held in m_generators: taking over loaded
 * lists, changing settings, answering queries, hit testing, and laying out questions and the
 * answer key. Most methods walk questionSetsIn(m_generators) and hand the work to the sets or
 * combine their results. The two render methods move a shared MPrintLocator from set to set and
 * can store in MPageStarts the state at which a set begins. Their parameters for the first set,
 * the previous directions and the open row let a later call continue from such a state. Changes
 * that affect layout call invalidateLayout.
 */
#include "document/MDocument.h"

#include "core/CObject.h"
#include "core/CPoint.h"
#include "core/CRuntimeClass.h"
#include "document/MGenerator.h"
#include "document/MGeneratorListSupport.h"
#include "document/MOutputLocation.h"
#include "document/MPageStarts.h"
#include "document/MPrintLocator.h"
#include "document/MQuestion.h"
#include "document/MQuestionSetList.h"
#include "document/MReadOnlyGenerator.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "output/VnFontMetrics.h"
#include "output/VnPainter.h"

#include <QtCore/QList>
#include <QtCore/QSet>

#include <algorithm>

// Accepts only an object whose runtime class is exactly CObList, so a derived list fails. An empty
// list passes, while a null item, an item that is not an MGenerator or a repeated item makes the
// whole list fail.
bool isListOfQuestionSets(const CObject* object)
{
    if (!object || object->GetRuntimeClass() != VN_RUNTIME_CLASS(CObList))
        return false;
    const auto* list = static_cast<const CObList*>(object);
    // A set listed twice would be owned, and deleted, twice.
    QSet<const CObject*> seen;
    for (CPtrList::Position position = list->headPosition(); position;) {
        const auto* item = static_cast<const CObject*>(list->GetNext(position));
        if (!dynamic_cast<const MGenerator*>(item) || seen.contains(item))
            return false;
        seen.insert(item);
    }
    return true;
}

// The cast is unchecked, so the head of a non-empty list must be an MGenerator, which
// isListOfQuestionSets can confirm beforehand.
int answersShownOfFirstSet(const CObList& sets, int fallback)
{
    return sets.isEmpty() ? fallback : static_cast<const MGenerator*>(sets.GetHead())->m_answersShown;
}

// Empties the list but leaves the list object itself to the caller.
void releaseListItems(CObList& list)
{
    // Each object once, however often it is listed, and the items of lists inside it with them.
    QSet<CObject*> items;
    QSet<CObList*> lists;
    QList<CObList*> pending{&list};
    // Everything is gathered before anything is deleted. Lists are drained as they are visited and
    // remembered in a set, so lists that contain each other, or the outer list, still end the
    // loop.
    while (!pending.isEmpty()) {
        CObList* current = pending.takeLast();
        while (!current->isEmpty()) {
            auto* item = static_cast<CObject*>(current->RemoveHead());
            auto* inner = dynamic_cast<CObList*>(item);
            if (inner && inner != &list && !lists.contains(inner)) {
                lists.insert(inner);
                pending.append(inner);
            } else if (item && !inner) {
                items.insert(item);
            }
        }
    }
    qDeleteAll(items);
    qDeleteAll(lists);
}

void deleteObjectList(CObList* list)
{
    if (!list)
        return;
    releaseListItems(*list);
    delete list;
}

// Consumes the incoming list on every path, so the caller must not use it afterwards. Valid sets
// move to target, a plain CObList with other contents is deleted with its items, and any other
// object is simply deleted.
void takeQuestionSets(CObject* list, CObList& target)
{
    if (isListOfQuestionSets(list)) {
        auto* sets = static_cast<CObList*>(list);
        target.AddTail(sets);
        // The sets now belong to target, so the old container gives them up before it is deleted.
        sets->RemoveAll();
        delete sets;
    } else if (list && list->GetRuntimeClass() == VN_RUNTIME_CLASS(CObList)) {
        deleteObjectList(static_cast<CObList*>(list));
    } else {
        delete list;
    }
}

bool hasAnyReadOnlyGenerators(const CObList& sets)
{
    for (const MGenerator* set : questionSetsIn(sets)) {
        if (isReadOnlyQuestionSet(set))
            return true;
    }
    return false;
}

// Swaps originals in by position in a temporary list and then refills sets, which keeps the order.
// A read-only set without an original stays as it is.
void convertReadOnlyGeneratorsBackToOriginalForm(CObList& sets)
{
    QList<MGenerator*> converted = questionSetsIn(sets);
    sets.RemoveAll();
    for (MGenerator*& set : converted) {
        auto* readOnly = dynamic_cast<MReadOnlyGenerator*>(set);
        if (!readOnly)
            continue;
        // The original has to be fetched before its wrapper is deleted, and the code relies on it
        // outliving that wrapper.
        if (MGenerator* original = readOnly->getOriginalGenerator()) {
            delete readOnly;
            set = original;
        }
    }
    for (MGenerator* set : converted)
        sets.AddTail(set);
}

void MDocument::setRevealAnswers(bool reveal)
{
    invalidateLayout();
    m_answersRevealed = reveal ? 1 : 0;
    for (MGenerator* set : questionSetsIn(m_generators))
        set->setRevealAns(m_answersRevealed);
}

bool MDocument::toggleAnswers()
{
    setRevealAnswers(m_answersRevealed == 0);
    return m_answersRevealed != 0;
}

// Returns true only when the count really changes; a value other than 1 or 2, or the current one,
// leaves the document untouched. Sizes are reset because they were measured for the old column
// count.
bool MDocument::setNumColumns(int columns)
{
    if ((columns != 1 && columns != 2) || columns == m_numColumns)
        return false;
    m_numColumns = columns;
    resetAllSizeData();
    invalidateLayout();
    return true;
}

void MDocument::resetAllSizeData()
{
    invalidateLayout();
    for (MGenerator* set : questionSetsIn(m_generators))
        set->resetSizeData();
}

// Gives consecutive start numbers in list order. With m_startNum 1 and sets that count 5 and 3
// numbered questions, the sets start at 1 and 6. Changes to the order or size of sets make these
// numbers stale until this runs again.
void MDocument::renumberGenerators()
{
    invalidateLayout();
    int number = m_startNum;
    for (MGenerator* set : questionSetsIn(m_generators)) {
        set->setStartNum(number);
        number += set->countNumberedQuestions();
    }
}

// Combines the types of the sets that have questions: 10 if there are none, the shared type if
// they agree, 11 if they differ. Sets of type 8, empty and 8 give 8; sets of type 8 and 9 give 11.
int MDocument::getType()
{
    int common = 10;
    for (MGenerator* set : questionSetsIn(m_generators)) {
        if (set->count() == 0)
            continue;
        const int type = set->getType();
        if (type == 11 || (common != 10 && type != common))
            return 11;
        common = type;
    }
    return common;
}

// Accepts only 8 and 9. A mixed document reports 11, which equals neither, so it is converted too.
void MDocument::setType(int type)
{
    if ((type != 8 && type != 9) || countQuestions() == 0 || getType() == type)
        return;
    for (MGenerator* set : questionSetsIn(m_generators))
        set->setType(type);
}

int MDocument::countQuestions() const
{
    int total = 0;
    for (const MGenerator* set : questionSetsIn(m_generators))
        total += set->count();
    return total;
}

// Counts only sets that hold at least one question, so the result can be smaller than the length
// of the list.
int MDocument::countGenerators() const
{
    int total = 0;
    for (const MGenerator* set : questionSetsIn(m_generators))
        total += set->count() > 0 ? 1 : 0;
    return total;
}

MGenerator* MDocument::getGeneratorFor(MQuestion* question) const
{
    for (MGenerator* set : questionSetsIn(m_generators)) {
        if (set->ownsQuestion(question))
            return set;
    }
    return nullptr;
}

MQuestion* MDocument::getQuestion(int number) const
{
    for (const MGenerator* set : questionSetsIn(m_generators)) {
        if (MQuestion* question = set->ownsQuestion(number))
            return question;
    }
    return nullptr;
}

// Replaces the contents of out with pointers to questions the sets still own, so out must not
// delete them. The page compared is the one stored in the question's output location, not one
// worked out here.
void MDocument::getQuestionsByPage(int page, CObList& out) const
{
    out.RemoveAll();
    for (const MGenerator* set : questionSetsIn(m_generators)) {
        for (int i = 0; i < set->count(); ++i) {
            MQuestion* question = set->getQuestion(i);
            if (question->m_outputLocation.m_page == page)
                out.AddTail(question);
        }
    }
}

// True as well for a document without sets, as are the other "all" checks below.
bool MDocument::allGeneratorsAreCustomOrReadOnly() const
{
    for (const MGenerator* set : questionSetsIn(m_generators)) {
        if (!set || !(set->isCustomQuestionSet() || isReadOnlyQuestionSet(set)))
            return false;
    }
    return true;
}

bool MDocument::allGeneratorsAreCustom() const
{
    for (const MGenerator* set : questionSetsIn(m_generators)) {
        if (!set || !set->isCustomQuestionSet())
            return false;
    }
    return true;
}

bool MDocument::hasAnyReadOnlyGenerators() const
{
    // The leading :: is required, because the member of the same name hides the free function
    // inside the class.
    return ::hasAnyReadOnlyGenerators(m_generators);
}

bool MDocument::allQuestionsAreOfType(int type) const
{
    for (const MGenerator* set : questionSetsIn(m_generators)) {
        if (!set->allQuestionsAreOfType(type))
            return false;
    }
    return true;
}

bool MDocument::anyQuestionCanChangeToMultipleChoice() const
{
    for (const MGenerator* set : questionSetsIn(m_generators)) {
        if (set->anyQuestionCanChangeToMultipleChoice())
            return true;
    }
    return false;
}

// Returns -1 both when there are no questions and when their spacing differs. Values 240 and 240
// give 240, while 240 and 480 give -1.
int MDocument::getAllSpaceTrailing() const
{
    int common = -1;
    for (const MGenerator* set : questionSetsIn(m_generators)) {
        for (int i = 0; i < set->count(); ++i) {
            const int space = set->getQuestion(i)->getSpaceTrailing();
            if (common != -1 && space != common)
                return -1;
            common = space;
        }
    }
    return common;
}

void MDocument::setAllSpaceTrailing(int twips)
{
    for (MGenerator* set : questionSetsIn(m_generators))
        set->setSpaceTrailing(twips);
}

void MDocument::increaseAllSpaceTrailing(int twips)
{
    for (MGenerator* set : questionSetsIn(m_generators))
        set->increaseSpaceTrailing(twips);
}

void MDocument::setAllNumChoices(int n)
{
    for (MGenerator* set : questionSetsIn(m_generators))
        set->setNumChoices(n);
}

void MDocument::convertReadOnlyGeneratorsBackToOriginalForm()
{
    ::convertReadOnlyGeneratorsBackToOriginalForm(m_generators);
}

void MDocument::appendLoadedGenerators(CObject* list)
{
    takeQuestionSets(list, m_generators);
}

// Mirrors renderGenerators, where a set is told when its directions equal those of the last set
// with questions. Such repeats are skipped here, so for directions A, A, B only the first and
// third sets are tested. The hit pointer may be null.
bool MDocument::didHitDirections(int page, const CPoint& point, CRect& rect, MGenerator** hit) const
{
    CString previous;
    for (MGenerator* set : questionSetsIn(m_generators)) {
        const CString directions = set->getActiveDirections();
        if (!directions.IsEmpty() && directions != previous && set->didHitDirections(page, point, rect)) {
            if (hit)
                *hit = set;
            return true;
        }
        // An empty set does not change which directions count as the previous ones;
        // renderGenerators follows the same rule, and the two must stay in step.
        if (set->count() > 0)
            previous = directions;
    }
    return false;
}

bool MDocument::didHitDirections(const MOutputLocation& location, CRect& rect, MGenerator** hit) const
{
    return didHitDirections(location.m_page, location.m_topLeft, rect, hit);
}

bool MDocument::didHitQuestion(int page, const CPoint& point, CRect& rect, MQuestion** hit) const
{
    for (MGenerator* set : questionSetsIn(m_generators)) {
        if (set->didHitQuestion(page, point, rect, hit))
            return true;
    }
    return false;
}

bool MDocument::didHitQuestion(const MOutputLocation& location, CRect& rect, MQuestion** hit) const
{
    return didHitQuestion(location.m_page, location.m_topLeft, rect, hit);
}

void MDocument::renderGenerators(VnPainter* painter, int page, MPrintLocator& cursor, MPageStarts* record,
                                 int first, CString previous)
{
    const QList<MGenerator*> sets = questionSetsIn(m_generators);
    for (qsizetype i = first; i < sets.size(); ++i) {
        if (cursor.getPosPage(0) > page)
            return;
        MGenerator* set = sets[i];
        const CString directions = set->getActiveDirections();
        // Stored before the set is output, so the cursor and previous directions are those needed
        // to start again at this set. The closing 0 and -1 say that no answer row is open.
        if (record)
            record->questions.append({set, set->count(), cursor, previous, 0, 0, -1});
        set->PDOutput(painter, cursor, directions == previous ? 1 : 0, page,
                      i + 1 < sets.size() ? sets[i + 1] : nullptr);
        if (record)
            record->questions.last().lastPage = cursor.getPosPage(0);
        if (set->count() > 0)
            previous = directions;
    }
}

namespace {

// One measured answer; set is an index into the document's list of sets, and ascent is the part of
// the height above the baseline.
struct AnswerEntry
{
    MQuestion* question = nullptr;
    qsizetype set = 0;
    CSize size;
    int ascent = 0;
};

struct AnswerRow
{
    int height = 0;
    // Negative means no row is open yet, which renderAnswerKey tests before trying to join one.
    int ascent = -1;
};

// A point between the tallest letter of a row and the deepest of the row above keeps closed-up rows apart.
constexpr int kClosedRowsClearance = 20;

// What a line of the key's text leaves blank above its letters, digits and brackets.
struct TextRoom
{
    int ascent = 0;
    int blankAbove = 0;
};

TextRoom textRoomOfBaseFont()
{
    const QFont& font = *setBaseFont();
    static const QString tallest =
        QStringLiteral("0123456789()[]ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    VnPainter measuring{VnPainter::MeasureTag()};
    CPoint scratch;
    // Typeset text's ascent comes from its size, the ink from the face that draws it.
    const int ascent = int(appendToPD(&measuring, font, tallest, scratch, 1).ascent());
    // The rectangle's top is negative above the baseline, hence the sign change. With an ascent of
    // 240 and ink reaching 180, blankAbove is 60, of which closableOf allows 40 to be given up.
    const int inkTop = -VnFontMetrics::forDrawing(font).boundingRect(tallest).top();
    return {ascent, std::max(0, ascent - inkTop)};
}

int closableOf(const TextRoom& text)
{
    return std::max(0, text.blankAbove - kClosedRowsClearance);
}

// The tallest ascent and deepest descent of entries [first, end). A row of text alone gives up closing
// twips of the blank above its letters and so reaches into the row above; a taller entry (a fraction, a
// power, a figure) may have ink at its top, and its row keeps all of it.
AnswerRow answerRowOf(const QList<AnswerEntry>& entries, qsizetype first, qsizetype end, const TextRoom& text,
                      int closing)
{
    int ascent = 0;
    int descent = 0;
    for (qsizetype i = first; i < end; ++i) {
        ascent = std::max(ascent, entries[i].ascent);
        descent = std::max(descent, entries[i].size.cy - entries[i].ascent);
    }
    // Limiting the cut to the ascent keeps the result from going negative, which would read as no
    // row. With a text ascent of 200 and closing 40, entries of ascent 200 and descent 60 give
    // height 220 and ascent 160; an entry of ascent 300 gives up nothing.
    const int closed = ascent <= text.ascent ? std::min(closing, ascent) : 0;
    return {ascent - closed + descent, ascent - closed};
}

// The end of the row that entry first starts or joins, every entry height tall.
qsizetype answerRowEnd(MPrintLocator cursor, const QList<AnswerEntry>& entries, qsizetype first, int grid,
                       int height)
{
    CPoint start;
    int startPage = 0;
    for (qsizetype i = first; i < entries.size(); ++i) {
        CSize size(entries[i].size.cx, height);
        CPoint p;
        cursor.getGridPrintLocation(size, p, grid);
        if (i == first) {
            start = p;
            startPage = cursor.getPosPage(0);
        } else if (p.y != start.y || cursor.getPosPage(0) != startPage) {
            return i;
        }
    }
    return entries.size();
}

// Whether the entry goes beside the entries already in the cursor's row when it is height tall.
bool joinsAnswerRow(MPrintLocator cursor, const AnswerEntry& entry, int grid, int height)
{
    // A next position at the left start means nothing has been placed in this row, so there is
    // nothing to join.
    if (cursor.m_nextLeft <= cursor.getLeftStart())
        return false;
    const int rowTop = cursor.m_rowTop;
    const int page = cursor.getPosPage(0);
    CSize size(entry.size.cx, height);
    CPoint p;
    cursor.getGridPrintLocation(size, p, grid);
    return p.y == rowTop && cursor.getPosPage(0) == page;
}

} // namespace

// The largest amount a negative m_answerRowGap can take effect by; renderAnswerKey applies the
// same limit.
int MDocument::answerRowsClosable()
{
    return closableOf(textRoomOfBaseFont());
}

// The entries of one row, which can span sets, share its baseline and its height: the row is measured from
// its start with every entry as tall as its tallest ascent and deepest descent together, until that holds.
void MDocument::renderAnswerKey(VnPainter* painter, int page, bool oddAnswersOnly, MPrintLocator& cursor,
                                MPageStarts* record, int first, int rowHeight, int rowAscent)
{
    const QList<MGenerator*> sets = questionSetsIn(m_generators);
    QList<AnswerEntry> entries;
    for (qsizetype i = first; i < sets.size(); ++i) {
        for (int j = 0; j < sets[i]->count(); ++j) {
            MQuestion* question = sets[i]->getQuestion(j);
            const int number = question->getQuestionNum();
            // Odd numbers above zero are kept: 7 stays, while 8 and 0 are dropped.
            if (oddAnswersOnly && !(number > 0 && number % 2 == 1))
                continue;
            CPoint origin(0, 0);
            const CSize size = question->DCOutputAnswer(painter, origin, 1);
            entries.append({question, i, size, question->answerAscent(painter)});
        }
    }
    // Wide entries take whole columns of the short ones', so every entry starts where a column does; in
    // question order, as the key is read, a wide one that does not fit the rest of its row starts the next.
    const int grid =
        MPrintLocator::automaticColumnWidth(cursor.getUsableWidth(), MQuestion::answerEntryLeastWidth);
    AnswerRow row{rowHeight, rowAscent};
    const int gap = std::max(m_answerRowGap, 0);
    const TextRoom text = m_answerRowGap < 0 ? textRoomOfBaseFont() : TextRoom();
    // The gap setting splits by sign: 30 gives gap 30 and closing 0, while -50 gives gap 0 and
    // closing 50, cut to 40 if that is all the font allows.
    const int closing = std::min(-std::min(m_answerRowGap, 0), closableOf(text));
    qsizetype nextSet = first;
    // Records sets up to the given index, including those with no entry in the key. It runs before
    // the set's first entry is placed, so the stored cursor and row are the ones to resume with.
    const auto startSetsUpTo = [&](qsizetype set) {
        for (; nextSet <= set && nextSet < sets.size(); ++nextSet) {
            if (!record)
                continue;
            if (nextSet > first)
                record->answers.last().lastPage = cursor.getPosPage(0);
            record->answers.append(
                {sets[nextSet], sets[nextSet]->count(), cursor, CString(), 0, row.height, row.ascent});
        }
    };
    qsizetype next = 0;
    // Each turn places at least one entry.
    while (next < entries.size() && cursor.getPosPage(0) <= page) {
        AnswerRow candidate = row;
        qsizetype end = next;
        // A resumed row keeps its recorded height and baseline. Measuring only the remaining
        // entries could put them on a different baseline from those already placed beside them.
        if (row.ascent >= 0 && joinsAnswerRow(cursor, entries[next], grid, row.height + gap)) {
            end = answerRowEnd(cursor, entries, next, grid, row.height + gap);
        } else {
            candidate = answerRowOf(entries, next, next + 1, text, closing);
            // A taller row can move to another page, where other entries share it; few turns settle it.
            for (int turn = 0; turn < 8; ++turn) {
                end = answerRowEnd(cursor, entries, next, grid, candidate.height + gap);
                const AnswerRow measured = answerRowOf(entries, next, end, text, closing);
                if (measured.height <= candidate.height) {
                    // The taller layout may hold fewer entries, so the baseline comes from those
                    // really in the row while the height stays as laid out.
                    candidate.ascent = measured.ascent;
                    break;
                }
                candidate = measured;
            }
        }
        row = candidate;
        for (; next < end; ++next) {
            startSetsUpTo(entries[next].set);
            CSize size(entries[next].size.cx, row.height + gap);
            CPoint p;
            // Placement runs even for entries that are not drawn, because it moves the cursor on
            // to the requested page.
            cursor.getGridPrintLocation(size, p, grid);
            if (page == 0 || cursor.getPosPage(0) == page)
                entries[next].question->DCOutputAnswer(painter, p, 0, row.ascent);
        }
    }
    // Trailing sets without entries are recorded only once all entries are placed; if the page
    // limit stopped the loop, later sets have not been reached.
    if (next >= entries.size())
        startSetsUpTo(sets.size() - 1);
    if (record && nextSet > first)
        record->answers.last().lastPage = cursor.getPosPage(0);
}
