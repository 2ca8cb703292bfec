#pragma once

#include <cstddef>
#include <string>
#include <vector>

// One row of the topic catalogue: a source text of the context "MainWindow" and the class name of the
// topic's generator as registered (empty for a row that is no topic).
struct MTopicRow
{
    const char* label;
    const char* className;
};

// A heading of the index, or a chapter of the suggested order, with its rows.
struct MTopicGroupRow
{
    const char* heading;
    const char* className;
    const MTopicRow* rows;
    std::size_t count;
};

struct MTopicTable
{
    const MTopicGroupRow* groups;
    std::size_t count;
};

// The alphabetical index, groups and entries in the order they are added (the view sorts them).
MTopicTable indexTopicGroups();
// The suggested course order, chapters and topics in display order.
MTopicTable suggestedTopicChapters();
// Every class name the two tables give, heading rows' included, once each and in name order; some may name
// classes the program does not have yet.
std::vector<std::string> catalogueClassNames();
