#pragma once

class VnPainter;

// A measuring painter (VnPainter::MeasureTag, prepared at scale 1 by prepareOutputPD) lent by the calling
// thread for the lifetime of this object. Making one begins a paint engine on a pixmap, which costs more
// than measuring a short text, so each thread keeps a few idle ones. A painter goes back in the state it
// was lent in (measuring saves and restores in pairs); one whose state differs afterwards is dropped.
class VnMeasuringPainter
{
public:
    // Idle painters a thread keeps.
    static constexpr int maxIdle = 4;

    VnMeasuringPainter();
    ~VnMeasuringPainter();
    VnMeasuringPainter(const VnMeasuringPainter&) = delete;
    VnMeasuringPainter& operator=(const VnMeasuringPainter&) = delete;

    VnPainter* get() const { return m_painter; }

private:
    VnPainter* m_painter; // owned until it goes back to the thread's idle ones
};
