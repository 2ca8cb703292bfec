#pragma once

#include "core/CString.h"
#include "customquestions/MUserChoiceGraph.h"
#include "customquestions/MUserQuestionGraph.h"

#include <QtCore/QDateTime>

#include <array>

// What a teacher writes for one custom question: the texts with math in square brackets, the question type,
// the wrap width and the graphs. The question set stores it and its editor holds the live copy, so the two
// copy it whole.
struct MCustomQuestionContent
{
    static constexpr int wrongChoiceCount = 4;

    // 0 free response, 1 multiple choice.
    int multipleChoice = 0;
    CString questionText;
    CString answerText;
    std::array<CString, wrongChoiceCount> wrongChoiceTexts;
    // 0 half page, 1 whole page.
    int pageWrap = 0;
    int hasQuestionGraph = 0;
    MUserQuestionGraph questionGraph;
    int hasAnswerGraph = 0;
    MUserChoiceGraph answerGraph;
    std::array<int, wrongChoiceCount> hasWrongChoiceGraph{};
    std::array<MUserChoiceGraph, wrongChoiceCount> wrongChoiceGraphs;
    // When a question being edited by hand was last changed; never archived.
    QDateTime lastModified;
    // Set on the temporary set that edits one generated question.
    int editQuestionMode = 0;

    // An answer or wrong choice counts when it has text or a graph.
    bool answerIsPresent() const { return !answerText.IsEmpty() || hasAnswerGraph; }
    bool wrongChoiceIsPresent(int i) const
    {
        return i >= 0 && i < wrongChoiceCount &&
               (!wrongChoiceTexts[std::size_t(i)].IsEmpty() || hasWrongChoiceGraph[std::size_t(i)]);
    }
    // Every graph back to its standard record (the flags stay).
    void resetGraphs()
    {
        questionGraph.reset();
        answerGraph.reset();
        for (MUserChoiceGraph& graph : wrongChoiceGraphs)
            graph.reset();
    }
};
