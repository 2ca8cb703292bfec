#pragma once

#include "document/MMeasurementData.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class MMathList;

// Draws of one wrong value before it is given up for the fallbacks.
constexpr int givenMeasureDraws = 60;

// The measures a question gives in a letter: each expression of its text and of its figures' labels that
// holds the letter and is above 0 at the answer's value (one that is not names something else).
std::vector<MMeasurementData> measuresGivenIn(const MMathList& question, char letter, double answer);
// True when the value keeps every given measure above 0 (measuresStayPositive over the list).
bool givenMeasuresStayPositive(const std::vector<MMeasurementData>& given, char letter, double value);
// True when the value keeps every given measure below `limit` (an angle of a figure below 180).
bool givenMeasuresStayBelow(const std::vector<MMeasurementData>& given, char letter, double value,
                            double limit);
// The whole values from `lower` to `upper` at which a measure in degrees of the letter's first degree (or a
// number) stays the kind of measure it is at the answer's value: an angle or a minor arc strictly between 0°
// and 180°, a major arc strictly between 180° and 360° (one of 180° anywhere between 0° and 360°). Empty
// (first above second) where none does.
std::pair<long, long> wholeValuesKeepingDegrees(const MExpression& measure, char letter, double answer,
                                                long lower, long upper);
// The same over every given measure: the stretch of values that keeps each of them.
std::pair<long, long> givenMeasuresKeepingDegrees(const std::vector<MMeasurementData>& given, char letter,
                                                  double answer, long lower, long upper);
// The whole values from `lowest` to `highest` of the letter that keep every given measure above 0 and, where
// `limit` is above 0, below it (an angle of a figure below 180): the stretch measures of the letter's first
// degree leave. Empty (first above second) where none does.
std::pair<long, long> wholeValuesKeepingMeasures(const std::vector<MMeasurementData>& given, char letter,
                                                 long lowest, long highest, double limit);
// The stretch, open at both ends, of values an asked measure of the letter's first degree may take so that
// the letter's value it implies keeps every given measure of the letter's first degree above 0 and, where
// `limit` is above 0, below it: a wrong measure whose x makes another labelled measure 0, negative or past
// its bound (an angle of 180°) is one no figure has. The whole line where the asked measure does not hold
// the letter; empty (first not below second) where no value does.
std::pair<double, double> askedMeasureKeepingMeasures(const MExpression& asked,
                                                      const std::vector<MMeasurementData>& given, char letter,
                                                      double limit);
// Whether `value` lies strictly inside such a stretch.
bool insideMeasureStretch(const std::pair<double, double>& stretch, double value);
// How a student reads the asked measure off a given one: `offset` + `factor` times it (the measure itself,
// its supplement, twice it, half of it).
struct MMeasureReading
{
    double offset = 0;
    double factor = 1;
};
// The measures, strictly between first and second, that a wrong measure of the one a question asks after
// solving for the letter may take. Each given measure that a reading makes worth `asked` at the answer's
// value is a reading of the asked one, and a wrong measure implies the letter's value at which that reading
// takes it; at that value every given measure stays above 0 and, where `limit` is above 0, below it (with
// `majorArcs` one above 180 at the answer stays between 180 and 360), under every reading at once, since a
// student strikes out a measure whose value leaves the figure impossible. Unbounded where no given measure
// reads as the asked one.
std::pair<double, double> askedMeasureRoom(const std::vector<MMeasurementData>& given, char letter,
                                           double answer, double asked, double limit,
                                           const std::vector<MMeasureReading>& readings = {{0, 1}},
                                           bool majorArcs = false);
// The same room read at the answer's value and at every other whole value at which a given measure is worth
// `asked` while every given measure stays above 0 and below 360, or where no whole value reads so, at each
// such value that is not whole: a student who takes the asked measure for a label it equals there (an arc
// asked as 80° beside x + 58) strikes out a wrong measure that breaks the figure at that reading's x too.
std::pair<double, double> askedMeasureRoomAtEveryReading(
    const std::vector<MMeasurementData>& given, char letter, double answer, double asked, double limit,
    const std::vector<MMeasureReading>& readings = {{0, 1}}, bool majorArcs = false);
// The same stretch as a student reads the key, not knowing which labelled measure the asked one is: each
// given measure worth the key at a value of the letter keeping every given measure possible is a reading
// (only those at whole values, where there are any), and a wrong measure leaves the figure possible where
// the letter's value at which some reading takes it keeps every given measure above 0 and, where `limit` is
// above 0, below it. Open at both ends; unbounded where no given measure reads as the key.
std::pair<double, double> askedMeasureRoomAsRead(const std::vector<MMeasurementData>& given, char letter,
                                                 double key, double limit);
// A whole value of at least 1 that keeps every given measure above 0: a given number a student may take for
// the letter (offerGivenNumberChoice's accept rule).
bool wholeValueKeepingMeasures(const std::vector<MMeasurementData>& given, char letter, double value);
// The first of at most `rounds` draws whose value keeps every given measure above 0, or nothing: a wrong
// value of the letter that makes a shown measure 0 or negative is struck out at once.
std::optional<long> drawKeepingMeasuresPositive(const std::vector<MMeasurementData>& given, char letter,
                                                const std::function<long()>& draw,
                                                int rounds = givenMeasureDraws);
// The drawn value as a choice of the one number, or an empty list where no draw keeps the measures above 0.
MMathList valueChoiceKeepingMeasures(const std::vector<MMeasurementData>& given, char letter,
                                     const std::function<long()>& draw);
// Fallback values either side of the answer in turn for steps 1, 2, 3, ...: answer + 1, answer - 1,
// answer + 2 (valueBesideAnswer), so that measures falling as the letter grows still leave values to offer;
// as a choice of the one number, or an empty list where the value makes a given measure 0 or negative.
long valueBesideAnswer(long answer, long step);
MMathList valueBesideAnswerKeepingMeasures(const std::vector<MMeasurementData>& given, char letter,
                                           long answer, long step);
// `count` whole wrong values of the letter laid round the answer as createRankedChoices lays them (a stretch
// `spread` times the answer wide, strictly inside lower..upper), within the room that keeps every given
// measure above 0: a student strikes out a value that makes one 0 or negative, and values drawn only where
// the room is would leave the answer at its lower end. Fewer where the room holds fewer.
std::vector<long> rankedValuesKeepingMeasures(const std::vector<MMeasurementData>& given, char letter,
                                              long answer, int count, double spread, long lower, long upper);

// How many whole values next to the answer, one after another on the side of `step` (+1 above, -1 below),
// keep every given measure above 0; at most `most`. Measures of one unknown's first degree keep a stretch,
// so these are all the values on that side within `most`.
int roomKeepingMeasures(const std::vector<MMeasurementData>& given, char letter, long answer, int step,
                        int most);
