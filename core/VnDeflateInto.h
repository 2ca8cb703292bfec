#pragma once

#include <QtCore/QByteArray>

struct z_stream_s;

namespace vn {

// Hands zlib the input set on stream, its output going into out from offset + the stream's total output on,
// out growing by half whenever the stream fills it: with Z_FINISH until the stream ends, otherwise until the
// input is consumed and flushed as flush asks. False on failure.
bool deflateInto(z_stream_s& stream, QByteArray& out, qsizetype offset, int flush);

// How much input a deflate that may be cancelled hands zlib between looks at its flag: well under a
// millisecond of work, so that opening another file hardly waits for a background deflate to stop. zlib
// gives the same bytes for input handed over in any steps.
constexpr qsizetype deflateCancelGrain = qsizetype(16) * 1024;

} // namespace vn
