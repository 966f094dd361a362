#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. The program has no options of its own but
// help and the version; every other option must be one of Qt's standard
// options, which the application object takes in. Decided before that object
// is made, so that help, the version and a mistyped option need no display
// and open no window.
struct CommandLineAnswer {
    bool startWindows = true;
    int exitCode = 0; // when the windows are not started
    QString out;      // for standard output
    QString err;      // for standard error
};

// The arguments after the program's name.
CommandLineAnswer readCommandLine(const QStringList &arguments);
