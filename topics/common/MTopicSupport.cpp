/*
 * Builds topic questions, fills their wrong-choice slots, and carries option values between
 * records, dialogs and fields. newTopicQuestion puts the answer in slot 0, the two choice fillers
 * go on from the caller's `next` up to slot 4, and finishTopicQuestion shuffles, so it belongs
 * after them. The radio exchange and the record reader both avoid overwriting an option with a
 * value they could not represent or read in full.
 */
#include "topics/common/MTopicSupport.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "dialogs/MQueryOptions.h"
#include "dialogs/exchange/CDataExchange.h"
#include "dialogs/exchange/MDataExchange.h"
#include "dialogs/form/VnWidget.h"
#include "document/MDocument.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "topics/common/MTopicOptionTable.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <utility>
#include <vector>

bool topicMayBuildDialog()
{
    return MGenerator::onDialogThread();
}

QWidget* topicDialogParent()
{
    return g.mainWindow();
}

void releaseTopicDialog(MGenerator& set)
{
    if (set.m_queryBox)
        set.m_queryBox->deleteLater();
    // The deferred delete runs later, from the event loop, so the pointer is cleared now to keep
    // the set from using a dialog that is about to go.
    set.m_queryBox = nullptr;
}

CString questionDirectionsFrom(CString directions)
{
    // Strips any mix of the two characters, so "Solve. . " becomes "Solve: ", and text of periods
    // alone ends up empty instead of leaving a bare ": ".
    directions.TrimRight(". ");
    if (directions.IsEmpty())
        return CString();
    return directions + ": ";
}

void setupTopicQuestion(MExpQuestion* question, const MGenerator& set, int questionType)
{
    question->setType(questionType == 0 ? 9 : 8);
    question->setNumChoices(g.preferences().m_numChoices);
    question->m_answersShown = set.m_answersShown;
}

void finishTopicQuestion(MGenerator& set, MExpQuestion* question, int questionType)
{
    if (questionType == 1)
        set.m_spaceTrailing = 400;
    // Read after the assignment above, so a multiple choice question gets the 400 too. The set
    // keeps that value for its later questions.
    question->setSpaceTrailing(set.m_spaceTrailing);
    question->scrambleChoices(1);
}

MExpQuestion* newTopicQuestion(const MGenerator& set, int questionType, int code, const int* ids,
                               MMathList question, MMathList answer)
{
    auto* made = new MExpQuestion;
    setupTopicQuestion(made, set, questionType);
    // Reads six entries, so `ids` must hold at least that many, as in drawProblemWithin.
    made->setID(code, ids[0], ids[1], ids[2], ids[3], ids[4], ids[5]);
    made->setQuestion(std::move(question));
    made->setChoice(0, std::move(answer), 1);
    return made;
}

bool drawProblemWithin(int attempts, int* ids, const std::function<bool()>& draw)
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // A refused draw may have set some numbers already; clearing them keeps them out of the
        // next problem's identity. After a final refusal the array still holds that draw's
        // numbers.
        std::fill(ids, ids + 6, 0);
        if (draw())
            return true;
    }
    return false;
}

MMathList expressionList(const MExpression& e)
{
    return MMathList(MMathObject(e, 0));
}

int halfPageQuestionWrapWidth()
{
    const MDocument* document = g.document();
    return document ? document->getHalfPageWrapWidth() : 4320 - 1152;
}

void fillWrongChoices(MExpQuestion* question, int& next, int rounds, const std::function<MMathList()>& draw,
                      long first, long last, const std::function<MMathList(long)>& fallback)
{
    // Only an accepted choice advances `next`, so a refused one leaves its slot to the following
    // draw. Starting at 1 with three accepted draws, `next` is 4 and one fallback completes the
    // set.
    for (int round = 0; next <= 4 && round < rounds; ++round) {
        MMathList candidate = draw();
        if (candidate.count() > 0 && question->setChoice(next, std::move(candidate), 0))
            ++next;
    }
    for (long value = first; next <= 4 && value <= last; ++value) {
        MMathList candidate = fallback(value);
        if (candidate.count() > 0 && question->setChoice(next, std::move(candidate), 0))
            ++next;
    }
}

void addCrossedChoices(MExpQuestion* question, int& next, const std::function<MMathList(int, int)>& make)
{
    // With four choices shown the first three cells make each part's two values equally common.
    static const int cells[][2] = {{0, 1}, {1, 0}, {1, 1}, {2, 2}};
    // Each cell is tried once. Four accepted choices from slot 1 leave `next` at 5; a refused cell
    // leaves it lower, and the caller can go on from there.
    for (const auto& cell : cells) {
        if (next > 4)
            return;
        MMathList candidate = make(cell[0], cell[1]);
        if (candidate.count() > 0 && question->setChoice(next, std::move(candidate), 0))
            ++next;
    }
}

void exchangeRadioOrNone(CDataExchange* exchange, VnRadioButton* first, int& member)
{
    auto* radio = first ? qobject_cast<QRadioButton*>(first->boundWidget()) : nullptr;
    QButtonGroup* group = radio ? radio->group() : nullptr;
    // Applies only when writing to the controls. With three buttons the members 0 to 2 pass on to
    // DDX_Radio, while -1 or 5 clears the group.
    if (!exchange->m_bSaveAndValidate && group && (member < 0 || member >= group->buttons().size())) {
        // An exclusive group cannot be emptied button by button.
        group->setExclusive(false);
        for (QAbstractButton* button : group->buttons())
            button->setChecked(false);
        group->setExclusive(true);
        return;
    }
    DDX_Radio(exchange, first, member);
}

namespace vn::topic {

unsigned int serializeOptionValues(CArchive& ar, unsigned int version, const OptionSlot* slots,
                                   std::size_t count)
{
    if (ar.IsStoring()) {
        ar << version;
        for (std::size_t i = 0; i < count; ++i)
            ar << static_cast<unsigned int>(*slots[i].value);
        return version;
    }
    unsigned int stored = 0;
    ar >> stored;
    if (stored > version)
        throwLoadingFutureVersionException();
    // Version 0 was never written; such a record reads as the first version did.
    const unsigned int readAs = std::max(stored, 1u);
    // Values wait here until the whole record has been read, so a cut record cannot leave the
    // options half changed.
    std::vector<unsigned int> values(count);
    std::vector<bool> present(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        // A slot newer than the record takes nothing from the archive, which keeps the following
        // values aligned. In a version 1 record a slot with sinceVersion 2 is skipped and gets its
        // absent value below, or keeps its current one if it has none.
        if (slots[i].sinceVersion > readAs)
            continue;
        ar >> values[i];
        present[i] = true;
    }
    // A cut record leaves the options as they were; the reader of the whole file reports the cut.
    if (ar.HasRunOut())
        return 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (present[i])
            *slots[i].value = static_cast<int>(values[i]);
        else if (slots[i].hasAbsentValue)
            *slots[i].value = slots[i].absent;
    }
    // At least 1 here, which leaves 0 to mark a cut record.
    return readAs;
}

} // namespace vn::topic
