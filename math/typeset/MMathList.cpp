/*
 * Keeps an ordered row of heap-allocated math objects that it owns, and lays them out, stores,
 * compares and edits them as one. A list counts as multi-line only when its sole object is a
 * vertical list, and the line functions convert other content to that form on demand. The size is
 * cached by the first measuring or drawing pass and the ink by a separate flag, so each edit made
 * through the list clears whichever it makes stale. The query functions mostly ask the objects in
 * turn and combine their answers.
 */
#include "math/typeset/MMathList.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/VnText.h"
#include "math/engine/MExpression.h"
#include "math/objects/MBinaryRelation.h"
#include "math/objects/MFancyText.h"
#include "math/objects/MMathSet.h"
#include "math/objects/MSolutionSet.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathFigure.h"
#include "math/typeset/MMathObject.h"
#include "output/VnMeasuringPainter.h"
#include "output/VnPainter.h"

#include <algorithm>
#include <utility>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MMathList, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Written at the head of each record; reading refuses a higher number, so raise it when the
// record's layout changes.
constexpr unsigned mathListVersion = 1;

} // namespace

MMathList::MMathList() = default;

MMathList::MMathList(const MMathList& other)
    : CObject()
    , MPrintable()
{
    copyList(other);
}

MMathList::MMathList(MMathList&& other) noexcept
    : CObject()
    , MPrintable()
{
    takeOver(other);
}

MMathList::MMathList(const MMathObject& object)
{
    append(object);
}

MMathList::MMathList(MMathObject&& object)
{
    append(std::move(object));
}

MMathList::MMathList(MMathSet& set, int layout)
{
    // This one object is refilled on each turn of the loops, which end when getObject reports no
    // further element.
    MMathObject element;
    if (layout == 3) {
        auto* lines = new MVerticalList();
        for (int i = 0; set.getObject(i, element); ++i)
            lines->append(element);
        append(new MMathObject(lines));
        return;
    }
    const int n = set.count();
    for (int i = 0; set.getObject(i, element); ++i) {
        // Only layout 2 with exactly two elements gives "a and b"; three elements give "a, b, c"
        // in the same layout.
        if (i > 0)
            append(MMathObject(layout == 2 && n == 2 ? " and " : ", "));
        append(element);
    }
}

MMathList::~MMathList()
{
    deleteObjects();
}

MMathList& MMathList::operator=(const MMathList& other)
{
    // Without this test, assigning a list to itself would delete the objects it is about to copy.
    if (this != &other) {
        deleteObjects();
        copyList(other);
    }
    return *this;
}

MMathList& MMathList::operator=(MMathList&& other) noexcept
{
    if (this != &other) {
        deleteObjects();
        takeOver(other);
    }
    return *this;
}

MMathList& MMathList::operator=(const CString& text)
{
    deleteObjects();
    append(MMathObject(text));
    return *this;
}

void MMathList::deleteObjects()
{
    // The pointer list does not own what it points to, so the objects are deleted first and the
    // stale pointers dropped afterwards.
    for (CPtrList::Position p = m_objects.headPosition(); p;)
        delete static_cast<MMathObject*>(m_objects.GetNext(p));
    m_objects.RemoveAll();
    forgetMeasures();
}

// Expects this list to be empty, because the other's cached size is adopted as it stands. Both
// callers see to that.
void MMathList::takeOver(MMathList& other)
{
    m_objects.AddTail(&other.m_objects);
    // Drops the pointers without deleting the objects, which now belong to this list; leaving them
    // would have both lists delete them.
    other.m_objects.RemoveAll();
    m_sizeCached = other.m_sizeCached;
    m_cachedSize = other.m_cachedSize;
    m_ink = other.m_ink;
    other.forgetMeasures();
}

void MMathList::copyList(const MMathList& other)
{
    // Noted before anything is added, since it decides below whether the other's measures fit this
    // list.
    const bool wasEmpty = m_objects.isEmpty();
    // Copy first: other may be this list.
    std::vector<MMathObject*> copies;
    // Adding to the list while walking it would never reach an end when both are the same.
    for (CPtrList::Position p = other.m_objects.headPosition(); p;)
        copies.push_back(new MMathObject(*static_cast<const MMathObject*>(other.m_objects.GetNext(p))));
    for (MMathObject* copy : copies)
        m_objects.AddTail(copy);
    // The measures carry over only if the result is exactly the other's content; after adding to
    // existing objects they must be worked out afresh.
    if (wasEmpty) {
        m_sizeCached = other.m_sizeCached;
        m_cachedSize = other.m_cachedSize;
        m_ink = other.m_ink;
    } else {
        forgetMeasures();
    }
}

