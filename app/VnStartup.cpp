/*
 * Hands functions and lambdas to g, MDocument, MPreferences and the measurement kit, so that code
 * there reaches dialogs, online and output code through them. The lambdas look up g's client,
 * preferences and window when they are called, so they follow later changes of these. All steps
 * run from initApplicationServices except installMainWindowServices, which main calls after
 * g.setMainWindow().
 */
#include "app/VnStartup.h"

#include "dialogs/MGenerateProgress.h"
#include "dialogs/MQueryMergeBehaviorDlg.h"
#include "dialogs/MQueryOptions.h"
#include "document/MDocument.h"
#include "document/MMeasurementKit.h"
#include "document/shell/MGlobalObject.h"
#include "online/MOvreltImage.h"
#include "online/MOvreltInterface.h"
#include "online/MSvgCleaner.h"
#include "output/MPrintable.h"
#include "problemkit/MAlgebraicParts.h"
#include "problemkit/MKitPreferences.h"
#include "problemkit/MNotationWriters.h"
#include "ridoreva/elements/MShape.h"

#include <QtWidgets/QMessageBox>

#include <csignal>

namespace {

void releaseOvreltInterface(MOvreltInterface* client)
{
    delete client;
}

} // namespace

void installStartupHooks()
{
    // A client g already holds is kept; a new one is handed over together with the function that
    // deletes it.
    if (!g.ovreltInterface())
        g.setOvreltInterface(MHeldFromAbove<MOvreltInterface>(new MOvreltInterface, &releaseOvreltInterface));
    MStartupHooks hooks;
    hooks.initOnlineClient = [] { g.ovreltInterface()->init(); };
    hooks.initOnlineExportData = [] {
        MSvgCleaner::initSvgData();
        MPrintable::setSvgDrawer(&MOvreltImage::drawSVG);
    };
    g.setStartupHooks(std::move(hooks));
}

void initApplicationServices()
{
    // A write past a file-size limit (ulimit -f) would end the program by its signal: it fails instead, and
    // is told as any failed write is.
    std::signal(SIGXFSZ, SIG_IGN);
    installStartupHooks();
    g.init();
    installReadingAndDrawingServices();
    MPreferences::setMergeMethodAsker(&vnAskMergeMethod);
    installQueryOptionsHooks();
    installDocumentDialogHooks();
}

void installReadingAndDrawingServices()
{
    installRidorevaMathFigures();
    installNotationWriters();
    setUnitsPreferenceReader([] { return g.preferences().m_units; });
    setVariablePreferenceReader([] { return g.preferences().m_variablePreference; });
    MMeasurementKit kit;
    kit.angleName = &formatAngleName;
    kit.segmentMeasure = &formatSegmentMeasure;
    kit.arcName = &formatArcName;
    setMeasurementKit(kit);
    // Comes after setMeasurementKit, which is given a kit with just the three functions above set
    // here.
    installAlgebraicPartsInMeasurementKit();
}

void installMainWindowServices()
{
    // Once main has set g's window back to null, a warning would still show, as a box without a
    // parent.
    MDocument::setWarningBoxHook(
        [](const QString& title, const QString& text) { QMessageBox::warning(g.mainWindow(), title, text); });
}
