/*
 * Checks how questions and question sets are turned into export records and then into JSON. Each
 * test builds a native object, passes it to an export function whose result the caller owns, and
 * compares the record with its source. A plain question gives one text body, while a question with
 * a work graph gives four pictures, and the export has to leave the question's own state
 * unchanged. Exporting a set does not fill in its questions; the test exports one separately and
 * appends it to the set's record.
 */
#include "online/MOvreltExport.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "network/VnTestService.h"
#include "online/MOvreltContent.h"
#include "online/MOvreltGenerator.h"
#include "online/MOvreltImage.h"
#include "online/MOvreltQuestion.h"
#include "output/VnPainter.h"
#include "ridoreva/graphs/MGraph.h"

#include <gtest/gtest.h>

#include <QtCore/QJsonArray>

#include <memory>

namespace {

// A topic whose only option is a number, written after the base record.
class ExportTestTopic : public MGenerator
{
    // Works together with VN_IMPLEMENT_PERSISTENT below. The set test expects this class name,
    // spelled exactly so, in the exported record.
    VN_DECLARE_PERSISTENT(ExportTestTopic)

public:
    MQuestion* generate() override { return nullptr; }
    void transferOptionsToDialog() override {}
    void transferOptionsToGenerator() override {}
    // The base part comes first on both paths, and the option is read back in the place where it
    // was written. Changing the order on one side only would make the reader take the wrong bytes.
    void Serialize(CArchive& ar) override
    {
        MGenerator::Serialize(ar);
        if (ar.IsStoring())
            ar << static_cast<unsigned int>(m_option);
        else {
            unsigned int option = 0;
            ar >> option;
            m_option = static_cast<int>(option);
        }
    }

    int m_option = 0;
};

VN_IMPLEMENT_PERSISTENT(ExportTestTopic, CObject, 1)

MExpQuestion* makeExportQuestion(int n, const char* second = nullptr)
{
    // The caller receives a raw pointer and either wraps it in a unique_ptr or hands it to
    // addQuestion.
    auto* question = new MExpQuestion;
    MMathList text;
    text = CString(QStringLiteral("What is %1 + 1?").arg(n).toUtf8().constData());
    question->setQuestion(text);
    // For n = 4 the choices are 5, 15, 25, 35 and 45. The first is the true sum and is the one
    // flagged with 1.
    for (int i = 0; i < 5; ++i) {
        MMathList choice;
        choice = CString(QString::number(n + 1 + 10 * i).toUtf8().constData());
        question->setChoice3(i, choice, i == 0 ? 1 : 0);
    }
    // Overwrites the second and third choices with the same text. With n = 6 and "7" the first
    // three choices all read 7, since the right answer is 7 as well.
    if (second) {
        MMathList repeat;
        repeat = CString(second);
        question->setChoice3(1, repeat, 0);
        question->setChoice3(2, repeat, 0);
    }
    question->setType(8);
    // Five choices were set but four count, so the export must leave the fifth slot null.
    question->setNumChoices(4);
    question->setID(7, n, 2, 3, 4, 5, 6);
    return question;
}

} // namespace

TEST(MOvreltExportTest, APlainQuestionExportsOneTextBodyItsChoicesAndIdentity)
{
    std::unique_ptr<MExpQuestion> question(makeExportQuestion(4));
    // The choice at this index, 35 here, is replaced in the export by the words "None of these".
    question->m_noneOfTheseIndex = 3;
    // Read before the export so that the check further down can show the type is the same
    // afterwards.
    const int type = question->getType();
    std::unique_ptr<MOvreltQuestion> record(exportQuestionToOvrelt(*question));
    ASSERT_NE(record->simpleBody, nullptr);
    EXPECT_FALSE(record->simpleBody->isImage());
    EXPECT_TRUE(record->simpleBody->html.contains(QStringLiteral("What is 4")));
    EXPECT_EQ(record->freeResponseBody, nullptr);
    // Six 32-bit values, low byte first: n = 4, then 2 to 6. The first argument of setID, 7, is
    // not among them.
    EXPECT_EQ(record->idConsts, QByteArray::fromHex("040000000200000003000000040000000500000006000000"));
    EXPECT_EQ(record->answerIndex, question->getAnswerIndex());
    ASSERT_NE(record->choices[3], nullptr);
    EXPECT_EQ(record->choices[3]->html, QStringLiteral("None of these"));
    EXPECT_EQ(record->choices[4], nullptr);
    EXPECT_TRUE(record->hasDistinctChoices);
    EXPECT_EQ(question->getType(), type);

    const QJsonObject json = record->toJson();
    EXPECT_TRUE(json.contains(QStringLiteral("Body")));
    EXPECT_EQ(json.value(QStringLiteral("Choice")).toArray().size(), 4);
    EXPECT_EQ(json.value(QStringLiteral("AnswerIndex")).toInt(), question->getAnswerIndex());
}

