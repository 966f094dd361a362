// zemiko-check: checks the media folder the program reads, for parents and
// teachers who put their own pictures and recordings there. Every line of its
// report comes in Azerbaijani, then in English.
//
//   zemiko-check [FOLDER]     the folder holding IMAGE and WAVE (default: what
//                             the program reads, own folders first)
//
// Exit status: 0 when the program can show and play everything (warnings may
// remain), 1 when something would fail in the program, 2 on a usage error.

#include "ElYazma.h"
#include "Tafel.h"
#include "VAXT.h"
#include "Zahlen.h"
#include "check/Console.h"
#include "check/FileCheck.h"
#include "check/UnreadFiles.h"
#include "media/Sounds.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSet>

namespace {

// The windows in the order of the main menu, with the names a parent sees.
struct Window {
    Text name;
    WindowMedia (*media)();
};

const Window windows[] = {
    {{"ABC lövhə", "Alphabet board"}, &TForm_Tafel::mediaUsed},
    {{"Əlyazma", "Handwriting"}, &TForm_ElYazma::mediaUsed},
    {{"Rəqəmlər (1 2 3 ...)", "Numbers (1 2 3 ...)"}, &TForm_Zahlen::mediaUsed},
    {{"Vaxt", "Time and calendar"}, &TForm_VAXT::mediaUsed},
};

QString help() {
    const QString override = QDir::toNativeSeparators("WAVE/<nömrə>.wav"),
                  overrideEn = QDir::toNativeSeparators("WAVE/<number>.wav");
    return QString(R"(İstifadə / Usage: zemiko-check [QOVLUQ / FOLDER]

Zemiko-nun şəkil və səs fayllarını yoxlayır: proqramın oxuduğu hər faylı (öz
qovluqlarda, sonra proqramla gələn qovluqda; qovluq verilibsə, IMAGE və WAVE
saxlayan o qovluqda), daxili səsləri və onları əvəz edən %1 yazılarını,
şəkillərin @2x tayını, proqramın oxumadığı faylları.
Checks Zemiko's pictures and sounds: every file the program reads (in the own
folders, then in the media that came with it; or in the folder given, which
holds IMAGE and WAVE), the built-in sounds and the recordings %2 that
replace them, the pictures' @2x twins, and files the program does not read.

  -h, --help     bu mətn / show this text
  -v, --version  versiya / show the version

Çıxış kodu / Exit status:
  0  hər şey proqramda işləyir (xəbərdarlıqlar qala bilər)
     the program can show and play everything (warnings may remain)
  1  nəsə proqramda işləməyəcək / something would fail in the program
  2  istifadə xətası / usage error
)")
        .arg(override, overrideEn);
}

void out(const QString &text) {
    console::write(stdout, text);
}

void err(const QString &text) {
    console::write(stderr, text);
    std::fflush(stderr);
}

// A counter that rewrites itself on a terminal; elsewhere (a log, a pipe) a
// plain line per window.
class Progress {
public:
    explicit Progress(int total)
        : total(total) {}
    void window(const Text &name) {
        if (!live) err(QString("Yoxlanılır / Checking: %1 / %2\n").arg(name.az, name.en));
    }
    void step() {
        ++done;
        if (live) err(QLatin1Char('\r') + counter());
    }
    // Before the report: the counter goes, its line is the report's.
    void end() {
        if (live) console::eraseLine(stderr, counter().size());
    }

private:
    QString counter() const { return QString("Yoxlanılır / Checking %1/%2").arg(done).arg(total); }
    const bool live = console::isTerminal(stderr);
    const int total;
    int done = 0;
};

// One item of a window: a picture, a recording or an embedded sound.
struct Item {
    enum Kind { Picture, Recording, Sound } kind;
    QString path; // the media path, or the sound's number
    ShownPicture shown = {};
};

