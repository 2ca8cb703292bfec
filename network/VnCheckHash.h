#pragma once

#include "core/CString.h"

#include <cstdint>

// Short check codes that people can read and compare: "1-" and four groups of four characters of a
// 31-character alphabet, from a SHA-256-shaped digest with two round constants of our own. The alphabet
// ("CheckCodeAlphabet") and the two constants ("CheckCodeConstants", "index:hex,index:hex") are shared
// with the producer of the notification file and read from group "ServiceConfig" at each use; when they are
// absent or malformed no code can be made and the code functions answer the empty text, so nothing that
// needs a check passes.

CString computeVNHash(const CString& text);
CString computeVNHash(const unsigned char* data, int length);
CString computeVNHash(const char* data, int length);
CString computeVNHash(const void* data, int length);
// The 19-character body (without "1-") of a 32-byte digest; empty without a usable alphabet.
CString formatVNHashOutput(const unsigned char* digest);
// The code of the whole file; empty when it cannot be opened or read, is empty, or exceeds 2^31 - 1 bytes.
CString computeVNHashOfFile(const CString& path);

// The alphabet's character at 0 to 30; "?" otherwise or without a usable alphabet.
char getVNHashOutputChar(int position);
// The position of c, letters without regard to case; the dash gives 0; anything else -10000.
int getVNHashOutputCharValue(char c);
// Exactly the 31 characters of the alphabet as they stand.
bool isVNHashChar(char c);

// The next 64 bytes of the padded message for blockIndex, which then advances; done becomes 1 with the
// block that carries the bit length.
void getNextHashBlock(std::uint32_t block[16], const unsigned char* data, int length, int& blockIndex,
                      int& done);
