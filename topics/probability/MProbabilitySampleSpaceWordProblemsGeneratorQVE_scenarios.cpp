/*
 * Supplies the stories, sample spaces and outcome counts that the generator turns into questions,
 * from three tables for one, two and many stages. getScenario draws a row, makes its story and
 * gives the written sample space with its size, or for many stages a count worked out from drawn
 * numbers. The wrong-set methods read the same rows: ready-made sets and random slips of them for
 * one stage, rearranged pairs of the label lists for two. Rows are addressed by a scenario number
 * that starts at 1, and several branches name such numbers directly, so the order of the tables is
 * part of the logic.
 */
#include "topics/probability/MProbabilitySampleSpaceWordProblemsGeneratorQVE.h"

#include "core/CString.h"
#include "core/VnRandom.h"
#include "core/VnText.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/engine/MNumber.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MNumberWords.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// One story whose outcomes are written as a single-line set. The text of the set is data as well
// as display: its commas are counted to get the number of outcomes, and its items are split out
// again to build wrong sets.
struct MProbabilitySampleSpaceOneStage
{
    // Shown as it stands, except that the rows getScenario marks as club stories may have their
    // subject replaced.
    const char* story;
    // Must be in braces with ", " between items and no comma inside an item. "{red, blue, green}"
    // has two commas and so counts as 3 outcomes; an item holding a comma would raise the count
    // and be split in two.
    const char* sampleSpace;
    // Wrong sample spaces, each unlike the others and the sample space.
    const char* wrong[5];
};

// One story of two steps, described by the labels of each step. Rows whose second step depends on
// the first also carry the finished lines, because a full grid of the two lists would pair an item
// with itself.
struct MProbabilitySampleSpaceTwoStage
{
    const char* story;
    // Labels separated by bare commas. A space after a comma would stay part of the label, since
    // the split does not trim.
    const char* firstLabels;
    // Also filled in for the rows with written-out lines: their sample space does not use it, but
    // their wrong sets are built from both label lists.
    const char* secondLabels;
    // The written-out lines of a draw without return; null for the pairs of the two label lists.
    const char* lines[3];
};

// One story with numbers left open. The outcomes are not listed; probabilitySampleSpaceManyCount
// holds the matching formula under the row's number, so a row and its case there must change
// together.
struct MProbabilitySampleSpaceManyStage
{
    // A printf-style format. %s takes a number's text and %i a plain integer; which arguments are
    // passed, and in what order, is decided by row number in getScenario, so a changed placeholder
    // needs a change there too.
    const char* story;
    // Both ends of a range can be drawn. This first number is the n of the count formula, mostly
    // the number of repeats, and it is the one createProblem varies to get counts of the same
    // kind.
    int firstLow;
    int firstHigh;
    // The second number is drawn only where secondHigh is above 0. For rows 21 and 22 the range 4
    // to 6 holds half the limit named in the story, not the limit itself.
    int secondLow;
    int secondHigh;
};

