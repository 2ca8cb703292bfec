/*
 * Writes word problems whose probability is a count of favourable outcomes over a count of all
 * outcomes, and makes the wrong answers to go with them. generate picks one of five families, and
 * a pickScenario method fills three outputs together: the story, the answer as a fraction and six
 * identity numbers. The stories are format strings, so each case must pass its arguments in the
 * order of the placeholders, and the numbers in the text have to be the ones the answer is
 * computed from. Wrong answers come from getIncorrectChoice, which draws fresh numbers for the
 * same family and applies the same counting helpers.
 */
#include "topics/counting/MCombinatoricsProbabilityGeneratorQVE.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "core/VnText.h"
#include "document/MDocument.h"
#include "document/MExpQuestion.h"
#include "document/shell/MGlobalObject.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MNames.h"
#include "problemkit/MNumberWords.h"
#include "topics/counting/MCombinatoricsProbabilityOptionsQVE.h"

#include <algorithm>
#include <cmath>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MCombinatoricsProbabilityGeneratorQVE, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Limit on random wrong answers handed to fillWrongChoices; beyond it the plain fractions 1/m take
// over.
constexpr int maxProbabilityChoiceRounds = 300;

CString words(long long value)
{
    return getNumberName(long(value), 100);
}

CString capitalWords(long long value)
{
    return capitalize(words(value));
}

// Turns a CString into the plain pointer that a %s in Format reads. The callers often pass a
// temporary such as words(n), which lives until the end of the full statement, so the pointer must
// be used there and not be stored.
const char* text(const CString& s)
{
    return s;
}

// One fraction of two integers in lowest terms.
MExpression probabilityFraction(long long numerator, long long denominator)
{
    // Both counts go in as whole numbers and simplifying cancels what they share: 20 over 64
    // becomes 5/16. The denominator must not be 0.
    MExpression value = MExpression(long(numerator)) / MExpression(long(denominator));
    value.simplifyExpression(SIQUOTIENTOFPRODUCTS, nullptr, 0);
    return value;
}

// 1 over the count, already in lowest terms.
MExpression oneIn(long long count)
{
    return MExpression(1L) / MExpression(long(count));
}

// Successes of n 50/50 trials: exactly k, at least k or at most k.
long long trialOutcomes(int mode, int n, int k)
{
    if (mode == 0)
        return numberCombinations(n, k);
    long long sum = 0;
    // The bounds follow the mode: k to n for at least, 0 to k for at most. At least 2 of 6 sums 15
    // + 20 + 15 + 6 + 1 = 57, out of 64 sequences.
    for (int i = mode == 1 ? k : 0; i <= (mode == 1 ? n : k); ++i)
        sum += numberCombinations(n, i);
    return sum;
}

// Draws of D from S of one kind and O of the other holding exactly, at least or at most K of the first.
long long drawOutcomes(int mode, int S, int O, int D, int K)
{
    // K come from the S wanted ones and the remaining D - K from the others: two kings in five
    // cards give C(4, 2) * C(48, 3) = 6 * 17296 = 103776 hands.
    if (mode == 0)
        return numberCombinations(S, K) * numberCombinations(O, D - K);
    long long sum = 0;
    // The loop isn't cut off at D, so impossible splits have to count as zero. With S = 7 and D =
    // 4, at least K runs on to i = 5 and asks for numberCombinations(O, -1); at most K starts at i
    // = 0, where D can be larger than O. The sum depends on numberCombinations giving 0 for both.
    for (int i = mode == 1 ? K : 0; i <= (mode == 1 ? S : K); ++i)
        sum += numberCombinations(S, i) * numberCombinations(O, D - i);
    return sum;
}

// The same mode numbers select the words here and the sum in trialOutcomes and drawOutcomes, which
// keeps the story and the answer in agreement. The mode indexes the table unchecked and must be 0,
// 1 or 2.
const char* qualifier(int mode)
{
    static const char* const qualifiers[] = {"exactly", "at least", "at most"};
    return qualifiers[mode];
}

// A first name with its pronouns and a second, different name.
struct People
{
    CString name1;
    CString name2;
    CString he;
    CString He;
    CString his;

    static People draw()
    {
        People p;
        // The first name is drawn together with its pronouns. Passing it to the second draw keeps
        // the two names apart, which the raffle story needs to tell its two buyers from each
        // other.
        getRandomName(p.name1, p.he, p.his);
        p.name2 = getRandomName(p.name1);
        // The capital form is derived from the small one: "he" becomes "He", anything else becomes
        // "She".
        p.He = p.he == "he" ? "He" : "She";
        return p;
    }
};

