#pragma once

#include "core/CString.h"

#include <QtCore/QByteArray>

// What a question set puts into its record for the online service, worked out here so that the export
// (a layer above) only copies it into its own record.
struct MGeneratorExportValues
{
    CString className;
    QByteArray settings;
    CString description;
    CString productId;
    // The most choices any question shows.
    int numChoices = 0;
    bool greatestIntegerUsed = false;
    bool combinatoricsUsed = false;
    bool vectorNotationUsed = false;
    bool lineThicknessUsed = false;
    // 0 none, 1 some, 2 all questions use a "none of these" choice.
    int noneOfThese = 0;
    int units = 2;
    int variablePreference = 0;
    bool modifiedByUser = false;
    // The active directions as TeX; empty when they cannot be written so.
    CString directionsTeX;
};