// One stage: story and sample space; "The chess club" in a story may become "The band".
const MProbabilitySampleSpaceOneStage probabilitySampleSpaceOneStage[] = {
    {"You flip a coin once.",
     "{heads, tails}",
     {"{coin, heads, tails}", "{heads, heads}", "{tails, tails}", "{heads}", "{tails}"}},
    {"A spinner can land on either red or blue.  You spin once.",
     "{red, blue}",
     {"{spinner, red}", "{red}", "{blue, blue}", "{spinner, red, blue}", "{blue}"}},
    {"A spinner can land on either red, blue, or green.  You spin once.",
     "{red, blue, green}",
     {"{red, blue}", "{blue, green}", "{blue}", "{spinner, red, blue, green}", "{spinner, red}"}},
    {"A spinner can land on either red, blue, green, or yellow.  You spin once.",
     "{red, blue, green, yellow}",
     {"{red}", "{red, blue, yellow}", "{blue, green, yellow}", "{spinner, red, blue, green, yellow}",
      "{spinner, yellow}"}},
    {"A pizza stand offers hand-tossed, pan, and thin-crust pizza.",
     "{hand-tossed, pan, thin-crust}",
     {"{pizza, hand-tossed, pan, thin-crust}", "{hand-tossed, tomato, cheese}", "{pan, thin-crust, cheese}",
      "{thin-crust, thick-crust}", "{pizza, hand-tossed}"}},
    {"A hot dog stand offers both small and large hot dogs.",
     "{small, large}",
     {"{size, small, medium, large}", "{size, small, large}", "{small, medium}",
      "{small, medium, large, extra large}", "{small, large, extra large}"}},
    {"A sandwich shop has three types of sandwiches: ham, turkey, and chicken.",
     "{ham, turkey, chicken}",
     {"{sandwich, ham, turkey, chicken}", "{sandwich, ham, turkey}", "{chicken, ham, turkey, meatball}",
      "{turkey, chicken}", "{ham}"}},
    {"A sandwich shop has four types of sandwiches: ham, turkey, chicken, and PB&J.",
     "{ham, turkey, chicken, PB&J}",
     {"{sandwich, ham, turkey, chicken, PB&J}", "{ham, turkey, PB&J}", "{sandwich, ham}",
      "{ham, turkey, chicken, PB&J, white bread}", "{turkey, chicken, PB&J}"}},
    {"A bagel shop has two types of bagels: plain and onion.",
     "{plain, onion}",
     {"{bagel, plain, onion}", "{bagel, onion}", "{plain}", "{onion}", "{plain, onion, raisin}"}},
    {"A bagel shop has three types of bagels: plain, onion, and raisin.",
     "{plain, onion, raisin}",
     {"{bagel, plain}", "{bagel, onion}", "{bagel, plain, onion, raisin}",
      "{plain, onion, raisin, everything}", "{plain, raisin}"}},
    {"An ice cream stand offers three flavors: strawberry, chocolate, and vanilla.",
     "{strawberry, chocolate, vanilla}",
     {"{strawberry, chocolate, mint}", "{strawberry}", "{ice cream, chocolate}",
      "{ice cream, strawberry, chocolate, vanilla}", "{vanilla}"}},
    {"An ice cream stand offers four flavors: strawberry, chocolate, vanilla, and mint chocolate chip.",
     "{strawberry, chocolate, vanilla, mint cc}",
     {"{ice cream, strawberry, chocolate, vanilla, mint cc}", "{ice cream, strawberry}", "{bowl, cone}",
      "{strawberry, vanilla, mint cc}", "{vanilla}"}},
    {"A coffee shop offers French roast and Italian roast coffee.",
     "{French roast, Italian roast}",
     {"{coffee, French roast, Italian roast}", "{coffee, French roast}", "{French roast}", "{Italian roast}",
      "{French roast, Italian roast, American roast}"}},
    {"A coffee shop offers French roast, Italian roast, and American roast coffee.",
     "{French roast, Italian roast, American roast}",
     {"{coffee, French roast, Italian roast, American roast}", "{coffee, American roast}", "{French roast}",
      "{Italian roast}", "{Italian roast, American roast}"}},
    {"A new car is available in red, white, and green.",
     "{red, white, green}",
     {"{car, red, white, green}", "{car, white}", "{red}", "{car white}", "{car, color, red, white, green}"}},
    {"A new car is available in red, white, green, and black.",
     "{red, white, green, black}",
     {"{car, red, white, green, black}", "{car, color, red}", "{color, red, white, green, black}", "{red}",
      "{color, red}"}},
    {"A basketball player attempts a shot that can result in a score or a miss.",
     "{score, miss}",
     {"{score}", "{miss}", "{shoot, score}", "{shoot, miss}", "{shoot, score, miss}"}},
    {"A softball player bats in a game.  The at-bat can result in an out, getting on base, or hitting a home "
     "run.",
     "{out, on base, home run}",
     {"{at-bat, out, on base, home run}", "{at-bat, out}", "{out, on base}", "{on base, home run}",
      "{home run}"}},
    {"A football player attempts a pass in overtime.  The pass attempt can result in a completion, an "
     "incompletion, or a turnover.",
     "{completion, incompletion, turnover}",
     {"{attempt, completion}", "{attempt, completion, incompletion, turnover}", "{completion, incompletion}",
      "{incompletion}", "{turnover}"}},
    {"A soccer player takes a penalty kick.  The attempt can result in a goal or a miss.",
     "{goal, miss}",
     {"{goal}", "{miss}", "{kick, goal}", "{kick, miss}", "{kick, goal, miss}"}},
    {"A room in a house needs to be painted.  The room can be painted either white or yellow.",
     "{white, yellow}",
     {"{paint, white, yellow}", "{paint, house, white, yellow}", "{paint, color, white, yellow}", "{white}",
      "{yellow}"}},
    {"A room in a house needs to be painted.  The room can be painted white, yellow, or pink.",
     "{white, yellow, pink}",
     {"{paint, white, yellow, pink}", "{paint, house, color, white, yellow, pink}",
      "{paint, color, white, yellow, pink}", "{white}", "{pink}"}},
    {"A jewelry store sells rings with either a ruby, sapphire, or emerald gemstone.",
     "{ruby, sapphire, emerald}",
     {"{gemstone, ruby, sapphire, emerald}", "{ruby, sapphire, emerald, diamond}", "{ruby}", "{sapphire}",
      "{gemstone, ruby}"}},
    {"A jewelry store sells rings with either a ruby, sapphire, emerald, or diamond gemstone.",
     "{ruby, sapphire, emerald, diamond}",
     {"{gemstone, ruby, sapphire, emerald, diamond}", "{ruby, sapphire, emerald}", "{gemstone, ruby}",
      "{ruby}", "{diamond}"}},
    {"The chess club must decide when to meet for a practice.  The possible times are 3, 4, or 5 p.m.",
     "{3, 4, 5}",
     {"{time, 3, 4, 5}", "{time, 3}", "{3, 4, 5, 6}", "{4, 5, 6}", "{3}"}},
    {"The chess club must decide when to meet for a practice.  The possible days are Tuesday or Wednesday.",
     "{Tuesday, Wednesday}",
     {"{date, Tuesday, Wednesday}", "{date, Tuesday}", "{Tuesday, Wednesday, Thursday}", "{date, Wednesday}",
      "{Tuesday, Thursday}"}},
    {"The chess club must decide when to meet for a practice.  The possible days are Tuesday, Wednesday, or "
     "Thursday.",
     "{Tuesday, Wednesday, Thursday}",
     {"{date, Tuesday, Wednesday, Thursday}", "{date, Tuesday}", "{Wednesday}", "{Tuesday, Thursday}",
      "{Friday}"}},
    {"You roll a six-sided die.",
     "{1, 2, 3, 4, 5, 6}",
     {"{six-sided die, 1, 2, 3, 4, 5, 6}", "{six-sided die, 6}", "{1, 2, 3}", "{1, 3, 5}", "{2, 4, 6}"}},
    {"When a button is pressed, a computer program outputs a random odd number greater than 1 and less than "
     "11.  You press the button once.",
     "{3, 5, 7, 9}",
     {"{1, 3, 5, 7, 9, 11}", "{press, 1, 11}", "{computer, 3, 5, 7, 9}", "{2, 3, 4, 5, 6, 7, 8, 9, 10}",
      "{computer, program, press, 5}"}},
    {"When a button is pressed, a computer program outputs a random odd number greater than 1 and less than "
     "13.  You press the button once.",
     "{3, 5, 7, 9, 11}",
     {"{press, 3, 5, 7, 9, 11}", "{odd, 3, 5, 7, 9, 11}", "{program, 3, 5}", "{4, 6, 8, 10}", "{1, 11}"}},
    {"When a button is pressed, a computer program outputs a random even number greater than 0 and less than "
     "10.  You press the button once.",
     "{2, 4, 6, 8}",
     {"{press, 2, 4}", "{even, 2, 4, 6, 8}", "{even, odd}", "{3, 5, 7}", "{program, 2, 8}"}},
    {"When a button is pressed, a computer program outputs a random even number greater than 0 and less than "
     "12.  You press the button once.",
     "{2, 4, 6, 8, 10}",
     {"{even, 2, 4, 6, 8, 10}", "{even, odd}", "{2, 10}", "{1, 11}", "{2, 4, 6, 8}"}},
    {"A basket contains one apple, one peach, and one orange.  You randomly pick a piece of fruit.",
     "{apple, peach, orange}",
     {"{apple, peach}", "{peach, orange}", "{fruit, apple, peach, orange}", "{fruit, apple}",
      "{fruit, peach}"}},
    {"A basket contains two apples and three peaches.  You randomly pick a piece of fruit.",
     "{apple\xE2\x82\x81"
     ", apple\xE2\x82\x82"
     ", peach\xE2\x82\x81"
     ", peach\xE2\x82\x82"
     ", peach\xE2\x82\x83"
     "}",
     {"{apple\xE2\x82\x81"
      ", apple\xE2\x82\x82"
      ", peach}",
      "{fruit, apple\xE2\x82\x81"
      ", apple\xE2\x82\x82"
      ", peach\xE2\x82\x81"
      ", peach\xE2\x82\x82"
      ", peach\xE2\x82\x83"
      "}",
      "{fruit, apple}",
      "{apple\xE2\x82\x81"
      ", apple\xE2\x82\x82"
      ", apple\xE2\x82\x83"
      ", peach\xE2\x82\x81"
      ", peach\xE2\x82\x82"
      "}",
      "{apple\xE2\x82\x81"
      ", apple\xE2\x82\x82"
      ", peach\xE2\x82\x81"
      ", peach\xE2\x82\x82"
      "}"}},
    {"A bag contains one red marble, one green marble, and one blue marble.  You randomly pick a marble.",
     "{red, green, blue}",
     {"{red}", "{marble, red}", "{marble, red, green, blue}", "{red, green}", "{blue}"}},
    {"A bag contains two red marbles and three blue marbles.  You randomly pick a marble.",
     "{red\xE2\x82\x81"
     ", red\xE2\x82\x82"
     ", blue\xE2\x82\x81"
     ", blue\xE2\x82\x82"
     ", blue\xE2\x82\x83"
     "}",
     {"{red}", "{marble, red}",
      "{marble, red\xE2\x82\x81"
      ", red\xE2\x82\x82"
      ", blue\xE2\x82\x81"
      ", blue\xE2\x82\x82"
      ", blue\xE2\x82\x83"
      "}",
      "{red\xE2\x82\x81"
      ", red\xE2\x82\x82"
      ", red\xE2\x82\x83"
      ", blue\xE2\x82\x81"
      ", blue\xE2\x82\x82"
      "}",
      "{blue}"}},
    {"A bag contains three real diamonds and two fake diamonds.  You randomly pick a diamond.",
     "{real\xE2\x82\x81"
     ", real\xE2\x82\x82"
     ", real\xE2\x82\x83"
     ", fake\xE2\x82\x81"
     ", fake\xE2\x82\x82"
     "}",
     {"{real}", "{diamond, real}",
      "{diamond, real\xE2\x82\x81"
      ", real\xE2\x82\x82"
      ", real\xE2\x82\x83"
      ", fake\xE2\x82\x81"
      ", fake\xE2\x82\x82"
      "}",
      "{real\xE2\x82\x81"
      ", real\xE2\x82\x82"
      ", fake\xE2\x82\x81"
      ", fake\xE2\x82\x82"
      ", fake\xE2\x82\x83"
      "}",
      "{fake}"}},
    {"There is one quarter, one dime, and one nickel in your pocket.  You randomly pick a coin.",
     "{quarter, dime, nickel}",
     {"{quarter}", "{coin, quarter, dime, nickel}", "{quarter, dime}", "{coin, dime}",
      "{quarter, dime, nickel, penny}"}},
    {"There are two dimes and a nickel in your pocket.  You randomly pick a coin.",
     "{dime\xE2\x82\x81"
     ", dime\xE2\x82\x82"
     ", nickel}",
     {"{dime}",
      "{coin, dime\xE2\x82\x81"
      ", dime\xE2\x82\x82"
      ", nickel}",
      "{coin, nickel}", "{nickel}",
      "{dime, nickel\xE2\x82\x81"
      ", nickel\xE2\x82\x82"
      "}"}},
    {"There are two girls and a boy on a trivia team.  One team member is randomly picked to answer a "
     "question.",
     "{girl\xE2\x82\x81"
     ", girl\xE2\x82\x82"
     ", boy}",
     {"{girl}", "{boy}", "{question}", "{question, girl}",
      "{girl, boy\xE2\x82\x81"
      ", boy\xE2\x82\x82"
      "}"}},
};

