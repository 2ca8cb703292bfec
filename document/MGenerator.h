#pragma once

#include "core/CObList.h"
#include "core/CObject.h"
#include "core/CSize.h"
#include "core/CString.h"
#include "document/MOutputLocation.h"
#include "output/MTextSize.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>

#include <array>
#include <vector>

class CPoint;
class CRect;
class MPrintLocator;
struct MGeneratorExportValues;
class MQuestion;
class MQueryOptions;
class VnPainter;
class MReadOnlyGenerator;

// The abstract base of every topic generator: one question set of an assignment. It owns its questions,
// the directions printed above them, the topic's description line, the numbering and spacing of its
// questions and the answers-shown flag; the topic's options dialog (created and released by the topic)
// points back at it. Topics supply generate and the two transfers of options to and from the dialog.
//
// Every subclass's Serialize writes this base record first and its own record behind it; a set's option
// identity (stripDownSerialize) is the bytes after the base record.
class MGenerator : public CObject
{
public:
    using Identity = std::array<int, 7>;

    MGenerator();
    // Deletes the questions; the dialog is the topic's to release.
    ~MGenerator() override;
    MGenerator(const MGenerator&) = delete;
    MGenerator& operator=(const MGenerator&) = delete;

    // Version 3: a keyed record of the start number, texts, spacing and question list. Versions 0 to 2
    // are read; a newer one throws before anything is read.
    void Serialize(CArchive& ar) override;
    virtual bool generatesOnServer() const { return false; }
    // Only multiple choice (8) and free response (9) are acted on; each question switches if it can.
    virtual void setType(int type);
    // 10 for an empty set, the common type of the questions, or 11 for mixed.
    virtual int getType();
    // Runs the options dialog for a new (editing 0) or an existing set (1); on OK or continue with a
    // quantity above 0 the set is regenerated with that many questions and the result (1 or 909) returned.
    // Otherwise the description and standard directions are restored and 0 returned. A quantity below 0
    // stands for the set's current count. (MGenerator_queryOptions.cpp)
    virtual int queryOptions(int editing, int showContinueButton, int quantity, CString continueCaption);
    // The options dialog, or null when the set has none. A set read from a file or an undo step makes it
    // here, when it is first wanted on the GUI thread, and hands it its options.
    MQueryOptions* queryBox();
    // While one lives, question sets made on its thread (reading a file, an undo step) leave their options
    // dialog until queryBox asks for it: a long assignment opens without a dialog per set.
    class DeferredDialogs
    {
    public:
        DeferredDialogs();
        ~DeferredDialogs();
        DeferredDialogs(const DeferredDialogs&) = delete;
        DeferredDialogs& operator=(const DeferredDialogs&) = delete;
        static bool active();
    };
    // Whether options dialogs may be made here: only the GUI thread of an application makes them.
    static bool onDialogThread();
    // The custom directions and their switch, into the options dialog and back.
    void transferOptionsToQueryBox();
    void transferOptionsToBaseGenerator();
    virtual void resetSizeData();
    // One new question, owned by the caller, or null.
    virtual MQuestion* generate() = 0;
    // How many distinct questions the options allow, where the topic can tell without generating; 0 when
    // it cannot. Generation stops as soon as the set holds that many, instead of trying until it gives up.
    virtual int countDistinctQuestions() const { return 0; }
    // Whether the set already asks what the question asks as often as a set of its length may; such a
    // question is refused as a repeat is.
    virtual bool asksTooOften(const MQuestion&) const { return false; }
    virtual void transferOptionsToDialog() = 0;
    virtual void transferOptionsToGenerator() = 0;
    // What identifies the set to the online service.
    virtual QByteArray getSettingsForOvrelt();
    virtual CString getDescriptionForOvrelt();
    virtual CString getProductIdForOvrelt();
    virtual CString getClassNameForOvrelt();
    // Everything the set's record for the online service holds but its questions.
    MGeneratorExportValues getExportValues();

    // The question list. A refused question stays with the caller.
    int addQuestion(MQuestion* question);
    int remove(MQuestion* question);
    void removeAll();
    int removeAndDeleteLastQuestion();
    int replaceQuestion(MQuestion* oldQuestion, MQuestion* newQuestion);
    int swapQuestions(MQuestion* a, MQuestion* b);
    int moveQuestionToNewLocation(MQuestion* moved, MQuestion* target);
    bool ownsQuestion(MQuestion* question) const;
    MQuestion* ownsQuestion(int number) const;
    MQuestion* getQuestion(int index) const;
    int count() const { return m_questionList.count(); }
    int countNumberedQuestions() const;
    // Hands every question to out, in order; the set is left empty.
    void stealQuestionList(CObList* out);
    // Equal to a question of the set, or an excluded identity.
    int isInList(MQuestion* question) const;
    void addExcludedId(int code, int a, int b, int c, int d, int e, int f);
    void clearExcludedIds() { m_excludedIds.clear(); }

    int setStartNum(int start);
    int getStartNum() const { return m_startNum; }
    void renumberQuestions();
    // The custom directions when they are in use, else the standard ones.
    CString getActiveDirections() const;
    bool hasDirections() const { return !getActiveDirections().IsEmpty(); }
    void setDirections(const CString& directions);
    const CString& getDescription() const { return m_description; }

    void setNumChoices(int n);
    int getNumChoices() const;
    void setSpaceTrailing(int twips);
    void increaseSpaceTrailing(int delta);
    void setRevealAns(int shown);
    int scrambleQuestions();
    void scrambleChoices();

