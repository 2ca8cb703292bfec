#include "core/VnSaveFile.h"

#include "core/VnLog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>

namespace {

const QLatin1String temporaryMarker(".vn-save-");
// A target larger than this gets no copy of its old bytes when written in place: no assignment or print
// comes near it.
constexpr qint64 largestKeptOldBytes = qint64(1) << 30;

// Through symbolic links to the file they name, as the system follows them (each relative one from its own
// folder, its ".." as the system takes it); nothing for a loop, which no save replaces.
std::optional<QString> resolvedTarget(const QString& target)
{
    QByteArray path = QFile::encodeName(target);
    // The system's own limit of links followed in one name.
    for (int depth = 0; depth < 40; ++depth) {
        QByteArray link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.constData(), link.data(), size_t(link.size()));
        if (length < 0)
            return QFile::decodeName(path);
        link.truncate(length);
        const qsizetype slash = path.lastIndexOf('/');
        path = link.startsWith('/') || slash < 0 ? link : path.left(slash + 1) + link;
    }
    return std::nullopt;
}

// The start of the names of the temporary files of target.
QString temporaryPrefixFor(const QString& fileName)
{
    return QLatin1Char('.') + VnSaveFile::keptName(fileName) + temporaryMarker;
}

// Not the program's random sequence: a save must not change the questions the next generation draws.
QString temporaryNameFor(const QString& fileName)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = temporaryPrefixFor(fileName);
    for (int index = 0; index < 6; ++index)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))]);
    return name;
}

// A descriptor of the temporary file at path, flock-locked, when no save is writing it: a save keeps its own
// locked until it ends. -1 when a save writes it, and -2 where nothing tells: it does not open, or flock does
// not answer (a network disk).
int lockUnlessSaving(const QString& path)
{
    // A lock takes any descriptor: one of a file that may be written but not read is opened for writing.
    constexpr int flags = O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW;
    const QByteArray name = QFile::encodeName(path);
    int descriptor = ::open(name.constData(), O_RDONLY | flags);
    if (descriptor < 0)
        descriptor = ::open(name.constData(), O_WRONLY | flags);
    if (descriptor < 0)
        return -2;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return descriptor;
    const bool saving = errno == EWOULDBLOCK;
    ::close(descriptor);
    return saving ? -1 : -2;
}

// A kill during a save leaves its temporary file, as large as the file, for ever: the next save in the
// folder removes those older than a day, and the next save of the same file those of its own, that no save
// keeps locked. Only regular files of this program's pattern go, each while this save holds its lock.
void removeLeftovers(const QDir& folder, const QString& targetName)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime before = now.addSecs(-VnSaveFile::leftoverAgeSeconds);
    // A save locks its file a moment after making it: one younger than this may be one being made.
    const QDateTime justMade = now.addSecs(-2);
    const QString ownPrefix = temporaryPrefixFor(targetName);
    const QFileInfoList entries =
        folder.entryInfoList({QLatin1String(".*") + temporaryMarker + QLatin1Char('*')},
                             QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (!VnSaveFile::isTemporaryName(name))
            continue;
        const QDateTime modified = entry.lastModified().toUTC();
        const bool own = name.startsWith(ownPrefix) && name.size() == ownPrefix.size() + 6;
        const bool old = modified < before;
        if (!old && !(own && modified < justMade))
            continue;
        // A young one of its own goes only when its lock tells no save writes it; an old one unless it does.
        const int descriptor = lockUnlessSaving(entry.filePath());
        if (descriptor == -1 || (descriptor == -2 && !old))
            continue;
        if (QFile::remove(entry.filePath()))
            vnLog(MLogInfo, "Saving - removed the leftover temporary file %s",
                  QFile::encodeName(entry.filePath()).constData());
        if (descriptor >= 0)
            ::close(descriptor);
    }
}

