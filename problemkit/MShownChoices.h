#pragma once

// The one construction of a multiple-choice question's wrong choices. Its promise: swap the key with any
// shown wrong choice and the set of shown texts is as likely as before, so no reading of the choices (their
// ranks by value or length, the digits they share, a pair in a slip's relation, their spread) finds the key
// more often than a blind pick.
//
// The set is drawn as if the key were a member picked blindly from it: the key takes a role drawn uniformly
// (a free value, or either end of a slip's pair), its window is the tile holding it of a tiling at a phase
// drawn uniformly, and the other members come from that window, pairs in the slip's relation as the key's
// own pair is. So the window lies round a hidden centre, not round the key, and the key is the smaller end
// of a pair as often as the larger.
//
// Near the bounds of a short axis (one a few windows wide, as x from 1 to 40) not every key can take every
// role: above half the highest none is the smaller end of a doubled pair, below twice the lowest none the
// larger. There the roles are weighed over the whole axis, so that each role of a set is the key's as
// often as any other, the wrong members of a role are drawn as keys come to it, a set no window can fill
// with pairs is one of free members, and no member stands between two others in a slip's relation both
// ways. Where too many keys would be left to too few places for sets without pairs (x from 1 to 24 and a
// slip of twice x), no set shows the slip.
//
// A topic hands the construction its key as a place on a grid of whole numbers (a value's count of steps,
// a centre's coordinates and radius, a side whose square is shown), the places its kind allows (bounds per
// axis and a rule on whole places) and its named slips as relations between places; it writes the places
// it gets back as it writes the key.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class CString;
class MExpQuestion;
class MMathList;

// A choice's place on the key's grid: one whole number per axis.
using MChoicePoint = std::vector<long long>;
// A rule read off a whole set's places, the key first.
using MChoiceSetRule = std::function<bool(const std::vector<MChoicePoint>&)>;

// One axis of the grid: the places a choice may take (lowest..highest, both allowed), and the width of the
// windows wrong places come from: from (1 - spread) to (1 + spread) times a size in ratio (spread 0.05 to
// 0.9), and about 2 * fewest + 1 places where that is fewer.
struct MChoiceAxis
{
    long long lowest = 1;
    long long highest = 1LL << 40;
    double spread = 0.4;
    long long fewest = 4;
    // How keys come where windows grow with the value (above fewest / spread), so that wrong members lie
    // in their window as keys do: 0 for keys spread over many sizes (as often from 10 to 20 as from 100 to
    // 200), 1 for keys even in value (a count drawn from a range), 1/2 for the square of such a count, 1/3
    // for its cube. Keys drawn evenly from 15 to 44 under 0 are the largest of five a fifth too often.
    double keyEvenness = 0;
};

// A slip a student makes, as the relation it sets between the place of a right value and the place of the
// value that student gives: `forward(right)`; `backward` undoes it. Either gives nothing where the result
// has no place on the grid (half of an odd count).
struct MChoiceSlip
{
    std::function<std::optional<MChoicePoint>(const MChoicePoint&)> forward;
    std::function<std::optional<MChoicePoint>(const MChoicePoint&)> backward;
};

// The slip that multiplies the one axis by numerator / denominator (both above 0), where the result is
// whole: twice the area, a third forgotten, a unit taken for another.
MChoiceSlip ratioSlip(long long numerator, long long denominator);
// The slip that sets the one axis to total less it (a supplement, the other part of a whole); its own undo.
MChoiceSlip complementSlip(long long total);
// The slip that moves a place by `offset` on every axis (a step left out or taken twice: the endpoint's
// step not added to the midpoint); backward moves it back.
MChoiceSlip offsetSlip(const MChoicePoint& offset);
// The slip that sets every axis to total less it (the two ends of a segment of a given midpoint taken
// for each other); its own undo.
MChoiceSlip mirrorSlip(const MChoicePoint& total);

struct MChoiceRequest
{
    MChoicePoint key;
    // One axis per coordinate of the key.
    std::vector<MChoiceAxis> axes;
    // The named slips, each shown as a pair of members in its relation, the key at either end alike or in
    // neither; at most (wrongCount + 1) / 2 pairs, the slips taken in turn.
    std::vector<MChoiceSlip> slips;
    // Named wrong values that are no relation of the key (the cosine taken for the sine): each takes a free
    // member's place where it falls in the window drawn, as a draw there could have fallen, and is left out
    // elsewhere, where it would stand apart.
    std::vector<MChoicePoint> named;
    // Whether a place inside the bounds may be shown (the key's form: a decimal's last digit not 0; a
    // measure kept above 0); every such place without it.
    std::function<bool(const MChoicePoint&)> allows;
    // The text of a place, where two places can read alike; without it places are compared.
    std::function<CString(const MChoicePoint&)> text;
    // The value a place shows, where it is a number: members other than a slip's pairs then stand in no
    // ratio of 2, 3, 4, 8 or pi to one another (to a few hundredths, as shown values are rounded), but in
    // a window of the smallest counts (mostly where the scale is even, from 4 or less), where only the
    // ends of pairs keep out of such ratios on a long axis, and no member on a short one: there the rule
    // would keep 1 to 4 from the wrong choices.
    std::function<double(const MChoicePoint&)> value;
    // A rule the whole set (the key first) meets: a set that breaks it is drawn again in the same capped
    // rounds, and the last set drawn stands where none meets it. Every set without it.
    MChoiceSetRule keeps;
    // How often a place comes as the key against the places round it, where keys are not even on the grid
    // (a product of two drawn counts is even three times in four): a role only some places can take is
    // then weighed by the keys that come, not by the places. Every place alike without it.
    std::function<double(const MChoicePoint&)> keyShare;
    int wrongCount = 4;
};

// The wrong places in a uniformly shuffled order, so that any of them left unshown leaves the promise
// standing: distinct, allowed, none the key's. Fewer only where the bounds hold fewer. Draws are vnRand, in
// capped rounds; a set no window can hold without a factor's ratio is drawn with one, a key's part in a
// set no window can fill gives way to a set of free members, and only a request no window can meet at all
// ends with the allowed places nearest the key.
std::vector<MChoicePoint> drawShownChoices(const MChoiceRequest& request);

// A window of the axis's scale (a tile's length on it) holding `key` at a place drawn uniformly on the scale
// (one vnRand), cut by the axis's bounds: whichever key of the window it is drawn round, the window comes as
// often, so that wrong places drawn in it as keys come there (drawWindowByShares) leave the key any member.
std::pair<long long, long long> drawScaleWindowRound(const MChoiceAxis& axis, long long key);

// The key of one axis: the request for `key` on an axis from lowest to highest.
MChoiceRequest lineChoiceRequest(long long key, long long lowest, long long highest, int wrongCount = 4);

// The drawn places offered to the question from slot `next` on (up to slot 4), each written by `format`;
// a place the question refuses (its text repeats a choice) is passed over.
void offerShownChoices(MExpQuestion* question, int& next, const std::vector<MChoicePoint>& places,
                       const std::function<MMathList(const MChoicePoint&)>& format);

// Whether two shown values stand in a ratio of 2, 3, 4, 8 or pi to each other, to a few hundredths of the
// larger, as a student reading the choices sees it.
bool inShownFactorRatio(double a, double b);

// The number of decimals `value` shows when written with at most `most` of them (trailing zeros dropped).
int shownDecimals(double value, int most);
// The count of steps of 10^-places in value, rounded.
long long decimalPlace(double value, int places);
// A place whose value shows exactly `places` decimals: its last digit is not 0 unless places is 0.
bool showsDecimals(long long place, int places);
