#pragma once

class MExpQuestion;
class MGenerator;
class MOvreltGenerator;
class MOvreltQuestion;
class MQuestion;

// The export of a question set and of its questions for the online service. They live here rather than as
// members of the set and question classes because the export records belong to this layer, above the
// document. Each returns a new record that the caller owns.

// The set's identifying values, a summary of what its questions use and its directions as TeX; no
// questions yet.
MOvreltGenerator* exportGeneratorToOvrelt(MGenerator& set);
// The question's choices, answer and identity, with one body for all modes, or a body per mode (text where
// the question is text and math alone, else a picture). The question is left as it was.
MOvreltQuestion* exportQuestionToOvrelt(MExpQuestion& question);
// The same for any question; null for a question that has no online form.
MOvreltQuestion* exportAnyQuestionToOvrelt(MQuestion& question);
