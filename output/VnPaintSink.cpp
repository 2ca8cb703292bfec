/*
 * Supplies the defaulted destructor and the output kind for sinks without their own.
 */
#include "output/VnPaintSink.h"

VnPaintSink::~VnPaintSink() = default;

int VnPaintSink::outputKind() const
{
    return 3;
}
