#pragma once

#include <QtGui/QIntValidator>

// An integer validator whose fields cannot hold a number above the top: digits that spell one are refused
// outright instead of being left as "intermediate", so that what a field shows is what is used. For ranges
// that start at 0 or above, where every prefix of an acceptable number is acceptable too.
class VnCappedIntValidator : public QIntValidator
{
public:
    VnCappedIntValidator(int bottom, int top, QObject* parent);

    State validate(QString& input, int& position) const override;
};
