/*
 * Adds a slider and a check box to the data exchange of the standard options dialog, and counts
 * the calls of optionsChanged.
 */
#include "dialogs/options/MTestTopicOptions.h"

#include "VnUi_MTestTopicOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MTestTopicOptions::MTestTopicOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
    , m_form(new VnUi::Ridoreva::MTestTopicOptions)
{
    // setupUi creates the widgets that DoDataExchange reaches through m_form, so it must precede
    // any exchange.
    m_form->setupUi(this);
    oneTimeInit();
}

MTestTopicOptions::~MTestTopicOptions()
{
    delete m_form;
}

void MTestTopicOptions::DoDataExchange(CDataExchange* exchange)
{
    MStandardQueryOptions::DoDataExchange(exchange);
    DDX_Slider(exchange, m_form->level, m_level);
    DDX_Check(exchange, m_form->showWork, m_showWork);
}

void MTestTopicOptions::optionsChanged()
{
    ++m_optionsChangedCalls;
    MStandardQueryOptions::optionsChanged();
}
