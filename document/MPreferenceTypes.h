#pragma once

// The enumerated preferences other than the two notations the expression drawing reads
// (math/typeset/MDrawingPreferences.h). The values are those of the settings store and the document file.

struct MColorSchemePreference
{
    enum Type
    {
        followSystem = 0,
        light = 1,
        dark = 2
    };
};

struct MVectorNotationStyle
{
    enum Type
    {
        bold = 0,
        arrow = 1
    };
};

struct MUnits
{
    enum Type
    {
        either = 0,
        metric = 1,
        imperial = 2
    };
};

struct MVariablePreference
{
    enum Type
    {
        topicDefault = 0,
        preferX = 1
    };
};

struct MLayoutTechnique
{
    enum Type
    {
        spacious = 0,
        tight = 1
    };
};

struct MUseNoneOfThese
{
    enum Type
    {
        never = 0,
        sometimes = 1,
        always = 2
    };
};

// How a document merged into the open one is arranged.
struct MMergeMethod
{
    enum Type
    {
        groupSimilarTopics = 0,
        endToEnd = 1,
        askEveryTime = 2,
        cancelled = 3
    };
};
