#pragma once

class QNetworkAccessManager;

// The manager the network services send through: the one of g, unless a test put its own in place.
QNetworkAccessManager* vnNetworkAccessManager();
// Null restores g's manager. The manager is not owned.
void vnSetNetworkAccessManager(QNetworkAccessManager* manager);
