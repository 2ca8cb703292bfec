#include "math/engine/MExpression.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "core/VnDepthGuard.h"
#include "math/engine/expression/MExpressionInternal.h"

namespace {

// Expressions nest through their children and through the subscripts of their terms; a record nested
// deeper than this cannot come from the program and would exhaust the stack.
struct RecordNesting : VnDepthLimits
{
    static constexpr int maxDepth = 256;
    using Exception = MArchiveNestedTooDeeply;
};

constexpr unsigned recordMarker = 50;
constexpr unsigned recordVersion = 3;

bool hasChildCount(int type)
{
    return type == ETSUM || type == ETPRODUCT || type == ETLIMIT || type == ETCOMPOSE || type == ETLAGRANGE;
}

// The number of children a kind always has; 0 for kinds without children.
int fixedChildCount(int type)
{
    switch (type) {
    case ETQUOTIENT:
    case ETPOWER:
    case ETROOT:
    case ETLOG:
    case ETPERMUTATION:
    case ETCOMBINATION:
        return 2;
    case ETLEIBNIZ:
        return 3;
    case ETABS:
    case ETGREATESTINTEGER:
    case ETFACTORIAL:
    case ETNORM:
        return 1;
    default:
        return (type >= ETSIN && type <= ETATAN) || (type >= ETASEC && type <= ETACOT) ? 1 : 0;
    }
}

bool isValueObjectKind(int type)
{
    return type == ETMATRIX || type == ETSUMMATION || type == ETEVALUATION || type == ETINTEGRAL ||
           type == ETVECTORVAR || type == ETVECTOR2D || type == ETVECTOR3D;
}

} // namespace

CArchive& operator<<(CArchive& ar, MExpression& e)
{
    ar << recordMarker << recordVersion;
    ar << static_cast<unsigned>(e.divisionStyle) << static_cast<unsigned>(e.multiplicationSign)
       << static_cast<unsigned>(e.negativeParens) << static_cast<unsigned>(e.imaginaryParens)
       << static_cast<unsigned>(e.trigUnits);
    ar << static_cast<unsigned>(e.type) << static_cast<unsigned>(e.status);
    if (e.type == ETTERM) {
        ar << e.term;
        return ar;
    }
    if (isValueObjectKind(e.type)) {
        engine::makeLeafObject(e)->Serialize(ar);
        return ar;
    }
    if (hasChildCount(e.type))
        ar << static_cast<unsigned>(e.children.count());
    for (int i = 0; i < e.children.count(); ++i) {
        if (e.children[i]) {
            ar << *e.children[i];
        } else {
            // An empty slot still takes its place, so the count written above stays true.
            MExpression illegal;
            illegal.destroyTree();
            ar << illegal;
        }
    }
    return ar;
}

CArchive& operator>>(CArchive& ar, MExpression& e)
{
    const VnDepthGuard<RecordNesting> guard;
    e.destroyTree();
    unsigned first = 0;
    ar >> first;
    if (first == recordMarker) {
        unsigned version = 0;
        ar >> version;
        if (version > recordVersion)
            throwLoadingFutureVersionException();
        unsigned options[5] = {};
        for (unsigned& option : options)
            ar >> option;
        e.divisionStyle = static_cast<int>(options[0]);
        e.multiplicationSign = static_cast<int>(options[1]);
        e.negativeParens = static_cast<int>(options[2]);
        e.imaginaryParens = static_cast<int>(options[3]);
        e.trigUnits = static_cast<int>(options[4]);
    } else {
        // The layout from before the marker: no version, no trigonometric units,
        // and the two parenthesis options may share one integer (301 * 1000 + 402).
        unsigned sign = 0;
        unsigned parens = 0;
        ar >> sign >> parens;
        e.divisionStyle = static_cast<int>(first);
        e.multiplicationSign = static_cast<int>(sign);
        e.negativeParens = static_cast<int>(parens);
        if (parens >= 1001) {
            e.negativeParens = static_cast<int>(parens / 1000);
            e.imaginaryParens = static_cast<int>(parens % 1000);
        }
    }
    unsigned type = 0;
    unsigned status = 0;
    ar >> type >> status;
    const int kind = static_cast<int>(type);
    e.status = static_cast<int>(status);
    if (kind == ETTERM) {
        e.type = ETTERM;
        ar >> e.term;
        return ar;
    }
    if (isValueObjectKind(kind)) {
        e.type = kind;
        engine::makeLeafObject(e)->Serialize(ar);
        return ar;
    }
    if (kind < ETSUM || kind > ETNORM) {
        e.type = kind == ETILLEGAL || kind == ETUNPARSED ? kind : ETILLEGAL;
        return ar;
    }
    e.type = kind;
    // A fixed number of children is always read, so the node keeps its shape even
    // from short data; a stored count is believed only while data remains.
    const bool counted = hasChildCount(kind);
    unsigned count = static_cast<unsigned>(fixedChildCount(kind));
    if (counted)
        ar >> count;
    for (unsigned i = 0; i < count && !(counted && ar.HasRunOut()); ++i) {
        auto* child = new MExpression();
        e.children.append(child);
        ar >> *child;
    }
    return ar;
}

int MExpression::getChildType() const
{
    if (children.count() == 0)
        return 0;
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && children[i]->type != ETTERM)
            return children[i]->type;
    }
    return ETTERM;
}

int MExpression::getGrandchildType() const
{
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && children[i]->type != ETTERM)
            return children[i]->getChildType();
    }
    return 0;
}
