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

#include "SeedBaseSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// A test's own seed at the seed base and `further` bases past it (a test that plays several); base 0 keeps
// it.
inline unsigned catalogueSeed(unsigned seed, unsigned further = 0)
{
    return seed + (vnSeedBase().base + further) * 2654435761u;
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

// One record a catalogue walk draws from a class: its defaults, its Hard preset, one field at another value,
// or every question on its own values of the fields of few values, as a teacher's mixed set is.
struct CatalogueRecord
{
    enum class Kind
    {
        defaults,
        field,
        hard,
        mixed
    };
    Kind kind = Kind::defaults;
    int field = -1;
    int value = 0;

    // "-1=0" for the defaults, "field=value", "hard", "mixed".
    std::string name() const
    {
        if (kind == Kind::hard)
            return "hard";
        if (kind == Kind::mixed)
            return "mixed";
        return std::to_string(field) + "=" + std::to_string(value);
    }
};

// Fields of at most this many values (kinds, complexities, flags, not sizes) are mixed in a mixed record.
constexpr int catalogueMixedFieldValues = 8;

// The records of a class: the defaults, the Hard preset, each field of at most maxValues values at each of its
// other values (topicOptionRecords), and the mixed record.
inline std::vector<CatalogueRecord> catalogueRecords(const MTopicOptionFields& fields, int maxValues)
{
    std::vector<CatalogueRecord> out{{CatalogueRecord::Kind::defaults, -1, 0}, {CatalogueRecord::Kind::hard}};
    for (const auto& [field, value] : topicOptionRecords(fields, maxValues)) {
        if (field >= 0)
            out.push_back({CatalogueRecord::Kind::field, field, value});
    }
    out.push_back({CatalogueRecord::Kind::mixed});
    return out;
}

// A fresh multiple-choice set of the class at the record's options; null for a Hard preset that sets no other
// options than the defaults, which would only draw the defaults' record again.
inline std::unique_ptr<CObject> catalogueRecordSet(const CString& className, const CatalogueRecord& record)
{
    std::unique_ptr<CObject> made(globalObjectMapLookup(className)->Create());
    auto& set = dynamic_cast<MGenerator&>(*made);
    set.setType(8);
    if (record.kind == CatalogueRecord::Kind::field)
        dynamic_cast<MTopicOptionFields&>(*made).setOptionField(record.field, record.value);
    if (record.kind == CatalogueRecord::Kind::hard) {
        const QByteArray before = set.toBytes(false, 0);
        MQueryOptions* box = set.queryBox();
        if (!box)
            return nullptr;
        box->setHardOptions();
        set.transferOptionsToGenerator();
        set.setType(8);
        if (set.toBytes(false, 0) == before)
            return nullptr;
    }
    return made;
}

// Before question n of a mixed record, the question's own values of the fields it mixes; nothing for another
// record.
inline void catalogueRecordMix(const CatalogueRecord& record, MTopicOptionFields& fields, int n)
{
    if (record.kind != CatalogueRecord::Kind::mixed)
        return;
    for (int i = 1; i < fields.optionFieldCount(); ++i) {
        const MTopicOptionFields::Range range = fields.optionFieldRange(i);
        const long long values = static_cast<long long>(range.high) - range.low + 1;
        if (values > catalogueMixedFieldValues)
            continue;
        // Mixed so that two fields of as many values do not move in step.
        unsigned mix = (unsigned(n) * 2654435761u) ^ (unsigned(i) * 40503u + 0x9e3779b9u);
        mix = (mix ^ (mix >> 16)) * 0x45d9f3bu;
        mix = (mix ^ (mix >> 16)) * 0x45d9f3bu;
        fields.setOptionField(i, range.low + int((mix ^ (mix >> 16)) % unsigned(values)));
    }
}

// For every parts-th class of the walk from `part` on and each of its records (fields with at most maxValues
// values walked one by one), a fresh multiple-choice set of that record: visit(className, record, set). A
// record's questions are drawn by the visitor, which mixes a mixed record's options before each
// (catalogueRecordMix). The dialogs the sets made go after each class.
template <class Visit>
void forEachMultipleChoiceRecord(const std::vector<CString>& classes, size_t part, size_t parts,
                                 int maxValues, Visit&& visit)
{
    for (size_t c = part; c < classes.size(); c += parts) {
        const std::string className = QString(classes[c]).toStdString();
        std::unique_ptr<CObject> made(globalObjectMapLookup(classes[c])->Create());
        const auto records = catalogueRecords(*dynamic_cast<MTopicOptionFields*>(made.get()), maxValues);
        made.reset();
        for (const CatalogueRecord& record : records) {
            std::unique_ptr<CObject> fresh = catalogueRecordSet(classes[c], record);
            if (fresh)
                visit(className, record, dynamic_cast<MGenerator&>(*fresh));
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
