#pragma once

#include <functional>
#include <optional>
#include <vector>

class MExpQuestion;
class MMathList;

// Where the answer is a given measure (equal sides, vertical angles), a student who takes the one choice
// repeating a number of the question is right. A given number offered as a wrong choice makes that rule
// pick nothing where the answer repeats another given number, and pick a wrong choice where the answer
// repeats none.
//
// Offers at slot `next` (up to 4) one of the `given` numbers other than the answer, drawn at random among
// those `accept` allows (every one without it), written by `format`; where the answer repeats no given
// number, only with the chance `percent` (a topic whose answer seldom repeats one would otherwise have its
// wrong choices repeat them far more often). True when the question took it; next then moves on.
bool offerGivenNumberChoice(MExpQuestion* question, int& next, double answer,
                            const std::vector<double>& given, const std::function<MMathList(double)>& format,
                            const std::function<bool(double)>& accept = {}, int percent = 100);
// The same with the numbers the question shows (its text, its lines and its figures' labels) and its
// answer's number read off the question itself; none without a number in the answer.
bool offerGivenNumberChoice(MExpQuestion* question, int& next, const std::function<MMathList(double)>& format,
                            const std::function<bool(double)>& accept = {}, int percent = 100);
// The given number such an offer would show, drawn the same way, for a topic that places it among wrong
// choices of its own drawing; none where the chance passes it over or no given number is allowed.
std::optional<double> drawGivenNumber(double answer, const std::vector<double>& given,
                                      const std::function<bool(double)>& accept = {}, int percent = 100);

// The numbers a list shows, without their signs, in order: its text, the lines of its columns and the
// labels of its figures.
std::vector<double> numbersShownIn(const MMathList& list);
