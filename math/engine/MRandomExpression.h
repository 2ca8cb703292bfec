#pragma once

#include <vector>

class CString;
class MExpression;

// Random numbers of a given kind as expressions, and random right-triangle sides, drawn from the calling
// thread's standard generator (core/VnRandom.h), so a seeded thread always gets the same results.

// Kinds understood by getRand besides the number kinds of MNumber (1 decimal, 3 integer, 4 mixed).
const int kRandomFractionOrMixed = 2;
const int kRandomFraction = 505;

// A random number of the kind. excluded 0 excludes nothing; a denominator of 1 or less is drawn.
// - integer: low to high, never 0 with nonZero, never excluded; low when high <= low.
// - decimal: a value between low and high with at most `decimals` places (1 to 3 when decimals <= 0),
//   never 0 and never excluded; low when high <= low.
// - fraction: low and high bound a drawn denominator m; the value lies in (0, 2] for low >= 0, else in
//   [-2, 2]; 7 percent of draws are integers (drawn as the integer kind).
// - mixed number: a proper fraction part over m and a small whole part; 5 percent are integers.
// - fraction or mixed: either, evenly.
// An unknown kind, or an integer or decimal range whose only values are excluded, gives the illegal
// node: the draw never spins.
MExpression getRand(long low, long high, int kind, int nonZero, int excluded, int denominator, int decimals);
MExpression getRandom(long low, long high, int kind, int nonZero, int excluded, int denominator,
                      int decimals);

// The 48 primitive Pythagorean triples (shorter leg, longer leg, hypotenuse), ordered by the shorter and then
// the longer leg. Draws index the rows, so the order is fixed.
const int kPythagoreanTripleCount = 48;
extern const int kPythagoreanTriples[kPythagoreanTripleCount][3];

// A random Pythagorean triple (shorter leg, longer leg, hypotenuse) with the hypotenuse at most maxSize (a
// maxSize below 6 counts as 5): with even odds a scale k of up to maxSize / 5 is drawn first, then a table
// row whose hypotenuse fits maxSize / k, then a further whole scale that still fits.
void getRandomRightTriangleSides(int& legA, int& legB, int& hypotenuse, int maxSize);
// The chance of each table row, in table order, that the draw above takes for maxSize, whatever its scale.
std::vector<double> rightTriangleTripleChances(int maxSize);
// The sides of a random right triangle, some possibly square roots: with percentIntegral percent a
// Pythagorean triple, otherwise an integer hypotenuse and leg, two integer legs, or one integer leg and an
// irrational hypotenuse. Sizes grow with maxSize; the legs come in either order.
void getRandomRightTriangleSides(MExpression& legA, MExpression& legB, MExpression& hypotenuse, int maxSize,
                                 int percentIntegral);

// Random typed text of minLength to maxLength characters, as a teacher might type it: sums, products,
// quotients, powers, square and cube roots, absolute values, integers and decimals over the letters a, b, x
// and y. The same seed gives the same texts. Drawn again while too short or too long; "x+1" after 200 draws
// that all missed (never with a sensible range).
CString getRandomTypedText(int minLength, int maxLength);
// Heavier random typed text of minLength to maxLength characters, to test how far simplification goes:
// nested sums of 2 to 4 summands with decimals, square and cube roots, absolute values, trigonometric
// functions and logarithms, subscripted letters, products and quotients, sums raised to powers up to 30.
// The same seed gives the same texts; "x+1" after 200 draws that all missed.
CString getRandomRaisedTypedText(int minLength, int maxLength);
// Random typed text as a teacher might paste it into a custom question: sums of 3 to 6 terms of numbers,
// letters, subscripted names and pi, square and cube roots, absolute values, sines and quotients over
// differences, raised to powers up to 30, nested 2 to 3 deep. The same seed gives the same texts; "x+1"
// after 200 draws that all missed.
CString getRandomPastedTypedText(int minLength, int maxLength);
