/*
 * Holds heap-allocated candidate choices in a list it owns and deals them into a question's choice
 * slots. Both public offers run through one loop and differ only in whether an accepted candidate
 * is copied and kept, or moved out and freed. The shuffled modes reorder the stored list itself,
 * so a later offer in order follows the last shuffle.
 */
#include "document/MDeferredChoicesGenerator.h"

#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathList.h"

#include <utility>
#include <vector>

namespace {

// Fisher-Yates over the list, drawing from the shared engine.
void shuffleList(CObList& list)
{
    std::vector<void*> items;
    for (CPtrList::Position position = list.headPosition(); position;)
        items.push_back(list.GetNext(position));
    // Indices are scrambled and the list rebuilt from the saved pointers: order 2, 0, 1 puts the
    // third item first.
    std::vector<int> order(items.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    scramble(order.data(), int(order.size()));
    list.RemoveAll();
    for (int index : order)
        list.AddTail(items[size_t(index)]);
}

} // namespace

MDeferredChoicesGenerator::~MDeferredChoicesGenerator()
{
    removeAllDeferredChoices();
}

void MDeferredChoicesGenerator::addDeferredChoice(const MMathList& choice)
{
    m_deferredChoices.AddTail(new MMathList(choice));
}

void MDeferredChoicesGenerator::adoptDeferredChoice(MMathList&& choice)
{
    m_deferredChoices.AddTail(new MMathList(std::move(choice)));
}

void MDeferredChoicesGenerator::removeAllDeferredChoices()
{
    for (CPtrList::Position position = m_deferredChoices.headPosition(); position;)
        delete static_cast<MMathList*>(m_deferredChoices.GetNext(position));
    m_deferredChoices.RemoveAll();
}

void MDeferredChoicesGenerator::addDeferredChoices(int& next, MExpQuestion* question, int mode, int percent)
{
    offerDeferredChoices(next, question, mode, percent, false);
}

void MDeferredChoicesGenerator::handOverDeferredChoices(int& next, MExpQuestion* question, int mode,
                                                        int percent)
{
    offerDeferredChoices(next, question, mode, percent, true);
}

void MDeferredChoicesGenerator::offerDeferredChoices(int& next, MExpQuestion* question, int mode, int percent,
                                                     bool handOver)
{
    // With next at 2 and five candidates all accepted, choices 2, 3 and 4 are filled and next ends
    // at 5; another call then returns here before any random draw.
    if (next > 4 || !question)
        return;
    if (mode == allShuffled || mode == eachShuffledWithChance)
        shuffleList(m_deferredChoices);
    const bool withChance = mode == eachWithChance || mode == eachShuffledWithChance;
    for (CPtrList::Position position = m_deferredChoices.headPosition(); position && next <= 4;) {
        // GetNext moves position on, so the node's own position is kept for RemoveAt while the
        // walk continues from the following node.
        const CPtrList::Position at = position;
        auto* choice = static_cast<MMathList*>(m_deferredChoices.GetNext(position));
        if (withChance && !meetsChance(percent))
            continue;
        if (!handOver) {
            if (question->setChoice(next, *choice, 0))
                ++next;
        } else if (question->setChoice(next, std::move(*choice), 0)) {
            ++next;
            m_deferredChoices.RemoveAt(at);
            // Moving from the object does not free it, and the list no longer points to it.
            delete choice;
        }
    }
}
