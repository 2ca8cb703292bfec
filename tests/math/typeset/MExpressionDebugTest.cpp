/*
 * Checks two text dumps: an expression streamed to QDebug among other values, and a list of
 * polynomials written one after the other by dumpFactorList.
 */
#include "math/typeset/MExpressionDebug.h"

#include "core/CPtrList.h"
#include "core/CString.h"
#include "math/engine/MExpression.h"
#include "math/engine/MIntegerPolynomial.h"

#include <gtest/gtest.h>

#include <QDebug>
#include <QString>

#include <string>

TEST(MExpressionDebug, StreamAndFactorList)
{
    // QDebug puts a space after each item unless nospace() is set, hence " 2 " at the end here. It
    // also quotes a QString, hence the quotes around y.
    QString out;
    QDebug(&out) << MExpression("x+1") << 2;
    QString packed;
    QDebug(&packed).nospace() << MExpression("x+1") << QStringLiteral("y");
    EXPECT_EQ(packed.toStdString(),
              std::string(static_cast<const char*>(MExpression("x+1").print())) + "\"y\"");
    EXPECT_EQ(out.toStdString(), std::string(static_cast<const char*>(MExpression("x+1").print())) + " 2 ");

    MIntegerPolynomial zero(1);
    MIntegerPolynomial linear(1L, 1L);
    CPtrList factors;
    factors.AddTail(&zero);
    factors.AddTail(&linear);
    // The null entry must add nothing: the expected text ends with the bracket of the second
    // factor.
    factors.AddTail(nullptr);
    const std::string plain(static_cast<const char*>(dumpFactorList(factors, 0)));
    EXPECT_EQ(plain, "Polynomial = 0(x + 1)");
    const std::string ascending(static_cast<const char*>(dumpFactorList(factors, 1)));
    EXPECT_EQ(ascending.rfind("Polynomial (ascending) = ", 0), 0u) << ascending;
    CPtrList none;
    EXPECT_STREQ(dumpFactorList(none, 0), "Polynomial = ");
}