    bool generatesFreeResponseOnly() const;
    // Free response only, or a set of teacher-written questions.
    bool questionsAreFreeResponseOnly() const;
    bool isCustomQuestionSet() const;
    bool allQuestionsAreOfType(int type) const;
    bool anyQuestionCanChangeToMultipleChoice() const;
    bool hasQuestionWhichContainsExpressionType(int kind) const;
    bool hasQuestionWhichChangesWithLineThicknessPreference() const;
    bool hasQuestionWhichIsFreeResponseOnly() const;
    bool allQuestionsAreFreeResponseOnly() const;
    int isUsingChoiceNoneOfThese() const;
    int effectivePreferenceForUnits() const;
    int effectivePreferenceForVariablePreference() const;

    // The set's whole record without its questions and with start number 0.
    QByteArray getSerializeGeneratorBytes();
    // The subclass's own option bytes.
    QByteArray stripDownSerialize();
    // n fresh sets of this class read from this set's record without questions; the caller owns them.
    QList<MGenerator*> copyWithoutQuestions(int n);
    // deepQuestions unset: the same question objects, which other keeps owning.
    void copyValuesAndQuestions(const MGenerator& other, bool deepQuestions = true);
    void setQuestionOptions(const CObList* previous);
    // A read-only copy with copies of the questions; the caller owns it.
    MReadOnlyGenerator* copyToReadOnly();
    // A read-only copy for writing only: without a dialog, holding this set's own questions, which the
    // caller takes back (stealQuestionList) before it deletes the copy. Saving copied every question twice.
    MReadOnlyGenerator* copyToReadOnlySharingQuestions();

    // A question that passes its own error check, with the description in title case and the "none of
    // these" preference applied; null when the topic gives none. The caller owns it.
    MQuestion* safeGenerate();
    // The question now in the old one's place: a new one unlike every question of the set, or the old one.
    MQuestion* regenerate(MQuestion* oldQuestion);
    // Title case with fixed spellings of known terms. Safe from any thread.
    static CString enforceDescriptionCapitalization(const CString& description);

    // Page layout (MGenerator_layout.cpp). PDOutput places the directions and every question on the cursor
    // and draws what lands on page (0: everything); skipDirections when the previous set printed the same
    // directions. Returns the directions' width and the height of directions and questions.
    virtual CSize PDOutput(VnPainter* painter, MPrintLocator& locator, int skipDirections, int page,
                           MGenerator* next);
    // A one-question set with its own directions goes into half a row beside the next such set.
    bool shouldUseTightLayout(VnPainter* painter, MPrintLocator cursor, int skipDirections, int unused,
                              MGenerator* next);
    CSize outputInTightLayout(VnPainter* painter, MPrintLocator& locator, int page);
    bool canSqueezeIntoCurrentRow(VnPainter* painter, MPrintLocator cursor, MPrintLocator& after);
    bool canSqueezeIntoCurrentRow(VnPainter* painter, MPrintLocator cursor);
    // Bold directions wrapped to 35/40 of the usable width (of a half or third column for 2 or 3).
    MTextSize printDirections(VnPainter* painter, CPoint& point, int measureOnly, int columns);
    // This set's questions and those of the following sets of the open document with the same directions.
    int countProceedingQuestionWithTheseActiveDirections();
    bool didHitDirections(int page, const CPoint& point, CRect& rect) const;
    bool didHitQuestion(int page, const CPoint& point, CRect& rect, MQuestion** hit) const;

    CObList m_questionList;
    int m_startNum = 0;
    CString m_directions;
    CString m_description;
    CString m_customDirections;
    int m_useCustomDirections = 0;
    int m_answersShown = 0;
    int m_spaceTrailing = 480;
    MOutputLocation m_directionsLocation;
    // The topic's options dialog; made and released by the topic (a read-only set owns its own).
    MQueryOptions* m_queryBox = nullptr;
    std::vector<Identity> m_excludedIds;
    // The bytes its record took when last written or read, 0 before: what weighs it against the other sets
    // when several threads write them. Set on the thread that hands the sets out.
    qsizetype m_recordBytes = 0;

protected:
    // A new options dialog pointing back at this set, for queryBox; null for a set without one.
    virtual MQueryOptions* makeQueryBox() { return nullptr; }
    // Made while dialogs were deferred: queryBox makes the dialog.
    bool m_dialogDeferred = false;

    // For a subclass's Serialize when loading: reads the base record, then the version of the subclass's own
    // record. A version above newest puts the set back as it was (its questions too) and throws the
    // future-version exception.
    unsigned int loadBaseAndVersion(CArchive& ar, unsigned int newest);

    // Detaches the questions, and optionally the start number, while the set writes its record; puts them
    // back however the write ends.
    class WithoutQuestions
    {
    public:
        explicit WithoutQuestions(MGenerator& set, bool alsoStartNumber = false);
        ~WithoutQuestions();
        WithoutQuestions(const WithoutQuestions&) = delete;
        WithoutQuestions& operator=(const WithoutQuestions&) = delete;

    private:
        MGenerator& m_set;
        CObList m_questions;
        int m_startNum;
    };

private:
    CSize tightBlockSize(VnPainter* painter, MTextSize& directions);
    void loadOlderRecord(CArchive& ar, unsigned int version);
    // Takes the questions read into list, checking that each is one.
    void adoptLoadedQuestions(CObList& list);
};