// Two stages: story and the label lists of the two stages; the last ten draw twice without
// returning the first item, so their sample space is written out in three lines.
const MProbabilitySampleSpaceTwoStage probabilitySampleSpaceTwoStage[] = {
    {"You flip a coin twice.", "H,T", "H,T", {nullptr, nullptr, nullptr}},
    {"A spinner can land on either red or blue.  You spin twice.", "R,B", "R,B", {nullptr, nullptr, nullptr}},
    {"A spinner can land on either red, blue, or green.  You spin twice.",
     "R,B,G",
     "R,B,G",
     {nullptr, nullptr, nullptr}},
    {"A spinner can land on either red or blue.  You spin and then roll a six-sided die.",
     "R,B",
     "1,2,3,4,5,6",
     {nullptr, nullptr, nullptr}},
    {"You flip a coin and then roll a six-sided die.", "H,T", "1,2,3,4,5,6", {nullptr, nullptr, nullptr}},
    {"A spinner can land on either red or blue.  You flip a coin and then spin the spinner.",
     "H,T",
     "R,B",
     {nullptr, nullptr, nullptr}},
    {"A spinner can land on either red, blue, or green.  You flip a coin and then spin the spinner.",
     "H,T",
     "R,B,G",
     {nullptr, nullptr, nullptr}},
    {"A spinner can land on either red, blue, green, or yellow.  You flip a coin and then spin the spinner.",
     "H,T",
     "R,B,G,Y",
     {nullptr, nullptr, nullptr}},
    {"A spinner can land on either red, blue, green, yellow, or purple.  You flip a coin and then spin the "
     "spinner.",
     "H,T",
     "R,B,G,Y,P",
     {nullptr, nullptr, nullptr}},
    {"A spinner can land on either red, blue, green, yellow, purple, or orange.  You flip a coin and then "
     "spin the spinner.",
     "H,T",
     "R,B,G,Y,P,O",
     {nullptr, nullptr, nullptr}},
    {"A pizza stand offers both hand-tossed and pan pizza.  Each pizza can either be a white pizza with no "
     "sauce or a red pizza with sauce.",
     "H,P",
     "W,R",
     {nullptr, nullptr, nullptr}},
    {"A pizza stand offers hand-tossed, pan, and thin-crust pizza.  Each pizza can either be a white pizza "
     "with no sauce or a red pizza with sauce.",
     "H,P,T",
     "W,R",
     {nullptr, nullptr, nullptr}},
    {"A hot dog stand offers both small and large hot dogs.  Each hot dog can be ordered plain or with "
     "ketchup.",
     "S,L",
     "P,K",
     {nullptr, nullptr, nullptr}},
    {"A hot dog stand offers both small and large hot dogs.  Each hot dog can be ordered plain or with "
     "mustard.",
     "S,L",
     "P,M",
     {nullptr, nullptr, nullptr}},
    {"A sandwich shop has three types of sandwiches: ham, turkey, and chicken.  Each sandwich can be ordered "
     "with white bread or multi-grain bread.",
     "H,T,C",
     "W,M",
     {nullptr, nullptr, nullptr}},
    {"A sandwich shop has four types of sandwiches: ham, turkey, chicken, and PB&J.  Each sandwich can be "
     "ordered with white bread or multi-grain bread.",
     "H,T,C,P",
     "W,M",
     {nullptr, nullptr, nullptr}},
    {"A sandwich shop has three types of sandwiches: ham, turkey, and chicken.  Each sandwich can be ordered "
     "with white bread, multi-grain bread, or rye bread.",
     "H,T,C",
     "W,M,R",
     {nullptr, nullptr, nullptr}},
    {"A sandwich shop has four types of sandwiches: ham, turkey, chicken, and PB&J.  Each sandwich can be "
     "ordered with white bread, multi-grain bread, or rye bread.",
     "H,T,C,P",
     "W,M,R",
     {nullptr, nullptr, nullptr}},
    {"A bagel shop has two types of bagels: plain and onion.  Each bagel can be ordered with no spread, with "
     "butter, or with cream cheese.",
     "P,O",
     "N,B,C",
     {nullptr, nullptr, nullptr}},
    {"A bagel shop has three types of bagels: plain, onion, and raisin.  Each bagel can be ordered with no "
     "spread, with butter, or with cream cheese.",
     "P,O,R",
     "N,B,C",
     {nullptr, nullptr, nullptr}},
    {"An ice cream stand offers single-scoop waffle-cones or bowls.  Three flavors are available: "
     "strawberry, chocolate, and vanilla.",
     "W,B",
     "S,C,V",
     {nullptr, nullptr, nullptr}},
    {"An ice cream stand offers single-scoop waffle-cones or bowls.  Four flavors are available: strawberry, "
     "chocolate, vanilla, and mint chocolate chip.",
     "W,B",
     "S,C,V,M",
     {nullptr, nullptr, nullptr}},
    {"A coffee shop offers small, medium, and large sizes.  Customers can choose between French roast and "
     "Italian roast.",
     "S,M,L",
     "F,I",
     {nullptr, nullptr, nullptr}},
    {"A coffee shop offers small, medium, and large sizes.  Customers can choose between French roast, "
     "Italian roast, and American roast.",
     "S,M,L",
     "F,I,A",
     {nullptr, nullptr, nullptr}},
    {"A new car is available in a sedan model and a hatchback model.  It is available in red, white, and "
     "green.",
     "S,H",
     "R,W,G",
     {nullptr, nullptr, nullptr}},
    {"A new car is available in a sedan model and a hatchback model.  It is available in red, white, green, "
     "and black.",
     "S,H",
     "R,W,G,B",
     {nullptr, nullptr, nullptr}},
    {"A new car is available in a sedan model and a hatchback model.  It is available in red, white, green, "
     "black, and yellow.",
     "S,H",
     "R,W,G,B,Y",
     {nullptr, nullptr, nullptr}},
    {"A basketball player attempts two free throws.  Each attempt results in a score or a miss.",
     "S,M",
     "S,M",
     {nullptr, nullptr, nullptr}},
    {"A softball player bats twice in a game.  Each at-bat results in an out, getting on base, or hitting a "
     "home run.",
     "O,B,H",
     "O,B,H",
     {nullptr, nullptr, nullptr}},
    {"A football player attempts two passes in overtime.  Each pass attempt results in a completion, an "
     "incompletion, or a turnover.",
     "C,I,T",
     "C,I,T",
     {nullptr, nullptr, nullptr}},
    {"A soccer player takes two penalty kicks in a game.  Each attempt results in a goal or a miss.",
     "G,M",
     "G,M",
     {nullptr, nullptr, nullptr}},
    {"Two rooms in a house need to be painted.  Each room can be painted either white or yellow.",
     "W,Y",
     "W,Y",
     {nullptr, nullptr, nullptr}},
    {"Two rooms in a house need to be painted.  Each room can be painted white, yellow, or pink.",
     "W,Y,P",
     "W,Y,P",
     {nullptr, nullptr, nullptr}},
    {"A jewelry store sells gold and platinum rings.  Each ring is fitted with a ruby, sapphire, or emerald "
     "gemstone.",
     "G,P",
     "R,S,E",
     {nullptr, nullptr, nullptr}},
    {"A jewelry store sells gold and platinum rings.  Each ring is fitted with a ruby, sapphire, emerald, or "
     "diamond gemstone.",
     "G,P",
     "R,S,E,D",
     {nullptr, nullptr, nullptr}},
    {"The chess club must decide when to meet for a practice.  The possible days are Tuesday, Wednesday, or "
     "Thursday.  The possible times are 3, 4, or 5 p.m.",
     "T,W,R",
     "3,4,5",
     {nullptr, nullptr, nullptr}},
    {"The chess club must decide when to meet for a practice.  The possible days are Tuesday or Wednesday.  "
     "The possible times are 3, 4, or 5 p.m.",
     "T,W",
     "3,4,5",
     {nullptr, nullptr, nullptr}},
    {"The chess club must decide when to meet for a practice.  The possible days are Tuesday, Wednesday, or "
     "Thursday.  The possible times are 3 or 4 p.m.",
     "T,W,R",
     "3,4",
     {nullptr, nullptr, nullptr}},
    {"When a button is pressed, a computer program outputs a random odd number greater than 1 and less than "
     "9.  You press the button twice.",
     "3,5,7",
     "3,5,7",
     {nullptr, nullptr, nullptr}},
    {"When a button is pressed, a computer program outputs a random even number greater than 0 and less than "
     "8.  You press the button twice.",
     "2,4,6",
     "2,4,6",
     {nullptr, nullptr, nullptr}},
    {"A bag contains one red marble, one green marble, and one blue marble.  You randomly pick a marble and "
     "keep it to play with.  Then your friend picks a marble from the bag.",
     "R,G,B",
     "R,G,B",
     {"{(R, G), (R, B), ", " (G, R), (G, B), ", " (B, R), (B, G)}"}},
    {"A bag contains one red marble and two green marbles.  You randomly pick a marble and keep it to play "
     "with.  Then your friend picks a marble from the bag.",
     "R,G\xE2\x82\x81"
     ",G\xE2\x82\x82",
     "R,G\xE2\x82\x81"
     ",G\xE2\x82\x82",
     {"{(R, G\xE2\x82\x81"
      "), (R, G\xE2\x82\x82"
      "), ",
      " (G\xE2\x82\x81"
      ", R), (G\xE2\x82\x81"
      ", G\xE2\x82\x82"
      "), ",
      " (G\xE2\x82\x82"
      ", R), (G\xE2\x82\x82"
      ", G\xE2\x82\x81"
      ")}"}},
    {"A basket contains one apple, one peach, and one orange.  You randomly pick a piece of fruit to eat.  "
     "Then you pick another piece to eat later.",
     "A,P,O",
     "A,P,O",
     {"{(A, P), (A, O), ", " (P, A), (P, O), ", " (O, A), (O, P)}"}},
    {"A basket contains two apples and a peach.  You randomly pick a piece of fruit to eat.  Then you pick "
     "another piece to eat later.",
     "A\xE2\x82\x81"
     ",A\xE2\x82\x82"
     ",P",
     "A\xE2\x82\x81"
     ",A\xE2\x82\x82"
     ",P",
     {"{(A\xE2\x82\x81"
      ", A\xE2\x82\x82"
      "), (A\xE2\x82\x81"
      ", P), ",
      " (A\xE2\x82\x82"
      ", A\xE2\x82\x81"
      "), (A\xE2\x82\x82"
      ", P), ",
      " (P, A\xE2\x82\x81"
      "), (P, A\xE2\x82\x82"
      ")}"}},
    {"A bag contains two real diamonds and a fake diamond.  You randomly pick a diamond for your friend and "
     "then pick another for yourself.",
     "R\xE2\x82\x81"
     ",R\xE2\x82\x82"
     ",F",
     "R\xE2\x82\x81"
     ",R\xE2\x82\x82"
     ",F",
     {"{(R\xE2\x82\x81"
      ", R\xE2\x82\x82"
      "), (R\xE2\x82\x81"
      ", F), ",
      " (R\xE2\x82\x82"
      ", R\xE2\x82\x81"
      "), (R\xE2\x82\x82"
      ", F), ",
      " (F, R\xE2\x82\x81"
      "), (F, R\xE2\x82\x82"
      ")}"}},
    {"There is one quarter, one dime, and one nickel in your pocket.  You randomly pick a coin from your "
     "pocket and place it on the counter.  Then you pick a second coin from your pocket.",
     "Q,D,N",
     "Q,D,N",
     {"{(Q, D), (Q, N), ", " (D, Q), (D, N), ", " (N, Q), (N, D)}"}},
    {"There are two dimes and a nickel in your pocket.  You randomly pick a coin from your pocket and place "
     "it on the counter.  Then you pick a second coin from your pocket.",
     "D\xE2\x82\x81"
     ",D\xE2\x82\x82"
     ",N",
     "D\xE2\x82\x81"
     ",D\xE2\x82\x82"
     ",N",
     {"{(D\xE2\x82\x81"
      ", D\xE2\x82\x82"
      "), (D\xE2\x82\x81"
      ", N), ",
      " (D\xE2\x82\x82"
      ", D\xE2\x82\x81"
      "), (D\xE2\x82\x82"
      ", N), ",
      " (N, D\xE2\x82\x81"
      "), (N, D\xE2\x82\x82"
      ")}"}},
    {"There are two boys and a girl on a trivia team.  Two questions remain.  One team member is randomly "
     "picked to answer the first question and a different member is picked to answer the second question.",
     "B\xE2\x82\x81"
     ",B\xE2\x82\x82"
     ",G",
     "B\xE2\x82\x81"
     ",B\xE2\x82\x82"
     ",G",
     {"{(B\xE2\x82\x81"
      ", B\xE2\x82\x82"
      "), (B\xE2\x82\x81"
      ", G), ",
      " (B\xE2\x82\x82"
      ", B\xE2\x82\x81"
      "), (B\xE2\x82\x82"
      ", G), ",
      " (G, B\xE2\x82\x81"
      "), (G, B\xE2\x82\x82"
      ")}"}},
    {"There are two girls and a boy on a trivia team.  Two questions remain.  One team member is randomly "
     "picked to answer the first question and a different member is picked to answer the second question.",
     "G\xE2\x82\x81"
     ",G\xE2\x82\x82"
     ",B",
     "G\xE2\x82\x81"
     ",G\xE2\x82\x82"
     ",B",
     {"{(G\xE2\x82\x81"
      ", G\xE2\x82\x82"
      "), (G\xE2\x82\x81"
      ", B), ",
      " (G\xE2\x82\x82"
      ", G\xE2\x82\x81"
      "), (G\xE2\x82\x82"
      ", B), ",
      " (B, G\xE2\x82\x81"
      "), (B, G\xE2\x82\x82"
      ")}"}},
    {"Three chocolates remain in a box of chocolates.  One has cherry filling and the other two have nuts "
     "inside.  You randomly pick a piece for yourself.  Then you pick a piece for your friend.",
     "C,P\xE2\x82\x81"
     ",P\xE2\x82\x82",
     "C,P\xE2\x82\x81"
     ",P\xE2\x82\x82",
     {"{(C, P\xE2\x82\x81"
      "), (C, P\xE2\x82\x82"
      "), ",
      " (P\xE2\x82\x81"
      ", C), (P\xE2\x82\x81"
      ", P\xE2\x82\x82"
      "), ",
      " (P\xE2\x82\x82"
      ", C), (P\xE2\x82\x82"
      ", P\xE2\x82\x81"
      ")}"}},
};

