// A solve-for question whose unknown is 0 shows labels such as "x + 40 = 2x + 40" or "2x + 96" beside "96°",
// from which a student reads the answer off the figure: no topic of the catalogue, under any of its main
// option records, asks to solve for an unknown that is 0.
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "topics/common/TopicCatalogueWalk.h"
#include "topics/common/TopicTestSupport.h"

#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// Seeds tried on a record whose first questions ask to solve for an unknown.
constexpr unsigned solveForSeeds = 40;
constexpr int solveForFieldValues = 4;

bool solveForAsked(const MGenerator& set, const MExpQuestion& question)
{
    const QString directions =
        QString(set.m_directions) + QStringLiteral(" ") + QString(question.m_directions);
    return directions.contains(QStringLiteral("Solve for"), Qt::CaseInsensitive);
}

// The numbers the answer writes that are 0 ("0", "x = 0", "-0"), never a 0 that starts 0.5 or ends 10.
bool solveForAnswerHasZero(const QString& answer)
{
    static const QRegularExpression number(QStringLiteral("(?<![\\d.])-?\\d+(\\.\\d+)?(?![\\d.])"));
    for (auto it = number.globalMatch(answer); it.hasNext();) {
        if (it.next().captured().toDouble() == 0)
            return true;
    }
    return false;
}

} // namespace

TEST(SolveForUnknowns, TheCatalogueNeverAsksToSolveForZero)
{
    ASSERT_TRUE(vnSeedBaseValid());
    MeasurementKitScope kit;
    const std::vector<CString> classes = topicClassesWithOptionFields();
    ASSERT_GT(classes.size(), 80u);
    int solveForRecords = 0;
    for (const CString& name : classes) {
        const std::string className = QString(name).toStdString();
        std::unique_ptr<CObject> made(globalObjectMapLookup(name)->Create());
        const auto records =
            topicOptionRecords(*dynamic_cast<MTopicOptionFields*>(made.get()), solveForFieldValues);
        made.reset();
        for (const auto& [field, value] : records) {
            std::unique_ptr<CObject> fresh(globalObjectMapLookup(name)->Create());
            auto* set = dynamic_cast<MGenerator*>(fresh.get());
            if (field >= 0)
                dynamic_cast<MTopicOptionFields*>(fresh.get())->setOptionField(field, value);
            bool asks = false;
            for (unsigned seed = 1; seed <= solveForSeeds; ++seed) {
                vnSrand(catalogueSeed(seed * 4099u + unsigned(field + 1) * 211u + unsigned(value) * 13u));
                std::unique_ptr<MQuestion> question(set->safeGenerate());
                auto* q = dynamic_cast<MExpQuestion*>(question.get());
                if (!q)
                    continue;
                if (!solveForAsked(*set, *q)) {
                    // A record that asks for no unknown in its first questions asks for none.
                    if (seed >= 2 && !asks)
                        break;
                    continue;
                }
                asks = true;
                MMathList answer;
                q->getAnswer(answer);
                const QString text = listText(answer);
                if (solveForAnswerHasZero(text)) {
                    ADD_FAILURE() << className << " field " << field << " = " << value << " seed " << seed
                                  << " at seed base " << vnSeedBase().base << ": the unknown is "
                                  << text.toStdString() << " after \""
                                  << QString(set->m_directions).toStdString() << "\"";
                    break;
                }
            }
            solveForRecords += asks ? 1 : 0;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_GT(solveForRecords, 10);
}

// A measure asked after solving for x stands on the same binomials: the quadrilateral topics draw no x of 0
// for it either. Their identities carry x.
TEST(SolveForUnknowns, AMeasureAfterSolvingNeverStandsOnZero)
{
    ASSERT_TRUE(vnSeedBaseValid());
    MeasurementKitScope kit;
    const struct
    {
        const char* className;
        // The question mode's place in the option table, and x's among the six identity numbers.
        int modeField;
        int xIdentity;
    } rows[] = {
        {"MPropertiesParallelogramsGenerator", 4, 3},
        {"MPropertiesRhombusesGenerator", 3, 2},
        {"MPropertiesKitesGenerator", 3, 3},
        {"MTrapezoidsGenerator", 3, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.className);
        std::unique_ptr<CObject> made(globalObjectMapLookup(row.className)->Create());
        auto* set = dynamic_cast<MGenerator*>(made.get());
        dynamic_cast<MTopicOptionFields*>(made.get())->setOptionField(row.modeField, 2);
        int asked = 0;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            vnSrand(catalogueSeed(seed * 5077u));
            std::unique_ptr<MQuestion> question(set->safeGenerate());
            if (!question)
                continue;
            ++asked;
            EXPECT_NE(question->getID()[1 + row.xIdentity], 0)
                << "seed " << seed << " at base " << vnSeedBase().base;
        }
        EXPECT_GT(asked, 50);
        made.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
