#pragma once

// Wrong choices for a key whose values lie far from even on any scale (a sum of drawn terms, whose
// coefficients are mostly small): the windows of the shared construction would hold it mostly at their
// low end. Each wrong choice is instead another draw of the key's own making, kept where it has the key's
// form, so that the key is one of the draws alike and no reading of the set tells it from the others.

#include "problemkit/MShownChoices.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// wrongCount places, distinct and none the key, from the values `draws` calls of `redraw` give (nothing
// where a draw has not the key's form), each member of the set drawn by a weight fitted to those draws, so
// that the key is any member as often as the others; all of them, shuffled, where they give no more.
std::vector<MChoicePoint> drawRedrawnChoices(const MChoicePoint& key,
                                             const std::function<std::optional<MChoicePoint>()>& redraw,
                                             int wrongCount, int draws);
// The same, drawn again while `accepts` refuses the set (the key first, then the wrong places: two members
// in a factor's ratio met by chance); none where no set it accepts came within the rounds.
std::vector<MChoicePoint>
drawRedrawnChoices(const MChoicePoint& key, const std::function<std::optional<MChoicePoint>()>& redraw,
                   int wrongCount, int draws,
                   const std::function<bool(const std::vector<MChoicePoint>&)>& accepts);

// `wanted` places of 1..shares.size()-1 (place 0 the key), distinct, each member of the set drawn by a weight
// fitted to the shares (how often each place would be the key), so that the key is any member as often as
// the others; all of them, shuffled, where there are no more; none where `accepts` refuses every set drawn.
std::vector<size_t>
drawPlacesByShares(const std::vector<double>& shares, size_t wanted,
                   const std::function<bool(const std::vector<size_t>&)>& accepts = nullptr);

// The wrong places of a request of one axis, from its bounds (the first 4096 places) and the places it
// allows, each drawn by drawPlacesByShares as often as `share` says it comes as the key (0 for a place that
// never does): for keys whose draw is known place by place (an angle a figure asks, a length of a drawn
// triangle), so that no place stands out for coming more often. request.wrongCount of them at most.
std::vector<MChoicePoint> drawLineByShares(const MChoiceRequest& request,
                                           const std::function<double(long long)>& share);

// The wrong places of a request of one axis of few places (a count a story has, from 1 to 12), whose keys
// come by a law known place by place (`share`) and crowd at one end: the key's rank among the members is
// drawn by a plan fitted to the shares, so that over the keys that come every rank is the key's alike (as
// near as the places allow), and the places below and above it uniformly among those allowed. Where no
// window of request.wrongCount + 1 members fits, all the other places, shuffled. A set that breaks
// request.keeps has its sides drawn again at the same rank, in capped rounds; the last stands where none
// keeps it.
std::vector<MChoicePoint> drawLineByRanks(const MChoiceRequest& request,
                                          const std::function<double(long long)>& share);

// The wrong places of a request of one axis with the key at `rank` (planned by the caller, 0 the smallest)
// among request.wrongCount + 1 members, as if all were drawn evenly in a window `width` places wide round a
// hidden centre: the window's low end lies below the key by the (rank + 1)th smallest of the members' even
// draws of the width, and `rank` places below the key and the rest above are drawn uniformly within it among
// those the bounds and the request allow. A window that leaves a side short is drawn again in capped rounds,
// then the width on either side serves; a set that breaks request.keeps has its sides drawn again. None for
// a rank outside 0 to wrongCount.
std::vector<MChoicePoint> drawLineAtRank(const MChoiceRequest& request, int rank, long long width);
// Whether the bounds and rule of such a request leave `rank` places within `width` below the key and the
// rest within `width` above it: a caller that can draw its key again does so until they do.
bool lineLeavesRoomAtRank(const MChoiceRequest& request, int rank, long long width);

// The wrong places of a request of one axis whose keys come by a law known place by place but far from even
// on the construction's scale (a product of two drawn numbers over a third): from a window of the scale
// drawn round the key (drawScaleWindowRound), each place in it drawn by drawPlacesByShares as often as
// `share` says it comes as the key, so that the key is any member of its window alike.
std::vector<MChoicePoint> drawWindowByShares(const MChoiceRequest& request,
                                             const std::function<double(long long)>& share);

// The written choices a redraw makes, each kept once by its text, the key's first: a choice's place is its
// index, so redraws that read alike are one place.
class MRedrawnLists
{
public:
    explicit MRedrawnLists(const MMathList& key);
    ~MRedrawnLists();
    MChoicePoint placeOf(const MMathList& list);
    // The choices at `places` offered from slot `next` on (up to slot 4); the key's place is passed over.
    void offer(MExpQuestion* question, int& next, const std::vector<MChoicePoint>& places) const;

private:
    struct Kept;
    std::unique_ptr<Kept> m_kept;
};