void MMathList::append(const MMathObject& object)
{
    append(new MMathObject(object));
}

void MMathList::append(MMathObject&& object)
{
    append(new MMathObject(std::move(object)));
}

// Takes ownership: the list deletes the object later, so it must come from new and be in no other
// list. Null is ignored.
void MMathList::append(MMathObject* object)
{
    if (!object)
        return;
    m_objects.AddTail(object);
    forgetMeasures();
}

void MMathList::append(MMathFigure* figure)
{
    if (figure)
        append(new MMathObject(figure));
}

bool MMathList::removeAt(int index)
{
    CPtrList::Position p = m_objects.FindIndex(index);
    if (!p)
        return false;
    // The object is fetched and deleted while the position is still valid; removing the entry
    // first would lose the pointer.
    delete static_cast<MMathObject*>(m_objects.GetAt(p));
    m_objects.RemoveAt(p);
    forgetMeasures();
    return true;
}

void MMathList::removeAll()
{
    deleteObjects();
}

// The object stays owned by the list, and an index with no entry gives null. The list does not
// notice changes made through the pointer, so its cached measures need resetSizeData afterwards.
MMathObject* MMathList::operator[](int index) const
{
    CPtrList::Position p = m_objects.FindIndex(index);
    return p ? static_cast<MMathObject*>(m_objects.GetAt(p)) : nullptr;
}

// A vertical list that stands beside other objects is part of a row, so such a list still counts
// as one line.
int MMathList::getNumLines()
{
    if (count() == 0)
        return 0;
    if (count() == 1 && (*this)[0]->getVerticalList())
        return (*this)[0]->getVerticalList()->count();
    return 1;
}

// Asking for a line can restructure the list: content that is not yet a lone vertical list is
// wrapped into one, and pointers to the former objects become invalid. A negative index returns
// before that happens.
MMathList* MMathList::getLine(int i)
{
    if (i < 0)
        return nullptr;
    if (count() == 0)
        append(new MMathObject(new MVerticalList()));
    if (count() != 1 || !(*this)[0]->getVerticalList()) {
        auto* lines = new MVerticalList();
        // The content goes into the lines before the originals are deleted, and the wrapper is
        // added last so that it is the only object.
        lines->append(*this);
        deleteObjects();
        append(new MMathObject(lines));
    }
    return (*this)[0]->getVerticalList()->getList(i, 1);
}

// Takes ownership of the object even on failure: when there is no such line it is deleted here, so
// the caller must not use it again.
void MMathList::appendToLine(int i, MMathObject* object)
{
    MMathList* line = getLine(i);
    if (line)
        line->append(object);
    else
        delete object;
}

void MMathList::appendToLine(int i, const MMathObject& object)
{
    if (MMathList* line = getLine(i))
        line->append(object);
}

void MMathList::appendToLine(int i, const MMathList& other)
{
    // Copy first: other may be this list or one of its lines.
    const MMathList copy(other);
    // Getting the line may delete this list's own objects while wrapping them, which is why the
    // copy has to exist by now.
    if (MMathList* line = getLine(i))
        line->copyList(copy);
}

void MMathList::appendToNewLine(const MMathList& other)
{
    appendToLine(getNumLines(), other);
}

void MMathList::appendToLastLine(const MMathList& other)
{
    int last = 0;
    // A vertical list without lines would give -1, which getLine rejects; the lower bound of 0
    // sends the content to a first line instead.
    if (count() == 1 && (*this)[0]->getVerticalList())
        last = std::max(0, (*this)[0]->getVerticalList()->count() - 1);
    appendToLine(last, other);
}

