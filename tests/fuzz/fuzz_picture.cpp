// Fuzzes picture loading through the real media path lookup and file read:
// any bytes in a picture file either give a picture within the decoder's
// memory cap, or one error naming the file: from the load, which leaves the
// image as it was (the windows' call empties it), or reported when the hidden
// image first decodes, which leaves it empty, never the picture before.
// Seeds: media/IMAGE.

#include "Promise.h"
#include "controls/Errors.h"
#include "controls/Image.h"
#include "media/Pictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

namespace {

// The cap the loader gives the decoder, in bytes of decoded picture.
constexpr qsizetype decodedCap = qsizetype(64) * 1024 * 1024;

ctl::Image *image = nullptr;
QImage before;
QStringList failures;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    static QTemporaryDir folder;
    PROMISE(QDir(folder.path()).mkdir("IMAGE") && QDir::setCurrent(folder.path()));
    image = new ctl::Image(nullptr, "Image1", QRect(0, 0, 96, 96));
    before = QImage(3, 2, QImage::Format_RGB32);
    before.fill(Qt::magenta);
    ctl::setReporter([](const QString &report) { failures << report; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    QFile file("IMAGE/Fuzz.jpg");
    PROMISE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();

    image->setPicture(before);
    failures.clear();
    bool loadFailed = false;
    try {
        // Spelt in another case, as the windows' tables sometimes are.
        loadPicture("image\\FUZZ.JPG", *image);
    } catch (const ctl::Error &error) {
        failures << error.message();
        loadFailed = true;
    }
    const QImage &picture = image->picture();
    QCoreApplication::sendPostedEvents();
    if (failures.isEmpty()) {
        PROMISE(!picture.isNull());
        PROMISE(picture.sizeInBytes() <= decodedCap);
    } else {
        PROMISE(failures.size() == 1);
        PROMISE(loadFailed ? picture == before : picture.isNull());
        PROMISE(failures[0].contains(QDir::currentPath() + "/IMAGE/Fuzz.jpg"));
    }
    return 0;
}
