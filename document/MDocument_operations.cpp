/*
 * Reorders, merges, regenerates and edits the question sets held in m_generators. The reordering
 * methods snapshot or drain that list, build the new order in a local one and put it back, and
 * most then call renumberGenerators. The overloads taking a CObList leave numbering to their
 * caller, which lets scrambleByDirections shuffle one run of sets at a time. Merging and shuffling
 * delete some sets and create others, so an MGenerator pointer kept from before such a call may
 * dangle. applyVariation chains the steps by bit flags.
 */
#include "document/MDocument.h"

#include "core/VnLog.h"
#include "core/VnRandom.h"
#include "document/MDocumentDialogHooks.h"
#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "document/MQuestionSetList.h"
#include "document/MRegenerateThreadController.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <exception>
#include <memory>

namespace {

// Appends question to set as it stands: moved questions are never refused as repeats.
void appendQuestion(MGenerator* set, MQuestion* question)
{
    set->m_questionList.AddTail(question);
}

} // namespace

// Groups sets with equal m_directions behind the first that has them, keeping the order inside a
// group and among the groups: A B A C B becomes A A B B C.
void MDocument::organizeGenerators()
{
    QList<MGenerator*> remaining = questionSetsIn(m_generators);
    QList<MGenerator*> grouped;
    while (!remaining.isEmpty()) {
        MGenerator* head = remaining.takeFirst();
        grouped.append(head);
        for (auto it = remaining.begin(); it != remaining.end();) {
            if ((*it)->m_directions == head->m_directions) {
                grouped.append(*it);
                it = remaining.erase(it);
            } else {
                ++it;
            }
        }
    }
    setQuestionSets(m_generators, grouped);
}

// Groups like organizeGenerators, but compares the active directions and finds each group through
// a hash. Returns whether any set moved ahead of another.
bool MDocument::regroupByDirections()
{
    CObList output;
    QHash<QString, CPtrList::Position> lastOf;
    bool changed = false;
    while (!m_generators.isEmpty()) {
        auto* set = static_cast<MGenerator*>(m_generators.RemoveHead());
        const QString key = QString::fromUtf8(static_cast<const char*>(set->getActiveDirections()));
        const auto found = lastOf.find(key);
        if (found != lastOf.end()) {
            const CPtrList::Position position = output.InsertAfter(found.value(), set);
            // Landing anywhere but the tail means the set jumped over others. For A B A the second
            // A goes in before B, a change; for A A B each set lands at the tail.
            if (position != output.tailPosition())
                changed = true;
            // The next set with these directions must follow this one, or the group would come out
            // in reverse.
            found.value() = position;
        } else {
            lastOf.insert(key, output.AddTail(set));
        }
    }
    m_generators.AddTail(&output);
    renumberGenerators();
    return changed;
}

bool MDocument::consolidateByQuestionSet()
{
    if (!consolidateByQuestionSet(m_generators))
        return false;
    renumberGenerators();
    return true;
}

// Merges sets with identical serialized options into the first of them, whose questions come
// first. Returns false when no two sets matched.
bool MDocument::consolidateByQuestionSet(CObList& sets)
{
    QHash<QByteArray, MGenerator*> firstWithOptions;
    QList<MGenerator*> kept;
    bool merged = false;
    for (MGenerator* set : questionSetsIn(sets)) {
        // Teacher-written sets never merge: each is keyed by its own address.
        const QByteArray key = set->isCustomQuestionSet()
                                   ? QByteArray(reinterpret_cast<const char*>(&set), sizeof(set))
                                   : set->getSerializeGeneratorBytes();
        MGenerator* target = firstWithOptions.value(key, nullptr);
        if (!target) {
            firstWithOptions.insert(key, set);
            kept.append(set);
            continue;
        }
        CObList questions;
        // The questions must leave the set before it is deleted, since they live on in target.
        set->stealQuestionList(&questions);
        target->m_questionList.AddTail(&questions);
        // The list passed in still holds this pointer until setQuestionSets below, so nothing may
        // read sets through it in between.
        delete set;
        merged = true;
    }
    setQuestionSets(sets, kept);
    return merged;
}

bool MDocument::scrambleAll()
{
    if (!scrambleAll(m_generators))
        return false;
    renumberGenerators();
    return true;
}

