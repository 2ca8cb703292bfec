#pragma once

class QByteArray;
class QString;

// A name made from text the teacher typed (a heading title), reduced to a plain file name: no folder
// separators, no "..", no control characters, so it cannot name a file outside the chosen folder.
QString plainFileName(const QString& text);

// A file name's bytes as the file system spells them, for a message: what is UTF-8 text as text, each other
// byte (and a control character) as \xNN, so that a name that is no text reads as itself rather than as
// replacement marks.
QString spelledFileName(const QByteArray& name);
