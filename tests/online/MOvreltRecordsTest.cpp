/*
 * Checks the JSON, digests and ownership rules of question records, assignment options and
 * generator preferences, using small records built in memory. Contents made by textContent go into
 * a record through its setters, and the tests then read them back through toJson, sha256,
 * collectImages or the public fields. The tests never delete what they allocate, so the records
 * have to release it. The generator test also changes the global preferences and must put them
 * back for the tests that follow.
 */
#include "online/MOvreltAssignmentOptions.h"
#include "online/MOvreltContent.h"
#include "online/MOvreltGenerator.h"
#include "online/MOvreltImage.h"
#include "online/MOvreltQuestion.h"
#include "online/MSvgCleaner.h"

#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "math/typeset/MMathList.h"
#include "network/VnTestService.h"

#include <QtCore/QJsonArray>

#include <gtest/gtest.h>

namespace {

// Returns a heap object that has no owner yet, so each result goes straight to a setter or is kept
// only until one has taken it. The bytes are read as UTF-8.
MOvreltContent* textContent(const char* html)
{
    auto* content = new MOvreltContent;
    content->html = QString::fromUtf8(html);
    return content;
}

// Goes from an empty record to a filled one, because several keys depend on state: AnswerIndex is
// -1 until an answer is chosen, Choice is an empty array rather than missing, and ModifiedByUser
// appears only once it is true.
TEST(MOvreltQuestion, JsonCarriesBodyChoicesIdentityAndOnlyATrueEditFlag)
{
    MOvreltQuestion record;
    EXPECT_EQ(record.toJson().value(QStringLiteral("AnswerIndex")).toInt(), -1);
    record.setSimpleBody(textContent("What is 2 + 2?"));
    // The six numbers are written as one string under IdConsts, not as an array. The -1 at the end
    // covers a negative value.
    record.setIdConsts(1, 2, 3, 4, 5, -1);
    QJsonObject json = record.toJson();
    EXPECT_EQ(json.value(QStringLiteral("IdConsts")).toString(),
              QStringLiteral("AQAAAAIAAAADAAAABAAAAAUAAAD_____"));
    // A simple body has Html as its sole key, so a reader can tell it from the per-mode bodies
    // tested below.
    EXPECT_EQ(json.value(QStringLiteral("Body")).toObject().keys(), QStringList{QStringLiteral("Html")});
    EXPECT_TRUE(json.value(QStringLiteral("Choice")).isArray());
    EXPECT_TRUE(json.value(QStringLiteral("Choice")).toArray().isEmpty());
    EXPECT_FALSE(json.contains(QStringLiteral("ModifiedByUser")));

    record.setChoice(0, textContent("4"));
    record.setChoice(1, textContent("5"));
    record.setAnswerIndex(0);
    record.setModifiedByUser(true);
    // toJson returns a snapshot, so it has to be called again after the setters have run.
    json = record.toJson();
    EXPECT_EQ(json.value(QStringLiteral("Choice")).toArray().size(), 2);
    EXPECT_EQ(json.value(QStringLiteral("AnswerIndex")).toInt(), 0);
    EXPECT_TRUE(json.value(QStringLiteral("ModifiedByUser")).toBool());

    // The first flag picks free response over multiple choice and the second picks the variant
    // with an answer. Thus "b" with (true, true) lands in freeResponseWithAnswerBody and "c" with
    // (false, false) in multipleChoiceBody. Four different texts would reveal two modes sharing a
    // slot.
    MOvreltQuestion modes;
    modes.setPolymorphicBody(textContent("a"), true, false);
    modes.setPolymorphicBody(textContent("b"), true, true);
    modes.setPolymorphicBody(textContent("c"), false, false);
    modes.setPolymorphicBody(textContent("d"), false, true);
    EXPECT_EQ(modes.freeResponseWithAnswerBody->html, QStringLiteral("b"));
    EXPECT_EQ(modes.multipleChoiceBody->html, QStringLiteral("c"));
    // QJsonObject returns its keys in sorted order, so the expected list is alphabetical and does
    // not follow the order of the calls.
    const QStringList keys = modes.toJson().value(QStringLiteral("Body")).toObject().keys();
    EXPECT_EQ(keys,
              (QStringList{QStringLiteral("FreeResponse"), QStringLiteral("FreeResponseWithAnswer"),
                           QStringLiteral("MultipleChoice"), QStringLiteral("MultipleChoiceWithAnswer")}));
}

// One content may sit in several slots of a record at once. Replacing or clearing a slot gives up
// that slot's hold only, and the object must survive while another slot still points to it.
TEST(MOvreltQuestion, ASharedContentLivesUntilItsLastSlotLetsGo)
{
    MOvreltQuestion record;
    MOvreltContent* shared = textContent("shared");
    record.setPolymorphicBody(shared, true, false);
    record.setPolymorphicBody(shared, false, false);
    // Replaces the first of the two holds on the shared content. If the setter simply deleted the
    // old value, the multiple-choice slot would be left dangling.
    record.setPolymorphicBody(textContent("other"), true, false);
    // Still held by the multiple-choice slot (the sanitizers would report a use after free).
    EXPECT_EQ(record.multipleChoiceBody->html, QStringLiteral("shared"));
    // A null content is valid input: it empties the slot, here letting go of the last hold on the
    // shared content.
    record.setPolymorphicBody(nullptr, false, false);
    EXPECT_EQ(record.multipleChoiceBody, nullptr);
    // A choice index out of range takes nothing and leaks nothing.
    record.setChoice(7, textContent("lost"));
}

// Builds records that differ from the base in one argument at a time: the answer index, the edit
// flag or the first id. Each change must alter the digest by itself.
TEST(MOvreltQuestion, DigestFollowsEveryPartOfTheRecord)
{
    auto make = [](int answer, bool modified, int id) {
        auto record = std::make_unique<MOvreltQuestion>();
        record->setSimpleBody(textContent("body"));
        record->setChoice(0, textContent("1"));
        record->setAnswerIndex(answer);
        record->setModifiedByUser(modified);
        record->setIdConsts(id, 0, 0, 0, 0, 0);
        return record;
    };
    const QByteArray base = make(0, false, 1)->sha256();
    // The digest is the raw 32 bytes of SHA-256, not its 64-character hexadecimal text.
    EXPECT_EQ(base.size(), 32);
    // Two records built separately with equal values must agree, so the digest may not depend on
    // addresses or on anything else that differs between objects.
    EXPECT_EQ(make(0, false, 1)->sha256(), base);
    EXPECT_NE(make(1, false, 1)->sha256(), base);
    EXPECT_NE(make(0, true, 1)->sha256(), base);
    EXPECT_NE(make(0, false, 2)->sha256(), base);
}

// The setup calls come before the first MOvreltImage is built. Body and first choice then get
// separate image objects made from the same list.
TEST(MOvreltQuestion, PicturesCollectOncePerName)
{
    MSvgCleaner::initSvgData();
    vnWriteTestServiceKeys();
    MMathList list;
    list = CString("x");
    MOvreltQuestion record;
    record.setSimpleBody(new MOvreltContent(new MOvreltImage(list)));
    record.setChoice(0, new MOvreltContent(new MOvreltImage(list)));
    record.setChoice(1, textContent("text"));
    QHash<QByteArray, MOvreltImage*> images;
    record.collectImages(images);
    // Both images yield the same key, so the second adds no entry, and the text choice contributes
    // none. Two pictures and one text therefore give a size of 1.
    EXPECT_EQ(images.size(), 1);
}

// Default options produce Content alone; every other key has to be earned by a setting.
TEST(MOvreltAssignmentOptions, FlagsAreWrittenOnlyWhenSet)
{
    MOvreltAssignmentOptions options;
    EXPECT_EQ(options.toJson(), (QJsonObject{{QStringLiteral("Content"), QStringLiteral("SameQuestions")}}));
    // While delayChoices is false the setter ignores its argument, so the delay stays at 10. The
    // flag therefore has to be set before the delay.
    options.setChoiceDelay(5);
    EXPECT_EQ(options.choiceDelay, 10);
    options.delayChoices = true;
    // Zero is refused even with the flag on: the value stays 10, and the following call with 5 is
    // the first to change it.
    options.setChoiceDelay(0);
    EXPECT_EQ(options.choiceDelay, 10);
    options.setChoiceDelay(5);
    EXPECT_EQ(options.choiceDelay, 5);

    options.scrambleQuestions = true;
    options.scrambleChoices = true;
    options.askAdditionalQuestions = true;
    options.percentRequired = 80;
    options.hideAnswers = true;
    QJsonObject json = options.toJson();
    EXPECT_TRUE(json.value(QStringLiteral("ScrambleQuestions")).toBool());
    EXPECT_TRUE(json.value(QStringLiteral("ScrambleChoices")).toBool());
    EXPECT_EQ(json.value(QStringLiteral("ChoiceDelay")).toInt(), 5);
    // The percentage sits one level down, inside the AdditionalQuestionsRule object, not beside
    // the other flags.
    EXPECT_EQ(json.value(QStringLiteral("AdditionalQuestionsRule"))
                  .toObject()
                  .value(QStringLiteral("PercentRequired"))
                  .toInt(),
              80);
    EXPECT_TRUE(json.value(QStringLiteral("HideAnswers")).toBool());

    // Content 1 stands for different questions. Both scramble flags are still true here, yet
    // toJson leaves them out, so their keys depend on the content mode as well as on the flags.
    options.content = 1;
    json = options.toJson();
    EXPECT_EQ(json.value(QStringLiteral("Content")).toString(), QStringLiteral("DifferentQuestions"));
    EXPECT_FALSE(json.contains(QStringLiteral("ScrambleQuestions")));
    EXPECT_FALSE(json.contains(QStringLiteral("ScrambleChoices")));
}

TEST(MOvreltGenerator, PreferencesNameOnlyWhatTheSetUses)
{
    MOvreltGenerator record(nullptr);
    // The preferences are global, so the old thickness is saved here and restored below. The
    // checks in between are EXPECT macros, which do not leave the function on failure, so the
    // restoring line is still reached.
    const double thickness = g.preferences().m_lineThickness;
    g.preferences().m_lineThickness = 1.5;
    EXPECT_EQ(record.preferencesToJson(), (QJsonObject{{QStringLiteral("NumChoices"), 0}}));
    // The preference is already 1.5, but the set has not been marked as using line thickness, so
    // the getter answers "N/A" and the JSON holds only NumChoices.
    EXPECT_EQ(record.getLineThicknessPreference(), QStringLiteral("N/A"));
    record.usesLineThickness = true;
    record.units = 1;
    record.noneOfThese = 2;
    const QJsonObject preferences = record.preferencesToJson();
    // The factor is written as text in hundredths: 1.5 becomes "150".
    EXPECT_EQ(preferences.value(QStringLiteral("LineThicknessFactor")).toString(), QStringLiteral("150"));
    EXPECT_EQ(preferences.value(QStringLiteral("Units")).toString(), QStringLiteral("Metric"));
    EXPECT_EQ(preferences.value(QStringLiteral("NoneOfThese")).toString(), QStringLiteral("Always"));
    EXPECT_FALSE(preferences.contains(QStringLiteral("GreatestIntStyle")));
    // Restored only after preferencesToJson has run, since that call reads the global value.
    g.preferences().m_lineThickness = thickness;

    // These three bytes split into the six-bit groups 62, 63, 62, 63. Those are the two digits in
    // which URL-safe base64 differs from the ordinary alphabet, so "-_-_" proves which one is
    // used.
    record.settings = QByteArray("\xfb\xff\xbf", 3);
    record.questions.append(new MOvreltQuestion);
    QJsonObject json = record.toJson();
    EXPECT_EQ(json.value(QStringLiteral("Settings")).toString(), QStringLiteral("-_-_"));
    EXPECT_EQ(json.value(QStringLiteral("Question")).toArray().size(), 1);
    EXPECT_FALSE(json.contains(QStringLiteral("AdditionalQuestions")));
    EXPECT_FALSE(json.contains(QStringLiteral("OriginalProduct")));
    // The AdditionalQuestions key appears as soon as its list holds one record and is absent while
    // the list is empty.
    record.additionalQuestions.append(new MOvreltQuestion);
    EXPECT_EQ(record.toJson().value(QStringLiteral("AdditionalQuestions")).toArray().size(), 1);
}

} // namespace
