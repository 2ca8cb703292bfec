#pragma once

#include "document/MGenerator.h"

class MExpQuestion;
class MMathList;

// A question set that collects candidate wrong answers (deferred choices) while its topic builds a problem
// and adds them to the question afterwards: in order or shuffled, all or each with a chance.
class MDeferredChoicesGenerator : public MGenerator
{
public:
    // How addDeferredChoices offers the candidates.
    enum Mode
    {
        allInOrder = 1,
        allShuffled = 2,
        eachWithChance = 3,
        eachShuffledWithChance = 4
    };

    MDeferredChoicesGenerator() = default;
    ~MDeferredChoicesGenerator() override;

    void addDeferredChoice(const MMathList& choice);
    // The same, taking the choice's objects over instead of copying them (a figure's copy is deep).
    void adoptDeferredChoice(MMathList&& choice);
    int countDeferredChoices() const { return m_deferredChoices.count(); }
    void removeAllDeferredChoices();
    // Offers the candidates to the question at choice next onwards (up to 4); next moves past every choice
    // the question accepted. The candidates stay.
    void addDeferredChoices(int& next, MExpQuestion* question, int mode, int percent);
    // The same offer, drawing as it does, but each candidate the question accepts moves into it whole and
    // leaves the list (a figure's copy is deep); the refused ones stay.
    void handOverDeferredChoices(int& next, MExpQuestion* question, int mode, int percent);

    // Owned MMathList pointers.
    CObList m_deferredChoices;

private:
    void offerDeferredChoices(int& next, MExpQuestion* question, int mode, int percent, bool handOver);
};
