#include "math/engine/MVariableList.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"

#include <algorithm>

namespace {

constexpr long listMarker = -100;
constexpr unsigned listVersion = 2;
// A damaged count must not decide how much is allocated before the factors
// arrive.
constexpr int initialCapacityLimit = 64;

} // namespace

CArchive& operator<<(CArchive& ar, MVariableList& list)
{
    ar << listMarker << listVersion << static_cast<unsigned>(list.count(0, 0));
    for (int i = 0; i < list.count(0, 0); ++i) {
        MVar v = list[i];
        ar << v;
    }
    return ar;
}

CArchive& operator>>(CArchive& ar, MVariableList& list)
{
    list.emptyList();
    long first = 0;
    ar >> first;
    unsigned version = 1; // records from before the marker hold only the count
    long count = first;
    if (first == listMarker) {
        ar >> version;
        if (version > listVersion)
            throwLoadingFutureVersionException();
        unsigned stored = 0;
        ar >> stored;
        count = static_cast<long>(stored);
    }
    if (count <= 0)
        return ar;
    list.growTo(static_cast<int>(std::min<long>(count, initialCapacityLimit)));
    for (long i = 0; i < count && !ar.HasRunOut(); ++i) {
        MVar v;
        if (version < 2) {
            unsigned char letter = 0;
            long power = 0;
            ar >> letter >> power;
            v = MVar(static_cast<char>(letter), power, nullptr);
        } else {
            ar >> v;
        }
        if (ar.HasRunOut())
            break;
        list.append(v);
    }
    return ar;
}
