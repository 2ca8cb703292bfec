#include "dialogs/VnCappedIntValidator.h"

VnCappedIntValidator::VnCappedIntValidator(int bottom, int top, QObject* parent)
    : QIntValidator(bottom, top, parent)
{
}

QValidator::State VnCappedIntValidator::validate(QString& input, int& position) const
{
    const State state = QIntValidator::validate(input, position);
    bool isNumber = false;
    const int value = input.toInt(&isNumber, 10);
    if (state == Intermediate && isNumber && value > top())
        return Invalid;
    return state;
}