TEST(MOvreltExportTest, ModificationAndRepeatedChoicesAreReported)
{
    struct Row
    {
        const char* name;
        int status;
        const char* repeated;
        bool modified;
        bool distinct;
    };
    // Of the three status values tried, 1 alone means unmodified; 0 and 2 both report a change.
    // Repeated choices are reported separately and do not count as a modification.
    const Row rows[] = {
        {"as generated", 1, nullptr, false, true},
        {"edited", 0, nullptr, true, true},
        {"from an older file", 2, nullptr, true, true},
        {"two equal choices", 1, "7", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<MExpQuestion> question(makeExportQuestion(6, row.repeated));
        question->m_modificationStatus = row.status;
        std::unique_ptr<MOvreltQuestion> record(exportQuestionToOvrelt(*question));
        EXPECT_EQ(record->modifiedByUser, row.modified);
        EXPECT_EQ(record->hasDistinctChoices, row.distinct);
    }
}

TEST(MOvreltExportTest, SetRecordCarriesItsIdentityFeaturesAndTexDirections)
{
    ExportTestTopic set;
    set.m_option = 3;
    set.m_directions = "Find the sum.";
    set.addQuestion(makeExportQuestion(1));
    set.addQuestion(makeExportQuestion(2));
    std::unique_ptr<MOvreltGenerator> record(exportGeneratorToOvrelt(set));
    // The record points at the set itself, not at a copy, so the set has to outlive it. Declaring
    // the set first ensures that, as locals are destroyed in reverse order.
    EXPECT_EQ(record->generator, &set);
    EXPECT_EQ(record->className, QStringLiteral("ExportTestTopic"));
    EXPECT_EQ(record->settings, set.stripDownSerialize());
    EXPECT_TRUE(record->originalProduct.isEmpty());
    EXPECT_EQ(record->numChoices, 4);
    EXPECT_FALSE(record->modifiedByUser);
    EXPECT_TRUE(record->directions.contains(QStringLiteral("Find the sum.")));

    // The same options give the same settings, whatever the questions and directions.
    ExportTestTopic other;
    other.m_option = 3;
    other.m_directions = "Something else.";
    std::unique_ptr<MOvreltGenerator> otherRecord(exportGeneratorToOvrelt(other));
    EXPECT_EQ(otherRecord->settings, record->settings);

    // Switching custom directions on is not a modification by itself. With the same text the flag
    // stays false; "Add." in place of "Find the sum." turns it true.
    set.m_customDirections = set.m_directions;
    set.m_useCustomDirections = 1;
    EXPECT_FALSE(std::unique_ptr<MOvreltGenerator>(exportGeneratorToOvrelt(set))->modifiedByUser);
    set.m_customDirections = "Add.";
    EXPECT_TRUE(std::unique_ptr<MOvreltGenerator>(exportGeneratorToOvrelt(set))->modifiedByUser);

    // The cast is valid because makeExportQuestion built every question added to this set.
    record->questions.append(exportQuestionToOvrelt(*static_cast<MExpQuestion*>(set.getQuestion(0))));
    const QJsonObject json = record->toJson();
    EXPECT_EQ(json.value(QStringLiteral("ClassName")).toString(), QStringLiteral("ExportTestTopic"));
    EXPECT_EQ(
        json.value(QStringLiteral("Preferences")).toObject().value(QStringLiteral("NumChoices")).toInt(), 4);
    // An unset flag and an empty product are left out of the JSON, not written as false or blank.
    EXPECT_FALSE(json.contains(QStringLiteral("ModifiedByUser")));
    EXPECT_FALSE(json.contains(QStringLiteral("OriginalProduct")));
    EXPECT_EQ(json.value(QStringLiteral("Question")).toArray().size(), 1);
    // The settings use the URL alphabet of base64. Without this option the decoder would skip "-"
    // and "_" and return different bytes.
    EXPECT_EQ(QByteArray::fromBase64(json.value(QStringLiteral("Settings")).toString().toLatin1(),
                                     QByteArray::Base64UrlEncoding),
              record->settings);
}

TEST(MOvreltExportTest, AQuestionWithAWorkGraphExportsFourBodiesAndIsLeftAsItWas)
{
    vnWriteTestServiceKeys();
    std::unique_ptr<MExpQuestion> question(makeExportQuestion(5));
    // Even a default-constructed graph is enough to switch the export from the single text body to
    // pictures.
    question->setWorkGraph(MGraph());
    question->m_answersShown = 0;
    CPoint origin(0, 0);
    VnPainter measuring{VnPainter::MeasureTag()};
    // Measuring first gives the question a valid size, and page 3 is set as a marker. Drawing the
    // pictures could overwrite both, so they are compared again at the end.
    const CSize size = question->DCOutputQuestion(&measuring, origin, 1, 1, 0);
    question->m_outputLocation.m_page = 3;

    std::unique_ptr<MOvreltQuestion> record(exportQuestionToOvrelt(*question));
    EXPECT_EQ(record->simpleBody, nullptr);
    for (const bool freeResponse : {true, false}) {
        for (const bool withAnswer : {false, true}) {
            // The trace number tells the four bodies apart: 2 and 3 are free response without and
            // with the answer, 0 and 1 the multiple choice pair.
            SCOPED_TRACE(freeResponse * 2 + withAnswer);
            const MOvreltContent* body =
                freeResponse
                    ? (withAnswer ? record->freeResponseWithAnswerBody : record->freeResponseBody)
                    : (withAnswer ? record->multipleChoiceWithAnswerBody : record->multipleChoiceBody);
            ASSERT_NE(body, nullptr);
            EXPECT_TRUE(body->isImage());
        }
    }
    const QString imageName = record->freeResponseBody->toJson().value("Image").toString();
    // The name encodes a 32-byte id: base64 makes 44 characters of it, the last being padding,
    // which is dropped.
    EXPECT_EQ(imageName.size(), 43);
    EXPECT_TRUE(record->freeResponseBody->image->svgData.contains("<svg"));
    EXPECT_EQ(question->getType(), 8);
    // Two of the four bodies include the answer, yet the question must still say that answers are
    // hidden.
    EXPECT_EQ(question->m_answersShown, 0);
    EXPECT_EQ(question->m_exporting, 0);
    EXPECT_EQ(question->m_outputLocation.m_page, 3);
    EXPECT_EQ(question->m_outputLocation.m_size, size);
    EXPECT_EQ(question->m_sizeValid, 1);
}
