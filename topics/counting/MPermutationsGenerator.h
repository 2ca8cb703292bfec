#pragma once

#include "core/CString.h"
#include "document/MDeferredChoicesGenerator.h"
#include "math/typeset/MMathList.h"
#include "topics/common/MTopicGenerator.h"

#include <vector>

class MExpQuestion;
class MPermutationsOptions;
class MVerticalList;

// Listings of arrangements and selections: columns (vertical lists, one entry per line) alternating with
// four-blank spacers, so the columns stand at even positions.
// Every arrangement of r of the n items, one column per first item.
MMathList getPermutations(MMathList* items, int n, int r);
// Every selection of r of the n items, in columns of at most n - 1 entries (1 for n of 1 or 2).
MMathList getCombinations(MMathList* items, int n, int r);
// Up to `count` wrong listings of the key's own shape (its entries' count and columns), every arrangement
// (`ordered`) or selection but one entry written wrong or a few: an entry repeated in another's place, an
// item taken twice.
std::vector<MMathList> wrongListings(const MMathList* items, int n, int r, bool ordered, int count);
// Arrangements of r of the lines, in order of item positions; none when r exceeds the lines.
MVerticalList helpGetPermutations(const MVerticalList& items, int r);
// Selections of r of the lines, in order of item positions; r of 0 or less gives none.
MVerticalList helpGetCombinations(MVerticalList items, int r);
// Distinct arrangements of the characters of the text (n! over the product of the repeat counts'
// factorials); 0 when the count leaves the 64-bit range.
long long countPermutations(const CString& text);
// The typical error: divided by the repeat counts themselves instead of their factorials.
long long countPermutationsIncorrectly(const CString& text);

// The options of "Permutations" in archive order (the dialog's member order puts `lettersRepeat` before
// `andExpressions`).
struct MPermutationsOptionBlock
{
    int questionType = 0;
    // The size slider: 0..3 for listing, 0..9 otherwise.
    int numRange = 4;
    // 0 list the permutations, 1 evaluate P(n, r), 2 arrangements of the letters of a word.
    int complexity = 1;
    int andExpressions = 0;
    // 0 never, 1 sometimes, 2 always a repeated letter.
    int lettersRepeat = 1;

    static MOptionTable<MPermutationsOptionBlock> table()
    {
        using O = MPermutationsOptionBlock;
        // A size past the slider's 0..9 left the evaluate draw without any pair (n, r) to end on.
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},   {&O::numRange, 0, 9},      {&O::complexity, 0, 2},
            {&O::andExpressions, 0, 1}, {&O::lettersRepeat, 0, 2},
        };
        return fields;
    }
};

// "Permutations": list every arrangement of a few items, evaluate P(n, r) (perhaps inside a small
// expression), or count the distinct arrangements of a word's letters.
class MPermutationsGenerator
    : public MTopicGenerator<MDeferredChoicesGenerator, MPermutationsOptionBlock, MPermutationsOptions>
{
    VN_DECLARE_PERSISTENT(MPermutationsGenerator)

public:
    static constexpr int questionCode = 372;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MPermutationsOptionBlock;

    MPermutationsGenerator();
    ~MPermutationsGenerator() override;

    void Serialize(CArchive& ar) override;
    void transferOptionsToDialog() override;
    MQuestion* generate() override;

    int getRange() const;
    CString getRangeDescription() const;
    void createProblem();
    void setDirectionsAndDescription(MExpQuestion* question);
    void addMandatoryChoices(int& index, MExpQuestion* question);
    // The wrong counts from slot `next` on, drawn by the shared construction.
    void offerCountChoices(MExpQuestion* question, int& next);
    MMathList getChoice();

    void createListPermutationsProblem();
    void pickItems();
    void listPickNumbers();
    void listWriteQuestion();
    void listWriteChoices();
    void createEvaluatePermutationProblem();
    void createPermuteWordProblem();
    CString getWordForPermutation(bool repeatedLetters);

    // Working members of the current question.
    int m_range = 0;
    int m_identity[6] = {0, 0, 0, 0, 0, 0};
    MMathList m_items[6];
    long long m_numItems = 0;
    long long m_numChosen = 0;
    MMathList m_questionMath;
    MMathList m_answerMath;
    long long m_answerValue = 0;
    // The typical wrong counts of an evaluate or word question: the selections counted, the miscount.
    std::vector<long long> m_namedCounts;
    CString m_word;
};
