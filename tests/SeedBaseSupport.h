// The seed base of the tests that sample generated problems: VN_CATALOGUE_SEED_BASE, a whole number from 0 to
// 4294967295, or CI's base 0 where it is unset or empty. Every seed such a test draws moves with it, so that a
// test that holds only at its own seeds shows it. One reader for every layer's tests, so that a value that is
// no whole number fails them all alike rather than being taken as 0 by some and cut short by others.
#pragma once

#include <QtCore/QString>

#include <gtest/gtest.h>

#include <cstdio>

struct VnSeedBase
{
    bool valid = true;
    unsigned base = 0;
    // The text read, trimmed.
    QString text;
};

// The base a text names: digits only (spaces round them dropped), within an unsigned; empty is base 0.
inline VnSeedBase vnSeedBaseRead(const QString& text)
{
    VnSeedBase out;
    out.text = text.trimmed();
    if (out.text.isEmpty())
        return out;
    // toUInt alone takes a sign; a base of 0 would take "0x10" as 16.
    for (const QChar ch : out.text)
        out.valid = out.valid && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
    bool read = false;
    const unsigned base = out.text.toUInt(&read, 10);
    out.valid = out.valid && read;
    out.base = out.valid ? base : 0u;
    return out;
}

// The environment's base, read once a process, which prints "seed base N" as it does.
inline const VnSeedBase& vnSeedBase()
{
    static const VnSeedBase read = [] {
        const VnSeedBase out = vnSeedBaseRead(qEnvironmentVariable("VN_CATALOGUE_SEED_BASE"));
        if (out.valid)
            std::printf("seed base %u\n", out.base);
        else
            std::printf("seed base \"%s\" is no whole number\n", qPrintable(out.text));
        std::fflush(stdout);
        return out;
    }();
    return read;
}

// Success at a base that is a whole number; else why not, which a sampling test asserts rather than sampling
// at a base nobody asked for.
inline testing::AssertionResult vnSeedBaseValid()
{
    const VnSeedBase& read = vnSeedBase();
    if (!read.valid)
        return testing::AssertionFailure() << "VN_CATALOGUE_SEED_BASE=\"" << read.text.toStdString()
                                           << "\" is not a whole number (0 to 4294967295)";
    return testing::AssertionSuccess();
}

// The base, for a test that only moves its seeds by it: a base that is no whole number fails the test.
inline unsigned vnSeedBaseNumber()
{
    EXPECT_TRUE(vnSeedBaseValid());
    return vnSeedBase().base;
}
