// The scenarios of independent and dependent events: four groups (two or more than two events, each
// independent or dependent), each scenario a text whose drawn numbers are spelled out, its exact
// probability and the two counts its question records.

#include "core/VnRandom.h"
#include "problemkit/MNumberWords.h"
#include "topics/probability/MProbabilityIndependenceWordProblemsGeneratorQVE.h"

#include <algorithm>
#include <iterator>

namespace {

// Turns a scenario number into a finished word problem: it draws small random values, writes them
// as words into an English sentence and multiplies one fraction per event into the matching
// probability. Control enters at drawScenario, whose two flags pick one of four group functions,
// and scenarioCount gives the highest number that group accepts. The group functions share three
// small helpers for words, fractions and random draws, and return a filled Scenario by value.
// Between calls the code itself keeps nothing but constant text tables. The numbering inside a
// group function and the figure in scenarioCount have to change together.
CString independenceScenarioWords(int n)
{
    // The largest number spelled out here is 16, the total of two kinds with eight objects each.
    // The other totals and counts stay below that.
    return getNumberName(n, 100);
}

// Both integers become expressions before the division, so the fraction stays exact. Plain integer
// division would turn 1 / 4 into 0.
MExpression independenceScenarioRatio(int numerator, int denominator)
{
    return MExpression(numerator) / MExpression(denominator);
}

// Callers count on both ends being possible results: 1 to 6 stands for the faces of a die, and 1
// to n for the regions of a spinner.
int independenceScenarioDraw(int low, int high)
{
    return getRand(low, high, 0);
}

using Scenario = MProbabilityIndependenceWordProblemsGeneratorQVE::Scenario;

// Group 1: two independent events.
Scenario twoIndependentEvents(int number)
{
    // W returns a CString object, and Format reads its values through %s, so the callers cast each
    // result to const char*. The temporary strings live until the end of the whole Format
    // statement, which is long enough for the text to be built.
    const auto W = [](int n) { return independenceScenarioWords(n); };
    const auto R = [](int a, int b) { return independenceScenarioRatio(a, b); };
    const auto draw = [](int low, int high) { return independenceScenarioDraw(low, high); };
    Scenario s;
    // This value serves cases 1 to 6, which set only the text. Two coin flips give 1/2 * 1/2, and
    // a coin with an even or odd die roll gives 1/2 * 3/6, so both come to 1/4. A new case with
    // other odds has to overwrite it, or its answer is 1/4 too.
    s.probability = R(1, 4);
    // Cases that do not touch counts leave both at 0, as the coin, die and card scenarios here do.
    switch (number) {
    case 1:
        s.text = "You flip a coin twice.  The first flip lands heads-up and the second flip lands tails-up.";
        break;
    case 2:
        s.text = "You flip a coin twice.  The first flip lands tails-up and the second flip lands heads-up.";
        break;
    case 3:
        s.text =
            "You flip a coin twice.  The first flip lands heads-up and the second flip also lands heads-up.";
        break;
    case 4:
        s.text =
            "You flip a coin twice.  The first flip lands tails-up and the second flip also lands tails-up.";
        break;
    case 5:
        s.text = "You flip a coin and then roll a fair six-sided die.  The coin lands heads-up and the die "
                 "shows an "
                 "even number.";
        break;
    case 6:
        s.text = "You flip a coin and then roll a fair six-sided die.  The coin lands tails-up and the die "
                 "shows an "
                 "odd number.";
        break;
    case 7: {
        // The face is drawn just to vary the text. Whichever face it is, the chance is 1/2 * 1/6 =
        // 1/12, so the probability below can be a constant.
        const int f = draw(1, 6);
        s.text.Format(
            "You flip a coin and then roll a fair six-sided die.  The coin lands heads-up and the die "
            "shows a %s.",
            (const char*)W(f));
        s.probability = R(1, 12);
        break;
    }
    case 8: {
        const int f1 = draw(1, 6);
        // The second face is drawn independently and may equal the first. The order of the rolls
        // is fixed by the text, so the chance is 1/6 * 1/6 = 1/36 either way.
        const int f2 = draw(1, 6);
        s.text.Format(
            "You roll a fair six-sided die twice.  The first roll shows a %s and the second roll shows a "
            "%s.",
            (const char*)W(f1), (const char*)W(f2));
        s.probability = R(1, 36);
        break;
    }
    case 9: {
        const int n = draw(4, 8);
        // The upper bound is the drawn number of regions, so the text cannot name a region that
        // the spinner lacks. This is why n has to be drawn first.
        const int a = draw(1, n);
        const int b = draw(1, n);
        s.text.Format(
            "A spinner has an equal chance of landing on each of its %s numbered regions.  You spin "
            "twice.  The first spin lands in region %s and the second spin lands in region %s.",
            (const char*)W(n), (const char*)W(a), (const char*)W(b));
        // The chosen regions a and b do not enter the result, even when they are the same. With
        // five regions it is 1/5 * 1/5 = 1/25. Only n is recorded, and the second count stays 0.
        s.probability = R(1, n) * R(1, n);
        s.counts[0] = n;
        break;
    }
    // These six scenarios differ only in text, smallest count and whether the second pick is of
    // the first kind, so they share one table. Case 12 uses two bags and four counts and does not
    // fit it.
    case 10:
    case 11:
    case 13:
    case 14:
    case 15:
    case 16: {
        // Two kinds x and y, the object returned before the second pick: xy, or xx where `same`.
        static const struct
        {
            // The key that ties a row to its case label. It is stored because the numbers have a
            // gap at 12, so a row's position cannot be worked out from the scenario number.
            int number;
            int low;
            // True when both picks are of the first kind named in the text, false when the second
            // pick is of the second kind.
            bool same;
            const char* text;
        } rows[] = {
            {10, 3, false,
             "A bag contains %s red marbles and %s blue marbles.  You randomly pick a marble and then return "
             "it to "
             "the bag before picking another marble.  The first marble is red and the second marble is "
             "blue."},
            {11, 3, true,
             "A bag contains %s red marbles and %s blue marbles.  You randomly pick a marble and then return "
             "it to "
             "the bag before picking another marble.  Both the first and second marbles are red."},
            {13, 4, true,
             "A basket contains %s apples and %s peaches.  You randomly select a piece of fruit and then "
             "return it "
             "to the basket.  Then you randomly select another piece of fruit.  Both pieces of fruit are "
             "apples."},
            {14, 4, false,
             "A basket contains %s apples and %s peaches.  You randomly select a piece of fruit and then "
             "return it "
             "to the basket.  Then you randomly select another piece of fruit.  The first piece of fruit is "
             "an apple "
             "and the second piece is a peach."},
            {15, 4, true,
             "There are %s nickels and %s dimes in your pocket.  You randomly pick a coin out of your pocket "
             "and "
             "then return it to your pocket.  Then you randomly pick another coin.  Both times the coin is a "
             "nickel."},
            {16, 4, false,
             "There are %s nickels and %s dimes in your pocket.  You randomly pick a coin out of your pocket "
             "and "
             "then return it to your pocket.  Then you randomly pick another coin.  The first coin is a "
             "nickel and "
             "the second coin is a dime."},
        };
        // The search result is dereferenced without a test against the end, so each case label
        // above needs a row with the same number. Adding a label without its row would read past
        // the table.
        const auto& row = *std::find_if(std::begin(rows), std::end(rows),
                                        [number](const auto& r) { return r.number == number; });
        const int x = draw(row.low, 8);
        const int y = draw(row.low, 8);
        // The row's text is itself the format string. It must hold exactly two %s, the first kind
        // before the second, to match the arguments.
        s.text.Format(row.text, (const char*)W(x), (const char*)W(y));
        // The object goes back, so both fractions have the same denominator. With x = 3 and y = 5,
        // the mixed pick gives 3/8 * 5/8 = 15/64, and the pick of the same kind gives 3/8 * 3/8 =
        // 9/64.
        s.probability = R(x, x + y) * R(row.same ? x : y, x + y);
        s.counts[0] = x;
        s.counts[1] = y;
        break;
    }
    case 12: {
        const int r = draw(3, 8);
        const int b = draw(3, 8);
        const int g = draw(3, 8);
        const int y = draw(3, 8);
        s.text.Format(
            "A bag contains %s red marbles and %s blue marbles.  Another bag contains %s green marbles "
            "and %s yellow marbles.  You randomly pick one marble from each bag.  One marble is blue and "
            "one marble is yellow.",
            (const char*)W(r), (const char*)W(b), (const char*)W(g), (const char*)W(y));
        // Blue occurs only in the first bag and yellow only in the second, so there is just one
        // way to get the pair and no factor of 2. With r = 3, b = 5, g = 4 and y = 6 this is 5/8 *
        // 6/10 = 3/8.
        s.probability = R(b, r + b) * R(y, g + y);
        // Only the first bag's counts are recorded. The green and yellow counts appear in the text
        // and the probability but not here.
        s.counts[0] = r;
        s.counts[1] = b;
        break;
    }
    case 17:
        s.text =
            "You select a card from a standard shuffled deck of 52 cards.  You return the card, shuffle, and "
            "then select another card.  Both times the card is a diamond.  (Note that 13 of the 52 cards are "
            "diamonds.)";
        // Returning the card restores the full deck, so the second factor equals the first: 1/4 *
        // 1/4 = 1/16. Nothing was drawn at random, so both counts stay 0.
        s.probability = R(13, 52) * R(13, 52);
        break;
    // Handles 18 and 19. Any other number outside the cases above would also end here and get the
    // wording of 19.
    default: {
        const int l = draw(3, 5);
        const int o = draw(3, 5);
        const int f = draw(3, 5);
        const int t = l + o + f;
        // Both texts share one argument list, so each must take its four %s in the same order:
        // total, lemon-lime, orange, fruit-punch.
        s.text.Format(
            number == 18
                ? "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange "
                  "flavored, and %s fruit-punch flavored.  You randomly grab a bottle.  Then you return the "
                  "bottle to the cooler, mix up the bottles, and randomly select another bottle.  Both "
                  "times you get a lemon-lime drink."
                : "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange "
                  "flavored, and %s fruit-punch flavored.  You randomly grab a bottle.  Then you return the "
                  "bottle to the cooler, mix up the bottles, and randomly select another bottle.  The first "
                  "time, you get a lemon-lime drink.  The second time, you get a fruit-punch.",
            (const char*)W(t), (const char*)W(l), (const char*)W(o), (const char*)W(f));
        // Only the second factor depends on the scenario. With l = 3, o = 4 and f = 5 the total is
        // 12, so number 18 gives 3/12 * 3/12 = 1/16 and number 19 gives 3/12 * 5/12 = 5/48.
        s.probability = R(l, t) * R(number == 18 ? l : f, t);
        s.counts[0] = l;
        s.counts[1] = o;
        break;
    }
    }
    return s;
}

// Group 2: two dependent events; what is drawn first stays out.
Scenario twoDependentEvents(int number)
{
    const auto W = [](int n) { return independenceScenarioWords(n); };
    const auto R = [](int a, int b) { return independenceScenarioRatio(a, b); };
    const auto draw = [](int low, int high) { return independenceScenarioDraw(low, high); };
    Scenario s;
    // The card scenario has no random values, so it returns before the table and leaves both
    // counts at 0.
    if (number == 1) {
        s.text = "You select two cards from a standard shuffled deck of 52 cards.  Both selected cards are "
                 "diamonds.  (Note that 13 of the 52 cards are diamonds.)";
        // After one diamond is gone, 12 diamonds remain among 51 cards, so the result is 13/52 *
        // 12/51 = 1/17.
        s.probability = R(13, 52) * R(12, 51);
        return s;
    }
    // The sock scenarios have three kinds and do not fit the table of two kinds below. They must
    // be handled before the table lookup, which has no row for 15 or 16.
    if (number >= 15) {
        // Doubling a draw of 1 to 3 gives 2, 4 or 6, so each colour comes in whole pairs. It also
        // means at least two black socks, so the factor with k - 1 below cannot be zero.
        const int w = 2 * draw(1, 3);
        const int n = 2 * draw(1, 3);
        const int k = 2 * draw(1, 3);
        const int t = w + n + k;
        s.text.Format(
            number == 15
                ? "Your sock drawer has %s white socks, %s brown socks, and %s black socks.  You randomly "
                  "pick two socks and get a matching pair of black socks."
                : "Your sock drawer has %s white socks, %s brown socks, and %s black socks.  You randomly "
                  "pick a sock and put it on your left foot and then pick another sock and put it on your "
                  "right foot.  You leave the house with a white sock on your left foot and a brown sock on "
                  "your right foot.",
            (const char*)W(w), (const char*)W(n), (const char*)W(k));
        // The second sock comes from t - 1 that are left. With w = 2, n = 4 and k = 6, the black
        // pair gives 6/12 * 5/11 = 5/22, and white then brown gives 2/12 * 4/11 = 2/33.
        s.probability = number == 15 ? R(k, t) * R(k - 1, t - 1) : R(w, t) * R(n, t - 1);
        // The white and brown counts are recorded in both sock scenarios, also in 15, where the
        // question is about the black ones.
        s.counts[0] = w;
        s.counts[1] = n;
        return s;
    }
    // Two kinds x and y; "both" scenarios draw the first kind twice.
    static const struct
    {
        // Smallest count for either kind; the largest is 8 for all rows. It is 3 or more
        // throughout, so a second object of the first kind is still there after one is taken.
        int low;
        bool both;
        // True when the text opens with the total, which means it has three %s instead of two. The
        // flag and the text of a row have to agree, or Format reads the wrong arguments.
        bool totalFirst;
        const char* text;
    } rows[] = {
        {3, false, false,
         "A bag contains %s red marbles and %s blue marbles.  You randomly pick a marble and then pick a "
         "second "
         "marble without returning the marbles to the bag.  The first marble is red and the second marble is "
         "blue."},
        {3, true, false,
         "A bag contains %s red marbles and %s blue marbles.  You randomly pick a marble and then pick a "
         "second "
         "marble without returning the marbles to the bag.  Both marbles are red."},
        {4, false, false,
         "There are %s boys and %s girls in a class.  The teacher randomly selects one student to answer a "
         "question.  Later, the teacher randomly selects a different student to answer another question.  "
         "The first "
         "student is a boy and the second student is a girl."},
        {4, true, true,
         "There are %s shirts in your closet, %s blue and %s green.  You randomly select one to wear on "
         "Monday and "
         "then a different one on Tuesday.  You wear blue shirts both days."},
        {4, false, true,
         "There are %s shirts in your closet, %s blue and %s green.  You randomly select one to wear on "
         "Monday and "
         "then a different one on Tuesday.  You wear a blue shirt on Monday and a green shirt on Tuesday."},
        {4, false, false,
         "A basket contains %s apples and %s peaches.  You randomly select one piece of fruit and eat it.  "
         "Then you "
         "randomly select another piece of fruit.  The first piece of fruit is an apple and the second piece "
         "is a "
         "peach."},
        {4, true, false,
         "A basket contains %s apples and %s peaches.  You randomly select one piece of fruit and eat it.  "
         "Then you "
         "randomly select another piece of fruit.  Both pieces of fruit are apples."},
        {4, false, false,
         "There are %s nickels and %s dimes in your pocket.  You randomly pick a coin out of your pocket and "
         "place "
         "it on a counter.  Then you randomly pick another coin.  The first coin is a nickel and the second "
         "coin is "
         "a dime."},
        {4, true, false,
         "There are %s nickels and %s dimes in your pocket.  You randomly pick a coin out of your pocket and "
         "place "
         "it on a counter.  Then you randomly pick another coin.  Both coins are nickels."},
        {4, false, false,
         "A box of chocolates contains %s milk chocolates and %s dark chocolates.  You randomly pick a "
         "chocolate and "
         "eat it.  Then you randomly pick another piece.  The first piece is milk chocolate and the second "
         "piece is "
         "dark chocolate."},
        {4, true, false,
         "A box of chocolates contains %s milk chocolates and %s dark chocolates.  You randomly pick a "
         "chocolate and "
         "eat it.  Then you randomly pick another piece.  Both pieces are milk chocolate."},
        {4, false, true,
         "A cooler contains %s bottles of sports drink: %s lemon-lime flavored and %s orange flavored.  You "
         "randomly "
         "grab a bottle and give it to your friend.  Then, you randomly grab a bottle for yourself.  Your "
         "friend gets "
         "a lemon-lime and you get an orange."},
        {4, true, true,
         "A cooler contains %s bottles of sports drink: %s lemon-lime flavored and %s orange flavored.  You "
         "randomly "
         "grab a bottle and give it to your friend.  Then, you randomly grab a bottle for yourself.  You and "
         "your "
         "friend both get lemon-lime."},
    };
    // Number 2 is the first row and number 14 the last, with no range check here. A row added to
    // the table shifts the sock scenarios, so the test for 15 above and the group's size in
    // scenarioCount must move with it.
    const auto& row = rows[number - 2];
    const int x = draw(row.low, 8);
    const int y = draw(row.low, 8);
    if (row.totalFirst)
        s.text.Format(row.text, (const char*)W(x + y), (const char*)W(x), (const char*)W(y));
    else
        s.text.Format(row.text, (const char*)W(x), (const char*)W(y));
    // One object is out at the second draw, so its denominator drops by one; the numerator drops
    // too if the first kind is drawn again. With x = 4 and y = 6, two of the first kind give 4/10
    // * 3/9 = 2/15, and one of each gives 4/10 * 6/9 = 4/15.
    s.probability = R(x, x + y) * (row.both ? R(x - 1, x + y - 1) : R(y, x + y - 1));
    s.counts[0] = x;
    s.counts[1] = y;
    return s;
}

// Group 3: more than two independent events.
Scenario manyIndependentEvents(int number)
{
    const auto W = [](int n) { return independenceScenarioWords(n); };
    const auto R = [](int a, int b) { return independenceScenarioRatio(a, b); };
    const auto draw = [](int low, int high) { return independenceScenarioDraw(low, high); };
    // Raises an expression to a whole power. In C++ the ^ operator binds more loosely than * and
    // /, so having it inside a function keeps the grouping right: written inline, 1 / a ^ b would
    // be read as (1 / a) ^ b.
    const auto P = [](const MExpression& base, int exponent) { return base ^ MExpression(exponent); };
    Scenario s;
    switch (number) {
    // An even roll has the chance 3/6 = 1/2, just like heads, so the coin and the die scenario
    // share one formula.
    case 1:
    case 3: {
        const int n = draw(3, 8);
        s.text.Format(number == 1
                          ? "You flip a coin %s times.  The coin lands heads-up every time."
                          : "You roll a fair six-sided die %s times.  The die shows an even number every "
                            "time.",
                      (const char*)W(n));
        // One factor of 1/2 per flip or roll, written as one over a power of two. Five flips give
        // 1 / 2^5 = 1/32.
        s.probability = MExpression(1) / P(MExpression(2), n);
        s.counts[0] = n;
        break;
    }
    case 2:
    case 4: {
        // The lengths of the two runs are drawn and the total is derived from them, so the three
        // numbers in the text agree. Each run has at least two, which fits the plural wording.
        const int h = draw(2, 3);
        const int k = draw(2, 3);
        s.text.Format(number == 2
                          ? "You flip a coin %s times.  The coin lands heads-up the first %s times and then "
                            "lands tails-up the remaining %s times."
                          : "You roll a fair six-sided die %s times.  The die shows an even number the first "
                            "%s times and an odd number the remaining %s times.",
                      (const char*)W(h + k), (const char*)W(h), (const char*)W(k));
        // The outcome is fixed for each position, so no count of arrangements is needed. With h =
        // 2 and k = 3 the result is 1 / 2^5 = 1/32, the same as five heads in a row.
        s.probability = MExpression(1) / P(MExpression(2), h + k);
        s.counts[0] = h;
        s.counts[1] = k;
        break;
    }
    case 5:
    case 6: {
        const int n = draw(3, 4);
        const int spins = draw(3, 5);
        // In scenario 6 the first spin lands in region one, so the region for the remaining spins
        // starts at 2 and differs from it. Scenario 5 names a single region, and any of the n will
        // do.
        const int k = draw(number == 5 ? 1 : 2, n);
        s.text.Format(number == 5
                          ? "A spinner has an equal chance of landing on each of its %s numbered regions.  "
                            "You spin %s times.  Each spin lands in region %s."
                          : "A spinner has an equal chance of landing on each of its %s numbered regions.  "
                            "You spin %s times.  The first spin lands in region one and the remaining spins "
                            "land in region %s.",
                      (const char*)W(n), (const char*)W(spins), (const char*)W(k));
        // Each spin has to hit one given region, so k does not matter and both scenarios share the
        // formula. Four regions and three spins give (1/4)^3 = 1/64.
        s.probability = P(R(1, n), spins);
        s.counts[0] = n;
        s.counts[1] = spins;
        break;
    }
    case 7:
    case 8: {
        const int c = draw(3, 5);
        const int d = draw(3, 5);
        s.text.Format(number == 7
                          ? "You flip a coin %s times and then roll a fair six-sided die %s times.  The coin "
                            "lands heads-up every time and the die shows an even number every time."
                          : "You flip a coin %s times and then roll a fair six-sided die %s times.  The coin "
                            "lands tails-up every time and the die shows an odd number every time.",
                      (const char*)W(c), (const char*)W(d));
        // Heads, tails, even and odd each have the chance 1/2, so flips and rolls go into a single
        // exponent. With c = 3 and d = 4 the result is (1/2)^7 = 1/128.
        s.probability = P(R(1, 2), c + d);
        s.counts[0] = c;
        s.counts[1] = d;
        break;
    }
    case 9:
    case 10: {
        const int c = draw(3, 5);
        const int f = draw(1, 6);
        s.text.Format(number == 9
                          ? "You flip a coin %s times and then roll a fair six-sided die once.  The coin "
                            "lands heads-up every time and the die shows a %s."
                          : "You flip a coin %s times and then roll a fair six-sided die once.  The coin "
                            "lands tails-up every time and the die shows a %s.",
                      (const char*)W(c), (const char*)W(f));
        // The single roll must show one given face, which adds a factor of 1/6 whatever f is.
        // Three flips give 1/6 * 1/8 = 1/48.
        s.probability = R(1, 6) * P(R(1, 2), c);
        s.counts[0] = c;
        // The second count here is the face named in the text, not a number of objects or trials.
        s.counts[1] = f;
        break;
    }
    case 11: {
        const int r = draw(3, 5);
        const int b = draw(3, 5);
        const int y = draw(3, 5);
        const int t = r + b + y;
        s.text.Format(
            "A bag contains %s red marbles, %s blue marbles, and %s yellow marbles.  Three times, you "
            "randomly pick a marble, return it to the bag, and then mix the marbles.  The first marble is "
            "red, the second marble is blue, and the third marble is yellow.",
            (const char*)W(r), (const char*)W(b), (const char*)W(y));
        // Each marble goes back, so the denominator stays at t. With r = 3, b = 4 and y = 5 this
        // is 3/12 * 4/12 * 5/12 = 5/144. The yellow count is not recorded below.
        s.probability = R(r, t) * R(b, t) * R(y, t);
        s.counts[0] = r;
        s.counts[1] = b;
        break;
    }
    case 12:
    case 13: {
        const int a = draw(4, 6);
        const int p = draw(4, 6);
        s.text.Format(number == 12
                          ? "A basket contains %s apples and %s peaches.  Three times, you randomly select "
                            "a piece of fruit, return it to the basket, and then mix the fruit.  All three "
                            "times, the fruit is an apple."
                          : "A basket contains %s apples and %s peaches.  Three times, you randomly select "
                            "a piece of fruit, return it to the basket, and then mix the fruit.  The first "
                            "time, you get an apple.  The second and third times, you get peaches.",
                      (const char*)W(a), (const char*)W(p));
        // The kind picked the second and third time: apples again in 12, peaches in 13. With a = 4
        // and p = 6 this makes 4/10 cubed = 8/125 for 12, and 4/10 * 6/10 * 6/10 = 18/125 for 13.
        const int later = number == 12 ? a : p;
        s.probability = R(a, a + p) * R(later, a + p) * R(later, a + p);
        s.counts[0] = a;
        s.counts[1] = p;
        break;
    }
    case 14:
    case 15: {
        const int n = draw(4, 8);
        const int d = draw(4, 8);
        s.text.Format(number == 14
                          ? "There are %s nickels and %s dimes in your pocket.  Three times, you randomly "
                            "pick a coin out of your pocket, return it to your pocket, and then mix up the "
                            "change in your pocket.  All three times, the coin is a nickel."
                          : "There are %s nickels and %s dimes in your pocket.  Three times, you randomly "
                            "pick a coin out of your pocket, return it to your pocket, and then mix up the "
                            "change in your pocket.  The first time, the coin is a nickel.  The second "
                            "time, it's a dime.  The third time, it's a nickel.",
                      (const char*)W(n), (const char*)W(d));
        // The first and third coins are nickels in both scenarios, so only the middle factor
        // changes. With n = 4 and d = 6, number 14 gives 8/125 and number 15 gives 4/10 * 6/10 *
        // 4/10 = 12/125.
        s.probability = R(n, n + d) * R(number == 14 ? n : d, n + d) * R(n, n + d);
        s.counts[0] = n;
        s.counts[1] = d;
        break;
    }
    // Handles 16 and 17, the last two of the group. A number past them would be given the wording
    // of 17.
    default: {
        const int l = draw(3, 5);
        const int o = draw(3, 5);
        const int f = draw(3, 5);
        const int t = l + o + f;
        s.text.Format(
            number == 16
                ? "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange "
                  "flavored, and %s fruit-punch flavored.  Three times, you randomly grab a bottle, return "
                  "the bottle to the cooler, and then mix up the bottles.  All three times you get a "
                  "lemon-lime drink."
                : "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange "
                  "flavored, and %s fruit-punch flavored.  Three times, you randomly grab a bottle, return "
                  "the bottle to the cooler, and then mix up the bottles.  The first time, you get a "
                  "lemon-lime drink.  The second and third times, you get fruit-punch.",
            (const char*)W(t), (const char*)W(l), (const char*)W(o), (const char*)W(f));
        // The flavour of the second and third bottle. With l = 3, o = 4 and f = 5 the total is 12,
        // so 16 gives (3/12)^3 = 1/64 and 17 gives 3/12 * 5/12 * 5/12 = 25/576.
        const int later = number == 16 ? l : f;
        s.probability = R(l, t) * R(later, t) * R(later, t);
        s.counts[0] = l;
        s.counts[1] = o;
        break;
    }
    }
    return s;
}

// Group 4: three dependent events; each object drawn stays out.
Scenario manyDependentEvents(int number)
{
    const auto W = [](int n) { return independenceScenarioWords(n); };
    const auto R = [](int a, int b) { return independenceScenarioRatio(a, b); };
    const auto draw = [](int low, int high) { return independenceScenarioDraw(low, high); };
    // Which kinds are drawn first, second and third (0 the first kind, 1 the second, 2 the third), and the
    // text with the total first or not.
    static const struct
    {
        // Bounds for the count of each kind. The lower one is at least 3, so even a row that draws
        // the same kind three times does not run out.
        int low;
        int high;
        // True for the class of boys and girls, where the text has two %s and there is no third
        // kind. Such a row must not use index 2 in its order, since that count is 0.
        bool twoKinds;
        bool totalFirst;
        int order[3];
        const char* text;
    } rows[] = {
        {3,
         5,
         false,
         false,
         {0, 1, 2},
         "A bag contains %s red marbles, %s blue marbles, and %s yellow marbles.  You randomly pick three "
         "marbles "
         "without replacement.  The first marble is red, the second marble is blue, and the third marble is "
         "yellow."},
        {3,
         5,
         false,
         false,
         {0, 1, 0},
         "A bag contains %s red marbles, %s blue marbles, and %s yellow marbles.  You randomly pick three "
         "marbles "
         "without replacement.  The first marble is red, the second marble is blue, and the third marble is "
         "red."},
        {4,
         8,
         true,
         false,
         {0, 1, 1},
         "There are %s boys and %s girls in a class.  The teacher randomly selects three different students "
         "to "
         "answer questions.  The first student is a boy, the second student is a girl, and the third student "
         "is "
         "also a girl."},
        {4,
         8,
         true,
         false,
         {1, 0, 1},
         "There are %s boys and %s girls in a class.  The teacher randomly selects three different students "
         "to "
         "answer questions.  The first student is a girl, the second student is a boy, and the third student "
         "is a "
         "girl."},
        {3,
         5,
         false,
         true,
         {0, 1, 2},
         "There are %s shirts in your closet, %s blue, %s green, and %s red.  You randomly select a "
         "different shirt "
         "each day.  You wear a blue shirt on Monday, a green shirt on Tuesday, and a red shirt on "
         "Wednesday."},
        {3,
         5,
         false,
         true,
         {0, 0, 0},
         "There are %s shirts in your closet, %s blue, %s green, and %s red.  You randomly select a "
         "different shirt "
         "each day.  You wear a blue shirt on Monday, Tuesday, and Wednesday."},
        {3,
         5,
         false,
         false,
         {0, 1, 2},
         "A basket contains %s apples, %s peaches, and %s pears.  You randomly select and eat three pieces "
         "of "
         "fruit.  The first piece of fruit is an apple, the second piece is a peach, and the third is a "
         "pear."},
        {3,
         5,
         false,
         false,
         {0, 1, 1},
         "A basket contains %s apples, %s peaches, and %s pears.  You randomly select and eat three pieces "
         "of "
         "fruit.  The first piece of fruit is an apple and the next two pieces are peaches."},
        {3,
         5,
         false,
         false,
         {0, 1, 2},
         "There are %s nickels, %s dimes, and %s quarters in your pocket.  You randomly pick three coins and "
         "place "
         "them on a counter.  The first coin is a nickel, the second is a dime, and the third is a quarter."},
        {3,
         5,
         false,
         false,
         {1, 1, 2},
         "There are %s nickels, %s dimes, and %s quarters in your pocket.  You randomly pick three coins and "
         "place "
         "them on a counter.  The first two coins are dimes, and the third is a quarter."},
        {3,
         5,
         false,
         false,
         {0, 1, 2},
         "A box of chocolates contains %s milk chocolates, %s dark chocolates, and %s white chocolates.  You "
         "randomly select and eat three chocolates.  The first piece is milk chocolate, the second is dark "
         "chocolate, and the third is white chocolate."},
        {3,
         5,
         false,
         false,
         {0, 2, 0},
         "A box of chocolates contains %s milk chocolates, %s dark chocolates, and %s white chocolates.  You "
         "randomly select and eat three chocolates.  The first piece is milk chocolate, the second is white "
         "chocolate, and the third is milk chocolate."},
        {3,
         5,
         false,
         true,
         {0, 1, 2},
         "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, and %s "
         "fruit-punch flavored.  You randomly grab a bottle for your coach, a bottle for your friend, and a "
         "bottle "
         "for yourself.  Your coach gets a lemon-lime, your friend gets an orange, and you get a "
         "fruit-punch."},
        {3,
         5,
         false,
         true,
         {1, 1, 2},
         "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, and %s "
         "fruit-punch flavored.  You randomly grab a bottle for your coach, a bottle for your friend, and a "
         "bottle "
         "for yourself.  Your coach and your friend get orange.  You get a fruit-punch."},
    };
    // Rows are found by position: number 1 is the first and number 14 the last. The caller has to
    // stay within that range, and inserting a row renumbers those after it.
    const auto& row = rows[number - 1];
    // Starting from zero lets the third count stay 0 for a row with two kinds, so the total below
    // is right in both cases.
    int kinds[3] = {0, 0, 0};
    kinds[0] = draw(row.low, row.high);
    kinds[1] = draw(row.low, row.high);
    if (!row.twoKinds)
        kinds[2] = draw(row.low, row.high);
    const int t = kinds[0] + kinds[1] + kinds[2];
    Scenario s;
    // The test for two kinds comes first, so totalFirst has no effect on such a row. In each
    // branch the arguments must match the number and order of the %s in the row's text.
    if (row.twoKinds)
        s.text.Format(row.text, (const char*)W(kinds[0]), (const char*)W(kinds[1]));
    else if (row.totalFirst)
        s.text.Format(row.text, (const char*)W(t), (const char*)W(kinds[0]), (const char*)W(kinds[1]),
                      (const char*)W(kinds[2]));
    else
        s.text.Format(row.text, (const char*)W(kinds[0]), (const char*)W(kinds[1]), (const char*)W(kinds[2]));
    // Each draw takes one object of its kind out.
    int left[3] = {kinds[0], kinds[1], kinds[2]};
    // This 1 is replaced in the first pass of the loop, which assigns its fraction instead of
    // multiplying. The expression therefore holds just the three fractions, with no leading factor
    // of 1.
    s.probability = MExpression(1);
    for (int i = 0; i < 3; ++i) {
        // The numerator is what is left of the kind drawn now, the denominator what is left in
        // all. With counts 3, 4, 5 and order {0, 1, 0}, the factors are 3/12, 4/11 and 2/10, which
        // make 1/55.
        s.probability = i == 0 ? R(left[row.order[i]], t) : s.probability * R(left[row.order[i]], t - i);
        // Must come after the fraction is built, since the object is still there when it is drawn.
        // For order {0, 0, 0} with three of the first kind, the numerators run 3, 2, 1.
        --left[row.order[i]];
    }
    // Taken from kinds, which still has the starting counts, and not from left, which the loop has
    // reduced. The third kind's count is not recorded.
    s.counts[0] = kinds[0];
    s.counts[1] = kinds[1];
    return s;
}

} // namespace