// 0 when all of bytes went in at the file's start, else the error; a write that takes nothing without one
// is what a full disk gives.
int writeAllAt(int descriptor, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            ::pwrite(descriptor, bytes.constData() + done, size_t(bytes.size() - done), done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return ENOSPC;
        done += written;
    }
    return 0;
}

// Puts back what a file held before a write over it failed; false when it could not.
bool putBack(int descriptor, const QByteArray& oldBytes, const QString& target)
{
    if (writeAllAt(descriptor, oldBytes) != 0 || ::ftruncate(descriptor, oldBytes.size()) != 0) {
        vnLog(MLogWarning, "Saving - the old bytes of %s could not be put back",
              QFile::encodeName(target).constData());
        return false;
    }
    ::fsync(descriptor);
    return true;
}

// The first size bytes of a file; false when fewer could be read.
bool readAllAt(int descriptor, qint64 size, QByteArray* bytes)
{
    bytes->resize(qsizetype(size));
    qint64 done = 0;
    while (done < bytes->size()) {
        const ssize_t read = ::pread(descriptor, bytes->data() + done, size_t(bytes->size() - done), done);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            break;
        done += read;
    }
    return done == bytes->size();
}

} // namespace

VnSaveFile::VnSaveFile(const QString& target)
    : QFile(target)
    , m_target(target)
{
}

VnSaveFile::~VnSaveFile()
{
    if (isOpen())
        cancelWriting();
}

QString VnSaveFile::keptName(const QString& fileName)
{
    // A file name holds at most 255 bytes.
    constexpr qsizetype longestKeptName = 200;
    QString kept = fileName;
    while (QFile::encodeName(kept).size() > longestKeptName)
        kept.chop(kept.size() >= 2 && kept.at(kept.size() - 1).isLowSurrogate() ? 2 : 1);
    return kept;
}

bool VnSaveFile::readable(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    return true;
}

bool VnSaveFile::hasOtherNames(const QString& path)
{
    struct stat status
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode) &&
           status.st_nlink > 1;
}

namespace {

// The kind of what path leads to, links followed; nothing where it leads nowhere.
std::optional<mode_t> kindAt(const QString& path)
{
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return status.st_mode;
}

} // namespace

bool VnSaveFile::leadsToOtherThanFile(const QString& path)
{
    const std::optional<mode_t> kind = kindAt(path);
    return kind && !S_ISREG(*kind) && !S_ISDIR(*kind);
}

bool VnSaveFile::replacesNoFile(const QString& path)
{
    const std::optional<mode_t> kind = kindAt(path);
    return kind && !S_ISREG(*kind);
}

QString VnSaveFile::notAFileText(const QString& path)
{
    return QCoreApplication::translate("VnSaveFile", "%1 is not a file.")
        .arg(spelledName(QFile::encodeName(QFileInfo(path).fileName())));
}

namespace {

// Whether a character would act on the text around it in a message rather than read as itself: a control
// character, or a mark of the direction of text.
bool actsOnText(char32_t character)
{
    return character < 0x20 || (character >= 0x7F && character <= 0x9F) || character == 0x061C ||
           character == 0x200E || character == 0x200F || (character >= 0x202A && character <= 0x202E) ||
           (character >= 0x2066 && character <= 0x2069);
}

} // namespace

QString VnSaveFile::spelledName(const QByteArray& name)
{
    QString spelled;
    qsizetype index = 0;
    while (index < name.size()) {
        const auto lead = static_cast<unsigned char>(name.at(index));
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length > 0 && index + length <= name.size()) {
            const QByteArray piece = name.mid(index, length);
            const QString text = QString::fromUtf8(piece);
            const char32_t character = text.isEmpty() ? 0 : text.toUcs4().value(0);
            // The replacement mark itself is text too.
            if ((!text.contains(QChar::ReplacementCharacter) || piece == "\xEF\xBF\xBD") &&
                !actsOnText(character)) {
                spelled += text;
                index += length;
                continue;
            }
            if (!text.contains(QChar::ReplacementCharacter)) {
                for (const char byte : piece)
                    spelled += QString::asprintf("\\x%02X", static_cast<unsigned char>(byte));
                index += length;
                continue;
            }
        }
        spelled += QString::asprintf("\\x%02X", lead);
        ++index;
    }
    return spelled;
}

