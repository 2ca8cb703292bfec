#pragma once

#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "dialogs/MQueryOptions.h"
#include "document/MGenerator.h"
#include "document/MReadOnlyGenerator.h"
#include "math/typeset/MMathFigure.h"
#include "math/typeset/MMathList.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MShape.h"
#include "topics/common/MTopicOptionFields.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// The seed base of the catalogue-wide tests that sample generated questions: VN_CATALOGUE_SEED_BASE, a whole
// number, or CI's base 0 where it is unset or empty. Every seed such a test draws moves with it, so that a
// test that holds only at its own seeds shows it.
struct CatalogueSeedBase
{
    bool valid = true;
    unsigned base = 0;
    QString text;
};

inline const CatalogueSeedBase& catalogueSeedBase()
{
    static const CatalogueSeedBase read = [] {
        CatalogueSeedBase out;
        out.text = qEnvironmentVariable("VN_CATALOGUE_SEED_BASE").trimmed();
        if (!out.text.isEmpty())
            out.base = out.text.toUInt(&out.valid, 10);
        return out;
    }();
    return read;
}

// A test's own seed at the seed base and `further` bases past it (a test that plays several); base 0 keeps
// it.
inline unsigned catalogueSeed(unsigned seed, unsigned further = 0)
{
    return seed + (catalogueSeedBase().base + further) * 2654435761u;
}

// Prints "seed base N" as a sampling test starts; false, saying why, for a base that is no whole number,
// which the test asserts rather than sampling at a base nobody asked for.
inline testing::AssertionResult catalogueSeedBaseAnnounced()
{
    const CatalogueSeedBase& read = catalogueSeedBase();
    if (!read.valid)
        return testing::AssertionFailure() << "VN_CATALOGUE_SEED_BASE=\"" << read.text.toStdString()
                                           << "\" is not a whole number (0 to 4294967295)";
    std::printf("seed base %u\n", read.base);
    std::fflush(stdout);
    return testing::AssertionSuccess();
}

// Every topic class of the registry (a question set with a table of option fields), by name: the registry's
// own order changes from process to process, and shards in several processes split this list.
inline std::vector<CString> topicClassesWithOptionFields()
{
    std::vector<CString> out;
    QList<CString> names = g_pObjectMap->getClassNames();
    std::sort(names.begin(), names.end(),
              [](const CString& a, const CString& b) { return QString(a) < QString(b); });
    for (const CString& name : names) {
        const CRuntimeClass* record = globalObjectMapLookup(name);
        std::unique_ptr<CObject> made(record ? record->Create() : nullptr);
        auto* set = dynamic_cast<MGenerator*>(made.get());
        if (set && !dynamic_cast<MReadOnlyGenerator*>(set) && dynamic_cast<MTopicOptionFields*>(set))
            out.push_back(name);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return out;
}

// Every question set of the registry but the read-only ones, at its defaults and then at its dialog's Hard
// preset where that chooses other options (the hardest figures carry the most): visit(className, hard, set).
// The dialogs a set made go after it.
template <class Visit>
void forEachTopicAtDefaultsAndHard(Visit&& visit)
{
    for (const CString& className : g_pObjectMap->getClassNames()) {
        const CRuntimeClass* record = globalObjectMapLookup(className);
        std::unique_ptr<CObject> made(record ? record->Create() : nullptr);
        auto* set = dynamic_cast<MGenerator*>(made.get());
        if (!set || dynamic_cast<MReadOnlyGenerator*>(set))
            continue;
        const std::string name = QString(className).toStdString();
        for (const bool hard : {false, true}) {
            if (hard) {
                MQueryOptions* box = set->queryBox();
                if (!box)
                    break;
                const QByteArray defaults = set->toBytes(false, 0);
                box->setHardOptions();
                set->transferOptionsToGenerator();
                if (set->toBytes(false, 0) == defaults)
                    break;
            }
            visit(name, hard, *set);
        }
        made.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The option records a catalogue walk tries, as (field, value): the defaults (-1), then each field after the
// question type with at most maxValues values (kinds, complexities, flags) at each of its other values.
inline std::vector<std::pair<int, int>> topicOptionRecords(const MTopicOptionFields& fields, int maxValues)
{
    std::vector<std::pair<int, int>> out{{-1, 0}};
    for (int i = 1; i < fields.optionFieldCount(); ++i) {
        const MTopicOptionFields::Range range = fields.optionFieldRange(i);
        if (static_cast<long long>(range.high) - range.low + 1 > maxValues)
            continue;
        for (int value = range.low; value <= range.high; ++value) {
            if (value != fields.optionField(i))
                out.emplace_back(i, value);
        }
    }
    return out;
}

// For every parts-th class of the walk from `part` on and each of its option records (fields with at most
// maxValues values), a fresh multiple-choice set of that record: visit(className, field, value, set). A
// record's questions are drawn by the visitor. The dialogs the sets made go after each class.
template <class Visit>
void forEachMultipleChoiceRecord(const std::vector<CString>& classes, size_t part, size_t parts,
                                 int maxValues, Visit&& visit)
{
    for (size_t c = part; c < classes.size(); c += parts) {
        const std::string className = QString(classes[c]).toStdString();
        std::unique_ptr<CObject> made(globalObjectMapLookup(classes[c])->Create());
        const auto records = topicOptionRecords(*dynamic_cast<MTopicOptionFields*>(made.get()), maxValues);
        made.reset();
        for (const auto& [field, value] : records) {
            std::unique_ptr<CObject> fresh(globalObjectMapLookup(classes[c])->Create());
            auto* set = dynamic_cast<MGenerator*>(fresh.get());
            set->setType(8);
            if (field >= 0)
                dynamic_cast<MTopicOptionFields*>(fresh.get())->setOptionField(field, value);
            visit(className, field, value, *set);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A choice or question as text, written notation in its edit form ("[triangle ABC]"), a sign set as a lone
// label as its label's text. Empty for a list holding a drawing or lines, which no text tells apart, unless
// the drawings are to be skipped (a question's figure beside its words).
inline QString shownListText(const MMathList& list, bool skipDrawings = false)
{
    QString text;
    for (int i = 0; i < list.count(); ++i) {
        MMathObject* object = list[i];
        if (!object)
            continue;
        if (MMathFigure* figure = object->getFigure()) {
            auto* shape = dynamic_cast<MShape*>(figure);
            if (shape && shape->canManualEdit()) {
                text += QString(object->getManualEditFormat());
                continue;
            }
            auto* label =
                shape && shape->count() == 1 ? dynamic_cast<MLabel*>(shape->getElement(0)) : nullptr;
            if (label) {
                for (int k = 0; k < label->m_content.count(); ++k)
                    text += QString(label->m_content[k]->print());
                continue;
            }
            if (skipDrawings)
                continue;
            return {};
        }
        if (object->getVerticalList()) {
            if (skipDrawings)
                continue;
            return {};
        }
        text += QString(object->print());
    }
    return text.simplified();
}
