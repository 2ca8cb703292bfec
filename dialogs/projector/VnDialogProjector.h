#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QString>

class MQueryOptions;
class QWidget;
class VnForm;
class VnFormHost;

// Developer tooling, not part of the program: it is built into a library of its own (dialog_projector)
// that only tools and tests link, and nothing reaches it through a socket, IPC or the command line.
//
// Describes live dialogs as JSON in the vocabulary of vnDumpForm, with geometry, and carries out one JSON
// request ({"name", "action", "value"}) on a widget or form node. A request names its target as the
// description did: a name, or name#k for the k-th widget or node of that name. A refused request returns
// false, changes nothing and leaves its reason in error.
class VnDialogProjector
{
public:
    static QJsonObject dumpDialog(QWidget* dialog);
    // quiet: change as a program would (no clicks, no edited signals); otherwise as a user would.
    static bool applyValue(QWidget* dialog, QJsonObject const& request, bool quiet, QString& error);
    // Requests on the nodes of an options dialog's form, with its presets, samples, quantity and directions.
    static bool applyValueVn(MQueryOptions* dialog, VnForm* form, QJsonObject const& request, QString& error);
    // Requests on the nodes of any other form; the host is notified of clicks, menu choices and changes.
    static bool applyValueVnHost(VnFormHost* host, VnForm* form, QJsonObject const& request, QString& error);
};