// Numbers for the two-kinds family: K of S wanted, O = x + y others, D = K + x drawn.
struct TwoKinds
{
    int K = 0;
    int S = 0;
    int O = 0;
    int D = 0;

    // The mode must be the one later given to drawOutcomes, because it decides how S relates to K
    // and with that how many terms the event has.
    static TwoKinds draw(int mode)
    {
        TwoKinds t;
        if (mode == 0) {
            t.K = getRandom(2, 5);
            t.S = t.K + getRandom(2, 5);
        } else if (mode == 1) {
            // At least K stays short to work out by hand in both branches. K = 2 leaves only the
            // cases 0 and 1 to subtract from the whole, and S = K + 1 leaves only K and K + 1 to
            // add.
            if (meetsChance(50)) {
                t.K = 2;
                t.S = getRandom(5, 7);
            } else {
                t.K = getRandom(3, 5);
                t.S = t.K + 1;
            }
        } else {
            // At most K with S = K + 2 is short through its complement, which holds only K + 1 and
            // K + 2.
            t.K = getRandom(3, 5);
            t.S = t.K + 2;
        }
        // x is the number of others drawn along with exactly K wanted ones, and y the number of
        // others left over. D - K therefore can't exceed O, and D stays below the total: K = 3, S
        // = 5, x = 2 and y = 3 draw 5 out of 10.
        const int x = getRandom(2, 4);
        const int y = getRandom(2, 4);
        t.O = x + y;
        t.D = t.K + x;
        return t;
    }
    int N() const { return S + O; }
};

} // namespace

MCombinatoricsProbabilityGeneratorQVE::MCombinatoricsProbabilityGeneratorQVE()
{
    m_spaceTrailing = 1000;
}

MCombinatoricsProbabilityGeneratorQVE::~MCombinatoricsProbabilityGeneratorQVE() = default;

void MCombinatoricsProbabilityGeneratorQVE::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

void MCombinatoricsProbabilityGeneratorQVE::setDirectionsAndDescription(MExpQuestion*)
{
    m_directions = "Find the probability of each event.";
    m_description = "Probability with Combinatorics";
}

