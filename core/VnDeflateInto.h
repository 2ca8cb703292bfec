#pragma once

#include <QtCore/QByteArray>

#include <atomic>

struct z_stream_s;

namespace vn {

// Hands zlib the input set on stream, its output going into out from offset + the stream's total output on,
// out growing by half whenever the stream fills it: with Z_FINISH until the stream ends, otherwise until the
// input is consumed and flushed as flush asks. False on failure.
bool deflateInto(z_stream_s& stream, QByteArray& out, qsizetype offset, int flush);

// deflateInto of input[from, end), flush applying to its last byte. With cancel, the input goes in steps of a
// few kilobytes and the flag is looked at before each, so that opening another file hardly waits for a
// background deflate to stop; zlib gives the same bytes for input handed over in any steps. False on failure
// or when cancelled.
bool deflateRange(z_stream_s& stream, QByteArray& out, qsizetype offset, const char* input, qsizetype from,
                  qsizetype end, int flush, const std::atomic<bool>* cancel);

} // namespace vn
