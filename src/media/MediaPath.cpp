#include "media/MediaPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

bool isPlainName(const QString &component) {
    return !component.isEmpty() && component != "." && component != "..";
}

// The entry of `folder` called `name`, exact spelling first, else the first
// (in sorted order) that differs only in case; empty when there is none.
QString findEntry(const QString &folder, const QString &name) {
    if (QFileInfo::exists(folder + '/' + name)) return name;
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    return {};
}

bool searchable(const QString &folder) {
#ifdef Q_OS_WIN
    return QFileInfo(folder).isReadable();
#else
    return ::access(QFile::encodeName(folder).constData(), R_OK | X_OK) == 0;
#endif
}

} // namespace

MediaFile resolveMediaPath(const QString &mediaPath, const QString &folder) {
    const QString current = QDir::cleanPath(QDir::current().absoluteFilePath(folder));
    QString written = mediaPath;
    written.replace('\\', '/');
    const QString asWritten = current + '/' + written;

    QString resolved = current;
    for (const QString &component : written.split('/')) {
        if (!isPlainName(component)) return {asWritten, false, ENOENT};
        const QString entry = findEntry(resolved, component);
        // A folder that cannot be searched hides its entries: say so, not "missing".
        if (entry.isEmpty()) return {asWritten, false, searchable(resolved) ? ENOENT : errno};
        resolved += '/' + entry;
    }
    return {resolved, true};
}

QString twoTimesPath(const QString &path) {
    const qsizetype nameStart = qMax(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1;
    qsizetype dot = path.lastIndexOf('.');
    if (dot < nameStart) dot = path.size();
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

#ifdef Q_OS_WIN

// Windows has no pipes or devices among a folder's files to wait on; what is
// not a regular file is refused all the same.
MediaBytes readMediaFile(const QString &path, qint64 limit) {
    const QFileInfo info(path);
    if (info.isDir()) return {{}, QString::fromLocal8Bit(std::strerror(EISDIR))};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {{}, file.errorString()};
    if (!info.isFile()) return {{}, QStringLiteral("Not a regular file")};
    // One byte past the limit at most, so a file that grew is refused as well.
    QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit) return {{}, QString::fromLocal8Bit(std::strerror(EFBIG))};
    if (file.error() != QFile::NoError) return {{}, file.errorString()};
    return {bytes, {}};
}

#else

namespace {

QString reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

MediaBytes readMediaFile(const QString &path, qint64 limit) {
    // Without O_NONBLOCK opening a pipe waits for a writer, freezing the window.
    const Descriptor file{
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) return {{}, reason(errno)};
    struct stat status {};
    if (::fstat(file.fd, &status) != 0) return {{}, reason(errno)};
    if (S_ISDIR(status.st_mode)) return {{}, reason(EISDIR)};
    if (!S_ISREG(status.st_mode)) return {{}, QStringLiteral("Not a regular file")};
    if (status.st_size > limit) return {{}, reason(EFBIG)};

    // The size may change while reading: read until the end, one byte past
    // the limit at most, so a file that grew is refused as well.
    QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    qint64 filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > limit) return {{}, reason(EFBIG)};
            bytes.resize(std::min<qint64>(limit + 1, std::max<qint64>(filled * 2, 4096)));
        }
        const ssize_t got = ::read(file.fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {{}, reason(errno)};
        if (got == 0) break;
        filled += got;
    }
    if (filled > limit) return {{}, reason(EFBIG)};
    bytes.truncate(filled);
    return {bytes, {}};
}

#endif
