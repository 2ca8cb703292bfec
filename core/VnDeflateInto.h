#pragma once

#include <QtCore/QByteArray>

struct z_stream_s;

namespace vn {

// Hands zlib the input set on stream, its output going into out from offset + the stream's total output on,
// out growing by half whenever the stream fills it: with Z_FINISH until the stream ends, otherwise until the
// input is consumed and flushed as flush asks. False on failure.
bool deflateInto(z_stream_s& stream, QByteArray& out, qsizetype offset, int flush);

} // namespace vn