// Each case sets n, the number of things to pick from, and writes a story in which r of them must
// come out in one given order. r starts at 2, so a story about three picks has to set r = 3
// itself; the answer after the switch relies on both values.
void MCombinatoricsProbabilityGeneratorQVE::pickScenarioChooseOrdered(CString& out, MExpression& answer, int* ids)
{
    const int s = getRandom(1, 10);
    // The pronouns are fixed before the switch because several stories use them for an unnamed
    // person; the raffle story draws two names of its own instead.
    const bool male = meetsChance(50);
    const CString he = male ? "he" : "she";
    const CString He = male ? "He" : "She";
    const CString his = male ? "his" : "her";
    int n = 0;
    int r = 2;
    switch (s) {
    case 1:
        n = getRandom(5, 16);
        out.Format("A car dealership has %s cars in the lot.  Unfortunately, the keys to the cars have been mixed up.  "
                   "The manager randomly grabs a key and tries to start a car.  A salesman also randomly picks a "
                   "different key and tries to start another car.  What is the probability that both cars start?",
                   text(words(n)));
        break;
    case 2:
        n = getRandom(5, 16);
        out.Format("There are %s songs on your playlist.  With random shuffle and no repetition, you listen to %s "
                   "songs.  What is the probability that you listened to your favorite song first and your least "
                   "favorite song second?",
                   text(words(n)), text(words(2)));
        break;
    case 3:
        // The range starts at 5 because the question names bears #3 and #5, which must be among
        // the tagged ones.
        n = getRandom(5, 16);
        out.Format("A nature preserve has a population of %s black bears.  They have been tagged #1 through #%li, so "
                   "they can be observed over time.  Two of them are randomly selected and captured for evaluation.  "
                   "One is tested for worms and one is tested for ticks.  What is the probability that bear #3 is "
                   "tested for worms and bear #5 is tested for ticks?",
                   text(words(n)), long(n));
        break;
    case 4: {
        // m bulbs of unknown colour join the three named ones, so n = m + 3. Three places in the
        // row are fixed and the other m bulbs may stand in any order: with m = 3 that is 3! / 6! =
        // 6 / 720 = 1/120, the same as one over the ordered picks of 3 from 6.
        const int m = getRandom(3, 8);
        n = m + 3;
        r = 3;
        out.Format(
            "A gardener has %s identical-looking tulip bulbs, of which each will produce a different color "
            "tulip.  %s of the colors are unknown; however, one will become white, one will become yellow, "
            "and "
            "one will become pink.  %s plants them arbitrarily in a row.  When the flowers start to bloom, "
            "what is the probability that the yellow one is first in the row, the white one is second, and "
            "the pink one is at the end of the row?",
            text(words(n)), text(capitalWords(m)), text(He));
        break;
    }
    case 5:
        n = getRandom(6, 13);
        r = 3;
        out.Format("A gambler places a bet on a horse race.  To win, %s must pick the top three finishers in order.  "
                   "%s horses of equal ability are entered in the race.  Assuming the horses finish in a random "
                   "order, what is the probability that the gambler will win %s bet?",
                   text(he), text(capitalWords(n)), text(his));
        break;
    case 6: {
        // The box holds m + 7 crayons and four have been used, so n = m + 3 remain for the last
        // three colors. With m = 5 the story says twelve in the box and eight remaining, and the
        // answer is 1/(8 * 7 * 6) = 1/336.
        const int m = getRandom(3, 10);
        n = m + 3;
        r = 3;
        out.Format("A child is drawing a rainbow using a box of %s different colored crayons, which include the seven "
                   "required colors.  After drawing the red, orange, yellow, and green arcs in the proper order, %s "
                   "forgets the last three colors.  From the remaining %s crayons, %s chooses three at random to "
                   "finish drawing the rainbow.  What is the probability that %s correctly finishes the ROYGBIV "
                   "rainbow?",
                   text(words(m + 7)), text(he), text(words(n)), text(he), text(he));
        break;
    }
    case 7: {
        const CString name1 = getRandomName(CString());
        const CString name2 = getRandomName(name1);
        n = getRandom(5, 16);
        out.Format("%s and %s each purchase one raffle ticket.  If a total of %s raffle tickets are sold, what is the "
                   "probability that %s wins the grand prize and %s wins the second prize?",
                   text(name1), text(name2), text(words(n)), text(name1), text(name2));
        break;
    }
    case 8:
        n = getRandom(6, 13);
        r = 3;
        out.Format("A politician is about to give a campaign speech and is holding a stack of %s cue cards, of which "
                   "the first 3 are the most important.  Just before the speech, %s drops all of the cards and picks "
                   "them up in a random order.  What is the probability that cards #1, #2, and #3 are still in order "
                   "on the top of the stack?",
                   text(words(n)), text(he));
        break;
    case 9:
        n = getRandom(6, 13);
        r = 3;
        out.Format("A chemistry lab requires students to identify chemical compounds by using various tests.  Each "
                   "student is given samples of three different compounds, labeled A, B, and C.  Each student is "
                   "also given a list of %s possible compounds.  If a student does not perform the tests and "
                   "randomly chooses three from the list, what is the probability that %s guesses all three "
                   "correctly?",
                   text(words(n)), text(he));
        break;
    default: {
        // m also selects the group of tickets, because a number on the ticket can't be higher than
        // the number of balls. From m = 8 there are at least 11 balls and the tickets go up to 11,
        // from m = 6 at least 9 balls and up to 9, below that at least 6 balls and up to 6.
        const int m = getRandom(3, 10);
        n = m + 3;
        r = 3;
        const char* ticket = nullptr;
        // The rising chances even out, since each applies only to what the earlier ones left: 20%
        // of all, 25% of the remaining 80%, 33% of the remaining 60% and half of the last 40% come
        // to about a fifth per ticket.
        if (m >= 8)
            ticket = meetsChance(20)   ? "11-8-2"
                     : meetsChance(25) ? "4-10-8"
                     : meetsChance(33) ? "11-10-2"
                     : meetsChance(50) ? "1-11-9"
                                       : "6-8-10";
        else if (m >= 6)
            ticket = meetsChance(20)   ? "4-8-3"
                     : meetsChance(25) ? "5-1-8"
                     : meetsChance(33) ? "7-6-1"
                     : meetsChance(50) ? "8-2-1"
                                       : "2-9-6";
        else
            ticket = meetsChance(33) ? "1-6-2" : meetsChance(50) ? "2-4-3" : "5-3-1";
        out.Format("You've purchased a lottery ticket and your numbers are: %s.  A lottery official randomly selects "
                   "three balls from a set of %s balls that are numbered from #1 to #%li.  To win, your numbers must "
                   "match the selected numbers in order.  What is the probability of winning the lottery?",
                   ticket, text(words(n)), long(n));
        break;
    }
    }
    // In each story exactly one ordered pick is favourable, so the answer needs only the number of
    // ordered picks: n = 6 and r = 3 give 1/(6 * 5 * 4) = 1/120.
    answer = oneIn(numberPermutations(n, r));
    // The slots hold scenario, family, n and r. The family is 0 here, 1 for pickScenarioChooseAll,
    // 2 for pickScenarioChooseNumber and 3 for pickScenarioFiftyFifty, which keeps equal scenario
    // numbers of different families apart.
    const int identity[6] = {s, 0, n, r, 0, 0};
    std::copy(identity, identity + 6, ids);
}