MTextSize MMathList::PDOutput(VnPainter* painter, CPoint& origin, int measureOnly)
{
    // Drawing always visits the objects, while measuring does so only until a size is known. A
    // measurement answered from the cache leaves origin untouched.
    if (!measureOnly || !m_sizeCached) {
        MTextSize box;
        for (CPtrList::Position p = m_objects.headPosition(); p;)
            box += static_cast<MMathObject*>(m_objects.GetNext(p))->PDOutput(painter, origin, measureOnly);
        // The first pass sets the size, whichever painter it used, and later drawing does not
        // replace it.
        if (!m_sizeCached) {
            m_cachedSize = box;
            m_sizeCached = 1;
        }
    }
    return m_cachedSize;
}

MTextSize MMathList::getSize(VnPainter* painter)
{
    // Measuring gets its own point, so no caller's position is involved.
    CPoint scratch(0, 0);
    if (painter)
        return PDOutput(painter, scratch, 1);
    // A measuring painter costs a paint engine: none is made for a size already known.
    if (m_sizeCached)
        return m_cachedSize;
    const VnMeasuringPainter measuring;
    return PDOutput(measuring.get(), scratch, 1);
}

void MMathList::forgetMeasures()
{
    // Size and ink have separate flags because colour and underlining affect only the ink; setters
    // for those clear just the second. The old size value stays but is not read while the flag is
    // 0.
    m_sizeCached = 0;
    m_ink.known = false;
}

void MMathList::resetSizeData(int alsoObjects)
{
    // Objects keep measures of their own, so clearing only the list is enough when its make-up
    // changed, but not when something that affects every object's size did.
    forgetMeasures();
    if (!alsoObjects)
        return;
    for (CPtrList::Position p = m_objects.headPosition(); p;)
        static_cast<MMathObject*>(m_objects.GetNext(p))->resetSizeData();
}

namespace {

// The list holds plain pointers, so even const members hand out modifiable objects here; a
// callback from a const member must not change them.
template <class Apply>
void forEachObject(const CObList& objects, Apply apply)
{
    for (CPtrList::Position p = objects.headPosition(); p;)
        apply(*static_cast<MMathObject*>(objects.GetNext(p)));
}

// Stops at the first match, and an empty list gives false.
template <class Test>
bool anyObject(const CObList& objects, Test test)
{
    for (CPtrList::Position p = objects.headPosition(); p;) {
        if (test(*static_cast<MMathObject*>(objects.GetNext(p))))
            return true;
    }
    return false;
}

} // namespace

void MMathList::setBaseFontSize(int size)
{
    forEachObject(m_objects, [size](MMathObject& o) { o.setBaseFontSize(size); });
    forgetMeasures();
}

void MMathList::setTextColor(unsigned colour)
{
    forEachObject(m_objects, [colour](MMathObject& o) { o.setTextColor(colour); });
    m_ink.known = false;
}

void MMathList::setTextBoldness(long boldness)
{
    forEachObject(m_objects, [boldness](MMathObject& o) { o.setTextBoldness(boldness); });
    forgetMeasures();
}

void MMathList::makeTextItalic(int italic)
{
    forEachObject(m_objects, [italic](MMathObject& o) { o.makeTextItalic(italic); });
    forgetMeasures();
}

void MMathList::makeTextUnderlined(int underline)
{
    forEachObject(m_objects, [underline](MMathObject& o) { o.makeTextUnderlined(underline); });
    m_ink.known = false;
}

void MMathList::resetStyle()
{
    forEachObject(m_objects, [](MMathObject& o) {
        o.setBaseFontSize(0);
        o.setTextColor(0);
        // 400 is the usual number for normal weight.
        o.setTextBoldness(400);
        o.makeTextItalic(0);
        o.makeTextUnderlined(0);
    });
    forgetMeasures();
}

void MMathList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << mathListVersion;
        // Reading does not mirror this call: it takes the count and the objects one by one, so
        // that each can be checked for its class.
        m_objects.Serialize(ar);
        return;
    }
    unsigned version = 0;
    ar >> version;
    // Checked before the present content is deleted, so a refused version leaves the list as it
    // was.
    if (version > mathListVersion)
        throwLoadingFutureVersionException();
    deleteObjects();
    const unsigned items = ar.ReadCount();
    // The count never sizes anything: the loop ends where the data does.
    for (unsigned i = 0; i < items && !ar.HasRunOut(); ++i) {
        // Anything but a math object raises the wrong-class exception; each object is owned once.
        auto* object = static_cast<MMathObject*>(ar.ReadOwnedObject(VN_RUNTIME_CLASS(MMathObject)));
        // Null entries are dropped, so the list can end up shorter than the stored count. The
        // measures were already cleared by deleteObjects.
        if (object)
            m_objects.AddTail(object);
    }
}