// Many stages: the story format and the ranges of its numbers (a second range of 0 to 0: none).
const MProbabilitySampleSpaceManyStage probabilitySampleSpaceManyStage[] = {
    {"You flip a coin %s times.", 7, 12, 0, 0},
    {"A spinner can land on either red or blue.  You spin %s times.", 7, 12, 0, 0},
    {"A spinner can land on either red, blue, or green.  You spin %s times.", 4, 7, 0, 0},
    {"A spinner can land on either red or blue.  You spin %s times and then roll a six-sided die.", 4, 8, 0,
     0},
    {"You flip a coin %s times and then roll a six-sided die.", 4, 8, 0, 0},
    {"A pizza stand offers both hand-tossed and pan pizza.  Customers can add any combination of the %s "
     "available toppings.",
     5, 10, 0, 0},
    {"A sandwich shop has three types of sandwiches: ham, turkey, and chicken.  Each sandwich can be ordered "
     "with white bread or multi-grain bread.  Customers can add any combination of the %s available "
     "toppings.",
     4, 8, 0, 0},
    {"A new car is available in a sedan model and a hatchback model.  It is available in %s different "
     "colors.  Customers can choose to add any combination of %s optional features.",
     5, 8, 4, 6},
    {"A basketball player attempts %s free throws.  Each attempt results in a score or a miss.", 5, 10, 0, 0},
    {"A softball player bats %s times in a game.  Each at-bat results in an out, getting on base, or hitting "
     "a home run.",
     4, 6, 0, 0},
    {"A football player attempts %s passes in overtime.  Each pass attempt results in a completion, an "
     "incompletion, or a turnover.",
     4, 6, 0, 0},
    {"A soccer player takes %s penalty kicks in a game.  Each attempt results in a goal or a miss.", 5, 10, 0,
     0},
    {"%s rooms in a house need to be painted.  Each room can be painted white or yellow.", 5, 10, 0, 0},
    {"%s rooms in a house need to be painted.  Each room can be painted white, yellow, or pink.", 4, 6, 0, 0},
    {"A jewelry store sells gold and platinum rings.  Each ring is available in %s styles and is fitted with "
     "one of %s gemstones.",
     5, 10, 5, 10},
    {"A padlock's combination is %s digits long.", 4, 6, 0, 0},
    {"The chess club must decide when and where to meet for a practice.  The possible days are Tuesday, "
     "Wednesday, or Thursday.  The possible times are 3, 4, or 5 p.m.  There are %s classrooms available.",
     5, 10, 0, 0},
    {"The chess club must decide when and where to meet for a practice.  The possible days are Monday, "
     "Tuesday, Wednesday, or Thursday.  The possible times are 3, 4, or 5 p.m.  There are %s classrooms "
     "available.",
     5, 10, 0, 0},
    {"A math quiz has %s true/false questions.", 5, 10, 0, 0},
    {"A math quiz has %s multiple choice questions.  Each question has four options: A, B, C, and D.", 4, 7,
     0, 0},
    {"When a button is pressed, a computer program outputs a random even number greater than 0 and less than "
     "%i.  You press the button %s times.",
     4, 6, 4, 6},
    {"When a button is pressed, a computer program outputs a random odd number greater than 1 and less than "
     "%i.  You press the button %s times.",
     4, 6, 4, 6},
    {"A bag contains tickets numbered 0 to 9.  One at a time, you pick %s tickets without returning the "
     "tickets to the bag.  To create a password, you write down each number in the order picked.",
     4, 5, 0, 0},
    {"%s books need to be placed on a shelf.  You randomly arrange the books on the shelf from left to "
     "right.",
     5, 7, 0, 0},
};

