#pragma once

#include <QString>
#include <functional>
#include <stdexcept>

namespace ctl {

// The one error type a handler may raise (the picture loader does). It ends the
// handler and is shown by the standard report; the program runs on.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message)
        : std::runtime_error(message.toStdString())
        , text(message) {}
    const QString &message() const { return text; }

private:
    QString text;
};

// Shows a failure to the user. The default is a modal error box with the
// application's title; tests install a recorder instead.
using Reporter = std::function<void(const QString &message)>;
void setReporter(Reporter reporter);
void reportError(const QString &message);
// True while a report is up (the modal box of the default reporter).
bool reportShowing();

// Runs one handler; an Error ends it and goes to the report, so no exception
// ever crosses Qt's event loop. Any other standard exception is reported alike.
template <class Handler> void runHandler(Handler &&handler) {
    try {
        handler();
    } catch (const Error &error) {
        reportError(error.message());
    } catch (const std::exception &error) {
        reportError(QString::fromLocal8Bit(error.what()));
    }
}

} // namespace ctl
