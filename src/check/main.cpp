// zemiko-check: checks the media folder the program reads, for parents and
// teachers who put their own pictures and recordings there. Every line of its
// report comes in Azerbaijani, then in English.
//
//   zemiko-check [FOLDER]     the folder holding IMAGE and WAVE (default: here)
//
// Exit status: 0 when the program can show and play everything (warnings may
// remain), 1 when something would fail in the program, 2 on a usage error.

#include "ElYazma.h"
#include "Tafel.h"
#include "VAXT.h"
#include "Zahlen.h"
#include "check/Console.h"
#include "check/FileCheck.h"
#include "media/MediaPath.h"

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

const char *const help = R"(İstifadə / Usage: zemiko-check [QOVLUQ / FOLDER]

Zemiko-nun şəkil və səs fayllarını yoxlayır: IMAGE və WAVE qovluqlarını saxlayan
qovluqda (verilməyibsə, cari qovluqda) proqramın oxuduğu hər faylı, daxili səsləri
və onları əvəz edən WAVE\<nömrə>.wav yazılarını, şəkillərin @2x tayını.
Checks Zemiko's pictures and sounds: every file the program reads in the folder
holding IMAGE and WAVE (default: the current folder), the built-in sounds and the
recordings WAVE\<number>.wav that replace them, and the pictures' @2x twins.

Çıxış kodu / Exit status:
  0  hər şey proqramda işləyir (xəbərdarlıqlar qala bilər)
     the program can show and play everything (warnings may remain)
  1  nəsə proqramda işləməyəcək / something would fail in the program
  2  istifadə xətası / usage error
)";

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
};

QList<Item> itemsOf(const WindowMedia &media) {
    QList<Item> items;
    // A file the window names twice, in two spellings, is one file.
    QSet<QString> seen;
    const auto add = [&](Item::Kind kind, const QString &path) {
        if (!seen.contains(path.toLower())) items << Item{kind, path};
        seen << path.toLower();
    };
    for (const QString &path : media.pictures)
        add(Item::Picture, path);
    for (const QString &path : media.recordings)
        add(Item::Recording, path);
    for (int number : media.sounds)
        add(Item::Sound, QString::number(number));
    return items;
}

Findings check(const Item &item) {
    switch (item.kind) {
    case Item::Picture:
        return checkPicture(item.path);
    case Item::Recording:
        return checkRecording(item.path);
    case Item::Sound:
        return checkEmbeddedSound(item.path.toInt());
    }
    return {};
}

QString counted(int errors, int warnings, bool az) {
    return az ? QString("%1 xəta, %2 xəbərdarlıq").arg(errors).arg(warnings)
              : QString("%1 error(s), %2 warning(s)").arg(errors).arg(warnings);
}

int run(const QString &folder) {
    out(QString("Zemiko media yoxlaması: %1\nZemiko media check: %1\n")
            .arg(QDir::toNativeSeparators(folder)));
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
                const Findings findings = check(item);
                checked.insert(key, findings);
                for (const Finding &finding : findings)
                    ++(finding.severity == Finding::Error ? errors : warnings);
            }
            progress.step();
            for (const Finding &finding : checked.value(key)) {
                const bool isError = finding.severity == Finding::Error;
                lines += QString("  %1 %2\n  %3 %4\n")
                             .arg(isError ? "XƏTA:" : "DİQQƏT:", finding.what.az,
                                  isError ? "ERROR:" : "WARNING:", finding.what.en);
            }
        }
        if (lines.isEmpty()) lines = "  Qaydasındadır.\n  In order.\n";
        report += QString("\n%1\n%2\n").arg(window.name.az, window.name.en) + lines;
    }
    progress.end();
    out(report);
    out(QString("\nNəticə: %1.\nResult: %2.\n")
            .arg(counted(errors, warnings, true), counted(errors, warnings, false)));
    if (errors > 0)
        out("Xətaları düzəldin: proqram həmin şəkilləri göstərə, səsləri çala bilməyəcək.\n"
            "Fix the errors: the program cannot show those pictures or play those sounds.\n");
    return errors > 0 ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.contains("--help") || arguments.contains("-h")) {
        out(help);
        return 0;
    }
    const bool unknownOption =
        !arguments.isEmpty() && arguments.first().startsWith('-') && arguments.first() != "-";
    if (arguments.size() > 1 || unknownOption) {
        err(help);
        return 2;
    }
    const QString folder = QDir(arguments.value(0, ".")).absolutePath();
    if (!QFileInfo(folder).isDir() || !QDir::setCurrent(folder)) {
        err(QString("Qovluq yoxdur: %1\nNo such folder: %1\n")
                .arg(QDir::toNativeSeparators(folder)));
        return 2;
    }
    const int status = run(folder);
    console::waitIfOwnConsole();
    return status;
}