// The favourable outcome is one particular group and its order doesn't count, so the answer is 1
// over C(n, r). The starting values describe a wanted things among a + b, of which a are drawn: a
// = 4 and b = 2 give 1/15. A story with other numbers has to replace both n and r.
void MCombinatoricsProbabilityGeneratorQVE::pickScenarioChooseAll(CString& out, MExpression& answer, int* ids)
{
    const int s = getRandom(1, 14);
    const People p = People::draw();
    const int a = getRandom(4, 10);
    const int b = getRandom(2, 5);
    int n = a + b;
    int r = a;
    switch (s) {
    case 1: {
        const int w = getRandom(2, 5);
        const int x = getRandom(4, 10);
        n = w + x;
        r = w;
        out.Format("A mechanic working under a car requires %s different size wrenches from %s toolbox, which "
                   "contains %s different wrenches.  Reaching for %s toolbox, %s grabs %s of them at random.  What is "
                   "the probability that the mechanic has all of the wrenches %s needs?",
                   text(words(w)), text(p.his), text(words(w + x)), text(p.his), text(p.he), text(words(w)),
                   text(p.he));
        break;
    }
    case 2:
        out.Format("A meeting takes place between a diplomat and %s government officials.  However, %s of the "
                   "officials are actually spies.  If the diplomat gives secret information to %s of the attendees at "
                   "random, what is the probability that no secret information was given to the spies?",
                   text(words(a + b)), text(words(b)), text(words(a)));
        break;
    case 3:
        out.Format("A bag contains %s real diamonds and %s fake diamonds.  If %s diamonds are picked from the bag at "
                   "random, what is the probability that all of them are real?",
                   text(words(a)), text(words(b)), text(words(a)));
        break;
    case 4:
        out.Format("%s is carrying %s pages of math homework and %s pages of English homework.  A gust of wind blows "
                   "the pages out of %s hands and %s is only able to recover %s random pages.  What is the "
                   "probability that %s recovers all of %s math homework?",
                   text(p.name1), text(words(a)), text(words(b)), text(p.his), text(p.he), text(words(a)),
                   text(p.he), text(p.his));
        break;
    case 5:
        out.Format("A small pond contains %s catfish and %s bluegill.  If %s fish are caught at random, what is the "
                   "probability that all of them are catfish?",
                   text(words(a)), text(words(b)), text(words(a)));
        break;
    case 6: {
        // Here the draw is the u phones sold first, yet r is set to c. Choosing which u are sold
        // first is the same as choosing which c are left, so C(c + u, c) equals C(c + u, u): with
        // c = 2 and u = 4 both are 15.
        const int c = getRandom(2, 5);
        const int u = getRandom(4, 10);
        n = c + u;
        r = c;
        out.Format("A shipment of %s smartphones contains %s with cracked screens.  If sold in a random order, what is "
                   "the probability that the first %s sold have undamaged screens?",
                   text(words(c + u)), text(words(c)), text(words(u)));
        break;
    }
    case 7:
        out.Format("A jar contains %s black buttons and %s brown buttons.  If %s buttons are picked at random, what "
                   "is the probability that all of them are black?",
                   text(words(a)), text(words(b)), text(words(a)));
        break;
    case 8:
        // Both wordings take the same arguments in the same order: the group asked about, the
        // other group, the number picked and the teacher's pronoun. The number picked equals the
        // size of the first group, so only one selection qualifies.
        out.Format(meetsChance(50) ? "A class has %s boys and %s girls.  If the teacher randomly picks %s students, "
                                     "what is the probability that %s will pick all boys?"
                                   : "A class has %s girls and %s boys.  If the teacher randomly picks %s students, "
                                     "what is the probability that %s will pick all girls?",
                   text(words(a)), text(words(b)), text(words(a)), text(p.he));
        break;
    case 9:
        out.Format("A technician is launching fireworks near the end of a show.  Of the remaining %s fireworks, %s "
                   "are blue and %s are red.  If %s launches %s of them in a random order, what is the probability "
                   "that all of them are blue?",
                   text(words(a + b)), text(words(a)), text(words(b)), text(p.he), text(words(a)));
        break;
    // Two stories share these ranges, so the numbers are drawn once and s chooses the text. In
    // both, c of c + q are drawn and all c of one kind are wanted.
    case 10:
    case 12: {
        const int c = getRandom(4, 7);
        const int q = getRandom(4, 7);
        n = c + q;
        r = c;
        if (s == 10)
            out.Format("There are %s songs on your playlist.  %s of them are country and %s are pop.  With random "
                       "shuffle and no repetition, you listen to %s songs.  What is the probability that you "
                       "listened to all country songs?",
                       text(words(c + q)), text(capitalWords(c)), text(words(q)), text(words(c)));
        else
            out.Format("A gardener has %s identical-looking tulip bulbs, of which %s will produce yellow tulips and "
                       "%s will become pink.  %s randomly selects and plants %s of them and then gives the rest "
                       "away.  When the flowers start to bloom, what is the probability that all of them are yellow?",
                       text(words(c + q)), text(words(c)), text(words(q)), text(p.He), text(words(c)));
        break;
    }
    case 11:
        // With at least 6 bears, #3 and #5 exist. The pair has no order here, so 6 bears give
        // 1/15, while the story that assigns a test to each bear would give 1/30.
        n = getRandom(6, 15);
        r = 2;
        out.Format("A nature preserve has a population of %s black bears.  They have been tagged #1 through #%li, so "
                   "they can be observed over time.  Two of them are randomly selected and captured for evaluation.  "
                   "What is the probability that bears #3 and #5 are captured for evaluation?",
                   text(words(n)), long(n));
        break;
    case 13:
        n = getRandom(7, 13);
        r = 3;
        out.Format("A gambler places a bet on a horse race.  To win, %s must pick the top three finishers in any "
                   "order.  %s horses of equal ability are entered in the race.  Assuming the horses finish in a "
                   "random order, what is the probability that the gambler will win %s bet?",
                   text(p.he), text(capitalWords(n)), text(p.his));
        break;
    default:
        n = getRandom(10, 14);
        r = 2;
        out.Format("%s and %s each purchase one raffle ticket.  If a total of %s raffle tickets are sold and two "
                   "winners will be selected, what is the probability that both %s and %s win?",
                   text(p.name1), text(p.name2), text(words(n)), text(p.name1), text(p.name2));
        break;
    }
    answer = oneIn(numberCombinations(n, r));
    const int identity[6] = {s, 1, n, r, 0, 0};
    std::copy(identity, identity + 6, ids);
}

