/*
 * Holds the state that questions of different kinds share, saves and loads it, and turns a
 * question into a hit area, a pixel rectangle or SVG bytes. Typesetting itself goes through
 * DCOutputQuestion and DCOutputAnswer, which the output methods here call with a prepared painter.
 * Layout depends on m_sizeValid: setters that change what is drawn clear it through resetSizeData,
 * and the stored size counts only while it is set. Copying, defaults and Serialize each name the
 * fields one by one, so a new field has to be added to each of them.
 */
#include "document/MQuestion.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "core/MArchiveException.h"
#include "core/MSerializeHelper.h"
#include "core/VnRandom.h"
#include "document/MRecordReading.h"
#include "document/shell/MGlobalObject.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"
#include "output/VnSvgEmitter.h"

#include <QtGui/QImage>

#include <climits>
#include <cstring>

namespace {

// Written first in each record. Loading reads the choice limit from version 2 on, the numbered
// switch from 3 on and the keyed record from 4 on, so a further field needs a higher number and
// its own fallback.
constexpr unsigned int kQuestionVersion = 4;
// Images of a question larger than this are not made: the rectangle of such a question is its box.
constexpr long long kMaxTrueRectPixels = 1LL << 25;

// Keeps the bit pattern, so a negative number survives the trip: -1 is stored as 4294967295 and
// readInt turns it back into -1.
unsigned int u32(int value)
{
    return static_cast<unsigned int>(value);
}

int readInt(CArchive& ar)
{
    unsigned int value = 0;
    ar >> value;
    return static_cast<int>(value);
}

int clampedChoiceCount(int count)
{
    return count < 2 ? 2 : count > 5 ? 5 : count;
}

} // namespace

MQuestion::MQuestion()
{
    setDefaultValues();
}

// The bases start afresh; what belongs to a question comes over in copyFrom alone.
MQuestion::MQuestion(const MQuestion& other)
    : CObject()
    , MPrintable()
{
    copyFrom(other);
}

MQuestion& MQuestion::operator=(const MQuestion& other)
{
    // Copying onto itself would hand memcpy overlapping ranges and would also clear the page of a
    // question already laid out.
    if (this != &other)
        copyFrom(other);
    return *this;
}

MQuestion::~MQuestion() = default;

void MQuestion::copyFrom(const MQuestion& other)
{
    m_spaceTrailing = other.m_spaceTrailing;
    m_questionNum = other.m_questionNum;
    m_numbered = other.m_numbered;
    m_type = other.m_type;
    m_numChoices = other.m_numChoices;
    m_maxNumChoices = other.m_maxNumChoices;
    m_noneOfTheseIndex = other.m_noneOfTheseIndex;
    m_allowNoneOfThese = other.m_allowNoneOfThese;
    std::memcpy(m_choiceLetters, other.m_choiceLetters, sizeof m_choiceLetters);
    m_numberSuffix = other.m_numberSuffix;
    m_answersShown = other.m_answersShown;
    m_useNumberSuffix = other.m_useNumberSuffix;
    m_sizeValid = other.m_sizeValid;
    // The copy is not on a page until it is laid out itself.
    m_outputLocation.m_topLeft = other.m_outputLocation.m_topLeft;
    // A size travels only together with its valid flag; an unmeasured question passes on an empty
    // one instead of a leftover.
    m_outputLocation.m_size = other.m_sizeValid ? other.m_outputLocation.m_size : CSize(0, 0);
    m_outputLocation.m_page = 0;
    m_modificationStatus = other.m_modificationStatus;
    m_lastModified = other.m_lastModified;
    m_unitPreference = other.m_unitPreference;
    m_variablePreference = other.m_variablePreference;
    std::memcpy(m_id, other.m_id, sizeof m_id);
    m_directions = other.m_directions;
}

// The ID becomes seven zeros, so two questions that were never given an ID compare equal.
void MQuestion::setDefaultValues()
{
    m_spaceTrailing = 480;
    m_questionNum = 0;
    m_numbered = 1;
    m_type = MQuestionType::notSet;
    m_numChoices = 4;
    m_maxNumChoices = 5;
    m_noneOfTheseIndex = -1;
    m_allowNoneOfThese = 1;
    std::memcpy(m_choiceLetters, "ABCDE", sizeof m_choiceLetters);
    m_numberSuffix = CString();
    m_answersShown = 0;
    m_useNumberSuffix = 0;
    m_sizeValid = 0;
    m_outputLocation.reset();
    m_modificationStatus = 1;
    m_lastModified = QDateTime();
    m_unitPreference = 0;
    m_variablePreference = 0;
    std::memset(m_id, 0, sizeof m_id);
    m_directions = CString();
}

