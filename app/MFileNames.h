#pragma once

class QString;

// A name made from text the teacher typed (a heading title), reduced to a plain file name: no folder
// separators, no "..", no control characters, so it cannot name a file outside the chosen folder.
QString plainFileName(const QString& text);
