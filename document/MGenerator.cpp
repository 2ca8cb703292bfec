/*
 * Holds an ordered list of questions and owns them: they enter through addQuestion or
 * replaceQuestion and are deleted on removal or with the generator, unless stealQuestionList hands
 * them over. Numbers run from m_startNum in list order and skip unnumbered questions;
 * renumberQuestions brings them back in line after a change. Settings are passed on to the
 * questions by walking the list, and questions about the whole set are answered by the same kind
 * of walk. A generator constructed while dialogs are deferred gets its options dialog later,
 * through queryBox on the application's thread.
 */
#include "document/MGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "document/MQueryOptionsHooks.h"
#include "document/MQuestion.h"
#include "document/MQuestionListReads.h"
#include "document/shell/MGlobalObject.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include <algorithm>
#include <climits>

namespace {

MQueryOptionsHooks s_queryOptionsHooks;

MQuestion* questionAt(const CObList& list, CPtrList::Position position)
{
    return static_cast<MQuestion*>(list.GetAt(position));
}

// Calls f on every question in list order.
template <typename F>
void forEachQuestion(const CObList& list, F f)
{
    // GetNext moves position on before f runs, so f may delete the question it is given, as
    // removeAll does.
    for (CPtrList::Position position = list.headPosition(); position;)
        f(static_cast<MQuestion*>(list.GetNext(position)));
}

// Stops at the first question that passes. An empty list gives false, so a caller that negates the
// result to ask about all questions gets true for an empty set.
template <typename F>
bool anyQuestion(const CObList& list, F test)
{
    for (CPtrList::Position position = list.headPosition(); position;) {
        if (test(static_cast<MQuestion*>(list.GetNext(position))))
            return true;
    }
    return false;
}

} // namespace

void setQueryOptionsHooks(const MQueryOptionsHooks& hooks)
{
    s_queryOptionsHooks = hooks;
}

const MQueryOptionsHooks& queryOptionsHooks()
{
    return s_queryOptionsHooks;
}

namespace {
// A count rather than a flag, so that scopes can nest: two scopes make it 2, and ending the inner
// one leaves 1, which is still active. Being per thread, it has no effect on generators
// constructed on other threads.
thread_local int t_deferredDialogs = 0;
} // namespace

MGenerator::DeferredDialogs::DeferredDialogs()
{
    ++t_deferredDialogs;
}

MGenerator::DeferredDialogs::~DeferredDialogs()
{
    --t_deferredDialogs;
}

bool MGenerator::DeferredDialogs::active()
{
    return t_deferredDialogs > 0;
}

