#pragma once

#include <QtCore/QByteArray>

class QString;

// Overwrites the characters with a filler, then releases them, leaving a null string. A buffer shared with
// other copies is detached first, so only this copy's characters are overwritten.
void secureClearString(QString& text);

// The same for a byte array.
void secureClearData(QByteArray& data);

// Moves every byte on the cycle of start under f(i) = (b + a * i) mod length one step along the cycle.
// Leaves the data unchanged when start lies outside it or its cycle under f never returns to start
// (a and the length sharing a factor).
void twistBytes(QByteArray& data, int a, int b, int start);

// Scrambles the data with a 5 x 5 byte matrix (the key, 25 bytes row by row) after a marker byte and
// random filler; two calls on the same data differ. Null for a key shorter than 25 bytes.
QByteArray encryptHillCipher(const QByteArray& data, const QByteArray& key);
// The same with the random bytes drawn from the given source (the one above draws from vnRand).
using VnRandomByteSource = unsigned char (*)();
QByteArray encryptHillCipher(const QByteArray& data, const QByteArray& key, VnRandomByteSource randomByte);

// Debugging aid: formats the bytes as a hexadecimal dump and discards it.
void dumpByteArray(const QByteArray& data);
