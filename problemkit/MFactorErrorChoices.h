#pragma once

// Wrong numeric choices beside a factor error (a forgotten half or third, the diameter taken for the
// radius). A student who knows no mathematics still sees the one pair of choices that stands in the ratio
// of such a factor and takes its smaller member, so the answer's pair with its error is matched by a pair of
// wrong values, and no other pair or chain stands alone in a factor's ratio.

#include <functional>
#include <optional>
#include <vector>

class MExpQuestion;
class MExpression;
class MMathList;

// The factor among 2, 3, 4 and 8 that the larger of two positive values is of the smaller, to a few
// hundredths (shown values are rounded); 0 for none.
int factorRatio(double a, double b);
// True when one pair of the values only stands in some factor's ratio, or three of them make the one chain
// a, 2a, 4a.
bool factorRatioStandsOut(const std::vector<double>& values);

// `wrongCount` wrong values for the answer as shown (rounded to multiples of `step`, unless it is 0), from
// the question's own wrong values `named` (its modelled errors) and values drawn by `near`. The first named
// value in a factor's ratio to the answer is its error; with `eitherSide` it is offered as the answer times
// or divided by that factor, each half the time. It comes with a decoy pair in the same ratio: another named
// value (or a near value) and that value times or divided by the factor, at random. The other named values
// follow, then near values; a value that would let a factor's ratio stand out or that repeats one (or shows
// as 0 or less) is passed over (near values drawn again, at most `rounds` times). With fewer than three wrong
// values no pair can be matched: the error is left out.
std::vector<double> factorErrorChoices(double answer, const std::vector<double>& named, int wrongCount,
                                       const std::function<double()>& near, double step,
                                       bool eitherSide = false, int rounds = 200);
// factorErrorChoices for the choices the question shows, each written by `format`, set from slot `next` on
// (up to slot 4); a value the question refuses as a repeat is passed over.
void offerFactorErrorChoices(MExpQuestion* question, int& next, double answer,
                             const std::vector<double>& named, const std::function<double()>& near,
                             const std::function<MMathList(double)>& format, double step,
                             bool eitherSide = false, int rounds = 200);

// factorErrorChoices for wrong choices that are exact expressions (radicals, fractions): `named` and those
// `near` draws are written by `shown` as the question shows them (none where it cannot show one) and
// compared by their values; a decoy's partner is a drawn expression times or divided by the factor, so
// written by `shown` too. A draw with a partner `shown` refuses is made again, a few times; then none.
std::vector<MExpression>
factorErrorExpressions(const MExpression& answer, const std::vector<MExpression>& named, int wrongCount,
                       const std::function<MExpression()>& near,
                       const std::function<std::optional<MExpression>(const MExpression&)>& shown,
                       double step = 0, int rounds = 200);

// factorErrorChoices with the answer's rank planned too (MChoiceRanks, drawn first): of `wrongCount` wrong
// values a number drawn uniformly from those the room below (`roomBelow` shown values above 0) allows lie
// below the answer. A named error in a factor's ratio to the answer comes with its decoy pair where the
// plan has room for all three; the other named values, then values `near(below)` draws on a side the plan
// still wants, are taken where their side has room and no factor's ratio would stand out; a drawn value in
// a factor's ratio to the answer comes with a pair of its own, whose partner (the drawn decoy times or
// divided by the factor) must be `plausible` where that is given. Places the plan leaves unfilled after
// `rounds` draws take drawn values on either side; fewer values where those too run out.
std::vector<double> rankedFactorErrorChoices(double answer, const std::vector<double>& named, int wrongCount,
                                             int roomBelow, const std::function<double(bool below)>& near,
                                             double step, int rounds = 200,
                                             const std::function<bool(double)>& plausible = {});
// rankedFactorErrorChoices for the choices the question shows, each written by `format`, set from slot
// `next` on; the named values the plan left out then wait in the slots not shown (up to slot 4).
void offerRankedFactorErrorChoices(MExpQuestion* question, int& next, double answer,
                                   const std::vector<double>& named, int roomBelow,
                                   const std::function<double(bool below)>& near,
                                   const std::function<MMathList(double)>& format, double step,
                                   int rounds = 200, const std::function<bool(double)>& plausible = {});
