// The call between copies on Linux: a Unix socket in the user's runtime folder,
// named by the key. A later start connects and hangs up; the connection is the call.
#include "controls/SingleInstance.h"

#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QWidget>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace ctl::instancecall {

namespace {

sockaddr_un addressOf(const QString &key) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(key + QStringLiteral(".socket"));
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    return address;
}

class Answerer : public QObject {
public:
    Answerer(int socket, std::function<QWidget *()> answer)
        : socket(socket)
        , notifier(socket, QSocketNotifier::Read) {
        connect(&notifier, &QSocketNotifier::activated, this, [this, answer] {
            const int call = accept(this->socket, nullptr, nullptr);
            if (call < 0) return;
            close(call);
            if (QWidget *front = answer()) front->activateWindow();
        });
    }
    ~Answerer() override { close(socket); }

private:
    int socket;
    QSocketNotifier notifier;
};

} // namespace

QString folder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

void callRunningCopy(const QString &key) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return;
    const sockaddr_un address = addressOf(key);
    // Refused while the copy is still starting: its windows come up in front anyway.
    connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    close(socket);
}

std::unique_ptr<QObject> answerCalls(const QString &key, std::function<QWidget *()> answer) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) return nullptr;
    const sockaddr_un address = addressOf(key);
    // The lock is ours: a socket there was left by a copy that has ended.
    unlink(address.sun_path);
    if (bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        listen(socket, 8) != 0) {
        close(socket);
        return nullptr;
    }
    return std::make_unique<Answerer>(socket, std::move(answer));
}

} // namespace ctl::instancecall