// Equality means the same ID only: questions that differ in type, number or spacing are still
// equal.
bool MQuestion::operator==(const MQuestion& other) const
{
    return std::memcmp(m_id, other.m_id, sizeof m_id) == 0;
}

// Both halves must keep the same field order, since nothing before the keyed record names its
// values. Storing writes the newest layout; loading accepts older ones and fills in what they
// lack.
void MQuestion::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kQuestionVersion << u32(m_spaceTrailing) << u32(m_questionNum) << u32(m_type)
           << u32(m_numChoices);
        for (char letter : m_choiceLetters)
            ar << static_cast<unsigned char>(letter);
        ar << m_numberSuffix;
        ar << u32(m_answersShown) << u32(m_useNumberSuffix);
        for (int value : m_id)
            ar << u32(value);
        ar << u32(m_maxNumChoices) << u32(m_numbered);
        MSerializeHelper record;
        record.addValue("choiceIsNoneOfThese", m_noneOfTheseIndex);
        record.addValue("lastModifiedDateTime", m_lastModified);
        record.addValue("allowChoiceIsNoneOfThese", m_allowNoneOfThese);
        record.addValue("modificationStatus", m_modificationStatus);
        record.addValue("preferenceUnits", m_unitPreference);
        record.addValue("preferenceVariablePreference", m_variablePreference);
        record.store(ar);
        return;
    }

    unsigned int version = 0;
    ar >> version;
    // Checked while only a local has been read, before a member is overwritten.
    if (version > kQuestionVersion)
        throwPastVersion(version, kQuestionVersion);
    m_spaceTrailing = readInt(ar);
    m_questionNum = readInt(ar);
    m_type = readInt(ar);
    m_numChoices = readInt(ar);
    for (char& letter : m_choiceLetters) {
        unsigned char byte = 0;
        ar >> byte;
        letter = static_cast<char>(byte);
    }
    ar >> m_numberSuffix;
    m_answersShown = readInt(ar);
    m_useNumberSuffix = readInt(ar);
    for (int& value : m_id)
        value = readInt(ar);
    m_maxNumChoices = version >= 2 ? readInt(ar) : 5;
    m_numbered = version >= 3 ? readInt(ar) : 1;
    if (version < 4) {
        m_noneOfTheseIndex = -1;
        m_lastModified = QDateTime();
        m_allowNoneOfThese = 1;
        m_modificationStatus = 2;
    } else {
        MSerializeHelper record;
        loadKeyedRecord(ar, record);
        record.getValue("choiceIsNoneOfThese", m_noneOfTheseIndex);
        record.getValue("lastModifiedDateTime", m_lastModified);
        record.getValue("allowChoiceIsNoneOfThese", m_allowNoneOfThese);
        int status = 2;
        record.getValue("modificationStatus", status);
        // A modification date outweighs the stored status, matching setLastModifiedDateTime, which
        // pairs a date with 0. Status 1 with a date loads as 0, status 1 without one stays 1, and
        // an unknown 7 without one becomes 2.
        if (status == 0 || !m_lastModified.isNull())
            m_modificationStatus = 0;
        else
            m_modificationStatus = status == 1 ? 1 : 2;
        m_unitPreference = 0;
        m_variablePreference = 0;
        record.getValue("preferenceUnits", m_unitPreference);
        record.getValue("preferenceVariablePreference", m_variablePreference);
    }
    // Drawing indexes the five choices with these; a damaged record must not send it past them.
    m_numChoices = clampedChoiceCount(m_numChoices);
    m_maxNumChoices = clampedChoiceCount(m_maxNumChoices);
    if (m_type < MQuestionType::multipleChoice || m_type > MQuestionType::notSet)
        m_type = MQuestionType::notSet;
    // -1 stands for no such choice; 0 to 4 index the five choices.
    if (m_noneOfTheseIndex < -1 || m_noneOfTheseIndex > 4)
        m_noneOfTheseIndex = -1;
    // The measured size is not in the record, so a loaded question has to be measured again.
    m_sizeValid = 0;
}

