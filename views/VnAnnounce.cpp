/*
 * Raises an accessibility alert for an object and stores its text in a function-local static,
 * since the alert event itself has no room for the text.
 */
#include "views/VnAnnounce.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QString>

namespace {
QString& lastAnnouncementText()
{
    static QString text;
    return text;
}
} // namespace

void vnAnnounce(QObject* object, QString const& text)
{
    if (text.isEmpty() || !object)
        return;
    lastAnnouncementText() = text;
    QAccessibleEvent event(object, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

QString vnLastAnnouncement()
{
    return lastAnnouncementText();
}
