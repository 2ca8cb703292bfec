#pragma once

#include "core/CString.h"
#include "math/typeset/MMathFigure.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MTableHelper.h"
#include "math/typeset/MTypesetFonts.h"
#include "problemkit/MNotationWriters.h"
#include "ridoreva/elements/MShape.h"

#include <gtest/gtest.h>

#include <string>

// The program's notation writers and figures installed for one test, and taken away after it, so that the
// math-list text reader turns bracket commands into figures as it does in the program.
class NotationWriters : public ::testing::Test
{
protected:
    // Read by the online-export flag reader that a test may install.
    static inline bool exportRunning = false;

    void SetUp() override
    {
        installNotationWriters();
        installRidorevaMathFigures();
    }
    void TearDown() override
    {
        MMathList::setNotationWriters(MMathList::NotationWriters());
        MMathFigure::setFactory(nullptr);
        MTableHelper::setShapeBuilder(nullptr);
        setOnlineExportFlagReader(nullptr);
        exportRunning = false;
    }
};

inline std::string notationWritersStr(const CString& s)
{
    return std::string(static_cast<const char*>(s), std::size_t(s.GetLength()));
}
