#pragma once

class MQueryOptions;

// Writes the dialog's members to its controls as UpdateData(false) does, but an empty quantity field stays
// empty while there is no count: a 0 written there would have to be deleted before the teacher types one.
// For a dialog that writes its controls back after a change of its options.
void vnWriteControls(MQueryOptions& dialog);
