#pragma once

class MGenerator;
class MQueryOptions;

// What a question set asks of its options dialog, whose classes live in dialogs/, above this layer. The
// dialogs layer installs these at start-up; without them a set has no dialog behaviour: no question-type
// choice and no dialog of a read-only set.
struct MQueryOptionsHooks
{
    // The question-type choice of a dialog that offers one (0 free response, 1 multiple choice); -1 for a
    // dialog without that choice.
    int (*questionTypeChoice)(const MQueryOptions* dialog) = nullptr;
    // A new dialog of a read-only set, pointing back at the set, which owns it.
    MQueryOptions* (*createReadOnlyDialog)(MGenerator* set) = nullptr;
    // Deletes a dialog at once.
    void (*deleteDialog)(MQueryOptions* dialog) = nullptr;
};

void setQueryOptionsHooks(const MQueryOptionsHooks& hooks);
const MQueryOptionsHooks& queryOptionsHooks();
