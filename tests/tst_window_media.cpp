// The media each window lists for the media check are exactly what its
// handlers load and play: every control a child can point at is pointed at
// and clicked, and what the window asked for is compared with its list.

#include "ElYazma.h"
#include "Tafel.h"
#include "VAXT.h"
#include "Zahlen.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QSet>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// Points at and clicks every control that shows the pointing hand, in the
// order the window made them; one that is hidden by then is left out, which
// the comparison then shows as a difference.
void pointAtEverything(ModuleWindow *window) {
    for (QWidget *control : window->mainPanel()->findChildren<QWidget *>()) {
        if (!control->testAttribute(Qt::WA_SetCursor) ||
            control->cursor().shape() != Qt::PointingHandCursor || !control->isVisible())
            continue;
        input::move(control);
        input::click(control);
        input::leave(control);
    }
}

QSet<QString> loadedPictures(const RecordingMedia &media) {
    QSet<QString> paths;
    for (const QString &load : media.loads)
        paths << load.section(" -> ", 0, 0);
    return paths;
}

QList<int> range(int first, int last) {
    QList<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers << n;
    return numbers;
}

} // namespace

using MakeWindow = std::function<ModuleWindow *()>;
using MediaList = std::function<WindowMedia()>;
Q_DECLARE_METATYPE(MakeWindow)
Q_DECLARE_METATYPE(MediaList)

class TestWindowMedia : public QObject {
    Q_OBJECT

private slots:
    void listedIsLoaded_data() {
        QTest::addColumn<MakeWindow>("make");
        QTest::addColumn<MediaList>("list");
        // How many distinct pictures and recordings, and which sounds: the
        // design's figures, so that an empty list cannot equal an empty sweep.
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("recordings");
        QTest::addColumn<QList<int>>("sounds");
        QTest::newRow("board") << MakeWindow([] { return Form_Tafel = new TForm_Tafel; })
                               << MediaList(&TForm_Tafel::mediaUsed) << 32 << 32 << range(1, 32);
        // The start picture is written "A.jpg", the button's "A.JPG": both are loaded.
        QTest::newRow("handwriting")
            << MakeWindow([] { return Form_ElYazma = new TForm_ElYazma; })
            << MediaList(&TForm_ElYazma::mediaUsed) << 34 << 0 << range(1, 32);
        QTest::newRow("numbers") << MakeWindow([] { return Form_Zahlen = new TForm_Zahlen; })
                                 << MediaList(&TForm_Zahlen::mediaUsed) << 10 << 0 << range(33, 53);
        QTest::newRow("calendar") << MakeWindow([] { return Form_VAXT = new TForm_VAXT; })
                                  << MediaList(&TForm_VAXT::mediaUsed) << 18 << 0 << range(54, 76);
    }

    void listedIsLoaded() {
        QFETCH(MakeWindow, make);
        QFETCH(MediaList, list);
        QFETCH(int, pictures);
        QFETCH(int, recordings);
        QFETCH(QList<int>, sounds);

        RecordingMedia media;
        ReportRecorder reports;
        const std::unique_ptr<ModuleWindow> window(make());
        window->create(false);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        pointAtEverything(window.get());

        const WindowMedia listed = list();
        QSet<QString> shown;
        for (const ShownPicture &picture : listed.pictures)
            shown << picture.path;
        QCOMPARE(shown, loadedPictures(media));
        QCOMPARE(QSet<QString>(listed.recordings.begin(), listed.recordings.end()),
                 QSet<QString>(media.files.begin(), media.files.end()));
        QCOMPARE(QSet<int>(listed.sounds.begin(), listed.sounds.end()),
                 QSet<int>(media.embedded.begin(), media.embedded.end()));

        QCOMPARE(loadedPictures(media).size(), pictures);
        QCOMPARE(QSet<QString>(media.files.begin(), media.files.end()).size(), recordings);
        QCOMPARE(QSet<int>(media.embedded.begin(), media.embedded.end()),
                 QSet<int>(sounds.begin(), sounds.end()));
    }

    // The speech table (tools/speech/recordings.tsv) names, for the recording
    // guide, the windows that play each recording: the windows' own lists.
    void speechTableNamesTheWindows() {
        const struct {
            const char *key;
            WindowMedia media;
        } windows[] = {{"board", TForm_Tafel::mediaUsed()},
                       {"handwriting", TForm_ElYazma::mediaUsed()},
                       {"numbers", TForm_Zahlen::mediaUsed()},
                       {"calendar", TForm_VAXT::mediaUsed()}};
        QFile table(qEnvironmentVariable("ZEMIKO_SOURCE_DIR") + "/tools/speech/recordings.tsv");
        QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
        int rows = 0;
        while (!table.atEnd()) {
            const QString line = QString::fromUtf8(table.readLine()).chopped(1);
            if (line.isEmpty() || line.startsWith('#')) continue;
            const QStringList columns = line.split('\t');
            QCOMPARE(columns.size(), 6);
            const QString file = columns[0];
            QStringList playing;
            for (const auto &window : windows) {
                const bool plays = file.startsWith("resources/wave/")
                                       ? window.media.sounds.contains(
                                             file.section('/', 2).section('.', 0, 0).toInt())
                                       : window.media.recordings.contains(
                                             QString(file).remove("media/").replace('/', '\\'),
                                             Qt::CaseInsensitive);
                if (plays) playing << window.key;
            }
            QVERIFY2(!playing.isEmpty(), qPrintable(file + " is played by no window"));
            QCOMPARE(columns[5], playing.join(','));
            ++rows;
        }
        QCOMPARE(rows, 76 + 32);
    }
};

QTEST_MAIN(TestWindowMedia)
#include "tst_window_media.moc"
