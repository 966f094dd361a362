#pragma once

#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace ctl {

// The one running copy of the program for the user and display. A later
// start finds the copy by a lock file, asks it to bring its windows to the
// front and ends. Cheap at every start: a file made and a call that a copy
// answers, no waiting for an answer.
class SingleInstance {
public:
    SingleInstance();
    ~SingleInstance();
    // False when another copy runs: it has been asked to show its windows.
    bool isFirst() const { return first; }
    // From now on a later start brings these windows to the front, the main
    // window active.
    void answerLaterStarts(QWidget *mainWindow);

private:
    QString key;
    QLockFile lock;
    bool first = false;
    std::unique_ptr<QObject> calls;
};

// The call between the copies, one per system (SingleInstanceCall.cpp,
// SingleInstanceCallWindows.cpp).
namespace instancecall {
// The user's own folder for the lock (and the socket).
QString folder();
// Asks the copy that answers by this key to come to the front.
void callRunningCopy(const QString &key);
// Answers calls by this key, for as long as the object lives: the function
// brings the windows forward and names the one to make active, which the
// system is then asked to put in front of every other program's.
std::unique_ptr<QObject> answerCalls(const QString &key, std::function<QWidget *()> answer);
} // namespace instancecall

} // namespace ctl
