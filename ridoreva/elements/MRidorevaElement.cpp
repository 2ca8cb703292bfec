#include "ridoreva/elements/MRidorevaElement.h"

MRidorevaElement::~MRidorevaElement() = default;
