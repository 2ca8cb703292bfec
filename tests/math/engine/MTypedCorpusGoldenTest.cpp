/*
 * Loads a tab-separated file once, simplifies each typed text afresh in the mode under test and
 * compares the printed result with that mode's column. The order of kModes is also the order of
 * the columns, for writing and for reading, so one index picks both the mode and its recorded
 * result. The writer and the comparison share one function for computing results, so they cannot
 * differ in method.
 */
#include "math/engine/MRandomExpression.h"

#include "ExpressionTestSupport.h"
#include "TestSupport.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>

#include <array>
#include <string>
#include <vector>

// 2,000 random typed texts with their printed results in four modes, recorded once from the engine; every
// change to the engine must keep them byte for byte. The benchmarks time the same texts. With
// VN_WRITE_GOLDEN set, CorpusWriter.WritesTheCorpus draws the texts again and records the current results.

namespace {

// Reordering or adding modes changes the meaning of the columns, so the file has to be recorded
// again.
constexpr std::array<int, 4> kModes{SIQUOTIENTOFSUMS, SIQUOTIENTOFPRODUCTS, SIBASICSIMPLIFY,
                                    SICALCULUS_CUSTOM_18};
constexpr unsigned kSeed = 20261216;
constexpr int kCount = 2000;

QString corpusPath()
{
    return vnSourceDir() + QStringLiteral("/bench/data/typed-corpus.tsv");
}

// Parses the text anew on each call, because simplifying changes the expression in place and one
// mode would otherwise start from the result of another.
std::string resultIn(const std::string& typed, int mode)
{
    MExpression e(typed.c_str());
    e.simplifyExpression(mode, nullptr, 0);
    return printed(e);
}

struct CorpusLine
{
    std::string typed;
    std::array<std::string, kModes.size()> results;
};

// Keeps empty fields, the last one included: n tabs always give n + 1 fields, so an empty result
// does not shift the columns after it.
std::vector<std::string> splitAtTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

const std::vector<CorpusLine>& corpus()
{
    // Read on the first call and shared by the four mode tests. A file that cannot be opened gives
    // an empty list, which the size check in the test reports.
    static const std::vector<CorpusLine> lines = [] {
        std::vector<CorpusLine> read;
        QFile file(corpusPath());
        if (!file.open(QIODevice::ReadOnly))
            return read;
        while (!file.atEnd()) {
            std::string line = file.readLine().toStdString();
            if (!line.empty() && line.back() == '\n')
                line.pop_back();
            const std::vector<std::string> fields = splitAtTabs(line);
            // A row without exactly five fields is dropped and shows up as a wrong count.
            if (fields.size() != kModes.size() + 1)
                continue;
            CorpusLine entry;
            entry.typed = fields[0];
            for (std::size_t m = 0; m < kModes.size(); ++m)
                entry.results[m] = fields[m + 1];
            read.push_back(entry);
        }
        return read;
    }();
    return lines;
}

class TypedCorpusGolden : public ::testing::TestWithParam<std::size_t>
{
};

} // namespace

TEST_P(TypedCorpusGolden, EveryTextPrintsAsRecorded)
{
    const std::size_t m = GetParam();
    // Without this check an empty corpus would pass, since the loop would compare nothing.
    ASSERT_EQ(corpus().size(), static_cast<std::size_t>(kCount)) << corpusPath().toStdString();
    int differing = 0;
    for (const CorpusLine& line : corpus()) {
        const std::string now = resultIn(line.typed, kModes[m]);
        if (now == line.results[m])
            continue;
        // A handful of rows says what changed; a broken rule would otherwise flood the log.
        if (++differing <= 10)
            ADD_FAILURE() << "mode " << kModes[m] << " of " << line.typed << "\n  recorded "
                          << line.results[m].substr(0, 300) << "\n  now      " << now.substr(0, 300);
    }
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, TypedCorpusGolden, ::testing::Range<std::size_t>(0, kModes.size()));

TEST(CorpusWriter, WritesTheCorpus)
{
    if (!qEnvironmentVariableIsSet("VN_WRITE_GOLDEN"))
        GTEST_SKIP() << "set VN_WRITE_GOLDEN to record the corpus again";
    vnSrand(kSeed);
    std::string out;
    for (int k = 0; k < kCount; ++k) {
        const std::string typed = text(getRandomTypedText(10, 60));
        std::string line = typed;
        for (int mode : kModes) {
            const std::string result = resultIn(typed, mode);
            // A tab would add a field and a newline would split the row, and the reader would drop
            // either. Stopping here leaves the old file untouched, because it is opened only after
            // the loop.
            ASSERT_EQ(result.find_first_of("\t\n"), std::string::npos) << typed;
            line += '\t' + result;
        }
        out += line + '\n';
    }
    QFile file(corpusPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(out.data(), static_cast<qint64>(out.size()));
}
