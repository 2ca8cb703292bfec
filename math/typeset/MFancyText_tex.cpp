#include "math/objects/MFancyText.h"

// The run stands among mathematics, so it goes in as a text block; the page's formula carries no style.
CString MFancyText::getTextBlockForMathJax(MMathJax::Type type) const
{
    return MMathJax::formatTextBlock(type == MMathJax::AsciiMath ? type : MMathJax::TeX, m_text);
}