// The sizes follow the tables, so a new row is drawn without further change. Its place matters,
// though: a row inserted before the club stories shifts the row ranges tested in getScenario, and
// one inserted in the many-stage table shifts the cases of the count formula. A many-stage row
// added at the end gets the factorial formula until it has a case of its own.
constexpr int probabilitySampleSpaceOneStageCount = int(std::size(probabilitySampleSpaceOneStage));
constexpr int probabilitySampleSpaceTwoStageCount = int(std::size(probabilitySampleSpaceTwoStage));
constexpr int probabilitySampleSpaceManyStageCount = int(std::size(probabilitySampleSpaceManyStage));

// The stories of a club's practice name the chess club or the band, an even chance.
CString probabilitySampleSpaceClubStory(const char* story, bool club)
{
    // Works on a copy, so the table text stays as it is for the next draw.
    CString text(story);
    // The chance is drawn only for club stories, because && stops at a false `club`. Other stories
    // therefore use up no random number here.
    if (club && !meetsChance(50))
        text.Replace("The chess club", "The band");
    return text;
}

// Turns a list such as "H,T" into the labels H and T; empty parts are dropped, so an empty text
// gives an empty list.
QStringList probabilitySampleSpaceLabels(const CString& labels)
{
    // Decoding as UTF-8 matters for labels with subscript digits, which take several bytes each:
    // "R,G\xE2\x82\x81" becomes R and a G with its subscript, two labels.
    return QString::fromUtf8(static_cast<const char*>(labels)).split(',', Qt::SkipEmptyParts);
}

// Appends one pair such as "(H, 1)" to the given line as five separate objects. The opening
// parenthesis is what probabilitySampleSpaceElements counts, so a pair must contribute exactly
// one.
void probabilitySampleSpacePair(MMathList& out, int line, const QString& first, const QString& second)
{
    out.appendToLine(line, MMathObject("("));
    out.appendToLine(line, MMathObject(CString(first)));
    out.appendToLine(line, MMathObject(", "));
    out.appendToLine(line, MMathObject(CString(second)));
    out.appendToLine(line, MMathObject(")"));
}

// Lines of pairs: line i pairs rows[i] with every column label; pairs are separated by ", " and every line
// after the first starts with " ".
void probabilitySampleSpaceGrid(MMathList& out, const QStringList& rows, const QStringList& columns)
{
    out.appendToLine(0, MMathObject("{"));
    for (int i = 0; i < rows.size(); ++i) {
        if (i > 0)
            out.appendToLine(i, MMathObject(" "));
        for (int j = 0; j < columns.size(); ++j) {
            probabilitySampleSpacePair(out, i, rows[i], columns[j]);
            // Only the last pair of the last row goes without a comma; the last pair of an earlier
            // row keeps it, as the set continues on the next line.
            if (i + 1 < rows.size() || j + 1 < columns.size())
                out.appendToLine(i, MMathObject(", "));
        }
    }
    out.appendToLine(std::max<int>(0, int(rows.size()) - 1), MMathObject("}"));
}

// One line of pairs, each but the last followed by ", " and, when spaced, each but the first preceded by
// " ".
void probabilitySampleSpaceRow(MMathList& out, const QStringList& firsts, const QStringList& seconds,
                               bool spaced)
{
    // Items are matched by position, not crossed, and the longer list loses its tail: R,B with 1
    // to 6 gives only (R, 1) and (B, 2). An empty list on either side gives "{}".
    const int n = int(std::min(firsts.size(), seconds.size()));
    out.appendToLine(0, MMathObject("{"));
    for (int i = 0; i < n; ++i) {
        if (spaced && i > 0)
            out.appendToLine(0, MMathObject(" "));
        probabilitySampleSpacePair(out, 0, firsts[i], seconds[i]);
        if (i + 1 < n)
            out.appendToLine(0, MMathObject(", "));
    }
    out.appendToLine(0, MMathObject("}"));
}

// Writes all labels as one single outcome, so H,T,H,T becomes "{(H, T, H, T)}". It shows the
// mistake of listing the labels instead of combining them.
void probabilitySampleSpaceTuple(MMathList& out, const QStringList& labels)
{
    out.appendToLine(0, MMathObject("{("));
    for (int i = 0; i < labels.size(); ++i) {
        out.appendToLine(0, MMathObject(CString(labels[i])));
        if (i + 1 < labels.size())
            out.appendToLine(0, MMathObject(", "));
    }
    out.appendToLine(0, MMathObject(")}"));
}

