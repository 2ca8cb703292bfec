#pragma once

class MOvreltGenerator;
class MOvreltQuestion;
class MQuestion;

// One question waiting for its conversion to the online form, owned by the export controller.
struct MExportData
{
    // The record of the question's set; not owned.
    MOvreltGenerator* ovreltGenerator = nullptr;
    // The document's question; only read.
    MQuestion* question = nullptr;
    bool fromCustomQuestions = false;
    // Null until converted, and after a failed conversion; the set's record owns it once gathered.
    MOvreltQuestion* ovreltQuestion = nullptr;
    // The question's place in its set, which orders the gathered questions.
    int order = 0;
};