// Each trial has two equally likely results, so all 2^n sequences weigh the same, and the answer
// is the number of sequences with a fitting count of successes over 2^n. The mode decides the
// wording, the choice of k and the sum, and has to be the same for all three.
void MCombinatoricsProbabilityGeneratorQVE::pickScenarioFiftyFifty(int mode, CString& out, MExpression& answer,
                                                                    int* ids)
{
    const int s = getRandom(1, 5);
    int n = 0;
    int k = 0;
    if (mode == 0) {
        n = getRandom(6, 12);
        // k keeps a distance of two from both ends, so no or one success and n - 1 or n successes
        // aren't asked for: n = 6 allows 2, 3 and 4.
        k = getRandom(2, n - 2);
    } else if (mode == 1) {
        n = getRandom(6, 12);
        // Both values have a short way to the answer: at least 2 excludes only 0 and 1 successes,
        // and at least n - 1 includes only n - 1 and n.
        k = meetsChance(50) ? 2 : n - 1;
    } else {
        n = getRandom(6, 15);
        // At most n - 2 excludes only n - 1 and n successes, which are n + 1 sequences: for n = 6
        // that leaves 64 - 7 = 57.
        k = n - 2;
    }
    const char* q = qualifier(mode);
    switch (s) {
    case 1:
        out.Format("A six-sided die is rolled %s times.  What is the probability that the die will show an even "
                   "number %s %s times?",
                   text(words(n)), q, text(words(k)));
        break;
    case 2:
        out.Format("One day, %s babies are born at a hospital.  Assuming each baby has an equal chance of being a boy "
                   "or girl, what is the probability that %s %s of the %s babies are girls?",
                   text(words(n)), q, text(words(k)), text(words(n)));
        break;
    case 3:
        // The text goes through Format, so %% is needed to print a single percent sign.
        out.Format("A basketball player has a 50%% chance of making each free throw.  What is the probability that "
                   "the player makes %s %s out of %s free throws?",
                   q, text(words(k)), text(words(n)));
        break;
    case 4:
        out.Format("A test consists of %s true/false questions.  A student who forgot to study guesses randomly on "
                   "every question.  What is the probability that the student answers %s %s questions correctly?",
                   text(words(n)), q, text(words(k)));
        break;
    default:
        out.Format(meetsChance(50) ? "A fair coin is flipped %s times.  What is the probability of the coin landing "
                                     "heads up %s %s times?"
                                   : "A fair coin is flipped %s times.  What is the probability of the coin landing "
                                     "tails up %s %s times?",
                   text(words(n)), q, text(words(k)));
        break;
    }
    // n is at most 15, so 2^n doesn't go above 32768 and the conversion to long loses nothing.
    // Exactly 2 of 6 gives 15/64.
    answer = probabilityFraction(trialOutcomes(mode, n, k), 1LL << n);
    const int identity[6] = {s, 3, mode, n, k, 0};
    std::copy(identity, identity + 6, ids);
}

