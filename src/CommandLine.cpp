#include "CommandLine.h"

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

// Qt's standard options, as QCoreApplication, QGuiApplication, QApplication
// and the X11 platform plug-in take them out of the arguments; each may also
// be written with two dashes. Qt takes them inside the application object's
// constructor, too late to answer help without a display, so they are listed
// here. Those that take a value take the next argument.
constexpr std::array valueTaking = {
    "-platform"_L1, "-platformpluginpath"_L1, "-platformtheme"_L1, "-plugin"_L1,
    "-qwindowgeometry"_L1, "-qwindowicon"_L1, "-qwindowtitle"_L1, "-session"_L1, "-style"_L1,
    "-stylesheet"_L1, "-qmljsdebugger"_L1,
    // X11
    "-display"_L1, "-geometry"_L1, "-title"_L1, "-icon"_L1, "-name"_L1, "-visual"_L1};
constexpr std::array valueless = {"-reverse"_L1, "-widgetcount"_L1, "-testability"_L1,
                                  // X11
                                  "-nograb"_L1, "-dograb"_L1};
// These also take their value after '=' in the same argument.
constexpr std::array valueAfterEquals = {"-style="_L1, "-stylesheet="_L1, "-qmljsdebugger="_L1};

bool listed(const auto &options, const QString &option) {
    return std::find(options.begin(), options.end(), option) != options.end();
}

bool hasValueAfterEquals(const QString &option) {
    return std::any_of(valueAfterEquals.begin(), valueAfterEquals.end(),
                       [&](QLatin1StringView start) { return option.startsWith(start); });
}

// How help is asked for on this system: on Windows its own programs take "/?".
#ifdef Q_OS_WIN
constexpr std::array helpSpellings = {"-h"_L1, "--help"_L1, "/?"_L1};
#else
constexpr std::array helpSpellings = {"-h"_L1, "--help"_L1};
#endif
constexpr std::array versionSpellings = {"-v"_L1, "--version"_L1};

// One line of the usage: the spellings of an option, then what it does.
QString usageLine(const auto &spellings, const char *what) {
    QStringList names;
    for (QLatin1StringView spelling : spellings)
        names << spelling;
    return u"  "_s + names.join(", "_L1).leftJustified(16) + QLatin1StringView(what) + u'\n';
}

QString usage() {
    return uR"(Usage: zemiko [Qt options]

Zemiko shows young children the Azerbaijani Latin alphabet, with numbers,
colours and the calendar, in pictures, words and recorded speech. It opens
a main menu and the alphabet board.

The program has no options of its own but these two:
)"_s + usageLine(helpSpellings, "show this text and exit") +
           usageLine(versionSpellings, "show the version and exit") + uR"(
Qt's standard options work, such as -platform offscreen, -display :1,
-style fusion, -reverse and -qwindowgeometry 640x480+0+0.
)"_s;
}

CommandLineAnswer ended(const QString &out) {
    return {false, 0, out, {}};
}

CommandLineAnswer mistake(const QString &what) {
    return {
        false, 2, {}, "zemiko: "_L1 + what + "\nTry 'zemiko --help' for more information.\n"_L1};
}

} // namespace

CommandLineAnswer readCommandLine(const QStringList &arguments) {
    // Help or the version, whichever is named first.
    enum class Asked { nothing, help, version } asked = Asked::nothing;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // The end of the options: the program takes no other arguments.
        if (argument == "--"_L1) {
            if (++i < arguments.size())
                return mistake(u"unexpected argument '%1'"_s.arg(arguments.at(i)));
            break;
        }
        const bool help = listed(helpSpellings, argument);
        if (help || listed(versionSpellings, argument)) {
            if (asked == Asked::nothing) asked = help ? Asked::help : Asked::version;
            continue;
        }
        // Qt reads "--name" as "-name".
        const QString option = argument.startsWith("--"_L1) ? argument.mid(1) : argument;
        if (listed(valueTaking, option)) {
            if (++i == arguments.size())
                return mistake(u"option '%1' needs a value"_s.arg(argument));
        } else if (!listed(valueless, option) && !hasValueAfterEquals(option)) {
            return mistake((argument.startsWith(u'-') ? u"unknown option '%1'"_s
                                                      : u"unexpected argument '%1'"_s)
                               .arg(argument));
        }
    }
    switch (asked) {
    case Asked::help:
        return ended(usage());
    case Asked::version:
        return ended(u"Zemiko " ZEMIKO_VERSION "\n"_s);
    case Asked::nothing:
        break;
    }
    return {};
}
