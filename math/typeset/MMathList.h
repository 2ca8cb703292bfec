#pragma once

#include "core/CObList.h"
#include "core/CObject.h"
#include "core/CString.h"
#include "math/typeset/MDrawingPreferences.h"
#include "output/MPrintable.h"

class CArchive;
class CRect;
class MApproximation;
class MCompoundInequality;
class MEquation;
class MInequality;
class MMathFigure;
class MMathObject;
class MMathSet;
class MSimplificationOptions;
class MSolutionSet;
class MVerticalList;
class QImage;
class QMutex;

// Held while getAsImage makes its measuring device, which worker threads do too. It lives for the whole
// process.
extern QMutex g_MutexFor_getAsImage;

// An ordered run of math objects set side by side on one baseline: question text, answers, choices,
// labels, cells. A list of several lines holds exactly one vertical-list object (type code 1008) whose
// lines are math lists. The list owns its objects and caches its size and ink until its content changes.
class MMathList : public CObject, public MPrintable
{
    VN_DECLARE_PERSISTENT(MMathList)

public:
    MMathList();
    MMathList(const MMathList& other);
    MMathList(MMathList&& other) noexcept;
    explicit MMathList(const MMathObject& object);
    explicit MMathList(MMathObject&& object);
    // layout 3: one line per element; 2: 'X and Y' for two elements; else 'X, Y, Z'.
    MMathList(MMathSet& set, int layout);
    ~MMathList() override;
    MMathList& operator=(const MMathList& other);
    MMathList& operator=(MMathList&& other) noexcept;
    // One text object.
    MMathList& operator=(const CString& text);

    void copyList(const MMathList& other);
    void append(const MMathObject& object);
    void append(MMathObject&& object);
    // Takes ownership.
    void append(MMathObject* object);
    // A new figure object that owns the figure.
    void append(MMathFigure* figure);
    void append(const MMathList& other) { copyList(other); }
    bool removeAt(int index);
    void removeAll();
    int count() const { return m_objects.count(); }
    // Null when out of range.
    MMathObject* operator[](int index) const;

    int getNumLines();
    // Line i, created (with the lines before it) as needed; null for a negative index.
    MMathList* getLine(int i);
    void appendToLine(int i, MMathObject* object);
    void appendToLine(int i, const MMathObject& object);
    void appendToLine(int i, const MMathList& other);
    void appendToNewLine(const MMathList& other);
    void appendToLastLine(const MMathList& other);

    MTextSize PDOutput(VnPainter* painter, CPoint& origin, int measureOnly) override;
    // Measured on the painter, or on a measuring painter of its own when painter is null.
    MTextSize getSize(VnPainter* painter);
    void resetSizeData(int alsoObjects = 1);
    bool sizeIsCached() const { return m_sizeCached != 0; }

    void setBaseFontSize(int size);
    void setTextColor(unsigned colour);
    void setTextBoldness(long boldness);
    void makeTextItalic(int italic);
    void makeTextUnderlined(int underline);
    void resetStyle();

    void Serialize(CArchive& ar) override;

    bool operator==(const MMathList& other) const;
    bool operator!=(const MMathList& other) const { return !(*this == other); }

    void changeToRed();
    int getSignature() const;
    void removeLeadingSpaces();
    void simplifyAllExpressions(int mode, MSimplificationOptions* options);
    bool containsIllegalExpression() const;
    bool containsExpressionType(int kind) const;
    bool changesWithLineThicknessPreference() const;
    bool containsMExpression() const;
    bool getMaxValue(double& out) const;
    bool containsType(int code, int lookInsideLines) const;
    QList<MExpression*> collectExpressions() const override;
    MExpression* getIfJustOneExpression() const;
    MEquation* getIfJustOneEquation() const;
    MInequality* getIfJustOneInequality() const;
    MCompoundInequality* getIfJustOneCompoundInequality() const;
    MApproximation* getIfJustOneApproximation() const;
    MMathFigure* getIfJustOneShape() const;
    CString print() const;
    CString dump(CString indent) const;

