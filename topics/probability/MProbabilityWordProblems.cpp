/*
 * Fills a problem list from scenario text, joins a word and a probability into an answer list, and
 * sets a question's type. The functions are static and keep no state between them, so their order
 * doesn't matter.
 */
#include "topics/probability/MProbabilityWordProblems.h"

#include "core/CString.h"
#include "document/MDocument.h"
#include "document/MExpQuestion.h"
#include "document/shell/MGlobalObject.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MMeasureFormatting.h"

void MProbabilityWordProblems::setText(MMathList& problem, const CString& text, bool forChoice)
{
    if (forChoice) {
        problem.removeAll();
        problem.convertCommandBlocks(text);
        return;
    }
    // With no document open the wrap width falls back to 3168.
    const MDocument* document = g.document();
    problem.parseString(text, document ? document->getHalfPageWrapWidth() : 3168, nullptr);
}

MMathList MProbabilityWordProblems::answer(int complexity, const char* word, const MExpression& probability)
{
    MMathList out;
    if (complexity == 0 || complexity == 2)
        out.append(MMathObject(word));
    if (complexity == 2)
        out.append(MMathObject(";   "));
    if (complexity == 1 || complexity == 2)
        out.append(formatApproximatingAsNecessary(probability, 1000, 0));
    return out;
}

MExpQuestion* MProbabilityWordProblems::withQuestionType(MExpQuestion* question, int questionType)
{
    // Option value 1 becomes question type 8 and any other value 9.
    if (question)
        question->setType(questionType == 1 ? 8 : 9);
    return question;
}