// Draws D things from two kinds and asks how many belong to one of them. S must be the count of
// the kind that the question asks about and O the count of the other, whatever order the story
// mentions them in; swapping them would give a story that no longer matches its answer.
void MCombinatoricsProbabilityGeneratorQVE::pickScenarioChooseNumber(int mode, CString& out, MExpression& answer,
                                                                      int* ids)
{
    const int s = getRandom(1, 11);
    const People p = People::draw();
    TwoKinds t = TwoKinds::draw(mode);
    // A deck fixes the numbers, so the drawn ones are replaced: 4 kings, 48 other cards, 5 dealt.
    // This has to happen before N is taken, which then comes to 52.
    if (s == 9) {
        t.K = getRandom(2, 3);
        t.S = 4;
        t.O = 48;
        t.D = 5;
    }
    const char* q = qualifier(mode);
    const int N = t.N();
    switch (s) {
    case 1:
        out.Format("A meeting takes place between a diplomat and %s government officials.  However, %s of the "
                   "officials are actually spies.  If the diplomat gives secret information to %s of the attendees, "
                   "what is the probability that the diplomat gave secret information to %s %s spies?",
                   text(words(N)), text(words(t.S)), text(words(t.D)), q, text(words(t.K)));
        break;
    case 2:
        out.Format("A bag contains %s real diamonds and %s fake diamonds.  If %s diamonds are picked from the bag at "
                   "random, what is the probability that %s %s of them are real?",
                   text(words(t.S)), text(words(t.O)), text(words(t.D)), q, text(words(t.K)));
        break;
    case 3:
        out.Format("%s is carrying %s pages of math homework and %s pages of English homework.  A gust of wind blows "
                   "the pages out of %s hands and %s is only able to recover %s random pages.  What is the "
                   "probability that %s recovers %s %s pages of %s math homework?",
                   text(p.name1), text(words(t.S)), text(words(t.O)), text(p.his), text(p.he), text(words(t.D)),
                   text(p.he), q, text(words(t.K)), text(p.his));
        break;
    case 4:
        out.Format("A small pond contains %s catfish and %s bluegill.  If %s fish are caught at random, what is the "
                   "probability that %s %s catfish have been caught?",
                   text(words(t.S)), text(words(t.O)), text(words(t.D)), q, text(words(t.K)));
        break;
    // The first D phones of a random selling order are simply a random draw of D, so order plays
    // no part in the count. The cracked phones are the S kind.
    case 5:
        out.Format("A shipment of %s smartphones contains %s with cracked screens.  If sold in a random order, what is "
                   "the probability that %s %s of the first %s sold have cracked screens?",
                   text(words(N)), text(words(t.S)), q, text(words(t.K)), text(words(t.D)));
        break;
    case 6:
        out.Format("A jar contains %s black buttons and %s brown buttons.  If %s buttons are picked at random, what "
                   "is the probability that %s %s of them are black?",
                   text(words(t.S)), text(words(t.O)), text(words(t.D)), q, text(words(t.K)));
        break;
    case 7:
        // The group asked about is named second in both wordings, so O is passed before S. A new
        // wording has to keep that order, or the answer would belong to the other group.
        out.Format(meetsChance(50) ? "A class has %s boys and %s girls.  If the teacher randomly picks %s students, "
                                     "what is the probability that %s will pick %s %s girls?"
                                   : "A class has %s girls and %s boys.  If the teacher randomly picks %s students, "
                                     "what is the probability that %s will pick %s %s boys?",
                   text(words(t.O)), text(words(t.S)), text(words(t.D)), text(p.he), q, text(words(t.K)));
        break;
    case 8:
        out.Format("A technician is launching fireworks near the end of a show.  Of the remaining %s fireworks, %s "
                   "are blue and %s are red.  If %s launches %s of them in a random order, what is the probability "
                   "that %s %s of them are blue ones?",
                   text(words(N)), text(words(t.S)), text(words(t.O)), text(p.he), text(words(t.D)), q,
                   text(words(t.K)));
        break;
    case 9:
        out.Format("You are dealt five cards from a standard and shuffled deck of playing cards.  Note that a standard "
                   "deck has 52 cards and four of those are kings.  What is the probability that you'll have %s %s "
                   "kings in your hand?",
                   q, text(words(t.K)));
        break;
    case 10:
        out.Format("There are %s songs on your playlist.  %s of them are country and %s are pop.  With random shuffle "
                   "and no repetition, you listen to %s songs.  What is the probability that you listened to %s %s "
                   "country songs?",
                   text(words(N)), text(capitalWords(t.S)), text(words(t.O)), text(words(t.D)), q, text(words(t.K)));
        break;
    default:
        out.Format("A gardener has %s identical-looking tulip bulbs, of which %s will produce yellow tulips and %s "
                   "will become pink.  %s randomly selects and plants %s of them and then gives the rest away.  When "
                   "the flowers start to bloom, what is the probability that %s %s of them are yellow?",
                   text(words(N)), text(words(t.S)), text(words(t.O)), text(p.He), text(words(t.D)), q,
                   text(words(t.K)));
        break;
    }
    // Favourable draws over all draws of D from N. Exactly K = 2 with S = 4, O = 4 and D = 4 gives
    // 6 * 6 = 36 over C(8, 4) = 70, shown in lowest terms as 18/35.
    answer = probabilityFraction(drawOutcomes(mode, t.S, t.O, t.D, t.K), numberCombinations(N, t.D));
    const int identity[6] = {s, 2, mode, N, t.D, t.K + t.S};
    std::copy(identity, identity + 6, ids);
}