    // Bracket text: 'Find [x+1].' (MMathList_parse.cpp).
    void parseString(CString text, int width, VnPainter* painter);
    void convertCommandBlocks(CString text);
    void autoDetectBlock(CString block);
    bool parseNotationForLine(CString block);
    bool parseNotationForRay(CString block);
    bool parseNotationForSegment(CString block);
    bool parseNotationForArc(CString block);
    bool parseNotationForAngle(CString block);
    bool parseNotationForCircle(CString block);
    bool parseNotationForTriangle(CString block);
    bool parseNotationForCongruent(CString block);

    // The writers of geometric notation live in the problem-building kit, which installs them at
    // start-up; until then notation blocks read as typed math.
    struct NotationWriters
    {
        MMathList (*line)(CString letters) = nullptr;
        MMathList (*ray)(CString letters) = nullptr;
        MMathList (*segment)(CString letters) = nullptr;
        MMathObject (*segmentMeasure)(CString letters) = nullptr;
        MMathList (*arc)(CString letters, CString prefix) = nullptr;
        MMathList (*angle)(CString letters, int measure) = nullptr;
        MMathList (*circle)(const CString& letter) = nullptr;
        MMathList (*triangle)(CString letters) = nullptr;
        MMathObject (*congruent)() = nullptr;
    };
    static void setNotationWriters(const NotationWriters& writers);

    // Word wrap to width twips (MMathList_wrap.cpp); painter may be null.
    void applyWordWrap(int width, VnPainter* painter);

    // Text forms (MMathList_text.cpp).
    bool canManualEdit(int allowLines) const;
    CString getManualEditFormat() const;
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    CString vnAccessibleText(int level) const;

    // Inked sizes and images (MMathList_image.cpp).
    MTextSize getTrueSize();
    CRect getTrueOutputRect(double scale);
    QImage getAsImage(int dotsPerInch, double marginInches);
    void saveAsImage(QString path, int dotsPerInch, const char* format);
    void displayInDlg(int zoom);

private:
    void deleteObjects();
    void takeOver(MMathList& other);
    void forgetMeasures();
    void rememberInkAtScaleOne(int signature, const MDrawingPreferences& preferences, const CRect& ink);

    // The ink at scale 1 as getTrueOutputRect found it. Figures test labels' ink at every place they try, and
    // drawing letters a pixel per twip to find it costs far more than the test; the signature and the
    // preferences it was drawn with catch objects changed in place.
    struct InkAtScaleOne
    {
        bool known = false;
        int signature = 0;
        MDrawingPreferences preferences;
        int left = 0, top = 0, right = 0, bottom = 0;
    };

    CObList m_objects;
    int m_sizeCached = 0;
    MTextSize m_cachedSize;
    InkAtScaleOne m_ink;
};

CArchive& operator<<(CArchive& ar, MMathList& list);
CArchive& operator>>(CArchive& ar, MMathList& list);
void swap(MMathList& a, MMathList& b);

// Figures show the same few short texts again and again (vertex letters, measures): such a list is typeset
// and inked once per thread under its kind, text and size, and callers copy it with those measures. make
// builds it the first time it is asked for. The list returned lasts only until the next such call on the
// thread, which may forget it.
const MMathList* findMeasuredOncePerThread(const char* kind, const CString& text, int size);
const MMathList& keepMeasuredOncePerThread(const char* kind, const CString& text, int size, MMathList list);
template <typename Make>
const MMathList& measuredOncePerThread(const char* kind, const CString& text, int size, Make make)
{
    if (const MMathList* known = findMeasuredOncePerThread(kind, text, size))
        return *known;
    return keepMeasuredOncePerThread(kind, text, size, make());
}
MMathList convertToList(MSolutionSet& set, int layout);
// Flows the lines of items into lines no wider than width.
MMathList convertToList(MVerticalList& items, int width);
// The items joined with ", " and a final "and ", flowed into width.
MMathList convertToListWithSeparators(const MVerticalList& items, int width);
// s trimmed of spaces, and of the spaces just inside one pair of square brackets around it.
CString removePaddingAroundBrackets(const CString& s);
void prepareForAutoDetectBlock(CString& s);
