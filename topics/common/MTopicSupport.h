#pragma once

#include "core/CString.h"

#include <cstddef>
#include <functional>

class CDataExchange;
class MExpQuestion;
class MExpression;
class MGenerator;
class MMathList;
class MMathList;
class QWidget;
class VnRadioButton;

// What every topic shares that needs no template.

// Widgets live on the GUI thread only. Sets are copied there, so a worker never needs to build a dialog;
// a set made elsewhere goes without one and reads its stored options.
bool topicMayBuildDialog();
// The main window, parent of every topic dialog.
QWidget* topicDialogParent();
// Releases the set's dialog with a deferred delete.
void releaseTopicDialog(MGenerator& set);

// The question's own directions: the set's without trailing periods and blanks, then ": "; empty stays
// empty.
CString questionDirectionsFrom(CString directions);
// Type (0 free response, 1 multiple choice), number of choices by the preference and the set's
// answers-shown flag.
void setupTopicQuestion(MExpQuestion* question, const MGenerator& set, int questionType);
// The last steps of every question: multiple choice sets the set's own space after each question to 400
// twips and gives the question 400, free response gives the question the set's current space; then the
// choices are shuffled once.
void finishTopicQuestion(MGenerator& set, MExpQuestion* question, int questionType);
// A new question of the set, set up as above, with its identity (the topic's code and six numbers), the
// question list and the answer as choice 0, marked (both moved in). Directions and wrong choices are the
// caller's.
MExpQuestion* newTopicQuestion(const MGenerator& set, int questionType, int code, const int* ids,
                               MMathList question, MMathList answer);
// Draws a problem until the draw accepts it (labels well placed, say), at most `attempts` times; the six
// identity numbers start at 0 for every draw. False when no draw was accepted.
bool drawProblemWithin(int attempts, int* ids, const std::function<bool()>& draw);
// A list holding the one expression, as question text or choice.
MMathList expressionList(const MExpression& e);
// The width question text wraps to so that a numbered question fits half the open document's page, where
// two questions share a row; without a document, half a page of the minimum two-column width.
int halfPageQuestionWrapWidth();
// Wrong choices from slot `next` up to slot 4: drawn ones first (at most `rounds` draws, an empty draw
// skipped), then the fallbacks for the values first..last in order (an empty one skipped); the question
// refuses repeats, so the fallbacks end the loop with distinct choices whatever the draws gave.
void fillWrongChoices(MExpQuestion* question, int& next, int rounds, const std::function<MMathList()>& draw,
                      long first, long last, const std::function<MMathList(long)>& fallback);
// Wrong choices of an answer of two parts from slot `next` on, crossed so that at neither part the value
// most choices hold picks the answer out: the first part right and the second wrong, the first wrong and
// the second right, both wrong with those same values, then both wrong another way. `make(i, j)` is the
// choice of value i of the first part and value j of the second, 0 the answer's; an empty one is skipped.
void addCrossedChoices(MExpQuestion* question, int& next, const std::function<MMathList(int, int)>& make);

// DDX_Radio, except that writing a value the group has no button for (a record's complexity that the dialog
// offers no button for) unchecks the whole group, so that reading the controls back keeps the value.
void exchangeRadioOrNone(CDataExchange* exchange, VnRadioButton* first, int& member);
// The largest number a size slider position stands for: the topic's table, 13 for a position off the
// table (such stored positions keep that meaning).
template <std::size_t N>
int sizeTableEntry(const int (&table)[N], int index)
{
    return index >= 0 && index < int(N) ? table[index] : 13;
}
