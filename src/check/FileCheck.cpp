#include "check/FileCheck.h"

#include "check/Commands.h"
#include "check/SoundCheck.h"
#include "media/Pictures.h"
#include "media/Sounds.h"
#include "media/Wave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <optional>

namespace {

Finding error(const QString &az, const QString &en) {
    return {Finding::Error, {az, en}};
}

QString megabytes(qint64 bytes) {
    return QString::number(double(bytes) / (1024 * 1024), 'f', 1);
}

// The file's bytes as the program reads them, or why it cannot.
struct Read {
    QByteArray bytes;
    std::optional<Finding> failure;
};

Read readFile(const MediaFile &file, qint64 limit) {
    if (!file.found) {
        if (file.error != ENOENT) {
            const QString reason = QString::fromLocal8Bit(std::strerror(file.error));
            return {
                {},
                error(
                    QString("qovluğu açmaq olmur (%1). Qovluğun icazələrini yoxlayın.").arg(reason),
                    QString("its folder cannot be opened (%1). Check the folder's "
                            "permissions.")
                        .arg(reason))};
        }
        return {{},
                error("fayl yoxdur. Faylı bu adla qovluğa qoyun (böyük-kiçik hərf fərq etmir).",
                      "the file is missing. Put the file in the folder under this name (upper "
                      "or lower case does not matter).")};
    }
    // Asked before reading, which never waits: a pipe or a device would.
    const QFileInfo info(file.path);
    if (!info.isFile())
        return {{},
                error("adi fayl deyil (qovluq, kanal və ya qurğudur). Onu silin, yerinə faylı "
                      "qoyun.",
                      "not a regular file (a folder, a pipe or a device). Remove it and put the "
                      "file in its place.")};
    if (info.size() > limit)
        return {{},
                error(QString("fayl çox böyükdür (%1 MB, ən çoxu %2 MB). Kiçildin.")
                          .arg(megabytes(info.size()), megabytes(limit)),
                      QString("the file is too large (%1 MB, at most %2 MB). Make it smaller.")
                          .arg(megabytes(info.size()), megabytes(limit)))};
    MediaBytes read = readMediaFile(file.path, limit);
    if (!read.failure.isEmpty())
        return {
            {},
            error(
                QString("faylı oxumaq olmur (%1). Faylın icazələrini yoxlayın.").arg(read.failure),
                QString("the file cannot be read (%1). Check the file's permissions.")
                    .arg(read.failure))};
    return {read.bytes, std::nullopt};
}

Finding pictureFault(const DecodedPicture &decoded) {
    switch (decoded.fault) {
    case PictureFault::UnsupportedFormat:
        return error("şəkil deyil və ya proqramın oxumadığı formatdadır. JPEG, GIF, PNG və ya "
                     "BMP kimi saxlayın.",
                     "not a picture, or in a format the program does not read. Save it as "
                     "JPEG, GIF, PNG or BMP.");
    case PictureFault::CutShort:
        return error("şəkil faylı yarımçıqdır. Faylı yenidən köçürün və ya saxlayın.",
                     "the picture file is cut short. Copy or save it again.");
    case PictureFault::TooLarge:
        return error("şəklin ölçüsü çox böyükdür. Kiçildib yenidən saxlayın.",
                     "the picture is too large. Scale it down and save it again.");
    default:
        return error(
            QString("şəkil açılmır (%1). Yenidən saxlayın.").arg(decoded.reason),
            QString("the picture does not decode (%1). Save it again.").arg(decoded.reason));
    }
}

QString pixels(QSize size) {
    return QString("%1×%2").arg(size.width()).arg(size.height());
}

// Each finding's text after the name of what it is about.
Findings about(const Text &name, Findings findings) {
    for (Finding &finding : findings)
        finding.what = {name.az + ": " + finding.what.az, name.en + ": " + finding.what.en};
    return findings;
}

// A shipped file by its media path, as the windows name it; an own one by
// where it is.
Text named(const QString &mediaPath) {
    const QString shown = QDir::toNativeSeparators(QString(mediaPath).replace('\\', '/'));
    return {shown, shown};
}
Text named(const MediaFile &own) {
    return named(own.path);
}

// Where the fix of a file the program reads as `mediaPath` goes.
Fix fixOf(const MediaFile &file, const QString &mediaPath, const CheckedMedia &media) {
    return {file.path, media.fixes + '/' + QString(mediaPath).replace('\\', '/')};
}

// A recording's bytes read as the program reads them, then checked.
Findings checkWaveFile(const MediaFile &file, const Fix &fix) {
    const Read read = readFile(file, maxWaveFileSize);
    if (read.failure) return {*read.failure};
    return checkSound(read.bytes, fix);
}

// The program shows the plain picture where its partner is unfit: a warning.
Findings passedOver(Findings findings) {
    for (Finding &finding : findings) {
        finding.severity = Finding::Warning;
        finding.what.az += " Proqram indi onun yerinə adi şəkli göstərir.";
        finding.what.en += " The program shows the plain picture instead for now.";
    }
    return findings;
}

// Where a picture and its @2x partner get remade so that the program reads
// them: in place where the fixes go to the picture's own folder, else there.
struct PictureFix {
    QString from, to, twoTimesTo;
    QString command(const DecodedPicture &source, const ShownPicture &shown) const {
        return picturesCommand(from, to, twoTimesTo,
                               ctl::fittedSize(source.image.size(), shown.control, shown.fit));
    }
};

PictureFix pictureFixOf(const MediaFile &file, const MediaFile &twoTimes, const Fix &fix) {
    if (QFileInfo(fix.to).absoluteFilePath().compare(QFileInfo(file.path).absoluteFilePath(),
                                                     Qt::CaseInsensitive) == 0)
        return {file.path, file.path, twoTimes.path};
    const QFileInfo to(fix.to);
    return {file.path, fix.to, to.path() + '/' + twoTimesPath(to.fileName())};
}

// Which picture to make both sizes from: the larger.
const DecodedPicture &larger(const DecodedPicture &a, const DecodedPicture &b) {
    const QSize sa = a.image.size(), sb = b.image.size();
    return qint64(sb.width()) * sb.height() > qint64(sa.width()) * sa.height() ? b : a;
}

// A picture at twice the resolution that the program would pass over: a
// warning, as it shows the plain picture instead.
Findings checkTwoTimes(const MediaFile &twoTimes, const DecodedPicture &plain,
                       const ShownPicture &shown, PictureFix fix) {
    const Read large = readFile(twoTimes, maxPictureFileSize);
    if (large.failure) return passedOver({*large.failure});
    const DecodedPicture decoded = decodePicture(large.bytes);
    if (decoded.image.isNull()) return passedOver({pictureFault(decoded)});
    const QSize wanted = plain.image.size() * 2;
    if (decoded.image.size() == wanted) return {};
    const DecodedPicture &source = larger(plain, decoded);
    if (&source == &decoded) fix.from = twoTimes.path;
    const QString shownAt = pixels(ctl::fittedSize(plain.image.size(), shown.control, shown.fit));
    Finding wrongSize =
        passedOver(
            {error(QString("%1 piksel olmalıdır, %2 deyil: düz iki dəfə adi şəkil qədər, proqram "
                           "onu %3 piksel göstərir. Yenidən çəkin və ya silin.")
                       .arg(pixels(wanted), pixels(decoded.image.size()), shownAt),
                   QString("must be %1 pixels, not %2: exactly twice the plain picture, which the "
                           "program shows at %3 pixels. Draw it again or remove it.")
                       .arg(pixels(wanted), pixels(decoded.image.size()), shownAt))})
            .first();
    const QString command = fix.command(source, shown);
    wrongSize.what.az += " Ya da böyüyündən hər iki ölçünü yaradın (ImageMagick): " + command;
    wrongSize.what.en += " Or make both sizes from the larger (ImageMagick): " + command;
    return {wrongSize};
}

// A picture far larger than the program ever shows it (a phone's photo):
// it opens slowly and takes memory for nothing. Twice the size shown serves
// screens scaled to 200 %.
std::optional<Finding> oversized(const DecodedPicture &picture, const ShownPicture &shown,
                                 const PictureFix &fix) {
    const QSize size = picture.image.size();
    const QSize at = ctl::fittedSize(size, shown.control, shown.fit);
    if (size.width() <= 2 * at.width() && size.height() <= 2 * at.height()) return std::nullopt;
    const QString command = fix.command(picture, shown);
    return Finding{Finding::Warning,
                   {QString("%1 pikseldir, proqram isə onu %2 piksel göstərir (200 % miqyaslı "
                            "ekranda %3): bu qədər böyük şəkil yavaş açılır və boş yerə yaddaş "
                            "tutur. Hər iki ölçünü yaradın (ImageMagick): %4")
                        .arg(pixels(size), pixels(at), pixels(at * 2), command),
                    QString("%1 pixels, but the program shows it at %2 pixels (%3 on a screen "
                            "scaled to 200 %): a picture this large opens slowly and takes "
                            "memory for nothing. Make both sizes (ImageMagick): %4")
                        .arg(pixels(size), pixels(at), pixels(at * 2), command)}};
}

// The errors of a file the program passes over for the next one it finds.
Findings passedOverFor(Findings findings, const Text &instead) {
    for (Finding &finding : findings)
        if (finding.severity == Finding::Error)
            finding.what = {QString("proqram yerinə %1: ").arg(instead.az) + finding.what.az,
                            QString("the program %1 instead: ").arg(instead.en) + finding.what.en};
    return findings;
}

// One picture file and the @2x partner beside it, each under its name.
// An own picture the program cannot show says what it shows `instead`.
Findings checkPictureFile(const MediaFile &file, const ShownPicture &shown, const Fix &fix,
                          const Text &name, const Text &twoTimesName, const Text &instead = {}) {
    const auto fault = [&](const Finding &finding) {
        return about(name,
                     instead.en.isEmpty() ? Findings{finding} : passedOverFor({finding}, instead));
    };
    const Read read = readFile(file, maxPictureFileSize);
    if (read.failure) return fault(*read.failure);
    const DecodedPicture picture = decodePicture(read.bytes);
    if (picture.image.isNull()) return fault(pictureFault(picture));

    const QFileInfo plain(file.path);
    const MediaFile twoTimes = resolveMediaPath(twoTimesPath(plain.fileName()), plain.path());
    const PictureFix remade = pictureFixOf(file, twoTimes, fix);
    // Remade, the partner is remade too: its size is no finding of its own.
    if (const auto large = oversized(picture, shown, remade)) return about(name, {*large});
    if (!twoTimes.found) return {};
    return about(twoTimesName, checkTwoTimes(twoTimes, picture, shown, remade));
}

} // namespace