QList<Item> itemsOf(const WindowMedia &media) {
    QList<Item> items;
    // A file the window names twice, in two spellings, is one file.
    QSet<QString> seen;
    const auto add = [&](Item::Kind kind, const QString &path, const ShownPicture &shown = {}) {
        if (!seen.contains(path.toLower())) items << Item{kind, path, shown};
        seen << path.toLower();
    };
    for (const ShownPicture &picture : media.pictures)
        add(Item::Picture, picture.path, picture);
    for (const QString &path : media.recordings)
        add(Item::Recording, path);
    for (int number : media.sounds)
        add(Item::Sound, QString::number(number));
    return items;
}

Findings check(const Item &item, const CheckedMedia &media) {
    switch (item.kind) {
    case Item::Picture:
        return checkPicture(item.shown, media);
    case Item::Recording:
        return checkRecording(item.path, media);
    case Item::Sound:
        return checkEmbeddedSound(item.path.toInt(), media);
    }
    return {};
}

QString native(const QString &path) {
    return QDir::toNativeSeparators(path);
}

// The folders in the order the program reads them.
QString foldersRead(const MediaFolders &folders) {
    QString lines = "Oxunan qovluqlar, bu sırayla:\nFolders read, in this order:\n";
    for (const QString &folder : folders.own)
        lines += QString("  %1  (öz qovluq / own folder%2)\n")
                     .arg(native(folder),
                          QFileInfo(folder).isDir() ? "" : "; hələ yoxdur / not there yet");
    return lines + QString("  %1  (proqramla gələn / shipped)\n").arg(native(folders.shipped));
}

// The own files and the recordings WAVE\<n>.wav the program reads in place
// of its shipped ones.
QString replacements(const QList<QList<Item>> &windowItems, const CheckedMedia &media) {
    QString lines;
    QSet<QString> listed;
    for (std::size_t w = 0; w < std::size(windows); ++w)
        for (const Item &item : windowItems[qsizetype(w)]) {
            const bool sound = item.kind == Item::Sound;
            const QString mediaPath = sound ? overridePath(item.path.toInt()) : item.path;
            const QList<MediaFile> files = mediaCandidates(mediaPath, media.folders);
            for (qsizetype i = 0; i < files.size(); ++i) {
                const bool own = i + 1 < files.size();
                if (!files[i].found || (!own && !sound) || listed.contains(files[i].path)) continue;
                listed << files[i].path;
                const QString shown = native(own ? files[i].path : mediaPath);
                lines += sound ? QString("  %1: daxili səs %2 əvəzinə (%3)\n  %1: in place of "
                                         "built-in sound %2 (%4)\n")
                                     .arg(shown, item.path, windows[w].name.az, windows[w].name.en)
                               : QString("  %1: %2 əvəzinə\n  %1: in place of %2\n")
                                     .arg(shown, native(QString(item.path).replace('\\', '/')));
            }
        }
    return "\nƏvəz edən fayllar\nReplacements\n" +
           (lines.isEmpty() ? QString("  Yoxdur.\n  None.\n") : lines);
}

// Every media path the windows read, with the pictures' @2x partners and the
// recordings that replace built-in sounds.
QStringList mediaPathsRead(const QList<QList<Item>> &windowItems) {
    QStringList paths;
    for (const QList<Item> &items : windowItems)
        for (const Item &item : items)
            paths << (item.kind == Item::Sound ? overridePath(item.path.toInt()) : item.path);
    for (const QList<Item> &items : windowItems)
        for (const Item &item : items)
            if (item.kind == Item::Picture) paths << twoTimesPath(item.path);
    return paths;
}

QString findingLines(const Findings &findings) {
    QString lines;
    for (const Finding &finding : findings) {
        const bool isError = finding.severity == Finding::Error;
        lines += QString("  %1 %2\n  %3 %4\n")
                     .arg(isError ? "XƏTA:" : "DİQQƏT:", finding.what.az,
                          isError ? "ERROR:" : "WARNING:", finding.what.en);
    }
    return lines;
}

QString counted(int errors, int warnings, bool az) {
    return az ? QString("%1 xəta, %2 xəbərdarlıq").arg(errors).arg(warnings)
              : QString("%1 error(s), %2 warning(s)").arg(errors).arg(warnings);
}