bool MGenerator::onDialogThread()
{
    // Without an application object no thread counts as the dialog thread, so a deferred dialog
    // stays deferred.
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

MGenerator::MGenerator()
    : m_dialogDeferred(DeferredDialogs::active())
{
}

// The deferral is recorded at construction and outlasts the DeferredDialogs scope. Until the first
// call on the application's thread, a deferred generator without a dialog returns null here, so
// callers on worker threads must expect that.
MQueryOptions* MGenerator::queryBox()
{
    if (m_dialogDeferred && !m_queryBox && onDialogThread()) {
        // Cleared before the dialog is made, so that a nested call does not start a second one and
        // a null result from makeQueryBox is not tried again.
        m_dialogDeferred = false;
        m_queryBox = makeQueryBox();
        if (m_queryBox)
            transferOptionsToDialog();
    }
    return m_queryBox;
}

MGenerator::~MGenerator()
{
    MQuestionListReads::forget(this);
    removeAll();
    m_queryBox = nullptr;
}

// The list takes ownership only when this returns 1. On 0 nothing is added, and a rejected new
// question is still the caller's to delete.
int MGenerator::addQuestion(MQuestion* question)
{
    if (!question || question->containsError(questionsAreFreeResponseOnly()) || isInList(question) ||
        asksTooOften(*question))
        return 0;
    // The count is taken before the question is appended: with m_startNum 5 and three numbered
    // questions in the list, the new one gets 8.
    if (question->m_numbered)
        question->setQuestionNum(m_startNum + countNumberedQuestions());
    m_questionList.AddTail(question);
    return 1;
}

int MGenerator::remove(MQuestion* question)
{
    const CPtrList::Position position = m_questionList.Find(question);
    if (!position)
        return 0;
    // The node has to go before the question is deleted, because renumberQuestions walks the list
    // and would otherwise reach a freed question.
    m_questionList.RemoveAt(position);
    delete question;
    renumberQuestions();
    return 1;
}

void MGenerator::removeAll()
{
    forEachQuestion(m_questionList, [](MQuestion* question) { delete question; });
    m_questionList.RemoveAll();
}

int MGenerator::removeAndDeleteLastQuestion()
{
    if (m_questionList.isEmpty())
        return 0;
    // The remaining numbers still hold without renumbering, since a number depends only on the
    // questions before it.
    delete static_cast<MQuestion*>(m_questionList.RemoveTail());
    return 1;
}

// Tests the new question for errors but, unlike addQuestion, not for duplicates. On success the
// list owns it and the old one is deleted; on 0 the list is unchanged and the caller keeps
// newQuestion.
int MGenerator::replaceQuestion(MQuestion* oldQuestion, MQuestion* newQuestion)
{
    if (!newQuestion || newQuestion->containsError(questionsAreFreeResponseOnly()))
        return 0;
    const CPtrList::Position position = m_questionList.Find(oldQuestion);
    if (!position)
        return 0;
    m_questionList.SetAt(position, newQuestion);
    delete oldQuestion;
    return 1;
}

// Exchanges the pointers stored in the two nodes. The questions carry their old numbers along
// until renumberQuestions runs.
int MGenerator::swapQuestions(MQuestion* a, MQuestion* b)
{
    const CPtrList::Position first = m_questionList.Find(a);
    const CPtrList::Position second = m_questionList.Find(b);
    if (!first || !second)
        return 0;
    m_questionList.SetAt(first, b);
    m_questionList.SetAt(second, a);
    return 1;
}

int MGenerator::moveQuestionToNewLocation(MQuestion* moved, MQuestion* target)
{
    CPtrList::Position from = m_questionList.Find(moved);
    const CPtrList::Position to = m_questionList.Find(target);
    if (!from || !to)
        return 0;
    // The numbers say which way to walk; when they disagree with the list order (unnumbered questions,
    // numbers not renumbered yet) the list positions decide, so the walk always meets the target.
    int movedIndex = 0;
    int targetIndex = 0;
    int index = 0;
    forEachQuestion(m_questionList, [&](MQuestion* question) {
        if (question == moved)
            movedIndex = index;
        if (question == target)
            targetIndex = index;
        ++index;
    });
    bool forwards = target->getQuestionNum() > moved->getQuestionNum();
    if (forwards != (targetIndex > movedIndex))
        forwards = targetIndex > movedIndex;
    // Each step swaps moved with its neighbour, and to marks a node, not a question. Moving A to C
    // in A B C D gives B A C D, then B C A D: moved ends in the target's old place and the
    // questions between shift by one.
    while (from != to) {
        CPtrList::Position next = from;
        if (forwards)
            m_questionList.GetNext(next);
        else
            m_questionList.GetPrev(next);
        if (!next)
            break;
        m_questionList.SetAt(from, m_questionList.GetAt(next));
        m_questionList.SetAt(next, moved);
        from = next;
    }
    return 1;
}

bool MGenerator::ownsQuestion(MQuestion* question) const
{
    return m_questionList.Find(question) != nullptr;
}

MQuestion* MGenerator::ownsQuestion(int number) const
{
    for (CPtrList::Position position = m_questionList.headPosition(); position;) {
        MQuestion* question = static_cast<MQuestion*>(m_questionList.GetNext(position));
        if (question->getQuestionNum() == number)
            return question;
    }
    return nullptr;
}

// The index counts from 0 over all questions, numbered or not, whereas ownsQuestion(int) looks for
// a question's own number.
MQuestion* MGenerator::getQuestion(int index) const
{
    const CPtrList::Position position = m_questionList.FindIndex(index);
    return position ? questionAt(m_questionList, position) : nullptr;
}

int MGenerator::countNumberedQuestions() const
{
    int numbered = 0;
    forEachQuestion(m_questionList, [&numbered](MQuestion* question) {
        if (question->m_numbered)
            ++numbered;
    });
    return numbered;
}

void MGenerator::stealQuestionList(CObList* out)
{
    // Only the pointers are copied, so the list's RemoveAll must follow to leave one owner. The
    // generator's own removeAll would delete the questions just handed over.
    out->AddTail(&m_questionList);
    m_questionList.RemoveAll();
}

// Questions are compared by value, so a separate object that equals one in the list counts as
// present. An identity from addExcludedId also counts, which makes addQuestion turn that question
// away.
int MGenerator::isInList(MQuestion* question) const
{
    if (anyQuestion(m_questionList, [question](MQuestion* own) { return *own == *question; }))
        return 1;
    for (const Identity& excluded : m_excludedIds) {
        if (std::equal(excluded.begin(), excluded.end(), question->getID()))
            return 1;
    }
    return 0;
}

void MGenerator::addExcludedId(int code, int a, int b, int c, int d, int e, int f)
{
    m_excludedIds.push_back({code, a, b, c, d, e, f});
}

int MGenerator::setStartNum(int start)
{
    if (start <= 0)
        return 0;
    // The start number must be positive; the questions already in the list are renumbered at once
    // to match.
    m_startNum = start;
    renumberQuestions();
    return 1;
}

void MGenerator::renumberQuestions()
{
    // A ten-letter preference alternates its two halves between consecutive questions.
    const CString letters = g.preferences().getLetters();
    // With the letters ABCDEFGHIJ, question 1 gets ABCDE and question 2 gets FGHIJ. With five
    // letters or fewer both halves are the whole string, so nothing alternates.
    const CString oddLetters = letters.Left(5);
    const CString evenLetters = letters.Right(5);
    int k = 0;
    forEachQuestion(m_questionList, [&](MQuestion* question) {
        if (!question->m_numbered)
            return;
        const int number = m_startNum + k++;
        question->setQuestionNum(number);
        question->setChoiceLetters(number > 0 && number % 2 == 1 ? oddLetters : evenLetters);
    });
}

CString MGenerator::getActiveDirections() const
{
    return m_useCustomDirections ? m_customDirections : m_directions;
}

void MGenerator::setDirections(const CString& directions)
{
    // Text equal to the default drops the customization, so getActiveDirections goes back to
    // following m_directions.
    if (directions == m_directions) {
        m_useCustomDirections = 0;
        m_customDirections = CString();
    } else {
        m_useCustomDirections = 1;
        m_customDirections = directions;
    }
    m_directionsLocation.reset();
}

void MGenerator::setType(int type)
{
    if (type != 8 && type != 9)
        return;
    forEachQuestion(m_questionList, [type](MQuestion* question) { question->safeSetType(type); });
}

// Gives 8 or 9 when all questions share that type, 10 for an empty set and 11 for anything else:
// types 8, 8 give 8, while 8, 9 give 11.
int MGenerator::getType()
{
    if (m_questionList.isEmpty())
        return 10;
    const int first = static_cast<MQuestion*>(m_questionList.GetHead())->getType();
    if (first != 8 && first != 9)
        return 11;
    return allQuestionsAreOfType(first) ? first : 11;
}

void MGenerator::resetSizeData()
{
    forEachQuestion(m_questionList, [](MQuestion* question) { question->resetSizeData(); });
}

void MGenerator::setNumChoices(int n)
{
    forEachQuestion(m_questionList, [n](MQuestion* question) { question->setNumChoices(n); });
}

int MGenerator::getNumChoices() const
{
    int most = 0;
    forEachQuestion(m_questionList, [&most](MQuestion* question) {
        if (question->getNumChoices() > most)
            most = question->getNumChoices();
    });
    return most;
}

void MGenerator::setSpaceTrailing(int twips)
{
    m_spaceTrailing = twips;
    forEachQuestion(m_questionList, [twips](MQuestion* question) { question->setSpaceTrailing(twips); });
}

void MGenerator::increaseSpaceTrailing(int delta)
{
    // The sum is formed in 64 bits so that it cannot overflow before it is clamped to 0 through
    // INT_MAX: 100 with a delta of -250 becomes 0. Each question applies delta to its own spacing.
    const long long space = (long long)m_spaceTrailing + delta;
    m_spaceTrailing = space < 1 ? 0 : space > INT_MAX ? INT_MAX : int(space);
    forEachQuestion(m_questionList, [delta](MQuestion* question) { question->increaseSpaceTrailing(delta); });
}

void MGenerator::setRevealAns(int shown)
{
    // Kept on the generator as well, so that setQuestionOptions can give it to questions that
    // arrive later.
    m_answersShown = shown;
    forEachQuestion(m_questionList, [shown](MQuestion* question) { question->m_answersShown = shown; });
}

int MGenerator::scrambleQuestions()
{
    if (m_questionList.count() < 2)
        return 0;
    bool moved = false;
    int number = m_startNum;
    for (int left = m_questionList.count(); left > 0; --left) {
        // Picked questions go to the tail, so the first left entries are those not yet picked, and
        // each is picked exactly once.
        const int draw = vnRand() % left;
        const CPtrList::Position position = m_questionList.FindIndex(draw);
        MQuestion* question = questionAt(m_questionList, position);
        question->setQuestionNum(number++);
        m_questionList.RemoveAt(position);
        m_questionList.AddTail(question);
        moved = moved || draw != 0;
    }
    // If every draw was 0, the list has gone round once and is back in its old order: A B C
    // becomes B C A, C A B, then A B C.
    if (!moved)
        return 0;
    renumberQuestions();
    return 1;
}

void MGenerator::scrambleChoices()
{
    forEachQuestion(m_questionList, [](MQuestion* question) { question->scrambleChoices(0); });
}

bool MGenerator::generatesFreeResponseOnly() const
{
    const CRuntimeClass* record = GetRuntimeClass();
    if (!record)
        return false;
    return record->GetBaseClassName() == "MConstructionGenerator" ||
           record->GetClassName() == "MInductionGenerator";
}

// The answer is passed to containsError when a question is added or replaced, so it affects which
// questions the set accepts.
bool MGenerator::questionsAreFreeResponseOnly() const
{
    return generatesFreeResponseOnly() || isCustomQuestionSet();
}

bool MGenerator::isCustomQuestionSet() const
{
    // The class lives in a layer above; its registered name identifies it.
    const CRuntimeClass* record = GetRuntimeClass();
    return record && record->GetClassName() == "MCustomQuestionGenerator";
}

bool MGenerator::allQuestionsAreOfType(int type) const
{
    return !anyQuestion(m_questionList, [type](MQuestion* question) { return question->getType() != type; });
}

bool MGenerator::anyQuestionCanChangeToMultipleChoice() const
{
    return anyQuestion(m_questionList,
                       [](MQuestion* question) { return question->canChangeToMultipleChoice(); });
}

bool MGenerator::hasQuestionWhichContainsExpressionType(int kind) const
{
    return anyQuestion(m_questionList,
                       [kind](MQuestion* question) { return question->containsExpressionType(kind); });
}

bool MGenerator::hasQuestionWhichChangesWithLineThicknessPreference() const
{
    return anyQuestion(m_questionList,
                       [](MQuestion* question) { return question->changesWithLineThicknessPreference(); });
}

bool MGenerator::hasQuestionWhichIsFreeResponseOnly() const
{
    return anyQuestion(m_questionList,
                       [](MQuestion* question) { return question->seemsToOnlySupportFreeResponse(); });
}

// An empty set gives false here, while allQuestionsAreOfType gives true for one.
bool MGenerator::allQuestionsAreFreeResponseOnly() const
{
    return !m_questionList.isEmpty() && !anyQuestion(m_questionList, [](MQuestion* question) {
        return !question->seemsToOnlySupportFreeResponse();
    });
}

int MGenerator::isUsingChoiceNoneOfThese() const
{
    int using_ = 0;
    forEachQuestion(m_questionList, [&using_](MQuestion* question) {
        if (question->m_noneOfTheseIndex >= 0)
            ++using_;
    });
    // Returns 0 for none, 1 for some and 2 for all. Testing for none first keeps an empty set at
    // 0, since 0 would also equal its count.
    if (using_ == 0)
        return 0;
    return using_ == m_questionList.count() ? 2 : 1;
}

int MGenerator::effectivePreferenceForUnits() const
{
    bool either = false;
    bool metric = false;
    bool imperial = false;
    forEachQuestion(m_questionList, [&](MQuestion* question) {
        either = either || question->m_unitPreference == 0;
        metric = metric || question->m_unitPreference == 1;
        imperial = imperial || question->m_unitPreference == 2;
    });
    // One question with preference 0, or a mix of 1 and 2, makes the whole set 0; a set with only
    // 1 gives 1.
    if (either || (metric && imperial))
        return 0;
    return metric ? 1 : 2;
}

int MGenerator::effectivePreferenceForVariablePreference() const
{
    return anyQuestion(m_questionList,
                       [](MQuestion* question) { return question->m_variablePreference != 0; })
               ? 1
               : 0;
}

// Pairs new questions with previous ones by position, so the previous questions must still be
// alive. With two previous and three new questions, the third takes the set's own spacing and
// keeps its type; a null previous treats all of them that way.
void MGenerator::setQuestionOptions(const CObList* previous)
{
    CPtrList::Position other = previous ? previous->headPosition() : nullptr;
    forEachQuestion(m_questionList, [&](MQuestion* question) {
        question->m_answersShown = m_answersShown;
        if (other) {
            const MQuestion* old = static_cast<const MQuestion*>(previous->GetNext(other));
            question->setSpaceTrailing(old->getSpaceTrailing());
            question->setType(old->getType());
        } else {
            question->setSpaceTrailing(m_spaceTrailing);
        }
    });
}
