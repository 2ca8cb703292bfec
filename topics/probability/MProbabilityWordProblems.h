#pragma once

class CString;
class MExpQuestion;
class MExpression;
class MMathList;

// What the two word-problem topics of probability share: the scenario text as the question, the answer in
// the complexity's form, and the question type taken from the options.
class MProbabilityWordProblems
{
public:
    // The text, wrapped at the open document's half-page width. A problem made only for its answer (a
    // wrong choice) is never shown, so its text is read but not wrapped: wrapping measures every line.
    static void setText(MMathList& problem, const CString& text, bool forChoice);
    // 0: the word; 1: the probability, "=" and its decimal when exact at thousandths, else "≈" and the
    // rounded decimal (a whole number alone); 2: the word, ";   " and the probability. Empty otherwise.
    static MMathList answer(int complexity, const char* word, const MExpression& probability);
    // The question (may be null) takes the set's question type, also on a copy without a dialog.
    static MExpQuestion* withQuestionType(MExpQuestion* question, int questionType);
};