// Returns the count in force, which the limit may lower: with a limit of 4, asking for 5 gives 4.
// Outside 2 to 5 it returns 0 and changes nothing.
int MQuestion::setNumChoices(int n)
{
    if (n < 2 || n > 5)
        return 0;
    m_numChoices = n < m_maxNumChoices ? n : m_maxNumChoices;
    resetSizeData();
    return m_numChoices;
}

// Drops the flag and leaves the old numbers in place. setSpaceTrailing calls this version by its
// qualified name to discard the box alone, so it must not come to discard typeset content.
void MQuestion::resetSizeData()
{
    m_sizeValid = 0;
}

MTextSize MQuestion::PDOutput(VnPainter* painter, CPoint& origin, int measureOnly)
{
    const CSize size = DCOutputQuestion(painter, origin, measureOnly, 0, 0);
    return MTextSize(size.cx, size.cy, size.cy);
}

// Only stores the limit; it takes effect on the count at the next setNumChoices, so set the limit
// first.
int MQuestion::setMaxNumChoices(int n)
{
    if (n < 2 || n > 5)
        return 0;
    m_maxNumChoices = n;
    return 1;
}

// The space below a question is no part of its typeset text, choices or figures: a measured question's box
// alone changes with it. Fitting a long assignment to its pages changes every question's space some fifty
// times, and typesetting everything again each time would cost more than the rest of the fitting. A question
// not measured yet is typeset anew, as any change of it is: what was measured of it on the way (on a
// generation thread, with other metrics) is not the layout's.
int MQuestion::setSpaceTrailing(int twips)
{
    const bool measured = m_sizeValid != 0;
    if (measured && twips == m_spaceTrailing)
        return 1;
    m_spaceTrailing = twips;
    if (measured)
        MQuestion::resetSizeData();
    else
        resetSizeData();
    return 1;
}

// Adds in 64 bits and holds the sum between 0 and INT_MAX: 480 with -600 gives 0, not -120.
// Returns the resulting space.
int MQuestion::increaseSpaceTrailing(int twips)
{
    const long long space = (long long)m_spaceTrailing + twips;
    setSpaceTrailing(space < 0 ? 0 : space > INT_MAX ? INT_MAX : int(space));
    return m_spaceTrailing;
}

// Numbers start at 1; the default 0 cannot be set again through here.
int MQuestion::setQuestionNum(int n)
{
    if (n <= 0)
        return 0;
    if (n != m_questionNum) {
        m_questionNum = n;
        resetSizeData();
    }
    return 1;
}

int MQuestion::setType(int type)
{
    if (type < MQuestionType::multipleChoice || type > MQuestionType::notSet)
        return 0;
    if (type != m_type) {
        m_type = type;
        resetSizeData();
    }
    return 1;
}

// Free response is accepted for any question, the other two types only when the question can do
// more than free response. A refusal returns 0 and keeps the type.
int MQuestion::safeSetType(int type)
{
    if (type == MQuestionType::freeResponse ||
        ((type == MQuestionType::multipleChoice || type == MQuestionType::notSet) &&
         !seemsToOnlySupportFreeResponse()))
        return setType(type);
    return 0;
}

void MQuestion::setLastModifiedDateTime(const QDateTime& time)
{
    m_lastModified = time;
    m_modificationStatus = 0;
}

// Copies the letters without adding a terminator; the caller's buffer must hold the whole array.
void MQuestion::getChoiceLetters(char* out) const
{
    std::memcpy(out, m_choiceLetters, sizeof m_choiceLetters);
}

// All or nothing: the letters are gathered in a local first, so a text that ends early, such as
// "ABC", leaves the present ones untouched. Characters beyond the array's length are ignored.
bool MQuestion::setChoiceLetters(const char* letters)
{
    if (!letters)
        return false;
    // Stops at a terminator, so a short text is never read past its end.
    char taken[sizeof m_choiceLetters];
    for (size_t i = 0; i < sizeof taken; ++i) {
        if (letters[i] == '\0')
            return false;
        taken[i] = letters[i];
    }
    if (std::memcmp(taken, m_choiceLetters, sizeof taken) != 0) {
        std::memcpy(m_choiceLetters, taken, sizeof taken);
        resetSizeData();
    }
    return true;
}

void MQuestion::setID(int code, int a, int b, int c, int d, int e, int f)
{
    const int values[7] = {code, a, b, c, d, e, f};
    std::memcpy(m_id, values, sizeof m_id);
}

