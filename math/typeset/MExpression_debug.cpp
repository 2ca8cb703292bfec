/*
 * Turns an expression or a list of factors into debug text by calling the objects' own print; the
 * factor dump walks the list once and joins the pieces with no separator between them.
 */
#include "math/typeset/MExpressionDebug.h"

#include "core/CPtrList.h"
#include "core/CString.h"
#include "math/engine/MExpression.h"
#include "math/engine/MIntegerPolynomial.h"

#include <QDebug>

QDebug operator<<(QDebug stream, MExpression const& expression)
{
    // Unquoted for this text only; the stream adds its blank when it spaces automatically.
    QDebugStateSaver saver(stream);
    stream.noquote() << QString::fromUtf8(static_cast<const char*>(expression.print()));
    return stream;
}

CString dumpFactorList(CPtrList& factors, int ascending)
{
    CString text = ascending ? "Polynomial (ascending) = " : "Polynomial = ";
    // GetNext also moves the position on, so skipping a null entry still reaches the end of the
    // list.
    for (CPtrList::Position at = factors.headPosition(); at;) {
        const auto* factor = static_cast<const MIntegerPolynomial*>(factors.GetNext(at));
        if (!factor)
            continue;
        const CString printed = factor->print("x");
        text += factor->getDegree() != 0 ? "(" + printed + ")" : printed;
    }
    return text;
}
