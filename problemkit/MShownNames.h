#pragma once

// Wrong choices that are names, or lists of names, drawn so that the key is a blind pick among them: their
// lengths, their alphabetical places and the items they share say nothing of which one is the key.

#include <functional>
#include <vector>

// Up to `wrongCount` names other than `key`, in a uniformly shuffled order: drawn uniformly from `population`
// (the names a key is drawn from, as often as one another), then, where it holds too few, from the rest of
// the names 0 to `names` - 1.
std::vector<int> drawShownNames(int key, const std::vector<int>& population, int names, int wrongCount = 4);

// Up to `wrongCount` items other than `key`, in a uniformly shuffled order, drawn round a hidden centre for a
// key of one fixed form: the centre is the key itself, or one of its neighbours drawn uniformly, and the
// wrong items are the centre's other neighbours. The key is the centre as often as any shown wrong item is,
// so it is no nearer the others than a wrong item is, however many of them are shown. `neighbours(c)` lists c
// itself, where it may be shown, then the items one step from it; the step must go both ways.
std::vector<int> drawRoundHiddenCentre(int key, const std::function<std::vector<int>(int)>& neighbours,
                                       int wrongCount = 4);

// A list of names: whether each of the names is in it, in their fixed order.
using MNameList = std::vector<bool>;

// Up to `wrongCount` lists other than `key` (none empty), in a uniformly shuffled order. The lists lie round
// a hidden centre, a list drawn as if the key were a blind pick among the lists one name away from it (the
// centre itself, or it with one name added or dropped), and the wrong lists are the centre's other such
// lists: so the key holds no more names than the others, and no more of them drop a name of it.
std::vector<MNameList> drawShownNameLists(const MNameList& key, int wrongCount = 4);