Findings checkPicture(const ShownPicture &shown, const CheckedMedia &media) {
    const QString &mediaPath = shown.path;
    const QList<MediaFile> files = mediaCandidates(mediaPath, media.folders);
    Findings findings;
    for (qsizetype i = 0; i + 1 < files.size(); ++i) {
        const QFileInfo plain(files[i].path);
        findings << checkPictureFile(files[i], shown, fixOf(files[i], mediaPath, media),
                                     named(files[i]),
                                     named(plain.path() + '/' + twoTimesPath(plain.fileName())),
                                     {"verilmiş şəkli göstərir", "shows the shipped picture"});
    }
    return findings << checkPictureFile(files.last(), shown, fixOf(files.last(), mediaPath, media),
                                        named(mediaPath), named(twoTimesPath(mediaPath)));
}

Findings checkRecording(const QString &mediaPath, const CheckedMedia &media) {
    const QList<MediaFile> files = mediaCandidates(mediaPath, media.folders);
    Findings findings;
    for (qsizetype i = 0; i + 1 < files.size(); ++i)
        findings << about(named(files[i]),
                          passedOverFor(checkWaveFile(files[i], fixOf(files[i], mediaPath, media)),
                                        {"verilmiş yazını çalır", "plays the shipped recording"}));
    return findings << about(named(mediaPath),
                             checkWaveFile(files.last(), fixOf(files.last(), mediaPath, media)));
}

Findings checkEmbeddedSound(int number, const CheckedMedia &media) {
    Findings findings;
    QFile builtIn(QString(":/WAVE/%1").arg(number));
    const Text name{QString("daxili səs %1").arg(number), QString("built-in sound %1").arg(number)};
    if (!builtIn.open(QIODevice::ReadOnly))
        findings << about(name, {error("proqramda yoxdur, yerinə qısa zəng səslənir. Proqramı "
                                       "yenidən qurun.",
                                       "missing from the program, a short chime plays instead. "
                                       "Build the program again.")});
    else
        findings << about(name, checkSound(builtIn.readAll(), {}));

    const QString override = overridePath(number);
    const QList<MediaFile> files = mediaCandidates(override, media.folders);
    for (const MediaFile &file : files) {
        if (!file.found) continue;
        const Text shown = &file == &files.last() ? named(override) : named(file);
        findings << about({QString("%1 (daxili səs %2 əvəzinə)").arg(shown.az).arg(number),
                           QString("%1 (in place of built-in sound %2)").arg(shown.en).arg(number)},
                          passedOverFor(checkWaveFile(file, fixOf(file, override, media)),
                                        {"daxili səsi çalır", "plays the built-in sound"}));
    }
    return findings;
}