// Shuffles all questions across the sets, then rebuilds sets around the new order. True means a
// shuffle ran, even if the draw left the order as it was; a lone question gives false.
bool MDocument::scrambleAll(CObList& sets)
{
    if (sets.isEmpty() || (sets.count() == 1 && static_cast<MGenerator*>(sets.GetHead())->count() == 1))
        return false;
    // Sets with equal options become one first, so that their questions can share a set again
    // wherever they land side by side.
    consolidateByQuestionSet(sets);
    const QList<MGenerator*> before = questionSetsIn(sets);
    sets.RemoveAll();

    struct Entry
    {
        MQuestion* question;
        MGenerator* set;
    };
    QList<Entry> entries;
    for (MGenerator* set : before) {
        for (int i = 0; i < set->count(); ++i)
            entries.append({set->getQuestion(i), set});
        set->m_questionList.RemoveAll();
    }
    // Each place draws from itself and the places after it, so a question already placed is not
    // moved again.
    for (int i = 0; i + 1 < entries.size(); ++i) {
        const int j = getRandom(i, int(entries.size()) - 1);
        if (j != i)
            std::swap(entries[i], entries[j]);
    }

    // Neighbours from one set stay together, and a set that comes up again continues in an empty
    // copy. The order a1 a2 b1 a3 gives A with a1 a2, B with b1 and a copy of A with a3.
    QSet<MGenerator*> used;
    MGenerator* current = nullptr;
    for (int i = 0; i < entries.size(); ++i) {
        MGenerator* set = entries[i].set;
        // Compares the original sets, not current, which may be a copy.
        if (i > 0 && set == entries[i - 1].set) {
            appendQuestion(current, entries[i].question);
            continue;
        }
        if (used.contains(set)) {
            const QList<MGenerator*> copies = set->copyWithoutQuestions(1);
            // A set that cannot be copied takes the question itself, so that none is lost.
            current = copies.isEmpty() ? set : copies.first();
            if (current != set)
                sets.AddTail(current);
        } else {
            used.insert(set);
            current = set;
            sets.AddTail(set);
        }
        appendQuestion(current, entries[i].question);
    }
    // A set that had no questions gave no entries and was not put back in the list, so it is freed
    // here.
    for (MGenerator* set : before) {
        if (!used.contains(set))
            delete set;
    }
    return true;
}

// Shuffles only within runs of neighbouring sets with the same active directions: A A B A is
// shuffled as A A, then B, then A.
bool MDocument::scrambleByDirections()
{
    if (m_generators.isEmpty() ||
        (m_generators.count() == 1 && static_cast<MGenerator*>(m_generators.GetHead())->count() == 1))
        return false;
    CObList output;
    CObList run;
    CString previous;
    while (!m_generators.isEmpty()) {
        auto* set = static_cast<MGenerator*>(m_generators.RemoveHead());
        const CString directions = set->getActiveDirections();
        if (!run.isEmpty() && directions != previous) {
            scrambleAll(run);
            output.AddTail(&run);
            run.RemoveAll();
        }
        run.AddTail(set);
        previous = directions;
    }
    // No change of directions follows the last run, so the loop leaves it unshuffled.
    scrambleAll(run);
    m_generators.AddTail(&output);
    m_generators.AddTail(&run);
    renumberGenerators();
    return true;
}

bool MDocument::scrambleQuestionsWithinSet()
{
    bool changed = false;
    for (MGenerator* set : questionSetsIn(m_generators)) {
        if (set->count() >= 2 && set->scrambleQuestions())
            changed = true;
    }
    if (changed)
        renumberGenerators();
    return changed;
}

void MDocument::scrambleChoices()
{
    if (countQuestions() == 0)
        return;
    for (MGenerator* set : questionSetsIn(m_generators))
        set->scrambleChoices();
}

// Returns whether any set that is not read-only has questions, not whether new ones were made.
bool MDocument::regenerate(bool allowRetry, bool retireOld)
{
    MRegenerateThreadController controller(true);
    bool anyQuestions = false;
    for (MGenerator* set : questionSetsIn(m_generators)) {
        if (isReadOnlyQuestionSet(set))
            continue;
        controller.addGenerator(set, set->count());
        anyQuestions = anyQuestions || set->count() > 0;
    }
    if (controller.total() > 0)
        controller.runWithProgress(allowRetry);
    if (retireOld)
        controller.takeOldQuestions(m_retiredSets);
    return anyQuestions;
}

