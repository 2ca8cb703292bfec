#pragma once

#include "document/MExpQuestion.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// Independent counts and listings the counting topics' tests compare with.

using Columns = std::vector<std::vector<QString>>;

inline void letterItems(MMathList* items)
{
    const char* const letters[] = {"A", "B", "C", "D", "E", "F"};
    for (int i = 0; i < 6; ++i)
        items[i] = MMathList(MMathObject(letters[i]));
}

// The entries of a listing's columns (its objects at even positions).
inline Columns listingColumns(const MMathList& listing)
{
    Columns columns;
    for (int i = 0; i < listing.count(); i += 2) {
        MVerticalList* lines = listing[i]->getVerticalList();
        if (!lines)
            return {};
        std::vector<QString> column;
        for (int line = 0; line < lines->count(); ++line)
            column.push_back(listText(*(*lines)[line]));
        columns.push_back(column);
    }
    return columns;
}

// A listing's entries column by column, to tell listings apart.
inline QString listingKey(const MMathList& listing)
{
    QString key;
    for (const auto& column : listingColumns(listing)) {
        for (const QString& entry : column)
            key += entry + " ";
        key += "|";
    }
    return key;
}

inline std::vector<QString> flatten(const Columns& columns)
{
    std::vector<QString> all;
    for (const auto& column : columns)
        all.insert(all.end(), column.begin(), column.end());
    return all;
}

// Every ordered arrangement (or, unordered, every selection written in item order) of r of the items, in
// order of item positions, by plain enumeration of index tuples.
inline std::vector<QString> bruteArrangements(const QString& items, int r, bool ordered)
{
    std::vector<QString> out;
    const int n = int(items.size());
    std::vector<int> index(size_t(std::max(r, 0)), 0);
    if (r <= 0 || r > n)
        return out;
    while (true) {
        bool valid = true;
        for (int i = 0; i < r && valid; ++i)
            for (int j = 0; j < i && valid; ++j)
                valid = ordered ? index[size_t(i)] != index[size_t(j)] : index[size_t(j)] < index[size_t(i)];
        if (valid) {
            QString entry;
            for (int i : index)
                entry += items[i];
            out.push_back(entry);
        }
        int k = r - 1;
        while (k >= 0 && ++index[size_t(k)] == n)
            index[size_t(k--)] = 0;
        if (k < 0)
            return out;
    }
}

// Every wrong listing has the answer's columns of as many entries, and lists other entries than the answer
// does, a selection read whatever the order of its items.
inline void expectWrongListingsOfTheAnswersShape(const MExpQuestion& q, bool ordered)
{
    MMathList answer;
    q.getAnswer(answer);
    const Columns key = listingColumns(answer);
    const auto sizes = [](const Columns& columns) {
        std::vector<size_t> out;
        for (const auto& column : columns)
            out.push_back(column.size());
        return out;
    };
    const auto read = [ordered](const Columns& columns) {
        std::vector<QString> entries = flatten(columns);
        for (QString& entry : entries) {
            if (!ordered)
                std::sort(entry.begin(), entry.end());
        }
        std::sort(entries.begin(), entries.end());
        return entries;
    };
    const std::vector<MMathList> choices = shownChoices(q, q.getNumChoices());
    for (size_t i = 0; i < choices.size(); ++i) {
        if (int(i) == q.getAnswerIndex())
            continue;
        const Columns wrong = listingColumns(choices[i]);
        EXPECT_EQ(sizes(wrong), sizes(key)) << listingKey(choices[i]).toStdString();
        EXPECT_NE(read(wrong), read(key)) << listingKey(choices[i]).toStdString();
    }
}

// The choice whose measure alone is the greatest, or -1 where two share it.
inline int countingLoneGreatest(const std::vector<int>& measures)
{
    const auto top = std::max_element(measures.begin(), measures.end());
    if (top == measures.end() || std::count(measures.begin(), measures.end(), *top) != 1)
        return -1;
    return int(top - measures.begin());
}

// What a student reads in listed choices without the mathematics: the longest listing, the shortest, and
// the one that holds the entries the others hold at the same places most often (the key a careless item
// writer altered into each wrong listing). Each picks a choice's index, or -1.
using ListingTrick = std::function<int(const std::vector<std::vector<QString>>& entries)>;

