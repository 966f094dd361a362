// Starts the embedded sounds on the real output at random short intervals, as
// a child clicking fast does: each sound cuts off the one still playing.
//
//   sound_storm COUNT MAX_GAP_MS [SEED]
//       starts COUNT sounds with gaps of 0 to MAX_GAP_MS, then plays the
//       default sound whole and exits; prints its progress every 100 sounds

#include "media/AudioOutput.h"
#include "media/Wave.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTimer>
#include <cstdio>

namespace {

// The embedded recordings there are, or the default sound when none are built in.
QList<Sound> embeddedSounds() {
    QList<Sound> sounds;
    for (int number = 1; number <= 76; ++number)
        if (const auto sound = readWave(QString(":/WAVE/%1").arg(number))) sounds << *sound;
    if (sounds.isEmpty()) sounds << defaultSound();
    return sounds;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: sound_storm COUNT MAX_GAP_MS [SEED]\n");
        return 2;
    }
    const int count = arguments[0].toInt();
    const int maxGap = arguments[1].toInt();
    QRandomGenerator random(arguments.value(2, "1").toUInt());
    const QList<Sound> sounds = embeddedSounds();

    AudioOutput output;
    int started = 0;
    QTimer next;
    next.setSingleShot(true);
    next.callOnTimeout([&] {
        if (started == count) {
            // The storm is over: one whole sound, so the caller can hear that
            // the output still works.
            output.start(defaultSound());
            std::printf("started %d sounds\n", started);
            std::fflush(stdout);
            QTimer::singleShot(1000, &application, &QCoreApplication::quit);
            return;
        }
        output.start(sounds[random.bounded(sounds.size())]);
        if (++started % 100 == 0) {
            std::printf("%d\n", started);
            std::fflush(stdout);
        }
        next.start(random.bounded(maxGap + 1));
    });
    next.start(0);
    return application.exec();
}
