#pragma once

#include "topics/pythagorean/MPythagoreanTheoremGenerator.h"

// The catalogue's converse and classification topics: each only sets the kind of problem; the record and
// the dialog are the topic's, and a stored preset comes back as itself with its archived kind.

class MPythagoreanTheoremConverseExtension : public MPythagoreanTheoremGenerator
{
    VN_DECLARE_PERSISTENT(MPythagoreanTheoremConverseExtension)

public:
    MPythagoreanTheoremConverseExtension();
};

class MPythagoreanTheoremCategorizeExtension : public MPythagoreanTheoremGenerator
{
    VN_DECLARE_PERSISTENT(MPythagoreanTheoremCategorizeExtension)

public:
    MPythagoreanTheoremCategorizeExtension();
};