QString VnSaveFile::shownPath(const QString& path)
{
    QByteArray bytes = QFile::encodeName(path);
    if (path.startsWith(QLatin1String("/proc/self/fd/"))) {
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(bytes.constData(), target.data(), size_t(target.size()));
        if (length > 0 && target.at(0) == '/')
            bytes = target.left(length);
    }
    return spelledName(bytes);
}

bool VnSaveFile::isTemporaryName(const QString& fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.vn-save-[A-Za-z0-9]{6}$"));
    return pattern.match(fileName).hasMatch();
}

QString VnSaveFile::causeOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("VnSaveFile", "The disk is full");
    case EFBIG:
        return QCoreApplication::translate("VnSaveFile",
                                           "The file would be larger than this system lets a file be");
    case EROFS:
        return QCoreApplication::translate("VnSaveFile", "The disk may only be read");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("VnSaveFile",
                                           "This user may not use the file or its folder that way");
    case ELOOP:
        return QCoreApplication::translate("VnSaveFile", "The name leads round a loop of symbolic links");
    case ENAMETOOLONG:
        return QCoreApplication::translate("VnSaveFile", "The name is too long for the disk");
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("VnSaveFile", "There is no such file or folder");
    case EIO:
        return QCoreApplication::translate("VnSaveFile", "The disk could not be read or written");
    default:
        break;
    }
    return QCoreApplication::translate("VnSaveFile", "The system refused it (%1)")
        .arg(qt_error_string(error));
}

void VnSaveFile::fail(int error)
{
    const QString name = spelledName(QFile::encodeName(QFileInfo(m_target).fileName()));
    QString kept = m_existed ? QCoreApplication::translate("VnSaveFile", "%1 was left as it was.").arg(name)
                             : QCoreApplication::translate("VnSaveFile", "no file %1 was made.").arg(name);
    if (m_damaged)
        kept = QCoreApplication::translate("VnSaveFile",
                                           "%1 is damaged: part of it was written over, and its old bytes "
                                           "could not be put back.")
                   .arg(name);
    setErrorString(causeOf(error) + QLatin1String(": ") + kept);
}

bool VnSaveFile::open(OpenMode mode)
{
    if (isOpen() || !(mode & WriteOnly))
        return false;
    unsetError();
    m_inPlace = false;
    m_sharedNames = false;
    m_leavesOtherNames = false;
    m_writeFailed = false;
    m_touched = false;
    m_changedInPlace = false;
    m_haveOldBytes = false;
    m_damaged = false;
    m_tooLargeToKeep = false;
    m_oldBytes.clear();
    const std::optional<QString> resolved = resolvedTarget(fileName());
    // Written as named, a loop's first link would be replaced by a file.
    if (!resolved) {
        setErrorString(causeOf(ELOOP) + QLatin1Char('.'));
        return false;
    }
    m_final = *resolved;
    // Replaced by a file, a pipe or a device would be lost to whatever reads it (as root, the system's own).
    if (leadsToOtherThanFile(m_final)) {
        setErrorString(notAFileText(fileName()));
        return false;
    }
    const QFileInfo existing(m_final);
    if (existing.isDir()) {
        setErrorString(notAFileText(fileName()));
        return false;
    }
    const bool exists = existing.exists();
    m_existed = exists;
    if (exists && !existing.isWritable()) {
        setErrorString(
            QCoreApplication::translate("VnSaveFile", "Existing file %1 is not writable.").arg(m_final));
        return false;
    }
    const bool otherNames = exists && hasOtherNames(m_final);
    // Its old bytes must come back if writing over it fails: a file that may not be read is replaced.
    m_sharedNames = otherNames && existing.size() <= largestKeptOldBytes && readable(m_final);
    m_leavesOtherNames = otherNames && !m_sharedNames;
    m_tooLargeToKeep = m_leavesOtherNames && existing.size() > largestKeptOldBytes;
    removeLeftovers(existing.dir(), existing.fileName());
    if (openTemporary(m_final, exists))
        return true;
    const int temporaryError = errno;
    if (exists && existing.isFile() && openInPlace(m_final)) {
        // Written in place, the file's every name reads the new bytes.
        m_leavesOtherNames = false;
        m_tooLargeToKeep = false;
        return true;
    }
    fail(temporaryError);
    return false;
}