// Draws from the choices in use, 0 to 3 for four of them, so the number of choices must be settled
// first. When the choice is not allowed or the limit is 2, the index stays as it was.
void MQuestion::useNoneOfTheseIndex()
{
    if (m_allowNoneOfThese && m_maxNumChoices >= 3)
        m_noneOfTheseIndex = getRandom(0, m_numChoices - 1);
}

// Keeps the values of this moment with the question, and Serialize saves them, so a later change
// of the preferences does not reach it.
void MQuestion::captureGlobalPreferences()
{
    m_unitPreference = g.preferences().m_units;
    m_variablePreference = g.preferences().m_variablePreference;
}

int MQuestion::canChangeToMultipleChoice()
{
    return m_type == MQuestionType::freeResponse && !seemsToOnlySupportFreeResponse() ? 1 : 0;
}

// rect is written only on a hit.
int MQuestion::didHit(int page, const CPoint& point, CRect& rect) const
{
    if (!m_outputLocation.didHit(page, point))
        return 0;
    rect = m_outputLocation.getRect();
    return 1;
}

// Finds where the ink really falls, in pixels relative to the question's origin: measures, draws
// on a white image with a border around it, then subtracts the blank edges. Ink that overhangs the
// origin gives a negative left or top.
CRect MQuestion::getTrueOutputRect(int zoomPercent, bool squeeze)
{
    const double scale = zoomPercent / 100.0;
    VnPainter measuring(VnPainter::MeasureTag{});
    prepareOutputPD(&measuring, 0, scale);
    CPoint origin(0, 0);
    const CSize question = DCOutputQuestion(&measuring, origin, 1, 1, squeeze ? 1 : 0);
    origin = CPoint(0, 0);
    const CSize answer = DCOutputAnswer(&measuring, origin, 1);
    // The answer only enlarges the image; it is not drawn below.
    CSize drawn(question.cx + answer.cx, question.cy + answer.cy);
    LPtoDP(&measuring, drawn);

    const int half = zoomPercent / 2;
    const long long width = (long long)drawn.cx + 2 * half;
    const long long height = (long long)drawn.cy + 2 * half;
    // At 4 bytes a pixel the limit comes to 128 MiB: 5000 x 6000 pixels are still drawn, 6000 x
    // 6000 are not. The 64-bit sides keep the sums and the product from overflowing.
    if (width <= 0 || height <= 0 || width * height > kMaxTrueRectPixels)
        return CRect(0, 0, drawn.cx, drawn.cy);

    QImage image(int(width), int(height), QImage::Format_ARGB32);
    image.fill(Qt::white);
    CSize drawnQuestion;
    {
        // The block ends the painter before the image's pixels are examined; sizes are converted
        // inside it, while its mapping exists.
        VnPainter painter(&image);
        prepareOutputPD(&painter, 0, scale);
        CPoint topLeft(half, half);
        // The painter works in twips with y upwards; the top-left pixel (half, half) in those units.
        DPtoLP(&painter, topLeft);
        drawnQuestion = DCOutputQuestion(&painter, topLeft, 0, 1, squeeze ? 1 : 0);
        LPtoDP(&painter, drawnQuestion);
    }
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    getGapsInBitmap(&image, top, bottom, left, right, 0xFFFFFFFFu);
    // Taking off the border puts the origin back at 0. At 100 percent half is 50; a 700 x 300
    // image with gaps of 47 left, 60 right, 52 top and 70 bottom gives (-3, 2, 590, 180).
    CRect rect(left - half, top - half, int(width) - (right + half), int(height) - (half + bottom));
    // Only ever extends the bottom, when the question's own height exceeds that of its ink. With
    // top 2, bottom 180 and a drawn height of 190, the bottom becomes 193.
    if (drawnQuestion.cy >= rect.bottom - rect.top + 1)
        rect.bottom = rect.top + drawnQuestion.cy + 1;
    return rect;
}

QByteArray MQuestion::vnSvgBytesNumbered(int margin)
{
    VnSvgEmitter writer;
    writer.begin(1, 1);
    {
        // The painter has to be gone before endCropped closes the drawing, hence the block. The 1
        // x 1 size is no measurement of the question, which is drawn here without being measured
        // first.
        VnPainter painter(&writer, 1, 1);
        prepareOutputPD(&painter, 0, 1.0);
        CPoint origin(0, 0);
        DCOutputQuestion(&painter, origin, 0, 1, 0);
    }
    return writer.endCropped(margin);
}