// The items of a set written on one line, "{a, b}".
QStringList probabilitySampleSpaceItems(MMathList set)
{
    MMathList* line = set.getNumLines() > 0 ? set.getLine(0) : &set;
    QString text = line ? QString::fromUtf8(static_cast<const char*>(line->print())).trimmed() : QString();
    // At most one brace is taken from each end. The later split at ", " then turns "{coin, heads,
    // tails}" into three items, while "{car white}" stays one item because it has no comma.
    if (text.startsWith('{'))
        text.remove(0, 1);
    if (text.endsWith('}'))
        text.chop(1);
    // Repeats are kept here: "{heads, heads}" gives two items, so the set can be written out again
    // the way it was. Leaving repeats out is the task of probabilitySampleSpaceAsSet.
    QStringList items;
    for (const QString& item : text.split(QStringLiteral(", "), Qt::SkipEmptyParts))
        items.append(item.trimmed());
    return items;
}

// A set's items as a set: order and repeats left out, as two sets are compared.
QStringList probabilitySampleSpaceAsSet(QStringList items)
{
    // The result serves only for comparing. [tails, heads, heads] and [heads, tails] both become
    // [heads, tails]; the sort is needed because lists compare item by item.
    items.removeDuplicates();
    items.sort();
    return items;
}

// The set one slip away from `from`: an item left out, a word of `pool` put in, or an item written as a
// pool word or as another of its items.
QStringList probabilitySampleSpaceSlip(const QStringList& from, const QStringList& pool)
{
    // `from` must hold at least one item, since the last branch picks a position in it. Both uses
    // in fillOneStageSets keep to this: they pass the story's own set or a set that `take`
    // accepted, and `take` refuses an empty one.
    QStringList out = from;
    // Only pool words missing from the set can be put in as new ones; inserting a word already
    // there would leave the same set.
    QStringList absent;
    for (const QString& item : pool) {
        if (!from.contains(item))
            absent.append(item);
    }
    // The drawn kind is a wish. Where it can't be done, the replacing branch takes over: a
    // one-item set is not emptied by leaving out its item, and nothing is inserted when no pool
    // word is absent. If the set has one item and no word is absent either, it comes back
    // unchanged.
    const int kind = getRandom(0, 2);
    if (kind == 0 && from.size() >= 2) {
        out.removeAt(getRandom(0, int(from.size()) - 1));
    } else if (kind == 1 && !absent.isEmpty()) {
        // The upper bound is the size itself, not the size less one, because inserting at that
        // index appends the word.
        out.insert(getRandom(0, int(from.size())), absent[getRandom(0, int(absent.size()) - 1)]);
    } else if (from.size() >= 2 || !absent.isEmpty()) {
        const int at = getRandom(0, int(from.size()) - 1);
        // With both sources at hand, one of the set's own items or an absent word is used by an
        // even draw; otherwise the one that exists is used. The enclosing condition ensures that
        // at least one does.
        if (from.size() >= 2 && (absent.isEmpty() || getRandom(0, 1) == 0)) {
            // Draws an item other than the one at `at` without a retry: one value fewer is drawn,
            // and values from `at` on move up by one. With 3 items and at = 1, the draw 0 means
            // item 0 and the draw 1 means item 2.
            const int other = getRandom(0, int(from.size()) - 2);
            // Leaves a repeat, such as {blue, blue} from {red, blue}. As a set this equals leaving
            // the item out, so the caller accepts only the first of the two forms it meets.
            out[at] = from[other >= at ? other + 1 : other];
        } else {
            out[at] = absent[getRandom(0, int(absent.size()) - 1)];
        }
    }
    return out;
}

// The number of elements of a written set: one more than its commas (one stage) or its pairs (two).
int probabilitySampleSpaceElements(MMathList& sampleSpace, bool pairs)
{
    // Counts in the printed text, line by line, so the number of outcomes follows from the set
    // shown and is stored nowhere else.
    int count = 0;
    for (int i = 0; i < sampleSpace.getNumLines(); ++i) {
        const MMathList* line = sampleSpace.getLine(i);
        if (!line)
            continue;
        const QString text = QString::fromUtf8(static_cast<const char*>(line->print()));
        // Commas would not do for pairs, which contain one each. Three lines with two "(" each
        // give the 6 outcomes of a draw without return; for one stage "{3, 4, 5}" has two commas
        // and gives 3.
        count += pairs ? int(text.count('(')) : int(text.count(',')) + 1;
    }
    return count;
}

// Appends the written sample space of a one- or two-stage scenario; its number of elements.
int probabilitySampleSpaceWritten(int stageCount, int scenario, MMathList& sampleSpace)
{
    // `scenario` must already lie within the table, as nothing here limits it. The list should
    // come in empty: the one-stage set is appended and the whole list is then counted, so
    // leftovers would raise the number.
    if (stageCount == 0) {
        sampleSpace.appendToLine(0, MMathObject(probabilitySampleSpaceOneStage[scenario - 1].sampleSpace));
        return probabilitySampleSpaceElements(sampleSpace, false);
    }
    const MProbabilitySampleSpaceTwoStage& row = probabilitySampleSpaceTwoStage[scenario - 1];
    // The first line alone tells the two kinds of row apart. A row that sets it must set all
    // three, since the loop reads them without a further test.
    if (row.lines[0]) {
        for (int i = 0; i < 3; ++i)
            sampleSpace.appendToLine(i, MMathObject(row.lines[i]));
    } else {
        MProbabilitySampleSpaceWordProblemsGeneratorQVE::makeTwoLevelSampleSpace(
            row.firstLabels, row.secondLabels, sampleSpace, 0);
    }
    return probabilitySampleSpaceElements(sampleSpace, true);
}

// Multiplies `from` by the next smaller numbers, `factors` of them: 10 and 4 give 10 * 9 * 8 * 7 =
// 5040. Equal arguments give a factorial.
long probabilitySampleSpaceFalling(int from, int factors)
{
    long product = 1;
    // The second test stops before a factor of 0 or less, so asking for more factors than there
    // are numbers gives the factorial (3 and 5 give 6) and not 0. With no factor at all the
    // product is 1.
    for (int i = 0; i < factors && from - i > 0; ++i)
        product *= from - i;
    return product;
}

// The outcomes of a many-stage row from its numbers.
long probabilitySampleSpaceManyCount(int row, int n, int m)
{
    // A negative n would become a huge exponent when converted to unsigned; held at 0, it makes
    // the power 1.
    const unsigned e = unsigned(std::max(0, n));
    switch (row) {
    // These stories have two outcomes per repeat: coins, two-colour spins, score or miss, goal or
    // miss, two paints, true or false. Seven coin flips give 2^7 = 128.
    case 1:
    case 2:
    case 9:
    case 12:
    case 13:
    case 19:
        return powInt(2, e);
    // Three outcomes per repeat, so 4 repeats give 3^4 = 81.
    case 3:
    case 10:
    case 11:
    case 14:
        return powInt(3, e);
    case 4:
    case 5:
    case 7:
        // The factor 6 is the die in the first two stories, and 3 sandwiches times 2 breads in the
        // third, where each topping is on or off. With n = 4 the count is 6 * 16 = 96.
        return 6 * powInt(2, e);
    case 6:
        // Two kinds of crust, and each of the n toppings is taken or left: 5 toppings give 2 * 32
        // = 64.
        return 2 * powInt(2, e);
    case 8:
        // Two models, n colours and any combination of m features. Five colours and 4 features
        // give 2 * 5 * 16 = 160. The story states the colours first, so swapping n and m would
        // give a different number.
        return 2L * n * powInt(2, unsigned(std::max(0, m)));
    case 15:
        return 2L * n * m;
    case 16:
        // Digits may repeat in a padlock's combination, so every place has 10 choices. Six digits
        // give 1,000,000, the largest count the table's ranges can produce.
        return powInt(10, e);
    case 17:
        // Three days times three times of day make 9 per classroom; the next story has four days
        // and so 12.
        return 9L * n;
    case 18:
        return 12L * n;
    case 20:
        return powInt(4, e);
    case 21:
        // m is the limit named in the story, and the even numbers above 0 and below it number m /
        // 2 - 1. For m = 10 these are 2, 4, 6 and 8, so 5 presses give 4^5 = 1024.
        return powInt(m / 2 - 1, e);
    case 22:
        // Here m is odd and 1 is left out by the story. For m = 9 the numbers are 3, 5 and 7, and
        // (9 - 1) / 2 - 1 gives 3.
        return powInt((m - 1) / 2 - 1, e);
    case 23:
        // Tickets are not put back, so each pick has one choice fewer: 4 picks give 5040 where a
        // padlock of 4 digits gives 10000.
        return probabilitySampleSpaceFalling(10, n);
    default:
        // Arranging n books gives n factorial, 120 for 5 books. Row numbers without a case above
        // end here too.
        return probabilitySampleSpaceFalling(n, n);
    }
}

} // namespace

