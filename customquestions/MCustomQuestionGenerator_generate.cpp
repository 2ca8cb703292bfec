/*
 * Builds an expression question from a set's content: texts are parsed into math lists, graphs are
 * added, repeated wrong choices are dropped and the rest are stored after the answer.
 * choiceListsOf and printedWrongChoices are static so that the editor can mark wrong choices by
 * the same rules. A change to how generate() counts or orders choices must be matched in
 * printedWrongChoices.
 */
#include "customquestions/MCustomQuestionGenerator.h"

#include "dialogs/MQueryOptions.h"
#include "document/MDocument.h"
#include "document/MExpQuestion.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

#include <algorithm>
#include <memory>
#include <vector>

// The question code comes first, then six bytes of the text as signed values. A text of 12 bytes
// gives places 5, 10, 4, 9, 3 and 8. Texts under two bytes return early, which also keeps the
// modulus length - 1 from being zero.
MGenerator::Identity MCustomQuestionGenerator::identityOf(const CString& text)
{
    Identity identity{questionCode, 0, 0, 0, 0, 0, 0};
    const int length = text.GetLength();
    const char* bytes = text;
    if (length < 2) {
        identity[1] = length == 1 ? int(static_cast<signed char>(bytes[0])) : 0;
        return identity;
    }
    // The last byte is never taken.
    for (int i = 0; i < 6; ++i)
        identity[std::size_t(i) + 1] = int(static_cast<signed char>(bytes[(5 * (i + 1)) % (length - 1)]));
    return identity;
}

bool MCustomQuestionGenerator::editorIsShown() const
{
    return m_queryBox && m_queryBox->isVisible();
}

int MCustomQuestionGenerator::questionWrapWidth(int pageWrap)
{
    const MDocument* document = g.document();
    // Without an open document the width is 4320, half of choiceWrapWidth.
    if (!document)
        return 4320;
    return pageWrap ? document->getWholePageWrapWidth() : document->getHalfPageWrapWidth();
}

MCustomQuestionGenerator::ChoiceLists MCustomQuestionGenerator::choiceListsOf(MCustomQuestionContent& content)
{
    const auto parseChoice = [](const CString& text) {
        MMathList list;
        list.parseString(text, choiceWrapWidth, nullptr);
        return list;
    };
    ChoiceLists choices;
    choices.answerPresent = content.answerIsPresent();
    choices.answer = choices.answerPresent ? parseChoice(content.answerText) : MMathList(MMathObject(" "));
    // The graph is added before the wrong choices are compared, so the comparison covers text and
    // graph together.
    if (choices.answerPresent && content.hasAnswerGraph)
        choices.answer = content.answerGraph.addGraphToChoice(choices.answer);
    // A wrong choice equal to the answer or to an earlier wrong choice would leave a placeholder in the
    // question, so it is dropped before the choices are counted.
    for (int i = 0; i < wrongChoiceCount; ++i) {
        if (!content.wrongChoiceIsPresent(i))
            continue;
        MMathList list = parseChoice(content.wrongChoiceTexts[std::size_t(i)]);
        if (content.hasWrongChoiceGraph[std::size_t(i)])
            list = content.wrongChoiceGraphs[std::size_t(i)].addGraphToChoice(list);
        const bool repeats = list == choices.answer ||
                             std::any_of(choices.wrong.begin(), choices.wrong.end(),
                                         [&](const auto& earlier) { return earlier.second == list; });
        // The index stays with its list: if only choices A and C are present, the pairs carry 0
        // and 2.
        if (!repeats)
            choices.wrong.emplace_back(i, std::move(list));
    }
    return choices;
}

QList<int> MCustomQuestionGenerator::printedWrongChoices(const ChoiceLists& choices, int numChoices)
{
    const int total = (choices.answerPresent ? 1 : 0) + int(choices.wrong.size());
    QList<int> printed;
    if (total <= 1)
        return printed;
    // Choice A is the answer, or a blank without one; the wrong choices take the places after it.
    const int shown = std::min(total, numChoices);
    // Choice A takes one place, hence k + 1: an answer and four wrong choices, shown four to a
    // question, print three wrong ones.
    for (int k = 0; k + 1 < shown && k < int(choices.wrong.size()); ++k)
        printed.append(choices.wrong[std::size_t(k)].first);
    return printed;
}

MQuestion* MCustomQuestionGenerator::generate()
{
    MCustomQuestionContent& live = liveContent();
    const int questionWidth = questionWrapWidth(live.pageWrap);
    MMathList questionList;
    questionList.parseString(live.questionText, questionWidth, nullptr);
    ChoiceLists choices = choiceListsOf(live);

    auto question = std::make_unique<MExpQuestion>();
    question->setType(live.multipleChoice ? 8 : 9);
    question->m_answersShown = m_answersShown;
    int n = (choices.answerPresent ? 1 : 0) + int(choices.wrong.size());
    // The maximum is the full count, and only then is n cut to the preference: five choices with a
    // preference of four give a maximum of five and four shown. With fewer than two choices the
    // question becomes type 9 whatever the set says.
    if (n > 1) {
        question->setMaxNumChoices(n);
        n = std::min(n, g.preferences().m_numChoices);
    } else {
        question->setType(9);
    }
    const Identity identity = identityOf(live.questionText);
    question->setID(identity[0], identity[1], identity[2], identity[3], identity[4], identity[5],
                    identity[6]);
    question->setQuestion(questionList);
    if (live.hasQuestionGraph)
        live.questionGraph.addToQuestion(question.get());
    question->setNumChoices(n);
    question->setChoice(0, choices.answer, 1);
    int position = 1;
    // The place moves on only when setChoice accepts the list, so a refused choice leaves no gap.
    for (const auto& wrong : choices.wrong) {
        if (question->setChoice(position, wrong.second, 0))
            ++position;
    }
    // The editor's sample keeps the answer first; questions made after it has closed are scrambled.
    if (!editorIsShown())
        question->scrambleChoices(1);
    return question.release();
}
