#pragma once

// Key material and addresses of the online service for tests, written to group "ServiceConfig" of the
// test binary's settings store (VnTestSettings keeps it in a temporary folder). The values are made up
// for tests; the local test server checks requests against the same values.

#include <QtCore/QByteArray>
#include <QtCore/QString>

// Writes the test key material: "OvreltKeyX", "OvreltKeyY", "OvreltTwists", "OvreltSliceOffset",
// "OvreltScrambleKey".
void vnWriteTestServiceKeys();
// Removes the whole group "ServiceConfig".
void vnClearServiceConfig();
// Writes one key of group "ServiceConfig".
void vnWriteServiceConfig(const QString& key, const QString& value);

// The test key blocks and permutation pairs, for tests that recompute what the program sends.
QByteArray vnTestKeyX();
QByteArray vnTestKeyY();
QByteArray vnTestScrambleKey();
extern const int vnTestTwists[6];
extern const int vnTestSliceOffset;
