#pragma once

#include "customquestions/MGraphSettings.h"
#include "ridoreva/graphs/MUserGraphElementList.h"

class CArchive;
class MMathList;
class MRidorevaGraph;

// The record of the graph of a custom question's answer or of one wrong choice. Owns its settings and list.
class MUserChoiceGraph
{
public:
    MUserChoiceGraph();
    MUserChoiceGraph(const MUserChoiceGraph& other);
    // The settings take the values only, so a dialog's panel stays linked.
    MUserChoiceGraph& operator=(const MUserChoiceGraph& other);
    virtual ~MUserChoiceGraph();

    // Version 1: the flag, the settings record and the element list.
    virtual void Serialize(CArchive& ar);
    // The choice and its graph stacked in one line; the given list is not changed.
    MMathList addGraphToChoice(const MMathList& choice);
    // The standard 1.3 x 1.3 inch record with at least two empty rows; units, labels and name stay.
    void reset();

    // One line holding the text and the graph (taken over) one above the other, optionally with a blank line
    // between them.
    static MMathList stackWithGraph(const MMathList& text, MRidorevaGraph* graph, int graphBelow,
                                    bool blankLineBetween = false);
    // At least two rows, each emptied and set to the colour at thickness factor 1.
    static void resetElements(MUserGraphElementList& list, unsigned int colour);

    // The size of a new choice graph in twips.
    static constexpr double standardSize = 1872;

    MGraphSettings graphSettings;
    int placeBelow = 1;
    MUserGraphElementList elements;
};