int run(const CheckedMedia &media) {
    out("Zemiko media yoxlaması\nZemiko media check\n" + foldersRead(media.folders));
    QList<QList<Item>> windowItems;
    int total = 0;
    for (const Window &window : windows) {
        windowItems << itemsOf(window.media());
        total += int(windowItems.last().size());
    }

    // Windows share the letters' sounds: each is checked once, and reported
    // in every window that plays it.
    QHash<QString, Findings> checked;
    int errors = 0, warnings = 0;
    Progress progress(total);
    QString report;
    for (std::size_t w = 0; w < std::size(windows); ++w) {
        const Window &window = windows[w];
        progress.window(window.name);
        QString lines;
        for (const Item &item : windowItems[qsizetype(w)]) {
            const QString key = QString::number(item.kind) + item.path.toLower();
            if (!checked.contains(key)) {
                const Findings findings = check(item, media);
                checked.insert(key, findings);
                for (const Finding &finding : findings)
                    ++(finding.severity == Finding::Error ? errors : warnings);
            }
            progress.step();
            lines += findingLines(checked.value(key));
        }
        if (lines.isEmpty()) lines = "  Qaydasındadır.\n  In order.\n";
        report += QString("\n%1\n%2\n").arg(window.name.az, window.name.en) + lines;
    }
    const Findings unread = unreadFiles(media.folders, mediaPathsRead(windowItems));
    warnings += int(unread.size());
    if (!unread.isEmpty())
        report += "\nProqramın oxumadığı fayllar\nFiles the program does not read\n" +
                  findingLines(unread);
    progress.end();
    out(replacements(windowItems, media) + report);
    out(QString("\nNəticə: %1.\nResult: %2.\n")
            .arg(counted(errors, warnings, true), counted(errors, warnings, false)));
    if (errors > 0)
        out("Xətaları düzəldin: proqram həmin şəkilləri göstərə, səsləri çala bilməyəcək.\n"
            "Fix the errors: the program cannot show those pictures or play those sounds.\n");
    return errors > 0 ? 1 : 0;
}

int usageMistake(const QString &what) {
    err(QString("zemiko-check: %1\nTry 'zemiko-check --help' for more information.\n").arg(what));
    return 2;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    setInstalledMediaFolder(QCoreApplication::applicationDirPath() + "/" ZEMIKO_INSTALLED_MEDIA);
    QStringList folders;
    bool options = true;
    for (const QString &argument : application.arguments().mid(1)) {
        if (options && (argument == "--help" || argument == "-h")) {
            out(help());
            return 0;
        }
        if (options && (argument == "--version" || argument == "-v")) {
            out("zemiko-check " ZEMIKO_VERSION "\n");
            return 0;
        }
        if (options && argument == "--")
            options = false;
        else if (options && argument.startsWith('-') && argument != "-")
            return usageMistake(QString("unknown option '%1'").arg(argument));
        else
            folders << argument;
    }
    if (folders.size() > 1)
        return usageMistake(QString("one folder at most, not %1").arg(folders.size()));

    const MediaFolders program = programMediaFolders();
    CheckedMedia media{program, program.own.value(0, program.shipped)};
    if (!folders.isEmpty()) {
        const QString folder = QDir::cleanPath(QDir(folders.first()).absolutePath());
        if (!QFileInfo(folder).isDir()) {
            err(QString("Qovluq yoxdur: %1\nNo such folder: %1\n").arg(native(folder)));
            return 2;
        }
        if (!holdsMedia(folder)) {
            err(QString("Bu qovluqda nə IMAGE, nə WAVE var: %1\n"
                        "This folder holds neither IMAGE nor WAVE: %1\n")
                    .arg(native(folder)));
            return 2;
        }
        // Another folder than the program's own media is checked alone, and
        // fixed where it is (a copy on a stick, say).
        if (QDir(folder).canonicalPath() != QDir(program.shipped).canonicalPath())
            media = {{{}, folder}, folder};
    }
    const int status = run(media);
    console::waitIfOwnConsole();
    return status;
}
