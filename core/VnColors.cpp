#include "core/VnColors.h"

#include "core/CString.h"

CString getCssColor(unsigned colour)
{
    if (colour == 255)
        return "red";
    const unsigned red = colour & 0xff;
    const unsigned green = (colour >> 8) & 0xff;
    const unsigned blue = (colour >> 16) & 0xff;
    CString text;
    if (red % 17 == 0 && green % 17 == 0 && blue % 17 == 0)
        text.Format("#%X%X%X", red / 17, green / 17, blue / 17);
    else
        text.Format("#%02X%02X%02X", red, green, blue);
    return text;
}
