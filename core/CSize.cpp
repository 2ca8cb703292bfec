#include "core/CSize.h"

#include "core/VnSize.h"

#include <QtCore/QSize>

CSize::CSize(const QSize& s)
    : cx(s.width())
    , cy(s.height())
{
}

CSize::operator QSize() const
{
    return QSize(cx, cy);
}

CSize::operator vn::Size() const
{
    return vn::Size(cx, cy);
}
