// The seed base every sampling test moves its seeds by: a malformed value must fail, not be read as some
// other base, since a run at a base nobody asked for would pass for a run at the one asked.
#include "SeedBaseSupport.h"

#include <gtest/gtest.h>

TEST(VnSeedBase, ReadsWholeNumbersAndRefusesTheRest)
{
    const struct
    {
        const char* name;
        QString text;
        bool valid;
        unsigned base;
    } rows[] = {
        {"unset", QString(), true, 0u},
        {"empty", QStringLiteral(""), true, 0u},
        {"a number", QStringLiteral("4242"), true, 4242u},
        {"the largest base", QStringLiteral("4294967295"), true, 4294967295u},
        {"a large base", QStringLiteral("4294967290"), true, 4294967290u},
        {"spaces round a number", QStringLiteral(" 7 "), true, 7u},
        {"beyond an unsigned", QStringLiteral("4294967296"), false, 0u},
        {"far beyond", QStringLiteral("99999999999999999999"), false, 0u},
        {"hexadecimal", QStringLiteral("0x10"), false, 0u},
        {"a number then letters", QStringLiteral("12abc"), false, 0u},
        {"negative", QStringLiteral("-3"), false, 0u},
        {"a sign", QStringLiteral("+3"), false, 0u},
        {"a decimal", QStringLiteral("1.5"), false, 0u},
        {"two numbers", QStringLiteral("1 2"), false, 0u},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const VnSeedBase read = vnSeedBaseRead(row.text);
        EXPECT_EQ(read.valid, row.valid) << row.text.toStdString();
        EXPECT_EQ(read.base, row.base) << row.text.toStdString();
    }
}
