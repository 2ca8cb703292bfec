/*
 * Moves the word problem settings between the dialog's controls and m_options in DoDataExchange,
 * and offers three presets that go through applyPreset.
 */
#include "topics/probability/MProbabilityIndependenceWordProblemsOptionsQVE.h"

#include "VnUi_MProbabilityIndependenceWordProblemsOptionsQVE.h"
#include "dialogs/exchange/MDataExchange.h"

MProbabilityIndependenceWordProblemsOptionsQVE::MProbabilityIndependenceWordProblemsOptionsQVE(
    QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MProbabilityIndependenceWordProblemsOptionsQVE)
{
    // setupUi creates the widgets that DoDataExchange reaches through m_form, so it has to run
    // before any exchange.
    m_form->setupUi(this);
    oneTimeInit();
}

MProbabilityIndependenceWordProblemsOptionsQVE::~MProbabilityIndependenceWordProblemsOptionsQVE()
{
    delete m_form;
}

void MProbabilityIndependenceWordProblemsOptionsQVE::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamping before the radio groups keeps an out-of-range value from selecting a button that
    // does not exist; the clamp at the end covers what the groups have just read.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->eventIndependent, m_options.events);
    DDX_Radio(exchange, m_form->twoSimpleEvents, m_options.numSimpleEvents);
    DDX_Radio(exchange, m_form->determineIndependent, m_options.complexity);
    clampFields();
}

void MProbabilityIndependenceWordProblemsOptionsQVE::setEasyOptions()
{
    applyPreset({0, 2, 0, 0});
}

void MProbabilityIndependenceWordProblemsOptionsQVE::setMediumOptions()
{
    applyPreset({0, 2, 0, 2});
}

void MProbabilityIndependenceWordProblemsOptionsQVE::setHardOptions()
{
    applyPreset({0, 2, 1, 2});
}
