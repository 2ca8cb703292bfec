#pragma once

// Wrong numeric answer choices near an answer, nicely rounded numbers, math lists joined in a random
// order, and shuffles of object lists and strings. Each call stands alone: a generator calls a choice
// maker once per wrong choice and lets the question refuse duplicates, or takes all of a question's wrong
// values at once where their places round the answer are planned together.

#include <utility>
#include <vector>

class CObList;
class CString;
class MExpression;
class MMathList;

// A multiple of step in about answer * (1 -+ spread), strictly inside lower..upper where there is room
// (else past the lower bound down to floor, then past the upper), never equal to the answer. With nice set
// and a step of 1, wide ranges favour multiples of 5 and 10. A step of 0 or less, or a minimum count that
// leaves no second value, ends after capped rounds with a value other than the answer.
double createGenericChoice(double answer, double step, double spread, double lower, double upper, int nice,
                           double floor, int minimumCount);
// The same at least one gap away from the answer: slots 2 * gap wide on either side, each with a candidate
// jittered by a fixed function of the slot and the answer, so only the slot is random.
double createGenericChoiceWithGap(double answer, double gap, double step, double spread, double lower,
                                  double upper, double floor, int minimumCount);
// The jitter of slot i for the answer, in 0..1.
double choiceGapJitter(int slot, double answer);

// How many of `count` wrong choices lie below the answer, drawn (one vnRand) uniformly from 0..count but no
// more than `room`, so that the answer's rank among the choices tells nothing of it.
int drawChoicesBelow(int count, int room);
// `count` distinct wrong values round the answer such that no rule on the values finds it: a stretch of
// multiples of step |answer| * spread wide (count + 1 places at least) is laid round the answer at a place
// drawn uniformly, strictly inside lower..upper where there is room, and the values drawn in it
// without repeats; so the answer is any of the count + 1 values alike, its rank any rank alike. A stretch
// the bounds leave too narrow grows inside them, then past the lower bound down to just above floor, then
// past the upper bound. The values come in the order drawn (vnRand), so any of them left unshown leaves
// the rank as likely as before.
std::vector<double> createRankedChoices(double answer, int count, double step, double spread, double lower,
                                        double upper, double floor);

// Whole bounds `width` apart (at least 1) that hold the answer at a place drawn uniformly (one vnRand),
// moved inside lower..upper where those leave room; a bound the answer lies beyond bounds nothing. Wrong
// values drawn evenly between the bounds are then as likely as the answer to take any rank or place among
// the choices, the middle included.
struct MChoiceWindow
{
    long low;
    long high;
};
MChoiceWindow drawChoiceWindow(double answer, long width, long lower, long upper);
// The number moved by a whole number, drawn uniformly (one vnRand) from those that bring it inside the
// window, so that it keeps its form (a fraction's denominator, a decimal's places); unchanged when none does
// or it is no number.
MExpression movedIntoWindow(const MExpression& value, const MChoiceWindow& window);

// The sides of a question's shown wrong choices, planned before any is drawn: of `shown` wrong choices, a
// number drawn uniformly (one vnRand) from those that the room below and the room above leave go below
// the answer and the rest above. A generator offers its named errors and then its drawn values to the
// plan, shows those it wants and keeps the others for the slots not shown.
class MChoiceRanks
{
public:
    MChoiceRanks(double answer, int shown, int roomBelow, int roomAbove = 1 << 30);
    // A value other than the answer whose side still has room.
    bool wants(double value) const;
    void take(double value);
    bool full() const { return m_below == 0 && m_above == 0; }

private:
    double m_answer;
    int m_below;
    int m_above;
};

// value rounded to a coarse rung (500000, 100000, ... 2) by chance: at each rung from the first that fits
// the value, percent percent chance to stop there. Values of 1 or less come back without a draw.
int roundNicely(int value, int percent);
// What roundNicely gives for the value, each result with its chance (adding to 1), for working out how often
// a drawn measure comes.
std::vector<std::pair<int, double>> roundNicelyOutcomes(int value, int percent);

// Copies of the lists joined by ",  " with "\n" after every itemsPerLine items (no line breaks when
// itemsPerLine < 1), in an order shuffled with getStdRandom when shuffle is set; word-wrapped when
// 0 < itemsPerLine < count.
MMathList randomlyOrderLists(const MMathList* lists, int count, int itemsPerLine, int shuffle);
MMathList randomlyOrderLists(const MMathList& first, const MMathList& second, int itemsPerLine, int shuffle);
MMathList randomlyOrderLists(const MMathList& x, const MMathList& y, const MMathList& z, int itemsPerLine,
                             int shuffle);

// Shuffles the list's items (getStdRandom) without freeing them.
void scramble(CObList& list);
// Shuffles the string's bytes (vnRand); for strings of single-byte characters.
void scramble(CString& text);
// The comma-separated list without one of its inner items; unchanged with fewer than three items.
CString removeRandomItem(CString list);
