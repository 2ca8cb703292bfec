#pragma once

#include "core/CString.h"
#include "math/typeset/MMathList.h"
#include "output/MPrintable.h"

#include <QString>

// Stands in for the modal viewer window: notes what it was asked to show and, when a picture path is set,
// saves the shown list there.
struct RecordingViewer
{
    int opened = 0;
    int zoom = 0;
    bool modal = false;
    int objects = -1;
    QString picture;

    static RecordingViewer& current()
    {
        static RecordingViewer record;
        return record;
    }
    static void open(MPrintable* object, int zoom, bool modal, const CString&)
    {
        RecordingViewer& r = current();
        ++r.opened;
        r.zoom = zoom;
        r.modal = modal;
        if (auto* list = dynamic_cast<MMathList*>(object)) {
            r.objects = list->count();
            if (!r.picture.isEmpty())
                list->saveAsImage(r.picture, 144, "PNG");
        }
    }
    // A fresh record, and the viewer hook pointed at it.
    static void install()
    {
        current() = RecordingViewer();
        MPrintable::setViewerOpener(&RecordingViewer::open);
    }
};
