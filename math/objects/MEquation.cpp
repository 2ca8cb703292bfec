#include "math/objects/MEquation.h"

#include "math/engine/MExpressionHelpers.h"

MEquation::MEquation(const char* text)
{
    const CString typed(text ? text : "");
    const std::vector<int> signs = topLevelPositions(typed, '=');
    if (signs.size() != 1)
        return;
    const int at = signs.front();
    m_left = MExpression(static_cast<const char*>(typed.Left(at)));
    m_right = MExpression(static_cast<const char*>(typed.Mid(at + 1)));
    m_left.simplifyExpression(SICONSTANTFORM, nullptr, 0);
    m_right.simplifyExpression(SICONSTANTFORM, nullptr, 0);
}
