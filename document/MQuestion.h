#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "document/MOutputLocation.h"
#include "output/MPrintable.h"

#include <QtCore/QDateTime>
#include <QtCore/QStringList>

#include <optional>

class CPoint;
class CRect;
class CSize;
class QDialog;
class QWidget;
class VnPainter;

// Question type codes; a question set's summary type adds mixed.
struct MQuestionType
{
    enum Type
    {
        multipleChoice = 8,
        freeResponse = 9,
        notSet = 10,
        mixed = 11
    };
};

// The abstract base of one generated question: its number, type, choice count and letters, spacing, the
// "none of these" choice, the record of user edits, the preferences its text was made under and a
// seven-number identity that tells two questions apart. The content and all drawing belong to
// MExpQuestion; the question set owns its questions. The output location of the last layout doubles as
// the cache of the measured size.
class MQuestion : public CObject, public MPrintable
{
public:
    MQuestion();
    // Everything but the location's page; the location's size only when the source's size is valid.
    MQuestion(const MQuestion& other);
    MQuestion& operator=(const MQuestion& other);
    ~MQuestion() override;

    // Equal identities make the same question, whatever the content.
    bool operator==(const MQuestion& other) const;
    bool operator!=(const MQuestion& other) const { return !(*this == other); }

    // Version 4: the fields, then a keyed record of the none-of-these choice, the edit record and the
    // preferences. Older versions are read; a newer one throws before anything changes.
    void Serialize(CArchive& ar) override;

    virtual CString vnAccessibleText() { return CString(); }
    // 0 unless 2 <= n <= 5; otherwise the smaller of n and the maximum, which it returns.
    virtual int setNumChoices(int n);
    virtual void resetSizeData();
    virtual int containsError(int freeResponseOnly) = 0;
    // The generator supplied no wrong choices, so the question cannot become multiple choice.
    virtual int seemsToOnlySupportFreeResponse() const = 0;
    virtual int containsExpressionType(int) { return 0; }
    virtual int changesWithLineThicknessPreference() { return 0; }
    virtual void scrambleChoices(int allowSamePlace) = 0;
    // Draws (measureOnly 0) or measures the question with its top-left corner at point.
    virtual CSize DCOutputQuestion(VnPainter* painter, CPoint& point, int measureOnly, int numbered,
                                   int squeeze) = 0;
    // The answer-key entry with its top at point; drawn with its baseline rowAscent below point.y (-1: its
    // own ascent), so that the entries of one row share a baseline.
    virtual CSize DCOutputAnswer(VnPainter* painter, CPoint& point, int measureOnly, int rowAscent = -1) = 0;
    // How far the entry reaches above its baseline; the rest of DCOutputAnswer's height is below it.
    virtual int answerAscent(VnPainter* painter) = 0;
    // The width of the narrowest answer-key entry, its gap to the next one included.
    static constexpr int answerEntryLeastWidth = 2592;
    // The whole question hangs below the baseline through origin.
    MTextSize PDOutput(VnPainter* painter, CPoint& origin, int measureOnly) override;
    virtual void collectStrings() {}
    // A window of pictures of copies of the question as free response and multiple choice, answers hidden
    // and revealed (MQuestion_fourModes.cpp); the caller owns it. displayInAllFourModes runs it modally.
    virtual QDialog* makeFourModeWindow(QWidget* parent);
    void displayInAllFourModes();
    // The rows of options listed under the pictures; none for the base.
    virtual std::optional<QStringList> fourModeOptions() const;

    void setDefaultValues();

    int setMaxNumChoices(int n);
    int setSpaceTrailing(int twips);
    // Never below 0; returns the new space.
    int increaseSpaceTrailing(int twips);
    int setQuestionNum(int n);
    int setType(int type);
    // Free response is always accepted; multiple choice only when the question has wrong choices.
    int safeSetType(int type);
    // The user edited the question at this time.
    void setLastModifiedDateTime(const QDateTime& time);
    void getChoiceLetters(char* out) const;
    // Takes the first five bytes; a text shorter than five is refused (the letters stay).
    bool setChoiceLetters(const char* letters);
    void setID(int code, int a, int b, int c, int d, int e, int f);
    // A random choice becomes "None of these", when allowed and the question offers at least three.
    void useNoneOfTheseIndex();
    // The units and variable preferences in force now.
    void captureGlobalPreferences();

    int canChangeToMultipleChoice();
    // On a hit rect receives the location's rectangle.
    int didHit(int page, const CPoint& point, CRect& rect) const;
    // The pixel rectangle of the question's ink at a zoom, relative to its origin.
    CRect getTrueOutputRect(int zoomPercent, bool squeeze);
    // The question with its number, as an SVG picture cropped to its ink plus margin twips.
    QByteArray vnSvgBytesNumbered(int margin);

    int getQuestionNum() const { return m_questionNum; }
    int getType() const { return m_type; }
    int getNumChoices() const { return m_numChoices; }
    int getMaxNumChoices() const { return m_maxNumChoices; }
    int getSpaceTrailing() const { return m_spaceTrailing; }
    const int* getID() const { return m_id; }

    int m_spaceTrailing;
    int m_questionNum;
    int m_numbered;
    int m_type;
    int m_numChoices;
    int m_maxNumChoices;
    int m_noneOfTheseIndex;
    int m_allowNoneOfThese;
    char m_choiceLetters[5];
    CString m_numberSuffix;
    int m_answersShown;
    int m_useNumberSuffix;
    int m_sizeValid;
    MOutputLocation m_outputLocation;
    // 0 edited by the user at the last-modified time, 1 as generated, 2 unknown (an older file).
    int m_modificationStatus;
    QDateTime m_lastModified;
    int m_unitPreference;
    int m_variablePreference;
    int m_id[7];
    // The question's own directions, which some topics give it; copied with the question, neither drawn
    // nor stored yet.
    CString m_directions;

private:
    void copyFrom(const MQuestion& other);
};
