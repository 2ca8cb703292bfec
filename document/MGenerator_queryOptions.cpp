/*
 * Runs the options dialog for a generator and regenerates its questions on acceptance. Options
 * travel from the generator to the dialog and back before the regeneration controller starts;
 * otherwise the saved description and directions are put back.
 */
#include "document/MGenerator.h"

#include "document/MDocumentDialogHooks.h"
#include "document/MRegenerateThreadController.h"

#include <QtCore/QCoreApplication>

int MGenerator::queryOptions(int editing, int showContinueButton, int quantity, CString continueCaption)
{
    if (continueCaption == "Add && Continue")
        continueCaption = CString(QCoreApplication::translate("MGenerator", "Add && Continue"));
    const MDocumentDialogHooks& hooks = documentDialogHooks();
    if (!queryBox() || !hooks.runOptionsDialog)
        return 0;

    const CString savedDescription = m_description;
    const CString savedDirections = m_directions;
    transferOptionsToQueryBox();
    transferOptionsToDialog();
    // A negative quantity stands for the generator's own count().
    if (quantity < 0)
        quantity = count();
    const int result = hooks.runOptionsDialog(m_queryBox, quantity, showContinueButton, continueCaption);
    // Acceptance also needs a positive quantity: with -1 passed in and a count() of 0, even result
    // 1 takes the restoring path and returns 0.
    if ((result == 1 || result == 909) && quantity > 0) {
        transferOptionsToBaseGenerator();
        transferOptionsToGenerator();
        MRegenerateThreadController controller(editing == 0);
        controller.addGenerator(this, quantity);
        controller.runWithProgress(true);
        return result;
    }
    transferOptionsToDialog();
    m_description = savedDescription;
    m_directions = savedDirections;
    return 0;
}

void MGenerator::transferOptionsToQueryBox()
{
    if (m_queryBox && documentDialogHooks().directionsToDialog)
        documentDialogHooks().directionsToDialog(m_queryBox, m_customDirections, m_useCustomDirections);
}

void MGenerator::transferOptionsToBaseGenerator()
{
    // Without a box or a hook the custom directions keep their present values.
    if (m_queryBox && documentDialogHooks().directionsFromDialog)
        documentDialogHooks().directionsFromDialog(m_queryBox, m_customDirections, m_useCustomDirections);
}
