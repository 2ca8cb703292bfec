#include "online/MOvreltImage.h"

#include "core/VnDigest.h"
#include "output/MPrintable.h"

MOvreltImage::MOvreltImage(MPrintable& printable)
    : m_svg(printable.vnSvgBytes(0))
    , m_identifier(vnSha256(m_svg).toHex())
{
}
