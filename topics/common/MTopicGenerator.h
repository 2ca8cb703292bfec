#pragma once

#include "core/CArchive.h"
#include "topics/common/MTopicOptionFields.h"
#include "topics/common/MTopicOptionTable.h"
#include "topics/common/MTopicOptionsDialog.h"
#include "topics/common/MTopicSupport.h"

// The machinery every topic shares, over its generator base, its option block and its dialog: the stored
// options, the dialog made only on the GUI thread and released with a deferred delete, both transfers
// with clamping, the type switch and the option block in the archive. A topic adds its problem, diagram
// and question; a preset derives from the topic and changes only defaults.
//
// `Options` is a plain struct of ints, questionType first, with `static MOptionTable<Options> table()`
// listing its fields in archive order with their ranges, and optionally `static void adjust(Options&)`
// for rules across fields.
template <class Base, class Options, class Dialog>
class MTopicGenerator : public Base, public MTopicOptionFields
{
public:
    using OptionBlock = Options;

    ~MTopicGenerator() override { releaseTopicDialog(*this); }

    Dialog* getDialog() const { return static_cast<Dialog*>(this->m_queryBox); }

    static Options clamped(Options options) { return clampOptions(options); }

    // Only the multiple-choice (8) and free-response (9) codes act.
    void setType(int type) override
    {
        if (type != 8 && type != 9)
            return;
        Base::setType(type);
        m_options.questionType = type == 8 ? 1 : 0;
        this->transferOptionsToDialog();
    }

    void transferOptionsToDialog() override
    {
        m_options = clamped(m_options);
        if (auto* dialog = optionsDialog())
            dialog->setOptions(m_options);
    }

    void transferOptionsToGenerator() override
    {
        if (auto* dialog = optionsDialog())
            m_options = clamped(dialog->options());
    }

    // The dialog's live copy where there is a dialog, else the stored one; clamped either way.
    Options live() const
    {
        auto* dialog = optionsDialog();
        return clamped(dialog ? dialog->options() : m_options);
    }

    // The stored copy.
    Options m_options;

    // Positions outside the table read as 0 and set nothing.
    int optionFieldCount() const override { return int(Options::table().size()); }
    Range optionFieldRange(int index) const override
    {
        const MOptionField<Options>* f = fieldAt(index);
        return f ? Range{f->low, f->high} : Range{0, 0};
    }
    int optionField(int index) const override
    {
        const MOptionField<Options>* f = fieldAt(index);
        return f ? m_options.*(f->field) : 0;
    }
    void setOptionField(int index, int value) override
    {
        if (const MOptionField<Options>* f = fieldAt(index)) {
            m_options.*(f->field) = value;
            transferOptionsToDialog();
        }
    }

protected:
    MTopicGenerator()
        : m_makeDialog(&MTopicGenerator::newDialog)
    {
        if (!this->m_dialogDeferred)
            this->m_queryBox = newDialog(this);
        MTopicGenerator::transferOptionsToDialog();
    }

    MQueryOptions* makeQueryBox() override { return m_makeDialog(this); }

    // The base record, then the option block; loading refuses a newer version before reading an option
    // and hands the options to the dialog. Returns the version the options were read as (see
    // serializeOptions); a topic that remaps older records' values does so before the hand-over, in remap.
    unsigned int serializeTopic(CArchive& ar, unsigned int version,
                                void (*remap)(Options&, unsigned int) = nullptr)
    {
        Base::Serialize(ar);
        const unsigned int readAs = serializeOptions(ar, version, m_options);
        if (!ar.IsStoring()) {
            if (remap && readAs != 0)
                remap(m_options, readAs);
            transferOptionsToDialog();
        }
        return readAs;
    }

private:
    static const MOptionField<Options>* fieldAt(int index)
    {
        return index >= 0 && index < int(Options::table().size()) ? Options::table().begin() + index : nullptr;
    }

    // Taken in the constructor, where the topic's dialog class is complete; a topic's header may only
    // declare it.
    static MQueryOptions* newDialog(MTopicGenerator* set)
    {
        if (!topicMayBuildDialog())
            return nullptr;
        auto* dialog = new Dialog(topicDialogParent());
        dialog->m_generator = set;
        return dialog;
    }
    MQueryOptions* (*m_makeDialog)(MTopicGenerator*) = nullptr;

    MTopicOptionsDialog<Options>* optionsDialog() const
    {
        return static_cast<MTopicOptionsDialog<Options>*>(this->m_queryBox);
    }
};