namespace {

// 10, 100 or 1000: the rounding of a probability's percentage to thousandths, as far as it shows places.
int shownPercentDenominator(const MExpression& probability)
{
    double value = 0;
    // Without a finite decimal value there are no digits to look at, so the finest rounding is
    // returned.
    if (!probability.asDecimal(value, 0, 0) || !std::isfinite(value))
        return 1000;
    // Rounding to a whole number of thousandths of a percent first lets fmod test the digits
    // without floating-point residue: 1/8 is 12.5% and becomes 12500.
    const double thousandths = std::round(std::fabs(value) * 100 * 1000);
    int denominator = 10;
    // Each pass asks for one more place while the digits below the current one aren't zero. 12500
    // is a multiple of 100 and stays at 10; 6250, from 1/16, fails for 100 but passes for 10 and
    // ends at 100; 6667, from 1/15, fails both and ends at 1000.
    for (double step = 100; denominator < 1000 && std::fmod(thousandths, step) != 0; step /= 10)
        denominator *= 10;
    return denominator;
}

} // namespace

// Makes a wrong answer by solving another problem of the same family with new numbers, so its size
// and form resemble the real answer. The draw isn't compared with the answer here and may happen
// to equal it.
MExpression MCombinatoricsProbabilityGeneratorQVE::getIncorrectChoice(int kind)
{
    switch (kind) {
    case 0: {
        if (meetsChance(50)) {
            // Ordered picks: n is 5 to 12 for two picks and 6 to 17 for three. The other half of
            // the draws uses unordered groups, as family 0 does in the question itself.
            if (meetsChance(50))
                return probabilityFraction(1, numberPermutations(getRandom(3, 10) + 2, 2));
            return probabilityFraction(1, numberPermutations(getRandom(3, 14) + 3, 3));
        }
        const int d = getRandom(4, 10);
        const int e = getRandom(2, 5);
        return probabilityFraction(1, numberCombinations(d + e, d));
    }
    case 1:
    case 2: {
        const int n = getRandom(6, 12);
        const int k = getRandom(2, n - 2);
        // Kind 1 asks for exactly k, and kind 2 takes at least or at most with equal chance; kinds
        // 3 and 4 divide the modes in the same way below.
        const int mode = kind == 1 ? 0 : meetsChance(50) ? 1 : 2;
        return probabilityFraction(trialOutcomes(mode, n, k), 1LL << n);
    }
    case 3:
    case 4: {
        // The numbers are drawn for mode 0 whatever the sum uses afterwards, so S is K + 2 to K +
        // 5 in these wrong answers.
        const TwoKinds t = TwoKinds::draw(0);
        const int mode = kind == 3 ? 0 : meetsChance(50) ? 1 : 2;
        return probabilityFraction(drawOutcomes(mode, t.S, t.O, t.D, t.K), numberCombinations(t.N(), t.D));
    }
    default:
        // Reached only by a kind outside 0 to 4; generate draws 0 to 4 for the mixed setting and
        // otherwise passes complexity through.
        return MExpression(0L);
    }
}

