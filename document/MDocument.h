#pragma once

#include "core/CObList.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "core/VnSignal.h"
#include "document/MHeading.h"
#include "document/MPreferenceTypes.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>

#include <functional>
#include <memory>

class CArchive;
class CString;
class CPoint;
class MGenerator;
class MMFCDocument;
class MQuestion;
class MOutputLocation;
class MPageStarts;
class MPrintLocator;
class VnSaveFile;
class VnPainter;
namespace vn {
class DeflateMemo;
}

// What printing adds after the questions.
struct MAnswerFormat
{
    enum Type
    {
        answerSheet = 0,
        oddAnswers = 1,
        inContext = 2,
        noAnswers = 3
    };
};

// The open assignment: its question sets in print order, the heading, the page setup, numbering, the
// answers switch and the number of question columns. g owns the one document. Every change ends with
// setModifiedFlag(true), the single change notification. Lengths are twips, y upwards, the origin at each
// page's top-left corner.
class MDocument : public QObject
{
    Q_OBJECT

public:
    // The message boxes of loading (title, text) and the read-only notice live in the dialog layer, which
    // installs them at start-up; unset, a failure is only logged and the notice is skipped.
    using WarningBox = std::function<void(const QString& title, const QString& text)>;
    using ReadOnlyNotice = std::function<void()>;
    static void setWarningBoxHook(WarningBox box);
    static void setReadOnlyNoticeHook(ReadOnlyNotice notice);
    // A seam for tests: compresses the payload of a save in place of the deflate (a null result being the
    // deflate's failure, as when memory runs out); unset, the deflate does it.
    using PayloadCompressor = std::function<QByteArray(const QByteArray& payload)>;
    static void setPayloadCompressor(PayloadCompressor compressor);
    static void showWarningBox(const QString& title, const QString& text);
    static void showReadOnlyNotice();

    explicit MDocument(QObject* parent = nullptr);
    ~MDocument() override;

    // An empty assignment set up from the preferences; emits nothing.
    void init();
    // Deletes every set; nothing else changes.
    void removeAll();

    // Page setup; none of these emits.
    void setPageSizeId(QPageSize::PageSizeId id);
    void recalcPhysicalPageSize();
    void setPageOrientation(QPageLayout::Orientation orientation);
    void setMargins(const CRect& margins);
    void setLayoutTechnique(MLayoutTechnique::Type technique);
    CSize getPhysicalPageSize() const;
    CSize getUsablePageSize() const;
    // Top edge above bottom edge: (left, -top, width - right, bottom - height).
    CRect getUsablePageRect() const;
    int getWholePageWrapWidth() const;
    int getHalfPageWrapWidth() const;
    MPrintLocator getLocator() const;

    QPageSize::PageSizeId getPageSizeId() const { return m_pageSizeId; }
    QPageLayout::Orientation getPageOrientation() const { return m_orientation; }
    double getPaperWidthMm() const { return m_paperWidthMm; }
    double getPaperHeightMm() const { return m_paperHeightMm; }
    const CRect& getMargins() const { return m_margins; }
    MLayoutTechnique::Type getLayoutTechnique() const { return m_layoutTechnique; }

    // Heading, numbering, answers, columns.
    bool setHeading(const MHeading& heading);
    const MHeading& getHeading() const { return m_heading; }
    MHeading& heading() { return m_heading; }
    void setVersion(int version);
    void setStartNum(int start);
    int getStartNum() const { return m_startNum; }
    bool getRevealAnswers() const { return m_answersRevealed != 0; }
    void setRevealAnswers(bool reveal);
    // Only 1 and 2; true when the value was taken and differed.
    bool setNumColumns(int columns);
    int getNumColumns() const { return m_numColumns; }
    int getPageCount() const { return m_pageCount; }
    // Whole layouts run from the top so far, what an operation's cost is counted in.
    int layoutRuns() const { return m_layoutRuns; }
    bool isExporting() const { return m_exporting; }

    // The one change notification: the page-format listeners when the page size or orientation changed
    // since the last call, then the change listeners, each unless blocked.
    void setModifiedFlag(bool modified);
    bool isModified() const { return m_modified; }

    // The sets in print order; the document owns them.
    CObList& generators() { return m_generators; }
    const CObList& generators() const { return m_generators; }

