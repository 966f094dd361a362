#include "CommandLine.h"

#include <QTest>

// The command line as a user types it, and what the program answers before
// it reaches for a display.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void helpNamesQtOptions();
};

namespace {
const QString usage = QStringLiteral("Usage: zemiko");
const QString hint = QStringLiteral("Try 'zemiko --help' for more information.\n");
QString mistake(const QString &what) {
    return QStringLiteral("zemiko: ") + what + QLatin1Char('\n') + hint;
}
} // namespace

void CommandLineTest::answers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("startsWindows");
    QTest::addColumn<int>("exitCode");
    // Standard output starts with this; standard error is exactly this.
    QTest::addColumn<QString>("outStart");
    QTest::addColumn<QString>("err");

    const QString version = QStringLiteral("Zemiko 2.2.1\n");
    QTest::newRow("nothing") << QStringList{} << true << 0 << QString() << QString();
    QTest::newRow("--help") << QStringList{"--help"} << false << 0 << usage << QString();
    QTest::newRow("-h") << QStringList{"-h"} << false << 0 << usage << QString();
    QTest::newRow("--version") << QStringList{"--version"} << false << 0 << version << QString();
    QTest::newRow("-v") << QStringList{"-v"} << false << 0 << version << QString();
    QTest::newRow("help first") << QStringList{"-h", "-v"} << false << 0 << usage << QString();
    QTest::newRow("version first")
        << QStringList{"--version", "--help"} << false << 0 << version << QString();
    QTest::newRow("help among Qt's options")
        << QStringList{"-platform", "offscreen", "--help"} << false << 0 << usage << QString();

    // Qt's own options, with their values, are left to Qt.
    QTest::newRow("-platform offscreen")
        << QStringList{"-platform", "offscreen"} << true << 0 << QString() << QString();
    QTest::newRow("--platform offscreen")
        << QStringList{"--platform", "offscreen"} << true << 0 << QString() << QString();
    QTest::newRow("X11 display, style, direction")
        << QStringList{"-display", ":1", "-style", "fusion", "-reverse"} << true << 0 << QString()
        << QString();
    QTest::newRow("values after =")
        << QStringList{"-style=fusion", "--stylesheet=kids.qss", "-qmljsdebugger=port:1234"} << true
        << 0 << QString() << QString();
    QTest::newRow("values as the next argument")
        << QStringList{"-stylesheet", "kids.qss", "--qmljsdebugger",
                       "port:1234",   "--style",  "fusion"}
        << true << 0 << QString() << QString();
    QTest::newRow("first window") << QStringList{"-qwindowgeometry", "640x480+0+0",
                                                 "-qwindowtitle",    "Zemiko",
                                                 "-qwindowicon",     "zemiko.png"}
                                  << true << 0 << QString() << QString();
    QTest::newRow("plug-ins, theme, session") << QStringList{"-platformpluginpath",
                                                             "plugins",
                                                             "-platformtheme",
                                                             "gtk3",
                                                             "-plugin",
                                                             "evdevtouch",
                                                             "-session",
                                                             "1_2",
                                                             "-widgetcount"}
                                              << true << 0 << QString() << QString();
    QTest::newRow("X11 only") << QStringList{"-geometry", "640x480", "-title",  "Z",
                                             "-icon",     "z.png",   "-name",   "zemiko",
                                             "-visual",   "0x21",    "-nograb", "-dograb"}
                              << true << 0 << QString() << QString();
    // A value that looks like one of the program's options is still a value.
    QTest::newRow("value -v") << QStringList{"-qwindowtitle", "-v"} << true << 0 << QString()
                              << QString();

    // "--" ends the options; nothing may follow it, options neither.
    QTest::newRow("--") << QStringList{"--"} << true << 0 << QString() << QString();
    QTest::newRow("Qt's option, then --")
        << QStringList{"-style", "fusion", "--"} << true << 0 << QString() << QString();
    QTest::newRow("help before --")
        << QStringList{"--help", "--"} << false << 0 << usage << QString();
    QTest::newRow("option after --") << QStringList{"--", "--help"} << false << 2 << QString()
                                     << mistake("unexpected argument '--help'");
    QTest::newRow("argument after --") << QStringList{"--", "letters.txt"} << false << 2
                                       << QString() << mistake("unexpected argument 'letters.txt'");
    QTest::newRow("-- as a value")
        << QStringList{"-qwindowtitle", "--"} << true << 0 << QString() << QString();

    // Windows' own programs take "/?" for help; elsewhere it is a file name.
#ifdef Q_OS_WIN
    QTest::newRow("/?") << QStringList{"/?"} << false << 0 << usage << QString();
    QTest::newRow("/? before -v") << QStringList{"/?", "-v"} << false << 0 << usage << QString();
#else
    QTest::newRow("/?") << QStringList{"/?"} << false << 2 << QString()
                        << mistake("unexpected argument '/?'");
#endif

    // Mistakes: said on standard error, exit status 2, no window.
    QTest::newRow("--foo") << QStringList{"--foo"} << false << 2 << QString()
                           << mistake("unknown option '--foo'");
    QTest::newRow("-help") << QStringList{"-help"} << false << 2 << QString()
                           << mistake("unknown option '-help'");
    QTest::newRow("lone dash") << QStringList{"-"} << false << 2 << QString()
                               << mistake("unknown option '-'");
    QTest::newRow("stray argument") << QStringList{"letters.txt"} << false << 2 << QString()
                                    << mistake("unexpected argument 'letters.txt'");
    QTest::newRow("unknown after Qt's option")
        << QStringList{"-platform", "offscreen", "--foo=1"} << false << 2 << QString()
        << mistake("unknown option '--foo=1'");
    QTest::newRow("unknown beats help") << QStringList{"--help", "--foo"} << false << 2 << QString()
                                        << mistake("unknown option '--foo'");
    QTest::newRow("value missing") << QStringList{"-style", "fusion", "-platform"} << false << 2
                                   << QString() << mistake("option '-platform' needs a value");
    // Only -style, -stylesheet and -qmljsdebugger take their value after '='.
    QTest::newRow("-platform=offscreen")
        << QStringList{"-platform=offscreen"} << false << 2 << QString()
        << mistake("unknown option '-platform=offscreen'");
}

void CommandLineTest::answers() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, startsWindows);
    QFETCH(int, exitCode);
    QFETCH(QString, outStart);
    QFETCH(QString, err);

    const CommandLineAnswer answer = readCommandLine(arguments);
    QCOMPARE(answer.startWindows, startsWindows);
    if (!startsWindows) QCOMPARE(answer.exitCode, exitCode);
    if (outStart.isEmpty())
        QCOMPARE(answer.out, QString());
    else
        QVERIFY2(answer.out.startsWith(outStart), qPrintable(answer.out));
    QCOMPARE(answer.err, err);
}

// The usage says the program has no options of its own and names Qt's.
void CommandLineTest::helpNamesQtOptions() {
    const QString help = readCommandLine({"--help"}).out;
#ifdef Q_OS_WIN
    const char *const helpLine = "  -h, --help, /?  show this text and exit\n";
#else
    const char *const helpLine = "  -h, --help      show this text and exit\n";
#endif
    for (const char *part :
         {"no options of its own", helpLine, "  -v, --version   show the version and exit\n",
          "-platform", "-display", "-style"})
        QVERIFY2(help.contains(QLatin1String(part)), part);
    QVERIFY(help.endsWith(QLatin1Char('\n')));
}

QTEST_APPLESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
