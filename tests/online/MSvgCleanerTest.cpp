/*
 * Checks the shared attribute table of the SVG cleaner: its size, the default and inheritance of
 * five sample attributes, and that neither a second initialisation nor a failed lookup changes it.
 */
#include "online/MSvgCleaner.h"

#include <gtest/gtest.h>

namespace {

TEST(MSvgCleaner, AttributeTableIsFilledOnceAndLookupsAddNothing)
{
    MSvgCleaner::initSvgData();
    MSvgCleaner::initSvgData();
    ASSERT_EQ(g_SvgAttributeMap.size(), 19);
    struct Row
    {
        const char* name;
        const char* defaultValue;
        bool inherited;
    };
    const Row rows[] = {
        {"fill", "#000", true},       {"font-family", "<Depends>", true}, {"stroke-miterlimit", "4", true},
        {"transform", "none", false}, {"xml:space", "default", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MSvgAttribute* attribute = g_SvgAttributeMap.value(QString::fromLatin1(row.name));
        ASSERT_NE(attribute, nullptr);
        EXPECT_STREQ(attribute->defaultValue, row.defaultValue);
        EXPECT_EQ(attribute->inherited, row.inherited);
    }
    // value() gives null for an unknown name and inserts nothing; operator[] would add an entry
    // and make the size 20.
    EXPECT_EQ(g_SvgAttributeMap.value(QStringLiteral("id")), nullptr);
    EXPECT_EQ(g_SvgAttributeMap.size(), 19);
}

} // namespace
