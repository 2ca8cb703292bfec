#pragma once

#include <QtCore/QJsonObject>

class VnForm;

// The toolkit-neutral description of a form as its user sees it: every control with its kind, name (with
// "#k" for the k-th repeat), state, texts, items, values, icons and layout. Bound nodes report their
// widgets' current state. No side effects.
QJsonObject vnDumpForm(VnForm const& form);
