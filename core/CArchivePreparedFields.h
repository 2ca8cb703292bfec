#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>

class CObject;

// While one is alive on a thread, an archive on that thread that writes one of these objects puts down the
// bytes given for its fields instead of serialising it again: they were written beforehand, each into an
// archive of its own (on other threads, for a long document). Only for objects whose fields are the same
// bytes wherever they are written: every reference among them lies in nested records with their own
// numbering.
class CArchivePreparedFields
{
public:
    // Where an archive writing into the array given left room for an object's fields.
    struct Room
    {
        qsizetype at = 0;
        const QByteArray* fields = nullptr;
    };

    // With roomIn, an archive writing into that very array leaves room for the fields instead of copying
    // them, so that the caller can copy megabytes on several threads once the writing is done (fillRoom);
    // until then those bytes are unset.
    explicit CArchivePreparedFields(const QHash<const CObject*, QByteArray>& fields,
                                    const QByteArray* roomIn = nullptr);
    ~CArchivePreparedFields();
    CArchivePreparedFields(const CArchivePreparedFields&) = delete;
    CArchivePreparedFields& operator=(const CArchivePreparedFields&) = delete;

    // The bytes for the object's fields on this thread, or null.
    static const QByteArray* of(const CObject* object);
    // For an archive writing into array: when that is the array given, grows it by the room for fields, notes
    // the room and returns true; otherwise the archive writes the fields itself.
    static bool leaveRoom(QByteArray* array, const QByteArray& fields);
    // For an archive that cuts array back to size (a nested write abandoned): the rooms left beyond it go
    // with the bytes, so that nothing is filled in where other bytes come to lie.
    static void dropRooms(const QByteArray* array, qsizetype size);

    // In the order the archive left them.
    const QList<Room>& rooms() const { return m_rooms; }
    // base: the data of the array the room is in.
    static void fillRoom(char* base, const Room& room);

private:
    const QHash<const CObject*, QByteArray>& m_fields;
    const QByteArray* m_roomIn;
    QList<Room> m_rooms;
    CArchivePreparedFields* m_previous;
};
