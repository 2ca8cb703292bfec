/*
 * Passes types 8 and 9 on, then updates flag and dialog.
 */
#include "document/MStandardGenerator.h"

void MStandardGenerator::setType(int type)
{
    if (type != 8 && type != 9)
        return;
    MGenerator::setType(type);
    m_multipleChoice = type != 9 ? 1 : 0;
    transferOptionsToDialog();
}