bool VnSaveFile::openTemporary(const QString& target, bool targetExists)
{
    const QFileInfo info(target);
    const QDir folder = info.dir();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = folder.filePath(temporaryNameFor(info.fileName()));
        const QByteArray encoded = QFile::encodeName(candidate);
        // Readable by nobody else until it has the target's permissions.
        // Read back at commit when the target has other names.
        const int access = m_sharedNames ? O_RDWR : O_WRONLY;
        const int descriptor =
            ::open(encoded.constData(), access | O_CREAT | O_EXCL | O_CLOEXEC, targetExists ? 0600 : 0666);
        if (descriptor < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        struct stat status
        {
        };
        if (targetExists && ::stat(QFile::encodeName(target).constData(), &status) == 0)
            ::fchmod(descriptor, status.st_mode & 07777);
        // Kept while it is written, so that a save of the same file does not take it for a leftover.
        ::flock(descriptor, LOCK_EX | LOCK_NB);
        if (!QFile::open(descriptor, WriteOnly | Unbuffered, AutoCloseHandle)) {
            ::close(descriptor);
            ::unlink(encoded.constData());
            errno = EIO;
            return false;
        }
        m_temporary = candidate;
        return true;
    }
    errno = EEXIST;
    return false;
}

bool VnSaveFile::openInPlace(const QString& target)
{
    const QByteArray encoded = QFile::encodeName(target);
    // Read and write when it may, so that a failed write can put the old bytes back. Never blocking: the
    // name might have become a pipe since it was looked at.
    int descriptor = ::open(encoded.constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    const bool readable = descriptor >= 0;
    if (!readable)
        descriptor = ::open(encoded.constData(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return false;
    struct stat status
    {
    };
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        !QFile::open(descriptor, WriteOnly | Unbuffered, AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
    m_inPlace = true;
    m_haveOldBytes = readable;
    vnLog(MLogInfo, "Saving - the folder takes no new file: %s is written in place", encoded.constData());
    return true;
}

qint64 VnSaveFile::writeData(const char* data, qint64 length)
{
    // A failed write was already undone: nothing more goes in.
    if (m_writeFailed)
        return -1;
    if (m_inPlace && !m_touched) {
        m_touched = true;
        // The old bytes are read only once something is written: a trial opening costs nothing.
        struct stat status
        {
        };
        if (m_haveOldBytes && ::fstat(handle(), &status) == 0 && status.st_size <= largestKeptOldBytes) {
            m_haveOldBytes = readAllAt(handle(), status.st_size, &m_oldBytes);
        } else {
            m_haveOldBytes = false;
        }
    }
    // Written here, not by QFile, so that a failure is told by its cause.
    qint64 done = 0;
    while (done < length) {
        const ssize_t written = ::write(handle(), data + done, size_t(length - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const int error = written < 0 ? errno : ENOSPC;
            m_writeFailed = true;
            // Put back at once, so that the message tells what the file now holds.
            if (m_inPlace)
                restoreInPlace();
            fail(error);
            return -1;
        }
        m_changedInPlace = m_inPlace;
        done += written;
    }
    return done;
}

bool VnSaveFile::holdsStill(const QByteArray& bytes) const
{
    // A put-back cut short by what cut the write short may have left every byte as it was.
    struct stat status
    {
    };
    QByteArray now;
    return ::fstat(handle(), &status) == 0 && status.st_size == bytes.size() &&
           readAllAt(handle(), status.st_size, &now) && now == bytes;
}

void VnSaveFile::restoreInPlace()
{
    if (!m_touched)
        return;
    m_touched = false;
    if (m_haveOldBytes)
        m_damaged = !putBack(handle(), m_oldBytes, m_final) && m_changedInPlace && !holdsStill(m_oldBytes);
    else if (m_changedInPlace) {
        m_damaged = true;
        vnLog(MLogWarning, "Saving - the old bytes of %s could not be put back",
              QFile::encodeName(m_final).constData());
    }
    m_oldBytes.clear();
}

bool VnSaveFile::commit()
{
    if (!isOpen())
        return false;
    if (m_writeFailed) {
        cancelWriting();
        return false;
    }
    const int descriptor = handle();
    if (m_inPlace) {
        // What was there after the new bytes goes.
        if (::ftruncate(descriptor, pos()) != 0 || (::fsync(descriptor) != 0 && errno != EINVAL)) {
            const int error = errno;
            cancelWriting();
            fail(error);
            return false;
        }
        QFile::close();
        m_touched = false;
        m_oldBytes.clear();
        return true;
    }
    // A network file system may tell a full disk only here.
    if (::fsync(descriptor) != 0 && errno != EINVAL && errno != EROFS) {
        const int error = errno;
        cancelWriting();
        fail(error);
        return false;
    }
    if (m_sharedNames) {
        const bool copied = copyOverSharedTarget();
        const int error = errno;
        cancelWriting();
        if (!copied)
            fail(error);
        return copied;
    }
    // Closed only once renamed: until then its lock tells another save's sweep that it is no leftover.
    const QByteArray temporary = QFile::encodeName(m_temporary);
    m_temporary.clear();
    // The name may have become a pipe, a device or a folder since it was opened.
    if (replacesNoFile(m_final)) {
        ::unlink(temporary.constData());
        QFile::close();
        setErrorString(notAFileText(m_target));
        return false;
    }
    if (::rename(temporary.constData(), QFile::encodeName(m_final).constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        QFile::close();
        fail(error);
        return false;
    }
    QFile::close();
    return true;
}

bool VnSaveFile::copyOverSharedTarget()
{
    struct stat made
    {
    };
    QByteArray bytes;
    if (::fstat(handle(), &made) != 0 || !readAllAt(handle(), made.st_size, &bytes)) {
        errno = EIO;
        return false;
    }
    const int target =
        ::open(QFile::encodeName(m_final).constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (target < 0)
        return false;
    struct stat status
    {
    };
    QByteArray oldBytes;
    if (::fstat(target, &status) != 0 || !S_ISREG(status.st_mode) ||
        !readAllAt(target, status.st_size, &oldBytes)) {
        ::close(target);
        errno = EIO;
        return false;
    }
    int error = writeAllAt(target, bytes);
    if (error == 0 && ::ftruncate(target, bytes.size()) != 0)
        error = errno;
    if (error == 0 && ::fsync(target) != 0 && errno != EINVAL)
        error = errno;
    if (error != 0)
        putBack(target, oldBytes, m_final);
    ::close(target);
    errno = error;
    return error == 0;
}

void VnSaveFile::cancelWriting()
{
    if (!isOpen())
        return;
    if (m_inPlace)
        restoreInPlace();
    // Removed while still locked.
    if (!m_temporary.isEmpty()) {
        ::unlink(QFile::encodeName(m_temporary).constData());
        m_temporary.clear();
    }
    QFile::close();
}

void VnSaveFile::close()
{
    cancelWriting();
}
