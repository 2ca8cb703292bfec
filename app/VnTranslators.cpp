/*
 * Loads catalogues from the resources and installs them on the application through one shared
 * helper, which deletes a translator that did not load or install.
 */
#include "app/VnTranslators.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>

#include <memory>

namespace {

const QString catalogueFolder = QStringLiteral(":/Lang/");

bool installLoaded(std::unique_ptr<QTranslator> translator, bool loaded)
{
    if (!loaded || !QCoreApplication::installTranslator(translator.get()))
        return false;
    // QCoreApplication::installTranslator takes no ownership, so release() keeps the unique_ptr
    // from deleting a translator in use.
    translator.release();
    return true;
}

} // namespace

void installTranslators()
{
    installTranslator(QStringLiteral("common_en"));
}

bool installTranslator(const QString& name)
{
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    const bool loaded = translator->load(name, catalogueFolder);
    return installLoaded(std::move(translator), loaded);
}

bool installTranslator(const QLocale& locale, const QString& name)
{
    auto translator = std::make_unique<QTranslator>();
    // For the name "common" and a de_DE locale, load() tries names such as common_de_DE and then
    // common_de.
    const bool loaded = translator->load(locale, name, QStringLiteral("_"), catalogueFolder);
    return installLoaded(std::move(translator), loaded);
}