    // Queries and changes over all sets.
    void renumberGenerators();
    void resetAllSizeData();
    // 10 without questions, 8 or 9 when every set with questions has that type, else 11.
    int getType();
    // Only 8 or 9; each question switches where it can.
    void setType(int type);
    int countQuestions() const;
    int countGenerators() const;
    MGenerator* getGeneratorFor(MQuestion* question) const;
    MQuestion* getQuestion(int number) const;
    // The questions laid out on the page; out does not own them.
    void getQuestionsByPage(int page, CObList& out) const;
    bool allGeneratorsAreCustomOrReadOnly() const;
    bool allGeneratorsAreCustom() const;
    bool hasAnyReadOnlyGenerators() const;
    bool allQuestionsAreOfType(int type) const;
    bool anyQuestionCanChangeToMultipleChoice() const;
    // -1 unless every question has the same space after it.
    int getAllSpaceTrailing() const;
    void setAllSpaceTrailing(int twips);
    void increaseAllSpaceTrailing(int twips);
    void setAllNumChoices(int n);
    // Read-only sets whose class this program has become those sets again, in place.
    void convertReadOnlyGeneratorsBackToOriginalForm();

    // Hit tests; pages count from 1.
    CRect getHeadingBounds();
    bool didHitHeading(int page, const CPoint& point, CRect* rect);
    bool didHitHeading(const MOutputLocation& location, CRect& rect);
    // Directions equal to those of the previous set with questions are not printed, so never hit.
    bool didHitDirections(int page, const CPoint& point, CRect& rect, MGenerator** hit) const;
    bool didHitDirections(const MOutputLocation& location, CRect& rect, MGenerator** hit) const;
    bool didHitQuestion(int page, const CPoint& point, CRect& rect, MQuestion** hit) const;
    bool didHitQuestion(const MOutputLocation& location, CRect& rect, MQuestion** hit) const;

    // The laid-out material in pages; without the answer key it also updates the page count.
    double computeLength(bool withAnswerKey, bool oddAnswersOnly);
    // The same with all answers, from the last whole layout while no change has come since (the page
    // starts kept for painting), else from a new one: the status line and the pages ask after every change,
    // and one layout serves both. Code that changes spacing or options without announcing it calls
    // computeLength, which always lays the document out again.
    double currentLength(bool withAnswerKey);
    int getNumPages(MAnswerFormat::Type format, bool withQuestionPages);

    // Operations on the list of sets (MDocument_operations.cpp). None marks the document modified; the
    // groupings, the merge and the scrambles renumber themselves.
    void organizeGenerators();
    bool regroupByDirections();
    bool consolidateByQuestionSet();
    bool consolidateByQuestionSet(CObList& sets);
    bool scrambleAll();
    bool scrambleAll(CObList& sets);
    bool scrambleByDirections();
    bool scrambleQuestionsWithinSet();
    void scrambleChoices();
    // Every set that is not read-only gets new questions; true when one of them held a question. The old
    // questions are freed at once, or retired (retireOld) until releaseSomeRetiredSets frees them.
    bool regenerate(bool allowRetry, bool retireOld = false);
    // Flags: 1 regenerate, 2 scramble choices, 4 within sets, 8 by directions, 16 across the assignment.
    // The old questions of a regeneration are retired. betweenSteps, when given, is called after each step
    // taken, for a caller whose window must keep answering.
    void applyVariation(int flags, const std::function<void()>& betweenSteps = {});
    // Whether the first version of a print varied by flags is shuffled too: across the assignment every run
    // of a set's questions stands under its directions, which the open assignment's grouped sets print
    // once, so only a shuffled first version is laid out as the others and takes pages they can take.
    static bool variesFirstVersion(int flags);
    // Shuffles the first version so where flags ask it; true when it shuffled.
    bool varyFirstVersion(int flags);
    bool changeGeneratorDirections(MGenerator* target, const CString& oldDirections,
                                   const CString& newDirections, bool dontAsk);
    bool queryForAndMakeChanges(MGenerator* set);