inline std::vector<std::pair<const char*, ListingTrick>> listingKeyTricks()
{
    const auto bySize = [](int sign) {
        return [sign](const std::vector<std::vector<QString>>& all) {
            std::vector<int> sizes;
            for (const auto& entries : all)
                sizes.push_back(sign * int(entries.size()));
            return countingLoneGreatest(sizes);
        };
    };
    const ListingTrick mostAlike = [](const std::vector<std::vector<QString>>& all) {
        std::vector<int> alike(all.size(), 0);
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = 0; j < all.size(); ++j)
                for (size_t k = 0; j != i && k < std::min(all[i].size(), all[j].size()); ++k)
                    alike[i] += all[i][k] == all[j][k] ? 1 : 0;
        return countingLoneGreatest(alike);
    };
    return {{"the longest", bySize(1)}, {"the shortest", bySize(-1)}, {"the most alike the others", mostAlike}};
}

// Each listing trick over `questions` questions of every listing size of the set, at the seeds of the seed
// base: none may find the key more often than blind picks among the shown listings do beyond chance.
template <class Set, class Options>
void expectNoListingTrickFindsTheKey(Set& set, const std::function<Options(int numRange)>& options,
                                     int questions)
{
    const auto tricks = listingKeyTricks();
    std::vector<KeyTrickTally> tallies(tricks.size());
    for (int numRange = 0; numRange <= 3; ++numRange) {
        set.m_options = options(numRange);
        set.transferOptionsToDialog();
        for (int n = 0; n < questions; ++n) {
            vnSrand(keyTrickSeed(unsigned(n), unsigned(numRange) * 104729u + 11u));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            std::vector<std::vector<QString>> entries;
            for (const MMathList& choice : shownChoices(*q, q->getNumChoices()))
                entries.push_back(flatten(listingColumns(choice)));
            for (size_t t = 0; t < tricks.size() && entries.size() >= 2; ++t) {
                const int pick = tricks[t].second(entries);
                if (pick < 0)
                    continue;
                ++tallies[t].picks;
                tallies[t].hits += pick == q->getAnswerIndex() ? 1 : 0;
                tallies[t].blind += 1.0 / double(entries.size());
            }
        }
    }
    for (size_t t = 0; t < tricks.size(); ++t)
        EXPECT_FALSE(keyTrickBeatsChance(tallies[t])) << tricks[t].first << ": " << keyTrickReport(tallies[t]);
}

// The trick that picks the one count ending in more zeros than every other, or -1.
inline KeyTrick roundestCountTrick()
{
    return [](const KeyTrickChoices& read, const MExpQuestion&) {
        std::vector<int> zeros;
        for (const auto& value : read.values) {
            if (!value)
                return -1;
            int trailing = 0;
            for (long long v = std::llround(*value); v != 0 && v % 10 == 0 && trailing < 20; v /= 10)
                ++trailing;
            zeros.push_back(trailing);
        }
        return countingLoneGreatest(zeros);
    };
}

// The items a list question names, in order, as one string.
inline QString namedItems(const MMathList& question, int n)
{
    QString items;
    for (int i = 0; i < n && 2 * i < question.count(); ++i)
        items += QString(question[2 * i]->print());
    return items;
}

// A whole number written with thousands separators.
inline long long countingValue(const MMathList& list)
{
    QString text = listText(list);
    text.remove(',');
    bool ok = false;
    const long long value = text.trimmed().toLongLong(&ok);
    return ok ? value : -999999999;
}

// A whole number with a comma before every group of three digits.
inline QString numberText(long long value)
{
    QString digits = QString::number(value);
    for (int at = int(digits.size()) - 3; at > (value < 0 ? 1 : 0); at -= 3)
        digits.insert(at, ',');
    return digits;
}

inline long long definitionPermutations(long long n, long long r)
{
    long long value = 1;
    for (long long i = 0; i < r; ++i)
        value *= n - i;
    return value;
}

inline long long definitionCombinations(long long n, long long r)
{
    long long value = 1;
    for (long long i = 1; i <= r; ++i)
        value = value * (n - r + i) / i;
    return value;
}

// Distinct orderings of the letters: each letter's places chosen among those still free.
inline long long multinomialCount(const QString& word)
{
    std::map<QChar, int> repeats;
    for (QChar c : word)
        ++repeats[c];
    long long count = 1;
    int free = int(word.size());
    for (const auto& entry : repeats) {
        count *= definitionCombinations(free, entry.second);
        free -= entry.second;
    }
    return count;
}

inline bool hasRepeat(const QString& word)
{
    for (int i = 0; i < word.size(); ++i)
        if (word.indexOf(word[i], i + 1) >= 0)
            return true;
    return false;
}

// The size a set's options give and the description its texts carry.
template <class Set>
void expectCountingRangeAndDescription(Set& set, const typename Set::Options& options, int range,
                                       const char* description)
{
    SCOPED_TRACE(description);
    set.m_options = options;
    set.transferOptionsToDialog();
    EXPECT_EQ(set.getRange(), range);
    set.setDirectionsAndDescription(nullptr);
    EXPECT_EQ(QString(set.m_description), QString(description));
}
