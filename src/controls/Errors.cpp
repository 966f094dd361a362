#include "controls/Errors.h"

#include "controls/Application.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace ctl {

namespace {

bool showing = false;

void showErrorBox(const QString &message) {
    QMessageBox box(QMessageBox::Critical, applicationTitle(), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    const bool outer = std::exchange(showing, true);
    box.exec();
    showing = outer;
}

Reporter &currentReporter() {
    static Reporter reporter = showErrorBox;
    return reporter;
}

} // namespace

void setReporter(Reporter reporter) {
    currentReporter() = reporter ? std::move(reporter) : Reporter(showErrorBox);
}

bool reportShowing() {
    return showing;
}

void reportError(const QString &message) {
    currentReporter()(message);
}

} // namespace ctl