// The written stages return early and leave `first` and `second` as the caller set them; only many
// stages fill them in, and these leave the sample space untouched. The caller therefore has to
// hand over zeroed numbers and an empty list, as createProblem does.
void MProbabilitySampleSpaceWordProblemsGeneratorQVE::getScenario(CString& story, int& scenario,
                                                                  MMathList& sampleSpace, int& count,
                                                                  int& first, int& second)
{
    const int stageCount = stages();
    if (stageCount == 0) {
        scenario = getRand(1, probabilitySampleSpaceOneStageCount);
        const MProbabilitySampleSpaceOneStage& row = probabilitySampleSpaceOneStage[scenario - 1];
        // The range names the three rows about the club's practice by number and must move with
        // them if rows are added before them.
        story = probabilitySampleSpaceClubStory(row.story, scenario >= 25 && scenario <= 27);
        // Added to `count`, while the many-stage path assigns it, so a value other than 0 on entry
        // would end up in the answer.
        count += probabilitySampleSpaceWritten(stageCount, scenario, sampleSpace);
        return;
    }
    if (stageCount == 1) {
        scenario = getRand(1, probabilitySampleSpaceTwoStageCount);
        const MProbabilitySampleSpaceTwoStage& row = probabilitySampleSpaceTwoStage[scenario - 1];
        story = probabilitySampleSpaceClubStory(row.story, scenario >= 36 && scenario <= 38);
        count += probabilitySampleSpaceWritten(stageCount, scenario, sampleSpace);
        return;
    }
    scenario = getRand(1, probabilitySampleSpaceManyStageCount);
    const MProbabilitySampleSpaceManyStage& row = probabilitySampleSpaceManyStage[scenario - 1];
    const int n = getRand(row.firstLow, row.firstHigh);
    int m = 0;
    // A second range of 0 to 0 leaves m at 0 and `second` unset. The formulas of those rows do not
    // use m.
    if (row.secondHigh > 0) {
        m = getRand(row.secondLow, row.secondHigh);
        // The limits of the even and odd numbers: 8, 10, 12 and 9, 11, 13.
        if (scenario == 21)
            m *= 2;
        else if (scenario == 22)
            m = 2 * m + 1;
        // Stored after the conversion to a limit, because the count formula expects the limit. A
        // drawn 5 in row 21 is kept as 10 and stands for 4 even numbers, so passing `second` back
        // to manyStageCount gives the same count again.
        second = m;
    }
    first = n;
    CString words = getNumberName(n, 100);
    // These three stories begin with the number, so its text has to start a sentence.
    if (scenario == 13 || scenario == 14 || scenario == 24)
        words = capitalize(words);
    // The arguments must match the row's placeholders in order: two texts for rows 8 and 15, then
    // for rows 21 and 22 the limit as an integer before the number of presses, else one text. The
    // casts pass plain character pointers, which is what %s reads from a variable argument list.
    if (scenario == 8 || scenario == 15)
        story.Format(row.story, static_cast<const char*>(words),
                     static_cast<const char*>(getNumberName(m, 100)));
    else if (scenario == 21 || scenario == 22)
        story.Format(row.story, m, static_cast<const char*>(words));
    else
        story.Format(row.story, static_cast<const char*>(words));
    // The cast to int loses nothing with the present ranges, whose largest count is 1,000,000.
    // Wider ranges would need a look at this, as powers of 10 pass the int range at ten digits.
    count = int(probabilitySampleSpaceManyCount(scenario, n, m));
}

namespace {

// How many stories of one (0) or two (1) stages have each number of outcomes, by that number.
const std::vector<int>& probabilitySampleSpaceCountStories(int stageCount)
{
    // Builds each row's sample space through the same function that getScenario uses, so the tally
    // can't drift from the counts asked about, and an edited table row is taken in by itself.
    const auto tally = [](int stage, int rows) {
        std::vector<int> stories;
        for (int scenario = 1; scenario <= rows; ++scenario) {
            MMathList sampleSpace;
            const int count = probabilitySampleSpaceWritten(stage, scenario, sampleSpace);
            // The list grows to just past the highest count met, so its last entry is never 0 and
            // its size less one is the largest count. Counts that no story has stay at 0.
            if (count >= int(stories.size()))
                stories.resize(size_t(count) + 1, 0);
            ++stories[size_t(count)];
        }
        return stories;
    };
    // Built once, on the first call, for both stage counts together; later calls only read it, and
    // the returned reference stays valid.
    static const std::vector<int> stories[2] = {tally(0, probabilitySampleSpaceOneStageCount),
                                                tally(1, probabilitySampleSpaceTwoStageCount)};
    // Any stage count other than 0 reads the two-stage tally. writtenCountShare picks its number
    // of rows by the same test, and the two must agree for the shares to add up to 1.
    return stories[stageCount == 0 ? 0 : 1];
}

} // namespace

int MProbabilitySampleSpaceWordProblemsGeneratorQVE::largestWrittenCount(int stageCount)
{
    // Gives 6 for one stage, from the die, and 12 for two stages, for instance from a coin and a
    // die.
    return int(probabilitySampleSpaceCountStories(stageCount).size()) - 1;
}

double MProbabilitySampleSpaceWordProblemsGeneratorQVE::writtenCountShare(int stageCount, long count)
{
    const std::vector<int>& stories = probabilitySampleSpaceCountStories(stageCount);
    const int rows =
        stageCount == 0 ? probabilitySampleSpaceOneStageCount : probabilitySampleSpaceTwoStageCount;
    // The range test comes first because callers may ask about counts no story reaches; those have
    // the share 0. Four of the 50 two-stage stories have 12 outcomes, so that count has the share
    // 0.08.
    return count >= 0 && count < long(stories.size()) ? double(stories[size_t(count)]) / rows : 0.0;
}

// Gives createProblem the count the same story would have with another n, `second` being kept. For
// 4 presses and a limit of 8 the answer is 3^4 = 81, and n = 3 or 5 gives 27 or 243.
long MProbabilitySampleSpaceWordProblemsGeneratorQVE::manyStageCount(int scenario, int n, int m)
{
    return probabilitySampleSpaceManyCount(scenario, n, m);
}

