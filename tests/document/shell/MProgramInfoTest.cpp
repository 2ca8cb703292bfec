/*
 * Checks the product record behind names, versions, file filters and web request data. Its values
 * arrive in separate steps: appSpecificInit gives the version and base product, while setProduct
 * alone is enough for the name, extension and filters. The web request test makes both calls,
 * passing the base product on to setProduct.
 */
#include "document/shell/MProgramInfo.h"

#include <gtest/gtest.h>

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace {

TEST(MProgramInfo, FreshRecordIsEmptyUntilSetUp)
{
    MProgramInfo info;
    EXPECT_TRUE(info.getName().IsEmpty());
    EXPECT_TRUE(info.getOpenFilter().isEmpty());
    EXPECT_EQ(info.getVersion(), MVersion(0, 0, 0, 1));
    info.appSpecificInit();
    EXPECT_EQ(info.getVersion(), MVersion(3, 7, 0, 0));
    EXPECT_EQ(info.getBaseProduct(), 4);
}

TEST(MProgramInfo, ProductBlockOfWebRequests)
{
    MProgramInfo info;
    info.appSpecificInit();
    info.setProduct(info.getBaseProduct());
    EXPECT_EQ(QJsonDocument(info.toJson()).toJson(QJsonDocument::Compact),
              QByteArray(R"({"OS":"Mac","Product":"XR","ProductVer":30700})"));
    // The same version reads v3.07 here, with the minor number padded to two digits.
    EXPECT_EQ(info.userAgent(QStringLiteral("Agent")), QStringLiteral("Agent for Solvenna Ridoreva (v3.07)"));
    EXPECT_EQ(info.getWebProductID(), "QVE");
}

TEST(MProgramInfo, FiltersAndExtensions)
{
    MProgramInfo info;
    info.setProduct(4);
    EXPECT_EQ(info.getName(), "Solvenna Ridoreva");
    EXPECT_EQ(info.getShortName(), "Ridoreva");
    EXPECT_EQ(info.getExtension(), QStringLiteral("vn-qv"));
    EXPECT_EQ(info.getSaveFilter(), QStringLiteral("Solvenna Ridoreva (*.vn-qv)"));
    EXPECT_EQ(info.getOpenFilter(), QStringLiteral("Solvenna Ridoreva (*.vn-qv *.qv);;"
                                                   "All Vorn Software files (*.vn-qv *.qv);;All files (*.*)"));
    EXPECT_EQ(info.getAllExtensions(), QStringList({QStringLiteral("vn-qv"), QStringLiteral("qv")}));
    // There are two entries although the open filter text has three parts, as "All files" appears
    // in the text alone. A wrong size ends the test here, before index 1 is used.
    ASSERT_EQ(info.getOpenFileFilters().size(), 2);
    EXPECT_EQ(info.getOpenFileFilters()[1].description, QStringLiteral("All Vorn Software files"));
    EXPECT_EQ(info.getOpenFileFilters()[1].extensions, info.getAllExtensions());

    // Setting the product again does not grow the lists.
    info.setProduct(4);
    // Lists that were appended to without being cleared would now hold four entries.
    EXPECT_EQ(info.getOpenFileFilters().size(), 2);
    EXPECT_EQ(info.getAllExtensions().size(), 2);
}

TEST(MProgramInfo, ArchitectureNames)
{
    const struct
    {
        const char* name;
        const char* expected;
    } rows[] = {{"arm64", "Apple Silicon"}, {"x86_64", "Intel"}, {"i386", ""}, {"", ""}, {"ARM64", ""}};
    // Names match exactly, case included: "arm64" is translated, while "ARM64" gives an empty
    // string just as an unknown name does.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MProgramInfo::translateArchitecture(QString::fromLatin1(row.name)),
                  QString::fromLatin1(row.expected));
    }
}

} // namespace