// Runs the steps whose bits are set, in rising order: 21 is 1 + 4 + 16, so it regenerates,
// shuffles within sets, then shuffles everything. Regenerating goes first so that the later steps
// work on the new questions.
void MDocument::applyVariation(int flags, const std::function<void()>& betweenSteps)
{
    // Each step goes over every question of a long assignment: one after another they stall its window.
    auto step = [&betweenSteps](bool ran) {
        if (ran && betweenSteps)
            betweenSteps();
    };
    if (flags & 1)
        regenerate(false, true);
    step(flags & 1);
    if (flags & 2)
        scrambleChoices();
    step(flags & 2);
    if (flags & 4)
        scrambleQuestionsWithinSet();
    step(flags & 4);
    if (flags & 8)
        scrambleByDirections();
    step(flags & 8);
    if (flags & 16)
        scrambleAll();
    step(flags & 16);
    // regenerate does not renumber by itself, so this covers a run with that step alone.
    renumberGenerators();
}

bool MDocument::variesFirstVersion(int flags)
{
    return (flags & 16) != 0;
}

// Only bit 16 counts here: 21 shuffles everything, while 15 changes nothing and returns false.
bool MDocument::varyFirstVersion(int flags)
{
    return variesFirstVersion(flags) && scrambleAll();
}

// Changes target, then the unbroken run of sets after it that still have oldDirections. With A A B
// A and the first as target, the second may follow, but the last stays as it is behind B. Returns
// true once target is changed, even if the user declines the rest.
bool MDocument::changeGeneratorDirections(MGenerator* target, const CString& oldDirections,
                                          const CString& newDirections, bool dontAsk)
{
    if (oldDirections == newDirections)
        return false;
    bool passed = false;
    bool allowed = dontAsk;
    bool changed = false;
    for (MGenerator* set : questionSetsIn(m_generators)) {
        if (!passed) {
            if (set == target) {
                set->setDirections(newDirections);
                passed = true;
                changed = true;
            }
            continue;
        }
        if (set->getActiveDirections() != oldDirections)
            break;
        if (!allowed) {
            // Asked at most once, at the first follower; with no hook installed the answer counts
            // as no.
            const auto& ask = documentDialogHooks().askYesNo;
            if (!ask || !ask(tr("Shared Directions"),
                             tr("Do you also want to change the directions for the question sets after "
                                "this one that have been sharing its directions?")))
                break;
        }
        set->setDirections(newDirections);
        allowed = true;
    }
    return changed;
}

bool MDocument::queryForAndMakeChanges(MGenerator* set)
{
    if (!set || isReadOnlyQuestionSet(set))
        return false;
    // Taken before the dialog, which may change the directions; the sets sharing the old text are
    // found by it.
    const CString remembered = set->getActiveDirections();
    int result = set->queryOptions(1, 1, -1, CString(tr("Edit && Continue")));
    if (result != 1 && result != 909)
        return false;
    const CString current = set->getActiveDirections();
    if (current != remembered && set->m_useCustomDirections)
        changeGeneratorDirections(set, remembered, current, false);

    MGenerator* last = set;
    // Result 909 asks for one more set, 1 ends the loop. Results of 909, 909, 1 add two sets, each
    // copied from the one before and placed right after it.
    while (result == 909) {
        std::unique_ptr<MGenerator> copy;
        try {
            copy.reset(dynamic_cast<MGenerator*>(copyObject(last)));
        } catch (const std::exception& error) {
            vnLog(MLogError, "Could not copy a question set to add another: %s", error.what());
        }
        if (!copy)
            break;
        // Read before removeAll empties the copy, because the dialog is given the number of
        // questions the previous set had.
        const int count = copy->count();
        copy->removeAll();
        copy->setRevealAns(m_answersRevealed);
        result = copy->queryOptions(1, 1, count, CString(tr("Add && Continue")));
        // Cancelling drops only this copy; the edit and the sets added earlier stay, so the method
        // still returns true.
        if (result != 1 && result != 909)
            break;
        const CPtrList::Position position = m_generators.Find(last);
        if (!position) {
            showWarningBox(QStringLiteral("Error 21786"),
                           QStringLiteral("Failed to insert new generator into list."));
            return true;
        }
        // Ownership passes to the list only once a position is known; until then every exit frees
        // the copy.
        last = copy.release();
        m_generators.InsertAfter(position, last);
    }
    return true;
}
