#pragma once

class MGenerator;

// Sets that cannot make new questions on request: kept read-only from other files, or teacher-written.
bool vnIsReadOnlySet(MGenerator* set);
bool vnIsCustomQuestionSet(MGenerator* set);