void MProbabilitySampleSpaceWordProblemsGeneratorQVE::makeTwoLevelSampleSpace(CString firstLabels,
                                                                              CString secondLabels,
                                                                              MMathList& out, int layout)
{
    // Whatever `out` held is dropped, unlike in the one-stage branches, which append.
    out.removeAll();
    const QStringList a = probabilitySampleSpaceLabels(firstLabels);
    const QStringList b = probabilitySampleSpaceLabels(secondLabels);
    QStringList firstColumn;
    QStringList firstRow;
    // Where the two lists are alike, as for two coin flips, layouts 3 and 4 repeat layout 0 and
    // are the sample space itself. fillSampleSpaceChoices compares each candidate with the answer
    // and moves on to the next k in that case.
    switch (layout) {
    case 0:
        probabilitySampleSpaceGrid(out, a, b);
        return;
    case 1:
        // Repeats the first label once per second label, so the row pairs only that one: a coin
        // and a die give (H, 1) to (H, 6) and nothing for T. With an empty first list the row
        // stays empty.
        for (int j = 0; j < b.size() && !a.isEmpty(); ++j)
            firstColumn.append(a[0]);
        probabilitySampleSpaceRow(out, firstColumn, b, false);
        return;
    case 2:
        // The mirror of layout 1: every first label with the first of the second labels, so a coin
        // and a die give (H, 1) and (T, 1).
        for (int i = 0; i < a.size() && !b.isEmpty(); ++i)
            firstRow.append(b[0]);
        probabilitySampleSpaceRow(out, a, firstRow, true);
        return;
    case 3:
        probabilitySampleSpaceGrid(out, a, a);
        return;
    case 4:
        probabilitySampleSpaceGrid(out, b, b);
        return;
    case 5:
        // Pairs by position and stops at the shorter list, so most combinations are missing: a
        // coin and a die give only (H, 1) and (T, 2).
        probabilitySampleSpaceRow(out, a, b, true);
        return;
    case 6:
        probabilitySampleSpaceTuple(out, a + b);
        return;
    case 7:
        probabilitySampleSpaceTuple(out, b);
        return;
    default:
        // Reached for k of 8 and more, when the fixed layouts have not filled the slots. The
        // number is random, so one value can come up again, and the caller goes on trying until a
        // slot takes its candidate.
        out.appendToLine(0, MMathObject("{("));
        out.appendToLine(0, MMathObject(MExpression(getRand(1, 20)), 1));
        out.appendToLine(0, MMathObject(")}"));
        return;
    }
}

// The caller raises k until it has enough sets. One stage has five wrong sets and appends nothing
// for other k, which the caller sees as an empty list and skips; two stages have a candidate for
// every k. With many stages nothing is appended.
void MProbabilitySampleSpaceWordProblemsGeneratorQVE::getDistractorSampleSpace(int k, int scenario,
                                                                               MMathList& out)
{
    const int stageCount = stages();
    if (stageCount == 0) {
        // A number outside the table stands for its last row.
        const int row = scenario >= 1 && scenario < probabilitySampleSpaceOneStageCount
                            ? scenario
                            : probabilitySampleSpaceOneStageCount;
        if (k >= 0 && k <= 4)
            out.appendToLine(0, MMathObject(probabilitySampleSpaceOneStage[row - 1].wrong[k]));
        return;
    }
    if (stageCount == 1) {
        // Unlike the one-stage table, a number below 1 gives the first row here and only one above
        // the table gives the last.
        const int row = std::clamp(scenario, 1, probabilitySampleSpaceTwoStageCount);
        const MProbabilitySampleSpaceTwoStage& entry = probabilitySampleSpaceTwoStage[row - 1];
        // k is used directly as the layout. Layout 0 is the answer for most rows, but for the
        // draws without return it is the full grid of 9 pairs with (R, R) among them, a wrong set
        // for the 6 pairs written out.
        makeTwoLevelSampleSpace(entry.firstLabels, entry.secondLabels, out, k);
    }
}

void MProbabilitySampleSpaceWordProblemsGeneratorQVE::fillOneStageSets(int scenario,
                                                                       const MMathList& sampleSpace,
                                                                       int& next)
{
    // Taken without a null test, as fillSampleSpaceChoices has already returned when there is no
    // current question.
    MExpQuestion* question = m_currentQuestion;
    const QStringList key = probabilitySampleSpaceItems(sampleSpace);
    // The words a student puts in: the outcomes and the words of the story's own wrong sets.
    QStringList pool = key;
    // For the coin story this adds only "coin" to heads and tails, as the other words of its wrong
    // sets are already there.
    for (int k = 0; k <= 4; ++k) {
        MMathList wrong;
        getDistractorSampleSpace(k, scenario, wrong);
        pool += probabilitySampleSpaceItems(wrong);
    }
    pool.removeDuplicates();
    // Wrong sets each one slip from the sample space made it the set all the others are nearest. They are one
    // slip from a centre drawn among the shown sets alike, the sample space itself or a wrong set one slip
    // from it, so that the sample space is one of the sets round a wrong centre as often as the centre. Sets
    // are told apart as sets: {heads, heads} is {heads}.
    const size_t shownWrong = size_t(std::clamp(question->getNumChoices(), 2, 5) - 1);
    // `asSets` holds the compared form of the answer and of each accepted wrong set, `wrong` the
    // form to be written. The answer's form is put in before any slip is tried, so no wrong set
    // can equal it.
    std::vector<QStringList> asSets;
    std::vector<QStringList> wrong;
    // Accepts a set only if it has items and differs, as a set, from all taken so far. After
    // {heads} it refuses {heads, heads}. Both lists grow together here, so they have to be reset
    // together as well.
    const auto take = [&](const QStringList& items) {
        const QStringList asSet = probabilitySampleSpaceAsSet(items);
        if (items.isEmpty() || std::find(asSets.begin(), asSets.end(), asSet) != asSets.end())
            return false;
        asSets.push_back(asSet);
        wrong.push_back(items);
        return true;
    };
    // The centre comes by value because `take` appends to `wrong`, which may move its elements; a
    // reference to wrong.front() could then dangle. The number of attempts is limited since a
    // small set may not have four different slips.
    const auto slipsOf = [&](const QStringList centre) {
        for (int attempt = 0; attempt < maxSlotAttempts && wrong.size() < 4; ++attempt)
            take(probabilitySampleSpaceSlip(centre, pool));
    };
    // One value out of shownWrong + 1 keeps the sample space as the centre, so with five shown
    // choices this is one case in five, the same share as for each choice.
    const bool wrongCentre = getRandom(0, int(shownWrong)) != 0;
    // A small story's wrong centre may have too few slips of its own: another is drawn.
    for (int round = 0; round < 8 && wrongCentre && wrong.size() < shownWrong; ++round) {
        // Each round starts afresh, because slips left from a dropped centre would not lie around
        // the new one. The coin story's {heads, heads} leads only to the set of coin and heads
        // beyond the answer, too few for four wrong choices, so another centre is drawn.
        asSets = {probabilitySampleSpaceAsSet(key)};
        wrong.clear();
        if (take(probabilitySampleSpaceSlip(key, pool)))
            slipsOf(QStringList(wrong.front()));
    }
    // Reached when the sample space was drawn as the centre, and also when eight rounds found no
    // wrong centre with enough slips. The result may still be short of four sets.
    if (wrong.size() < shownWrong) {
        asSets = {probabilitySampleSpaceAsSet(key)};
        wrong.clear();
        slipsOf(key);
    }
    // The answer goes in before the wrong sets, so it stands in slot 0 when they are offered.
    question->setChoice(0, sampleSpace, 0);
    next = 1;
    for (const QStringList& items : wrong) {
        MMathList out;
        // Joined with ", " and braces, the form the table uses, so a slip can't be told from a
        // ready-made set by its writing. Repeated items are written out as they are.
        out.appendToLine(0, MMathObject(CString("{" + items.join(QStringLiteral(", ")) + "}")));
        // `next` moves on only when the slot took the set; after a refusal the next set tries the
        // same slot. The caller fills the slots from `next` to 4 with the story's own wrong sets.
        if (next <= 4 && question->setChoice(next, out, 0))
            ++next;
    }
}