// The number must lie between 1 and scenarioCount for the same two flags, and it is passed on
// unchecked. The dependent groups use it as a table position, while the independent ones send
// unknown numbers to their last text. Repeating a call with the same arguments gives the same
// story with freshly drawn values.
MProbabilityIndependenceWordProblemsGeneratorQVE::Scenario
MProbabilityIndependenceWordProblemsGeneratorQVE::drawScenario(bool dependent, bool moreThanTwo, int number)
{
    if (moreThanTwo)
        return dependent ? manyDependentEvents(number) : manyIndependentEvents(number);
    return dependent ? twoDependentEvents(number) : twoIndependentEvents(number);
}

// The sizes are written by hand and not taken from the tables or switches, so adding or removing a
// scenario means changing the figure here as well. One too high lets a caller ask for a number
// that has no scenario.
int MProbabilityIndependenceWordProblemsGeneratorQVE::scenarioCount(bool dependent, bool moreThanTwo)
{
    // The 14 is the number of rows in the table of three dependent draws. The 17 is cases 1 to 15
    // plus the two cooler texts under default.
    if (moreThanTwo)
        return dependent ? 14 : 17;
    // The 16 is one card scenario, 13 table rows and two sock scenarios. The 19 is cases 1 to 17
    // plus the two cooler texts under default.
    return dependent ? 16 : 19;
}