CArchive& operator<<(CArchive& ar, MMathList& list)
{
    // The archive's own mode decides the direction, not the operator, so both operators make the
    // same call.
    list.Serialize(ar);
    return ar;
}

CArchive& operator>>(CArchive& ar, MMathList& list)
{
    list.Serialize(ar);
    return ar;
}

bool MMathList::operator==(const MMathList& other) const
{
    // Comparing the counts first guarantees that each index below exists in both lists. Order
    // matters; cached measures do not.
    if (count() != other.count())
        return false;
    for (int i = 0; i < count(); ++i) {
        if (*(*this)[i] != *other[i])
            return false;
    }
    return true;
}

void MMathList::changeToRed()
{
    forEachObject(m_objects, [](MMathObject& o) { o.changeToRed(); });
    m_ink.known = false;
}

int MMathList::getSignature() const
{
    unsigned value = 0;
    // Depends on order: signatures 5 and 7 give 7 - 15 = -8, but 7 and 5 give 5 - 21 = -16.
    // Unsigned arithmetic lets large values wrap without undefined overflow.
    forEachObject(m_objects, [&value](MMathObject& o) { value = unsigned(o.getSignature()) - 3u * value; });
    return int(value);
}

// Only the first object is trimmed, and only if it is plain or fancy text. Text made up of spaces
// becomes empty but stays in the list.
void MMathList::removeLeadingSpaces()
{
    MMathObject* first = (*this)[0];
    if (!first)
        return;
    CString* text =
        first->getType() == MMathObject::textType ? static_cast<CString*>(first->getObject()) : nullptr;
    if (first->getFancyText())
        text = &first->getFancyText()->m_text;
    if (text) {
        text->TrimLeft(' ');
        forgetMeasures();
    }
}

void MMathList::simplifyAllExpressions(int mode, MSimplificationOptions* options)
{
    // Expressions, equations and inequalities are simplified in place; other kinds, compound
    // inequalities among them, pass through unchanged.
    forEachObject(m_objects, [mode, options](MMathObject& o) {
        if (o.getType() == MMathObject::expressionType && o.getObject())
            static_cast<MExpression*>(o.getObject())->simplifyExpression(mode, options, 0);
        else if ((o.getType() == MMathObject::equationType || o.getType() == MMathObject::inequalityType) &&
                 o.getRelation())
            o.getRelation()->simplify(mode, options);
    });
    forgetMeasures();
}

bool MMathList::containsIllegalExpression() const
{
    return anyObject(m_objects, [](MMathObject& o) { return o.containsIllegalExpression(); });
}

bool MMathList::containsExpressionType(int kind) const
{
    return anyObject(m_objects, [kind](MMathObject& o) { return o.containsExpressionType(kind); });
}

bool MMathList::changesWithLineThicknessPreference() const
{
    return anyObject(m_objects, [](MMathObject& o) { return o.changesWithLineThicknessPreference(); });
}

bool MMathList::containsMExpression() const
{
    return anyObject(m_objects, [](MMathObject& o) { return o.containsMExpression(); });
}

// Succeeds only if every object has a maximum, and out is written only then.
bool MMathList::getMaxValue(double& out) const
{
    if (count() == 0)
        return false;
    double best = 0;
    for (int i = 0; i < count(); ++i) {
        double value = 0;
        if (!(*this)[i]->getMaxValue(value))
            return false;
        // Seeding with the first value keeps negative maxima right: -5 and -2 give -2, where
        // starting from 0 would give 0.
        best = i == 0 ? value : std::max(best, value);
    }
    out = best;
    return true;
}

bool MMathList::containsType(int code, int lookInsideLines) const
{
    return anyObject(m_objects, [code, lookInsideLines](MMathObject& o) {
        // With lookInsideLines set, a vertical list matches by its own type code or by what its
        // lines hold.
        return o.getType() == code ||
               (lookInsideLines && o.getVerticalList() && o.getVerticalList()->containsType(code));
    });
}

