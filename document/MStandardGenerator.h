#pragma once

#include "document/MDeferredChoicesGenerator.h"

// A question set whose options dialog shows the choice between multiple choice and free response.
class MStandardGenerator : public MDeferredChoicesGenerator
{
public:
    // Only 8 and 9 are acted on: the questions switch, the flag follows and the dialog shows it.
    void setType(int type) override;

    // 1 multiple choice, 0 free response.
    int m_multipleChoice = 0;
};