    // Length and spacing (MDocument_length.cpp). Lengths in pages of the question pages.
    void initScaleSizes(int& total, int& minimum, int& maximum);
    void initScaleSizes(QList<int>& sizes, QList<int>& minimums, QList<int>& maximums, QList<double>& weights,
                        int& total, int& minimum, int& maximum);
    bool scaleNumQuestions(int n);
    // betweenSteps, when given, is called between the layout runs of the fitting, for a caller whose window
    // must keep answering.
    bool modifyLength(double target, bool ask, const std::function<void()>& betweenSteps = {});
    // Where a question stood in the last layout: its page, the top of its box, the box's height without the
    // space after it, and that space. Questions in document order.
    struct QuestionPlace
    {
        int page = 0;
        int top = 0;
        int height = 0;
        int spacing = 0;
    };
    QList<QuestionPlace> questionPlaces() const;
    // A new version of an assignment that was length pages long, its questions placed as first shows: it
    // keeps the first version's spacing while that takes as many pages; otherwise each page's questions
    // give or take what their questions grew or shrank in their spacing, so that every question stands
    // where it stood, and only where that cannot keep the pages is every spacing shifted alike until the
    // version takes them, or, where shifting leaps past them, the questions up to one take the spacing of
    // a longer layout and the rest that of a shorter. A few layouts whatever the length, and where it
    // leaps about log2 of the questions more; keepGoing, when given, is asked after each, and false stops
    // the fitting there and answers false.
    bool fitVersionToLength(double length, const QList<QuestionPlace>& first,
                            const std::function<bool()>& keepGoing = {});
    // A new version's answer sheet in the format (all answers or the odd ones) on answerPages pages where
    // its rows allow that: a shorter key's rows move apart, a longer one's close up, until the sheet takes
    // them; where no gap between the rows reaches them, the rows keep their own spacing. A few layouts of
    // the key; false when keepGoing stopped it.
    bool fitAnswerSheetToPages(int answerPages, MAnswerFormat::Type format,
                               const std::function<bool()>& keepGoing = {});
    // Space added between the key's rows; below 0 the rows of text close up into the blank their letters
    // leave above them, by answerRowsClosable() at most.
    int answerRowGap() const { return m_answerRowGap; }
    void setAnswerRowGap(int gap);
    static int answerRowsClosable();
    int answerSheetPages(MAnswerFormat::Type format);
    void respaceWithinEachPage(int pages);
    void respaceWithinPage(int page, double fill);
    // With no space after any question; every spacing is given back afterwards.
    double computeMinLength();
    QList<int> saveSpaceTrailing() const;
    void restoreSpaceTrailing(const QList<int>& spacing);
    // The whole pages offered when the assignment cannot be as short as asked.
    static int pagesToOffer(double shortest);

    // Page rendering. With a locator the page is laid out from the top on it; without one it starts from
    // the page starts of the last whole layout, which is measured again when a change has dropped it.
    void renderPage(VnPainter* painter, int page, bool oddAnswersOnly, bool withAnswerKey,
                    MPrintLocator* locator, bool noWatermark);
    // The whole document laid out up to the page, as every page once was; for comparisons.
    void renderPageFromTop(VnPainter* painter, int page, bool oddAnswersOnly, bool withAnswerKey);
    // Drops the page starts; every change does it, and so must anything that changes what the pages
    // show without announcing it.
    void invalidateLayout();
    void renderPageToScreen(VnPainter* painter, int page);
    // While no whole layout is kept, the first pages are laid out from the top: walking a few pages costs
    // less than measuring every question first.
    static constexpr int firstPagesFromTheTop = 4;
    // Whether the next whole layout would first measure many questions (on several threads): a view shows
    // the first pages of such a document before it asks for the whole layout.
    bool manyQuestionsUnmeasured() const;
    // Lays out from the top only as far as the page, measuring just the questions on the way: how many of
    // the pages up to it the document fills, its answer key included. Until the next whole layout the page
    // count holds the question pages seen (all of them when the questions end before the page), which is
    // what the page numbers of those pages depend on.
    int layOutFirstPages(int page);
    // Measures, on several threads, questions not measured yet in the document's order until about weight of
    // them (by setWeight) were, or all of them with a negative weight; whether none is left unmeasured. A
    // view that showed the first pages asks for the rest a part at a time, so that its window answers in
    // between.
    bool measureSomeQuestions(qsizetype weight);
    // pagePrinted, when given, is called after each page; its false stops before the next one. True when
    // every page was rendered.
    bool renderPages(VnPainter* painter, int firstPage, int lastPage, bool oddAnswersOnly,
                     bool continueOnCurrentPage, const std::function<bool()>& pagePrinted = {});
    void drawWatermark(VnPainter* painter);

