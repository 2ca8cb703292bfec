#pragma once

#include "customquestions/MGraphSettings.h"
#include "ridoreva/graphs/MUserGraphElementList.h"

class CArchive;
class MExpQuestion;

// The record of a custom question's own graph: its settings, the commands drawn on it and, when the graph
// is the question's work shape, the commands of the answer drawn over it. Owns its settings and lists.
class MUserQuestionGraph
{
public:
    MUserQuestionGraph();
    MUserQuestionGraph(const MUserQuestionGraph& other);
    // The settings take the values only, so a dialog's panel stays linked.
    MUserQuestionGraph& operator=(const MUserQuestionGraph& other);
    virtual ~MUserQuestionGraph();

    // Version 1: the flags, the settings record and both element lists.
    virtual void Serialize(CArchive& ar);
    // Builds the graphs and hands them to the question: as its work and answer shapes (mode 0) or stacked
    // with its text.
    void addToQuestion(MExpQuestion* question);
    // The standard 2 x 2 inch record with at least two empty rows in each list; units, labels and name stay.
    void reset();

    MGraphSettings graphSettings;
    // 0: the work shape the answer is drawn on; nonzero: part of the question's text.
    int mode = 1;
    int alwaysShowWorkShape = 1;
    int placeBelow = 1;
    MUserGraphElementList questionElements;
    MUserGraphElementList answerElements;
};
