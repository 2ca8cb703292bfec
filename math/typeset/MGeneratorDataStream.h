#pragma once

class MGenerator;
class QDataStream;

// A question set travels inside a QVariant or drag-and-drop data as its own pointer (8 raw bytes), so
// these are meaningful only within the running process that wrote them.
QDataStream& operator<<(QDataStream& stream, MGenerator* const& generator);
// Reads null when fewer than the pointer's bytes are left.
QDataStream& operator>>(QDataStream& stream, MGenerator*& generator);