    // Why the last read of a file failed, for the one message its caller shows.
    enum class LoadProblem
    {
        none,
        empty,
        notAnAssignment,
        damaged,
        newerVersion,
        unknownContent,
        tooLarge
    };
    LoadProblem loadProblem() const { return m_loadProblem; }
    // The sentence a message about a file that did not open gives after the file's name.
    static QString loadProblemText(LoadProblem problem);
    // The largest file the reader can accept: the largest payload it expands, deflated at worst, in its
    // container. A larger file is refused by its size alone, before a byte of it is read.
    static qint64 largestFileSize();
    // Why the last save failed to make its bytes (nothing is written then).
    enum class SaveProblem
    {
        none,
        notWritten,
        notCompressed
    };
    SaveProblem saveProblem() const { return m_saveProblem; }
    // The sentence a message about a file that could not be saved gives after the file's name.
    static QString saveProblemText(SaveProblem problem);

    // File > Open: the whole file's bytes are read into a separate document, which this one takes over only
    // when all of it read. Otherwise nothing here changes (sets, page setup, heading, modified flag) and
    // loadProblem() says why. Emits nothing; the caller marks the document.
    bool open(const QByteArray& fileBytes);
    // Takes the sets and every stored setting of loaded, which is left empty. The sets it held before are
    // kept, out of the assignment, until releaseRetiredSets: freeing a long assignment's questions takes
    // longer than showing the new one's first pages, so the window frees them once those are painted.
    void takeOver(MDocument& loaded);
    void releaseRetiredSets();
    // Frees retired sets (and questions) until about that many questions went, at least one; true once none
    // is left.
    bool releaseSomeRetiredSets(qsizetype questions);
    // Opening keeps the file's payload for the first save, which then deflates only its tail; this starts
    // deflating it ahead on a worker thread, as the window does once the pages are painted and counted. A
    // save before that deflates it first.
    void startPreparingFirstSave();
    // Waits for that deflate, or does it now when it was not started (for benchmarks, which save at once
    // where a teacher saves after looking at the pages).
    void finishPreparingFirstSave();

    // The file: the container on a storing archive, any supported format on a loading one. Storing fails,
    // saveProblem() saying why, when the payload could not be written whole or compressed; the container's
    // bytes are then not to be kept.
    virtual bool Serialize(CArchive& ar);
    bool SerializeV1V2(CArchive& ar);
    void fromMFCDocument(MMFCDocument& legacy);
    QByteArray storeData();
    QByteArray storeDataCompressed();
    // The payload without sets and save time: what the document is besides its sets, equal for equal
    // settings. loadData reads it into a document that then holds no sets.
    QByteArray storeSettings();
    // showMessages: a failure also shows the warning box with the problem's text (the file commands show
    // their own message instead, which names the file).
    bool loadData(QByteArray& bytes, bool showMessages);
    bool loadDataCompressed(const QByteArray& bytes, bool showMessages);
    bool saveToBuffer(QByteArray& bytes);
    bool load(QByteArray& bytes);
    // A copy in memory to come back to (printing several versions replaces the sets for a while): the
    // payload alone, neither deflated nor waiting on the deflate ahead, which the window's turns could not
    // wait for. False when it could not be written whole.
    bool saveToBackup(QByteArray& payload);
    // Back to such a copy as opening its file would read it, the deflate ahead included; false, and the
    // document as init leaves it, when it cannot be read. The sets it replaces are retired, as opening
    // retires them.
    bool restoreBackup(QByteArray& payload);
    // Through a save file: the old file stays as it was unless the whole new one was written.
    bool saveToFile(const QString& path);
    bool load(const QString& path);
    // The container for the online service: level 9, no save time, so equal documents give equal bytes.
    // Empty when the payload could not be written or compressed.
    QByteArray saveForOvrelt();
    // Writes and commits; false on any failed write or commit, which leaves the target untouched. The
    // reason, when asked for, is one the teacher can act on (a full disk, a file-size limit, no rights).
    // A caller that must know early whether the file can be written at all opens it here first; the write
    // then goes on through writeThroughSaveFile. The reason names a missing or read-only folder as such.
    static bool writeThroughSaveFile(VnSaveFile& file, const QByteArray& bytes, QString* reason = nullptr);
    static bool openSaveFile(VnSaveFile& file, QString* reason = nullptr);

