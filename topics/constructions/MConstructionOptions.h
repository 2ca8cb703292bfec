#pragma once

#include "topics/common/MTopicOptionsDialog.h"
#include "topics/constructions/MConstructionGenerator.h"

class CDataExchange;
class MQueryOptions;

namespace vn::construction {
// The exchange every construction dialog makes, by object name: "quantity", the size group of
// "IDC_SMALLSIZE", the construction group of "IDC_CONSTRUCTION1" and "IDC_SHOWWORK". Compact spacing has no
// control and is never exchanged.
void exchangeControls(MQueryOptions& dialog, CDataExchange* exchange, MConstructionValues& values);
// The buttons in the group of "IDC_CONSTRUCTION1" (of the form description), or `unchanged` without one.
int countConstructionButtons(MQueryOptions& dialog, int unchanged);
} // namespace vn::construction

// The options dialog of a construction topic with `Count` constructions on its form `Form`: diagram size,
// "Show work" and one radio button per construction. Easy and Medium draw Medium size with the work shown,
// Hard Large without; Easy takes the first construction, Medium the middle one and Hard the last. The
// topic's dialog defines its constructor and destructor where its form class is complete.
template <int Count, class Form>
class MConstructionOptions : public MTopicOptionsDialog<MConstructionOptionBlock<Count>>
{
public:
    using Options = MConstructionOptionBlock<Count>;

    explicit MConstructionOptions(QWidget* parent)
        : MTopicOptionsDialog<Options>(parent)
        , m_form(new Form)
    {
        // The dialog's own choice until the set hands over its options.
        this->m_options.construction = 1;
        m_form->setupUi(this);
        MQueryOptions::oneTimeInit();
        setNumPossibleConstructions();
    }
    ~MConstructionOptions() override { delete m_form; }
    MConstructionOptions(const MConstructionOptions&) = delete;
    MConstructionOptions& operator=(const MConstructionOptions&) = delete;

    Form* form() const { return m_form; }

    void DoDataExchange(CDataExchange* exchange) override
    {
        MQueryOptions::DoDataExchange(exchange);
        this->clampFields();
        vn::construction::exchangeControls(*this, exchange, this->m_options);
        this->clampFields();
    }

    void setEasyOptions() override { preset(1, 1, 0); }
    void setMediumOptions() override { preset(1, 1, m_nNumConstructions / 2); }
    void setHardOptions() override { preset(2, 0, m_nNumConstructions - 1); }

    // Reads the number of construction buttons from the form.
    void setNumPossibleConstructions()
    {
        m_nNumConstructions = vn::construction::countConstructionButtons(*this, m_nNumConstructions);
    }

    int m_nNumConstructions = Count;

private:
    void preset(int diagramSize, int showWork, int construction)
    {
        Options values = this->m_options;
        values.diagramSize = diagramSize;
        values.showWork = showWork;
        values.construction = construction;
        this->applyPreset(values);
    }

    Form* m_form;
};
