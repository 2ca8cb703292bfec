/*
 * Holds one question's bodies and choices, and turns them into JSON, a set of images and a digest.
 * The question owns its MOvreltContent objects, and several slots may share one, so deletion goes
 * through deletePointer(), which counts the holders. A simple body takes precedence: when it is
 * set, the output methods leave the four mode bodies out.
 */
#include "online/MOvreltQuestion.h"

#include "online/MOvreltContent.h"
#include "online/VnTandrel.h"

#include <QtCore/QJsonArray>
#include <QtCore/QtEndian>

namespace {

void ovreltAppendLength(QByteArray& bytes, int length)
{
    char le[4];
    qToLittleEndian<qint32>(length, le);
    bytes.append(le, 4);
}

// Missing content adds a single zero byte; present content adds a four-byte length and then the
// digest, so a 32-byte digest takes 36 bytes. The marker keeps an empty slot visible in the hashed
// bytes.
void ovreltAppendDigest(QByteArray& bytes, const MOvreltContent* content)
{
    if (!content) {
        bytes.append('\0');
        return;
    }
    const QByteArray digest = content->sha256();
    ovreltAppendLength(bytes, static_cast<int>(digest.size()));
    bytes.append(digest);
}

} // namespace

MOvreltQuestion::~MOvreltQuestion()
{
    deletePointer(simpleBody);
    deletePointer(freeResponseBody);
    deletePointer(freeResponseWithAnswerBody);
    deletePointer(multipleChoiceBody);
    deletePointer(multipleChoiceWithAnswerBody);
    for (MOvreltContent*& choice : choices)
        deletePointer(choice);
}

// Counts the slots that point to this content. Pass a non-null pointer, since null would count the
// empty slots.
int MOvreltQuestion::holders(const MOvreltContent* content) const
{
    const MOvreltContent* const slots[] = {simpleBody,
                                           freeResponseBody,
                                           freeResponseWithAnswerBody,
                                           multipleChoiceBody,
                                           multipleChoiceWithAnswerBody,
                                           choices[0],
                                           choices[1],
                                           choices[2],
                                           choices[3],
                                           choices[4]};
    int count = 0;
    for (const MOvreltContent* slot : slots)
        count += slot == content ? 1 : 0;
    return count;
}

// Deletes the content only when this is its last slot, and empties the slot in either case. If two
// mode bodies share one object, the first call finds two holders and just clears its slot; the
// second finds one and deletes. The destructor relies on this to free shared content once.
void MOvreltQuestion::deletePointer(MOvreltContent*& slot)
{
    if (slot && holders(slot) == 1)
        delete slot;
    slot = nullptr;
}

// Returns a reference to the slot itself, so that setPolymorphicBody() can both release and
// replace it.
MOvreltContent*& MOvreltQuestion::modeBody(bool freeResponse, bool withAnswer)
{
    if (freeResponse)
        return withAnswer ? freeResponseWithAnswerBody : freeResponseBody;
    return withAnswer ? multipleChoiceWithAnswerBody : multipleChoiceBody;
}

void MOvreltQuestion::setSimpleBody(MOvreltContent* content)
{
    deletePointer(simpleBody);
    simpleBody = content;
}

void MOvreltQuestion::setPolymorphicBody(MOvreltContent* content, bool freeResponse, bool withAnswer)
{
    MOvreltContent*& slot = modeBody(freeResponse, withAnswer);
    deletePointer(slot);
    slot = content;
}

void MOvreltQuestion::setChoice(int index, MOvreltContent* content)
{
    if (index < 0 || index >= 5) {
        // The question takes over content even when the index is out of range, so it is deleted
        // here unless a slot already holds it. The caller must not use the pointer afterwards.
        if (content && holders(content) == 0)
            delete content;
        return;
    }
    deletePointer(choices[index]);
    choices[index] = content;
}

// Replaces the earlier constants with six four-byte little-endian values, 24 bytes in all; the
// value 1 becomes 01 00 00 00.
void MOvreltQuestion::setIdConsts(int a, int b, int c, int d, int e, int f)
{
    idConsts.clear();
    for (const int value : {a, b, c, d, e, f})
        ovreltAppendLength(idConsts, value);
}

QJsonObject MOvreltQuestion::toJson() const
{
    QJsonObject object;
    if (simpleBody) {
        object.insert(QStringLiteral("Body"), simpleBody->toJson());
    } else {
        // A record always has all four mode bodies when it has no simple body.
        QJsonObject body;
        const std::pair<const char*, const MOvreltContent*> modes[] = {
            {"FreeResponse", freeResponseBody},
            {"FreeResponseWithAnswer", freeResponseWithAnswerBody},
            {"MultipleChoice", multipleChoiceBody},
            {"MultipleChoiceWithAnswer", multipleChoiceWithAnswerBody},
        };
        for (const auto& [name, content] : modes) {
            if (content)
                body.insert(QLatin1String(name), content->toJson());
        }
        object.insert(QStringLiteral("Body"), body);
    }
    QJsonArray choiceArray;
    // Empty slots are skipped, so the array lists only the choices that are set, in slot order.
    for (const MOvreltContent* choice : choices) {
        if (choice)
            choiceArray.append(choice->toJson());
    }
    object.insert(QStringLiteral("Choice"), choiceArray);
    object.insert(QStringLiteral("AnswerIndex"), answerIndex);
    object.insert(QStringLiteral("IdConsts"), tandrelBase64Url(idConsts));
    // The key is written only when true; its absence stands for false.
    if (modifiedByUser)
        object.insert(QStringLiteral("ModifiedByUser"), true);
    return object;
}

void MOvreltQuestion::collectImages(QHash<QByteArray, MOvreltImage*>& images) const
{
    if (simpleBody) {
        simpleBody->collectImages(images);
    } else {
        for (const MOvreltContent* body : {freeResponseBody, freeResponseWithAnswerBody, multipleChoiceBody,
                                           multipleChoiceWithAnswerBody}) {
            if (body)
                body->collectImages(images);
        }
    }
    for (const MOvreltContent* choice : choices) {
        if (choice)
            choice->collectImages(images);
    }
}

// Hashes the bodies, the five choices, the answer index, the constants and the user flag in this
// fixed order. Changing the order or the width of a field changes the digest of every question.
QByteArray MOvreltQuestion::sha256() const
{
    QByteArray bytes;
    if (simpleBody) {
        ovreltAppendDigest(bytes, simpleBody);
    } else {
        for (const MOvreltContent* body :
             {freeResponseBody, freeResponseWithAnswerBody, multipleChoiceBody, multipleChoiceWithAnswerBody})
            ovreltAppendDigest(bytes, body);
    }
    for (const MOvreltContent* choice : choices)
        ovreltAppendDigest(bytes, choice);
    // Only the low byte of the index is hashed, so -1 goes in as 0xff.
    bytes.append(static_cast<char>(answerIndex & 0xff));
    ovreltAppendLength(bytes, static_cast<int>(idConsts.size()));
    bytes.append(idConsts);
    bytes.append(modifiedByUser ? '\1' : '\0');
    return tandrelSha256(bytes);
}
