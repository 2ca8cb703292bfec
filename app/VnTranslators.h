#pragma once

class QLocale;
class QString;

// The program's translation catalogues live in the resources under ":/Lang/". A catalogue that is missing
// or unreadable is skipped: the program then shows the texts of its sources.
void installTranslators();
bool installTranslator(const QString& name);
bool installTranslator(const QLocale& locale, const QString& name);
