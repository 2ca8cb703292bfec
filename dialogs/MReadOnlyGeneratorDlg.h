#pragma once

#include "dialogs/MQueryOptions.h"

// The options dialog of a read-only question set: it only says that the set cannot be regenerated here.
class MReadOnlyGeneratorDlg : public MQueryOptions
{
public:
    explicit MReadOnlyGeneratorDlg(QWidget* parent = nullptr);
};
