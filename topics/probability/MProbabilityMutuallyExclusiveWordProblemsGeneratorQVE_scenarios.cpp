// The scenarios of one pick that asks for one event or another: eleven whose events are mutually
// exclusive and eight kinds whose events overlap. Every count in a text is spelled out.

#include "core/VnRandom.h"
#include "core/VnText.h"
#include "problemkit/MNumberWords.h"
#include "topics/probability/MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE.h"

#include <algorithm>

namespace {

using ExclusiveScenario = MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE::Scenario;

// Redraws of the second of two different values before the next value is taken instead.
constexpr int exclusiveScenarioMaxRedraws = 100;

// The scenarios pass values from 1 to 15. The result is a temporary, so a const char* taken from
// it has to be used within the same statement, as the Format calls do.
CString exclusiveScenarioWords(int n)
{
    return getNumberName(n, 100);
}

// Both bounds can be drawn, and the callers' limits rely on it.
int exclusiveScenarioDraw(int low, int high)
{
    return getRand(low, high, 0);
}

// Two different values in 1..n, the smaller first.
void exclusiveScenarioTwoDifferent(int n, int& smaller, int& larger)
{
    // Needs n of at least 2, or no second value exists; the callers pass 4 or more.
    const int x = exclusiveScenarioDraw(1, n);
    int y = exclusiveScenarioDraw(1, n);
    for (int redraw = 0; y == x && redraw < exclusiveScenarioMaxRedraws; ++redraw)
        y = exclusiveScenarioDraw(1, n);
    // Steps to the next value and wraps at the end: with n = 6, x = 3 gives 4 and x = 6 gives 1.
    // The result differs from x and stays in 1..n.
    if (y == x)
        y = x % n + 1;
    smaller = std::min(x, y);
    larger = std::max(x, y);
}

// The ending of a two-group scenario: 1 with a chance of 25%, then 2, 3, 4 by the same chain.
int exclusiveScenarioEnding()
{
    // Each chance applies to what the earlier ones left: 25%, then 33% of 75% = 24.75%, then
    // 25.125% for each of the last two, so the endings are nearly even.
    if (meetsChance(25))
        return 1;
    if (meetsChance(33))
        return 2;
    return meetsChance(50) ? 3 : 4;
}

// Divides expressions, not ints, so the ratio stays exact. The result is left unsimplified for
// createProblem, and the callers' denominators are positive sums or counts.
MExpression exclusiveScenarioRatio(int numerator, int denominator)
{
    return MExpression(numerator) / MExpression(denominator);
}

// One kitten phrase: the count in words and the phrase, singular for one.
CString exclusiveScenarioKittens(int count, const char* singular)
{
    // The plural only adds an s to the end, so the phrase must end in a noun that allows it: one
    // gray male, two gray males.
    CString phrase;
    phrase.Format("%s %s%s", (const char*)exclusiveScenarioWords(count), singular, count == 1 ? "" : "s");
    return phrase;
}

ExclusiveScenario exclusiveScenarioDie()
{
    ExclusiveScenario s;
    const bool odd = meetsChance(50);
    const bool greater = meetsChance(50);
    // The ranges leave at least two neighbouring faces that meet the comparison, 5 and 6 for
    // greater than four or 1 and 2 for less than three. One of them is odd and one even, so the
    // two events overlap and the comparison adds at least one face to the parity.
    const int x = greater ? exclusiveScenarioDraw(1, 4) : exclusiveScenarioDraw(3, 6);
    int faces = 0;
    for (int face = 1; face <= 6; ++face) {
        const bool parity = (face % 2 == 1) == odd;
        const bool compared = greater ? face > x : face < x;
        // Bit face - 1 stands for a face that meets either condition, so a face that meets both is
        // counted once. Odd or greater than four gives faces 1, 3, 5 and 6, the mask 1 + 4 + 16 +
        // 32 = 53 and the probability 4/6.
        if (parity || compared)
            faces |= 1 << (face - 1);
    }
    int favourable = 0;
    // Counts the set bits. The result runs from 4 to 6; odd or greater than one covers every face
    // and gives probability 1.
    for (int face = 0; face < 6; ++face)
        favourable += (faces >> face) & 1;
    s.text.Format("You roll a fair six-sided die.  The die shows an %s number or a number %s than %s.",
                  odd ? "odd" : "even", greater ? "greater" : "less", (const char*)exclusiveScenarioWords(x));
    s.probability = exclusiveScenarioRatio(favourable, 6);
    s.number = odd ? 201 : 202;
    s.values[0] = x;
    // The mask also tells greater from less where x allows both: odd or greater than three covers
    // 1, 3, 4, 5, 6, odd or less than three covers 1, 2, 3, 5.
    s.values[1] = faces;
    return s;
}

ExclusiveScenario exclusiveScenarioContainer()
{
    const char* container = "box";
    const char* first = "red";
    const char* second = "black";
    const char* item = "playing card";
    int code = 2;
    // The chances are chained: 12% tennis balls, 25% of the remaining 88% = 22% marbles, and about
    // 22% each for jerseys, tickets and the playing cards set above.
    if (meetsChance(12)) {
        container = "bag", first = "yellow", second = "green", item = "tennis ball", code = 101;
    } else if (meetsChance(25)) {
        container = "jar", item = "marble", code = 102;
        const bool blue = meetsChance(50);
        first = blue ? "blue" : "orange";
        second = blue ? "red" : "green";
    } else if (meetsChance(33)) {
        container = "bag", item = "jersey", code = 103;
        const bool yellow = meetsChance(50);
        first = yellow ? "yellow" : "white";
        second = yellow ? "purple" : "red";
    } else if (meetsChance(50)) {
        container = "bag", first = "yellow", second = "green", item = "ticket", code = 104;
    }
    // P items of the first colour and Q of the second, each group numbered from one. At least 3 of
    // each keeps the range 2..P - 1 or 2..Q - 1 below from being empty.
    const int P = exclusiveScenarioDraw(3, 6);
    const int Q = exclusiveScenarioDraw(3, 6);
    CString firstItems;
    firstItems.Format("%s %ss", first, item);
    CString secondItems;
    secondItems.Format("%s %ss", second, item);
    const CString words[] = {exclusiveScenarioWords(P), exclusiveScenarioWords(Q)};
    ExclusiveScenario s;
    int favourable = 0;
    // Half of the problems join a colour with a comparison, the others a colour with a parity.
    if (meetsChance(50)) {
        const char* named = second;
        bool greater = true;
        int k = 0;
        if (meetsChance(25)) {
            // All Q items of the named second colour count, plus the first-colour items numbered
            // above k. With P = 5, Q = 4 and k = 3 that is 4 + 2 = 6 of 9. The limits on k leave
            // at least one such item on either side of it.
            k = exclusiveScenarioDraw(2, P - 1);
            favourable = Q + (P - k);
        } else if (meetsChance(33)) {
            greater = false;
            k = exclusiveScenarioDraw(2, P - 1);
            // The numbers below k are 1 to k - 1, so k = 3 adds two items.
            favourable = Q + (k - 1);
        } else if (meetsChance(50)) {
            // From here the first colour is named, and the numbers that add to it are those of the
            // second colour.
            named = first;
            k = exclusiveScenarioDraw(2, Q - 1);
            favourable = P + (Q - k);
        } else {
            named = first;
            greater = false;
            k = exclusiveScenarioDraw(2, Q - 1);
            favourable = P + (k - 1);
        }
        s.text.Format(
            "A %s contains %s %s numbered one to %s.  The %s also contains %s %s numbered one to %s.  "
            "You randomly pick a %s.  It is %s or has a number %s than %s.",
            container, (const char*)words[0], (const char*)firstItems, (const char*)words[0], container,
            (const char*)words[1], (const char*)secondItems, (const char*)words[1], item, named,
            greater ? "greater" : "less", (const char*)exclusiveScenarioWords(k));
        // Adding 50 keeps comparison problems apart from parity ones: the codes 2 and 101 to 104
        // become 52 and 151 to 154.
        s.number = code + 50;
        // k is at least 2, so a 0 left in this place marks a parity problem.
        s.values[2] = k;
    } else {
        const char* named = second;
        bool odd = true;
        if (meetsChance(25)) {
            // Among 1..P there are (P + 1) / 2 odd numbers and P / 2 even ones in integer
            // division: P = 5 has three odd and two even. With Q = 4, the second colour or an odd
            // number gives 4 + 3 = 7 of 9.
            favourable = Q + (P + 1) / 2;
        } else if (meetsChance(33)) {
            odd = false;
            favourable = Q + P / 2;
        } else if (meetsChance(50)) {
            named = first;
            favourable = P + (Q + 1) / 2;
        } else {
            named = first;
            odd = false;
            favourable = P + Q / 2;
        }
        s.text.Format(
            "A %s contains %s %s numbered one to %s.  The %s also contains %s %s numbered one to %s.  "
            "You randomly pick a %s.  It is %s or has an %s number.",
            container, (const char*)words[0], (const char*)firstItems, (const char*)words[0], container,
            (const char*)words[1], (const char*)secondItems, (const char*)words[1], item, named,
            odd ? "odd" : "even");
        s.number = code;
    }
    s.probability = exclusiveScenarioRatio(favourable, P + Q);
    s.values[0] = P;
    s.values[1] = Q;
    return s;
}

// Indices 3 to 7: two groups, some members of each with an attribute.
ExclusiveScenario exclusiveScenarioTwoGroups(int index)
{
    static const struct
    {
        // Tells how many counts the opening takes: five with the total in front, four without it.
        // The flag and the number of %s in the text have to agree, as Format cannot check them.
        bool totalFirst;
        const char* opening;
        // The order is fixed by the favourable counts below: first group or without the attribute,
        // second group or without it, first group or with it, second group or with it. A new row
        // must state its attribute as the one that x and y count.
        const char* endings[4];
    } rows[] = {
        {false,
         "A basket contains %s apples and %s peaches.  %s of the apples and %s of the peaches are rotten.  "
         "You "
         "randomly pick a piece of fruit.  ",
         {"It is fresh or it is an apple.", "It is fresh or it is a peach.",
          "It is rotten or it is an apple.", "It is rotten or it is a peach."}},
        {true,
         "A cooler contains %s sports drinks: %s lemon-lime and %s orange.  %s of the lemon-lime and %s of "
         "the "
         "orange drinks are cold.  The others are still warm.  You randomly grab a bottle.  ",
         {"It is lemon-lime flavored or warm.", "It is orange flavored or warm.",
          "It is lemon-lime flavored or cold.", "It is orange flavored or cold."}},
        {false,
         "A box of chocolates contains %s milk chocolates and %s dark chocolates.  %s of the milk chocolates "
         "and %s "
         "of the dark chocolates have peanuts inside.  You randomly select and eat a chocolate.  ",
         {"It is a milk chocolate or has no peanuts inside.",
          "It is a dark chocolate or has no peanuts inside.", "It is a milk chocolate or has peanuts inside.",
          "It is a dark chocolate or has peanuts inside."}},
        {true,
         "There are %s shirts in your closet, %s blue and %s green.  %s of the blue shirts and %s of the "
         "green "
         "shirts fit well.  The others are too big.  You randomly select a shirt to wear.  ",
         {"It is blue or is too big.", "It is green or is too big.", "It is blue or fits well.",
          "It is green or fits well."}},
        {false,
         "There are %s nickels and %s dimes in your pocket.  %s of the nickels and %s of the dimes are "
         "Canadian.  "
         "The others are US currency. You randomly select a coin from your pocket.  ",
         {"It is a nickel or is US currency.", "It is a dime or is US currency.",
          "It is a nickel or is Canadian currency.", "It is a dime or is Canadian currency."}},
    };
    // The index has to be 3 to 7 and is not checked here; drawOverlapping handles 1, 2 and 8
    // before it calls.
    const auto& row = rows[index - 3];
    const int A = exclusiveScenarioDraw(4, 7);
    const int B = exclusiveScenarioDraw(4, 7);
    // x members of the first group and y of the second have the attribute. Each group keeps at
    // least one member with it and one without, so the events overlap and the probability stays
    // below 1.
    const int x = exclusiveScenarioDraw(1, A - 1);
    const int y = exclusiveScenarioDraw(1, B - 1);
    const int ending = exclusiveScenarioEnding();
    ExclusiveScenario s;
    // The count x opens a sentence in every row, so its word is capitalized; y stands inside the
    // sentence.
    if (row.totalFirst)
        s.text.Format(row.opening, (const char*)exclusiveScenarioWords(A + B),
                      (const char*)exclusiveScenarioWords(A), (const char*)exclusiveScenarioWords(B),
                      (const char*)capitalize(exclusiveScenarioWords(x)),
                      (const char*)exclusiveScenarioWords(y));
    else
        s.text.Format(
            row.opening, (const char*)exclusiveScenarioWords(A), (const char*)exclusiveScenarioWords(B),
            (const char*)capitalize(exclusiveScenarioWords(x)), (const char*)exclusiveScenarioWords(y));
    s.text += row.endings[ending - 1];
    // A whole group plus the fitting members of the other, so the overlap is counted once. With A
    // = 5, B = 4, x = 2 and y = 3, ending 1 gives 9 - 3 = 6, the five apples and the one fresh
    // peach, and ending 3 gives 5 + 3 = 8.
    const int favourable[] = {A + B - y, A + B - x, A + y, B + x};
    s.probability = exclusiveScenarioRatio(favourable[ending - 1], A + B);
    s.number = index;
    s.values[0] = A;
    s.values[1] = B;
    s.values[2] = x;
    s.values[3] = y;
    return s;
}

ExclusiveScenario exclusiveScenarioKittensByColourAndSex()
{
    const int G = exclusiveScenarioDraw(3, 4);
    const int K = exclusiveScenarioDraw(3, 4);
    // f of the G gray kittens and h of the K black ones are female. Both limits leave at least one
    // kitten in each of the four groups, so no phrase has to name a count of zero.
    const int f = exclusiveScenarioDraw(1, G - 1);
    const int h = exclusiveScenarioDraw(1, K - 1);
    const int ending = exclusiveScenarioEnding();
    static const char* const endings[] = {"The kitten is gray or male.", "The kitten is black or male.",
                                          "The kitten is gray or female.", "The kitten is black or female."};
    ExclusiveScenario s;
    s.text.Format("A litter of kittens consists of %s, %s, %s, and %s.  You randomly pick one kitten.  %s",
                  (const char*)exclusiveScenarioKittens(f, "gray female"),
                  (const char*)exclusiveScenarioKittens(G - f, "gray male"),
                  (const char*)exclusiveScenarioKittens(h, "black female"),
                  (const char*)exclusiveScenarioKittens(K - h, "black male"), endings[ending - 1]);
    // In the order of the endings. With G = 4, K = 3, f = 1 and h = 2, gray or male is 4 + (3 - 2)
    // = 5 of 7: all the gray kittens and the one black male.
    const int favourable[] = {G + (K - h), K + (G - f), G + h, K + f};
    s.probability = exclusiveScenarioRatio(favourable[ending - 1], G + K);
    s.number = 8;
    s.values[0] = G;
    s.values[1] = K;
    s.values[2] = f;
    s.values[3] = h;
    return s;
}

} // namespace

MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE::Scenario
MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE::drawMutuallyExclusive()
{
    const auto W = [](int n) { return exclusiveScenarioWords(n); };
    const auto R = [](int a, int b) { return exclusiveScenarioRatio(a, b); };
    const auto draw = [](int low, int high) { return exclusiveScenarioDraw(low, high); };
    Scenario s;
    // The numbers 1 to 11 are also the recorded scenario numbers, so this range has to match
    // mutuallyExclusiveScenarioNumbers.
    s.number = getRandom(1, 11, 0);
    int m = 0;
    int M = 0;
    switch (s.number) {
    case 1:
        exclusiveScenarioTwoDifferent(6, m, M);
        s.text.Format("You roll a fair six-sided die.  The die shows a %s or a %s.", (const char*)W(m),
                      (const char*)W(M));
        // Two different faces of six, whichever they are: 2/6 = 1/3.
        s.probability = R(1, 3);
        s.values[0] = 6;
        break;
    case 2:
    case 3:
    case 4: {
        // The magazine has 12 to 15 pages; the spinner and the jar have 4 to 8 numbers.
        const int n = s.number == 4 ? draw(12, 15) : draw(4, 8);
        exclusiveScenarioTwoDifferent(n, m, M);
        if (s.number == 2)
            s.text.Format(
                "A spinner has an equal chance of landing on each of its %s numbered regions.  After "
                "spinning, it lands in region %s or %s.",
                (const char*)W(n), (const char*)W(m), (const char*)W(M));
        else if (s.number == 3)
            s.text.Format(
                "A jar contains %s balls, numbered from one to %s.  You randomly pick a ball.  It is "
                "numbered %s or %s.",
                (const char*)W(n), (const char*)W(n), (const char*)W(m), (const char*)W(M));
        else
            s.text.Format(
                "A magazine contains %s pages.  You open to a random page.  The page number is %s or %s.",
                (const char*)W(n), (const char*)W(m), (const char*)W(M));
        // Holds only because the two values differ, which exclusiveScenarioTwoDifferent ensures; n
        // = 8 gives 2/8.
        s.probability = R(2, n);
        s.values[0] = n;
        break;
    }
    default: {
        // Three kinds; the pick is one of the first two named in the question.
        static const struct
        {
            bool totalFirst;
            // Indices into kinds of the two groups that the question names. They must follow the
            // order of the counts in the text, so the kitten row, which asks for gray or
            // mixed-color, has 0 and 2.
            int pickedFirst;
            int pickedSecond;
            const char* text;
        } rows[] = {
            {false, 0, 1,
             "A bag contains %s red marbles, %s blue marbles, and %s yellow marbles.  You randomly pick a "
             "marble.  "
             "The marble is red or blue."},
            {true, 0, 1,
             "There are %s shirts in your closet, %s blue, %s green, and %s red.  You randomly select one to "
             "wear.  "
             "It is blue or green."},
            {false, 0, 1,
             "A basket contains %s apples, %s peaches, and %s pears.  You randomly select a piece of fruit.  "
             "It is "
             "an apple or a peach."},
            {false, 0, 1,
             "There are %s nickels, %s dimes, and %s quarters in your pocket.  You randomly pick a coin.  It "
             "is a "
             "nickel or a dime."},
            {false, 0, 1,
             "A box of chocolates contains %s milk chocolates, %s dark chocolates, and %s white chocolates.  "
             "You "
             "randomly select a chocolate.  It is a milk chocolate or a dark chocolate."},
            {true, 0, 1,
             "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, and "
             "%s "
             "fruit-punch flavored.  You randomly grab a bottle.  It is a lemon-lime or an orange."},
            {false, 0, 2,
             "A litter of kittens consists of %s gray kittens, %s black kittens, and %s mixed-color kittens. "
             " You "
             "randomly pick one kitten.  The kitten is gray or mixed-color."},
        };
        // Numbers 5 to 11 map to rows 0 to 6, so a new row also needs a wider draw above.
        const auto& row = rows[s.number - 5];
        int kinds[3] = {0, 0, 0};
        // The litter stays small, 6 to 8 kittens, while the other scenarios have 9 to 15 items. No
        // count is below 2, which suits the plural nouns in the texts.
        if (s.number == 11) {
            kinds[0] = draw(2, 3);
            kinds[1] = 2;
            kinds[2] = draw(2, 3);
        } else {
            for (int& kind : kinds)
                kind = draw(3, 5);
        }
        const int t = kinds[0] + kinds[1] + kinds[2];
        if (row.totalFirst)
            s.text.Format(row.text, (const char*)W(t), (const char*)W(kinds[0]), (const char*)W(kinds[1]),
                          (const char*)W(kinds[2]));
        else
            s.text.Format(row.text, (const char*)W(kinds[0]), (const char*)W(kinds[1]),
                          (const char*)W(kinds[2]));
        // The addition rule for exclusive events, with no overlap to subtract: counts of 3, 4 and
        // 5 give 3/12 + 4/12 = 7/12.
        s.probability = R(kinds[row.pickedFirst], t) + R(kinds[row.pickedSecond], t);
        std::copy(kinds, kinds + 3, s.values);
        // Leaves here because the lines after the switch would overwrite the second and third
        // counts with m and M, both still 0.
        return s;
    }
    }
    // Reached by scenarios 1 to 4 only, whose record is the number of outcomes followed by the two
    // named values, the smaller first.
    s.values[1] = m;
    s.values[2] = M;
    return s;
}

MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE::Scenario
MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE::drawOverlapping()
{
    int index = getRandom(1, 8, 0);
    // Raises the share of the container scenario, which has ten of the eighteen scenario numbers,
    // to 25% + 75% / 8 = 34.375%. The other seven indices are left with 9.375% each.
    if (meetsChance(25))
        index = 2;
    if (index == 1)
        return exclusiveScenarioDie();
    if (index == 2)
        return exclusiveScenarioContainer();
    if (index == 8)
        return exclusiveScenarioKittensByColourAndSex();
    return exclusiveScenarioTwoGroups(index);
}