MQuestion* MCombinatoricsProbabilityGeneratorQVE::generate()
{
    const Options o = live();
    int ids[6] = {0, 0, 0, 0, 0, 0};
    removeAllDeferredChoices();
    // Complexity 5 mixes the families by drawing one for each question; any other value is the
    // family itself. The wrong answers later use this same kind, not the option, so that they fit
    // the question drawn.
    const int kind = o.complexity == 5 ? getRandom(0, 4) : o.complexity;
    m_lastKind = kind;
    CString scenario;
    MExpression answer(0L);
    switch (kind) {
    case 0:
        // Family 0 is split between two methods: picks whose order counts and picks whose order
        // doesn't.
        if (meetsChance(50))
            pickScenarioChooseOrdered(scenario, answer, ids);
        else
            pickScenarioChooseAll(scenario, answer, ids);
        break;
    case 1:
        pickScenarioFiftyFifty(0, scenario, answer, ids);
        break;
    case 2:
        // Mode 1 is at least and mode 2 at most, so this family alternates at random between the
        // two; family 4 does the same with its draws.
        pickScenarioFiftyFifty(getRandom(1, 2), scenario, answer, ids);
        break;
    case 3:
        pickScenarioChooseNumber(0, scenario, answer, ids);
        break;
    default:
        pickScenarioChooseNumber(getRandom(1, 2), scenario, answer, ids);
        break;
    }
    MMathList questionText;
    // With no document there is no page width to ask for, and the text is wrapped at a fixed width
    // instead.
    const MDocument* document = g.document();
    questionText.parseString(scenario, document ? document->getHalfPageWrapWidth() : 3168, nullptr);

    // The answer stays a fraction until this point. It is formatted with 1000, the largest value
    // shownPercentDenominator can return, so the places counted for the wrong answers refer to the
    // same rounding.
    auto shown = [](const MExpression& value) { return formatApproximatingAsNecessary(value, 1000, 1); };
    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionText, shown(answer));
    setDirectionsAndDescription(question);
    // Wrong percentages to the places the answer shows (at least one): three places beside the answer's one
    // would single it out.
    const int wrongDenominator = shownPercentDenominator(answer);
    auto shownWrong = [wrongDenominator](const MExpression& value) {
        return formatApproximatingAsNecessary(value, wrongDenominator, 1);
    };
    int next = 1;
    // Past the cap, 1/m for growing m: distinct, and never the answer twice.
    fillWrongChoices(
        question, next, maxProbabilityChoiceRounds, [&] { return shownWrong(getIncorrectChoice(kind)); }, 2,
        400,
        [&](long m) { return shownWrong(probabilityFraction(1, m)); });
    // Shuffling comes after the choices have been filled in, since the filling works through the
    // slots by number.
    question->scrambleChoices(1);
    question->setSpaceTrailing(m_spaceTrailing);
    return question;
}
