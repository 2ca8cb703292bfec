#pragma once

class QObject;
class QString;

// Tells assistive technology a short text about the object. Qt 6.4 has no announcement event, so an
// alert event goes out and the text is kept for readers that ask for it. An empty text is not announced.
void vnAnnounce(QObject* object, QString const& text);
// The last text announced, empty before the first.
QString vnLastAnnouncement();
