#pragma once

#include "core/CString.h"
#include "document/MPrintLocator.h"

#include <QtCore/QList>

class MGenerator;

// Where each set's part of the pages began in the last whole layout of the document, so that one page is
// laid out from the first set that reaches it instead of from the top. Filled by the measuring run and
// dropped on every change; the document checks its sets against it before it trusts it.
struct MPageStarts
{
    struct SetStart
    {
        const MGenerator* set = nullptr;
        int questionCount = 0;
        // The cursor before the set, and the directions of the last set with questions before it.
        MPrintLocator cursor;
        CString previousDirections;
        // The page on which the cursor stood once the set was placed.
        int lastPage = 0;
        // The answer-key row the cursor stood in, which the set's first entries may join: its height and the
        // depth of its baseline (-1: none).
        int answerRowHeight = 0;
        int answerRowAscent = -1;
    };

    QList<SetStart> questions;
    QList<SetStart> answers;
    // The cursor after the last question, before the answer key's page.
    MPrintLocator afterQuestions;
    // The page setup the layout was made for, and its length with the answer key.
    MPrintLocator start;
    double length = 0;
    bool complete = false;

    // The first set whose part reaches page, or -1 when none does.
    static int firstReaching(const QList<SetStart>& starts, int page)
    {
        for (qsizetype i = 0; i < starts.size(); ++i) {
            if (starts[i].lastPage >= page)
                return int(i);
        }
        return -1;
    }
};