    vn::Signal<> docChangedSignal;
    vn::Signal<> pageFormatSignal;

public Q_SLOTS:
    // Shows or hides the answers on the question pages; returns the new state.
    bool toggleAnswers();

private:
    void deleteGenerators();
    // The sets' parts of a page: their questions on the page, then their answers in the key.
    // From set first on, previous being the directions of the last set with questions before it; record,
    // when given, keeps where each set's part began.
    void renderGenerators(VnPainter* painter, int page, MPrintLocator& cursor, MPageStarts* record, int first,
                          CString previous);
    // rowHeight and rowAscent: the answer row the cursor stands in, as recorded (rowAscent -1: none).
    void renderAnswerKey(VnPainter* painter, int page, bool oddAnswersOnly, MPrintLocator& cursor,
                         MPageStarts* record, int first, int rowHeight = 0, int rowAscent = -1);
    void renderAnswerKeyTitle(VnPainter* painter, int page, MPrintLocator& cursor);
    void drawPageNumber(VnPainter* painter, int page);
    // Where the page number stands: how far above the paper's bottom edge its descent ends, and the bottom
    // margin of the questions' area, more than the page setup's where the number needs the room.
    struct PageNumberBand
    {
        int bottom = 0;
        int questionsMargin = 0;
    };
    PageNumberBand pageNumberBand() const;
    void layOutPage(VnPainter* painter, int page, bool oddAnswersOnly, bool withAnswerKey,
                    MPrintLocator& cursor, bool noWatermark, MPageStarts* record);
    // The whole layout with its answer key on a measuring painter, keeping its page starts; the length.
    double measureWholeLayout(bool oddAnswersOnly);
    // Measures, in a long document on several threads, the questions a layout run would measure first.
    void measureQuestionsAhead();
    const MPageStarts* pageStarts(bool oddAnswersOnly);
    // What page is rendered from: the last whole layout's starts, those of the first pages laid out alone,
    // or none when it is laid out from the top.
    const MPageStarts* startsReaching(int page, bool oddAnswersOnly);
    bool pageStartsFit(const MPageStarts& starts) const;
    bool pageStartsKept(bool oddAnswersOnly) const;
    // The payload; failed is set when writing the keyed record raised an archive exception.
    QByteArray storeData(bool& failed);
    // Written into bytes, an empty array with room for it.
    QByteArray storePayload(bool& failed, bool withSets, QByteArray bytes);
    QByteArray storeDataCompressed(bool& failed);
    bool loadContainer(CArchive& ar);
    bool loadFromArchive(CArchive& ar);
    void appendLoadedGenerators(CObject* list);
    void keepMarginsInsideRules();
    bool failLoading(LoadProblem problem, bool showMessages);

    CObList m_generators;
    QPageSize::PageSizeId m_pageSizeId = QPageSize::Custom;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    double m_paperWidthMm = -1;
    double m_paperHeightMm = -1;
    CRect m_margins;
    MLayoutTechnique::Type m_layoutTechnique = MLayoutTechnique::spacious;
    int m_answersRevealed = 0;
    int m_startNum = 0;
    MHeading m_heading;
    int m_numColumns = 0;
    bool m_modified = false;
    int m_lastPageSizeId = 0;
    int m_lastOrientation = 0;
    int m_pageCount = 0;
    int m_layoutRuns = 0;
    // Space between the answer key's rows; only a fitted version's sheet has any.
    int m_answerRowGap = 0;
    bool m_exporting = false;
    LoadProblem m_loadProblem = LoadProblem::none;
    SaveProblem m_saveProblem = SaveProblem::none;
    // Of the last whole layout with its answer key, with all answers and with odd ones only.
    std::unique_ptr<MPageStarts> m_pageStarts[2];
    // Of the last layOutFirstPages, with all answers.
    std::unique_ptr<MPageStarts> m_firstPageStarts;
    // The last payload saved or opened, deflated, so that a save deflates only from where it changed.
    std::unique_ptr<vn::DeflateMemo> m_saveMemo;
    // The sets a file opened over, until releaseRetiredSets.
    CObList m_retiredSets;
    // While an assignment comes back from its backup: its read-only sets were told of when it opened.
    bool m_restoringBackup = false;
};