QList<MExpression*> MMathList::collectExpressions() const
{
    QList<MExpression*> expressions;
    forEachObject(m_objects, [&expressions](MMathObject& o) { expressions += o.collectExpressions(); });
    return expressions;
}

MExpression* MMathList::getIfJustOneExpression() const
{
    // The type code is what makes the cast valid, and the count test before it guarantees that
    // object 0 exists. The result still belongs to the list.
    return count() == 1 && (*this)[0]->getType() == MMathObject::expressionType
               ? static_cast<MExpression*>((*this)[0]->getObject())
               : nullptr;
}

MEquation* MMathList::getIfJustOneEquation() const
{
    return count() == 1 && (*this)[0]->getType() == MMathObject::equationType
               ? static_cast<MEquation*>((*this)[0]->getObject())
               : nullptr;
}

MInequality* MMathList::getIfJustOneInequality() const
{
    return count() == 1 && (*this)[0]->getType() == MMathObject::inequalityType
               ? static_cast<MInequality*>((*this)[0]->getObject())
               : nullptr;
}

MCompoundInequality* MMathList::getIfJustOneCompoundInequality() const
{
    return count() == 1 && (*this)[0]->getType() == MMathObject::compoundInequalityType
               ? static_cast<MCompoundInequality*>((*this)[0]->getObject())
               : nullptr;
}

MApproximation* MMathList::getIfJustOneApproximation() const
{
    return count() == 1 && (*this)[0]->getType() == MMathObject::approximationType
               ? static_cast<MApproximation*>((*this)[0]->getObject())
               : nullptr;
}

MMathFigure* MMathList::getIfJustOneShape() const
{
    return count() == 1 && (*this)[0]->getType() == MMathObject::shapeType ? (*this)[0]->getFigure()
                                                                           : nullptr;
}

CString MMathList::print() const
{
    CString text;
    forEachObject(m_objects, [&text](MMathObject& o) { text += o.print(); });
    return text;
}

CString MMathList::dump(CString indent) const
{
    CString text = formatString("MMathList (%i %s)", count(), count() == 1 ? "object" : "objects");
    // The widened prefix is handed to each object as well, so nested dumps line up one level
    // deeper.
    indent += "|   ";
    forEachObject(m_objects, [&text, &indent](MMathObject& o) { text += "\n" + indent + o.dump(indent); });
    return text;
}

void swap(MMathList& a, MMathList& b)
{
    // Exchanges by deep copies, so pointers to the objects of either list are no longer valid
    // afterwards.
    MMathList copy(a);
    a = b;
    b = copy;
}

MMathList convertToList(MSolutionSet& set, int layout)
{
    MMathList list;
    const int meaning = set.getMeaning();
    // The meaning is tested along with the count, so that an empty set of another meaning is not
    // reported as having no solution.
    if (meaning == MSolutionSet::listed && set.count() == 0) {
        list.append(MMathObject(capitalize(set.m_noSolutionText)));
        return list;
    }
    if (meaning == MSolutionSet::allReals) {
        list.append(MMathObject("All real numbers"));
        return list;
    }
    MExpression solution;
    if (layout == 3) {
        auto* lines = new MVerticalList();
        // The heading takes a line of its own, so the excluded numbers start on the second line.
        if (meaning == MSolutionSet::allRealsExcept)
            lines->append(MMathObject("All reals except:"));
        for (int i = 0; set.getNumber(i, solution); ++i)
            lines->append(MMathObject(solution, 0));
        list.append(new MMathObject(lines));
        return list;
    }
    if (meaning == MSolutionSet::allRealsExcept)
        list.append(MMathObject("All reals except "));
    const int n = set.count();
    for (int i = 0; set.getNumber(i, solution); ++i) {
        // Two excluded numbers in layout 2 read "All reals except 1 and 2"; in other inline
        // layouts they read "All reals except 1, 2".
        if (i > 0)
            list.append(MMathObject(layout == 2 && n == 2 ? " and " : ", "));
        list.append(MMathObject(solution, 0));
    }
    return list;
}
