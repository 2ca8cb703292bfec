#pragma once

#include "dialogs/MQueryOptions.h"
#include "topics/common/MTopicOptionTable.h"

// The base of a topic's options dialog: the topic's option block, which data exchange binds field by
// field and the generator copies in and out whole. The question-making operations read this live copy.
template <class Options>
class MTopicOptionsDialog : public MQueryOptions
{
public:
    using MQueryOptions::MQueryOptions;

    int questionTypeChoice() const override { return m_options.questionType; }

    const Options& options() const { return m_options; }
    void setOptions(const Options& options) { m_options = options; }

    Options m_options;

protected:
    // Brings the fields into their ranges; data exchange calls it before writing the controls and after
    // reading them, so neither a stored nor a typed value leaves its range.
    void clampFields() { m_options = clampOptions(m_options); }
    // A preset: the topic's fields from `preset`, keeping the question type the teacher chose.
    void applyPreset(Options preset)
    {
        preset.questionType = m_options.questionType;
        m_options = preset;
    }
};
