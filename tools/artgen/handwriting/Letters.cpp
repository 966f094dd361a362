// The handwriting pictures: each letter's capital and small form, large on
// the lines of a first-grade exercise book, with every stroke drawn as a
// numbered arrow in writing order. The strokes come from strokes.txt.
#include "Art.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace art {
QString &rootFolder();
}

namespace {

const int width = 900, height = 335;
const qreal em = 250;          // pixels per em
const qreal baseline = 262;    // y of the baseline
const qreal capHeight = 0.713; // Andika's, in em
const qreal xHeight = 0.500;
const qreal descender = -0.235;

// One stroke: its centre line in em units (x from the glyph's origin, y up
// from the baseline), or a single point for a dot.
struct Stroke {
    QPolygonF line;
    bool dot = false;
    std::optional<qreal> labelAngle; // where its number sits, seen from its start
};
using Strokes = QList<Stroke>;

void fail(int lineNumber, const QString &why) {
    qFatal("strokes.txt:%d: %s", lineNumber, qPrintable(why));
}

// Appends the points of one path command to the stroke's centre line.
void addCommand(QPolygonF &line, QChar command, const QList<qreal> &v, int lineNumber) {
    const auto need = [&](int n) {
        if (v.size() != n) fail(lineNumber, QString("%1 takes %2 numbers").arg(command).arg(n));
    };
    const auto bezier = [&](QPointF p0, QPointF p1, QPointF p2, QPointF p3) {
        for (int i = 1; i <= 24; ++i) {
            const qreal t = i / 24.0, u = 1 - t;
            line << u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
        }
    };
    switch (command.toLatin1()) {
    case 'M':
    case 'D':
        need(2);
        if (!line.isEmpty()) fail(lineNumber, "M and D only start a stroke");
        line << QPointF(v[0], v[1]);
        return;
    case 'L':
        if (v.isEmpty() || v.size() % 2) fail(lineNumber, "L takes pairs of numbers");
        for (int i = 0; i < v.size(); i += 2)
            line << QPointF(v[i], v[i + 1]);
        return;
    case 'C':
        need(6);
        bezier(line.last(), {v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]});
        return;
    case 'A': {
        need(6);
        const int steps = std::max(4, int(std::abs(v[5]) / 5));
        for (int i = 0; i <= steps; ++i) {
            const qreal a = qDegreesToRadians(v[4] + v[5] * i / steps);
            const QPointF p(v[0] + v[2] * std::cos(a), v[1] + v[3] * std::sin(a));
            if (i > 0 || line.isEmpty() || QLineF(line.last(), p).length() > 1e-3) line << p;
        }
        return;
    }
    default:
        fail(lineNumber, QString("unknown command %1").arg(command));
    }
}

QHash<QString, Strokes> readStrokes() {
    QFile file(art::rootFolder() + "/tools/artgen/handwriting/strokes.txt");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QHash<QString, Strokes> all;
    Strokes *current = nullptr;
    static const QRegularExpression token(R"([A-Z]|-?\d*\.?\d+)");
    for (int number = 1; !in.atEnd(); ++number) {
        const QString raw = in.readLine();
        const QString text = raw.section(u'#', 0, 0).trimmed();
        if (text.isEmpty()) continue;
        if (!raw.front().isSpace()) {
            current = &all[text];
            continue;
        }
        if (!current) fail(number, "stroke before any letter");
        Stroke stroke;
        QChar command;
        QList<qreal> values;
        const auto finish = [&] {
            if (command == u'N') {
                if (values.size() != 1) fail(number, "N takes 1 number");
                stroke.labelAngle = values[0];
            } else if (!command.isNull()) {
                addCommand(stroke.line, command, values, number);
            }
        };
        for (auto it = token.globalMatch(text); it.hasNext();) {
            const QString t = it.next().captured();
            if (t.front().isLetter()) {
                finish();
                command = t.front();
                values.clear();
                stroke.dot = stroke.dot || command == u'D';
            } else {
                values << t.toDouble();
            }
        }
        finish();
        if (stroke.line.isEmpty()) fail(number, "empty stroke");
        current->append(stroke);
    }
    return all;
}

const QList<QColor> strokeColours = {QColor(220, 30, 30), QColor(20, 90, 220), QColor(0, 150, 60),
                                     QColor(160, 50, 200), QColor(235, 120, 0)};

void drawNotebook(QPainter &p) {
    p.fillRect(0, 0, width, height, QColor(255, 255, 250));
    const auto y = [](qreal v) { return baseline - v * em; };
    const QColor blue(120, 170, 225), pale(185, 210, 240), red(235, 120, 120);
    p.setPen(QPen(pale, 1.5, Qt::DashLine));
    p.drawLine(QPointF(0, y(descender)), QPointF(width, y(descender)));
    p.setPen(QPen(blue, 2));
    p.drawLine(QPointF(0, y(capHeight)), QPointF(width, y(capHeight)));
    p.setPen(QPen(red, 1.5, Qt::DashLine));
    p.drawLine(QPointF(0, y(xHeight)), QPointF(width, y(xHeight)));
    p.setPen(QPen(blue, 3));
    p.drawLine(QPointF(0, y(0)), QPointF(width, y(0)));
    // The exercise book's margin.
    p.setPen(QPen(red, 2));
    p.drawLine(QPointF(40, 0), QPointF(40, height));
}

// Where a numbered circle sits: in the direction the data asks for, else
// above a dot or just before the stroke's start; then pushed clear of the
// circles already placed and kept inside the picture.
QPointF labelPlace(const Stroke &stroke, const QPolygonF &line, const QList<QPointF> &placed,
                   qreal radius) {
    QPointF place;
    if (stroke.labelAngle) {
        QLineF out(line.first(), line.first() + QPointF(1, 0));
        out.setAngle(*stroke.labelAngle);
        out.setLength(radius + (stroke.dot ? 12 : 5));
        place = out.p2();
    } else if (stroke.dot) {
        place = line.first() - QPointF(0, radius + 12);
    } else {
        QPointF next = line.first();
        for (const QPointF &q : line)
            if (QLineF(line.first(), q).length() > 12) {
                next = q;
                break;
            }
        QLineF back(line.first(), next);
        back.setAngle(back.angle() + 180);
        back.setLength(radius + 5);
        place = back.p2();
    }
    for (int guard = 0; guard < 200; ++guard) {
        auto clash = std::find_if(placed.begin(), placed.end(), [&](const QPointF &q) {
            return QLineF(q, place).length() < 2 * radius + 3;
        });
        if (clash == placed.end()) break;
        QLineF away(*clash, place);
        if (away.length() < 0.5) away.setP2(place + QPointF(1, 0));
        away.setLength(2 * radius + 4);
        place = away.p2();
    }
    return QPointF(std::clamp(place.x(), radius + 2, width - radius - 2),
                   std::clamp(place.y(), radius + 2, height - radius - 2));
}

void drawArrow(QPainter &p, const QPolygonF &line, const QColor &colour) {
    const qreal head = 22, halfWidth = 11;
    // Cut the line where the arrowhead begins so that its tip stays sharp.
    qreal left = head * 0.6;
    QPolygonF body = line;
    while (body.size() > 1) {
        const qreal last = QLineF(body[body.size() - 2], body.last()).length();
        if (last > left) {
            QLineF cut(body.last(), body[body.size() - 2]);
            cut.setLength(left);
            body.last() = cut.p2();
            break;
        }
        left -= last;
        body.removeLast();
    }
    p.setPen(QPen(colour, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(body);
    // The arrowhead points along the last few pixels of the line.
    QPointF from = line.last();
    for (int i = line.size() - 2; i >= 0; --i)
        if (QLineF(line[i], line.last()).length() >= head) {
            from = line[i];
            break;
        }
    QLineF dir(line.last(), from);
    if (dir.length() < 1e-6) return;
    dir.setLength(head);
    const QPointF base = dir.p2();
    const QPointF normal(-(base.y() - line.last().y()) / head * halfWidth,
                         (base.x() - line.last().x()) / head * halfWidth);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({line.last(), base + normal, base - normal}));
}

// One letter form centred on x: the Andika glyph in a light colour with its
// strokes on top.
void drawForm(QPainter &p, const QString &form, const Strokes &strokes, qreal centreX) {
    const QFont andika = art::font("Andika", int(em));
    QPainterPath glyph;
    glyph.addText(0, 0, andika, form);
    const QRectF box = glyph.boundingRect();
    const QPointF origin(centreX - box.center().x(), baseline);
    p.setPen(QPen(QColor(185, 190, 200), 1.5));
    p.setBrush(QColor(220, 224, 232));
    p.drawPath(glyph.translated(origin));

    const auto toPixels = [&](const QPolygonF &line) {
        QPolygonF out;
        for (const QPointF &q : line)
            out << origin + QPointF(q.x() * em, -q.y() * em);
        return out;
    };
    const qreal radius = 14;
    QList<QPointF> labels;
    for (int i = 0; i < strokes.size(); ++i) {
        const QColor colour = strokeColours[i % strokeColours.size()];
        const QPolygonF line = toPixels(strokes[i].line);
        if (strokes[i].dot) {
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawEllipse(line.first(), 9, 9);
        } else {
            drawArrow(p, line, colour);
        }
        labels << labelPlace(strokes[i], line, labels, radius);
    }
    // Numbers last, so no arrow covers them.
    p.setFont(art::font("DejaVu Sans", 18, true));
    for (int i = 0; i < labels.size(); ++i) {
        const QColor colour = strokeColours[i % strokeColours.size()];
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(colour);
        p.drawEllipse(labels[i], radius, radius);
        p.setPen(Qt::white);
        p.drawText(QRectF(labels[i] - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)),
                   Qt::AlignCenter, QString::number(i + 1));
    }
}

void renderLetters() {
    const QHash<QString, Strokes> strokes = readStrokes();
    // File code, capital, small.
    const QList<std::array<QString, 3>> letters = {
        {"A", "A", "a"},  {"B", "B", "b"},  {"C", "C", "c"}, {"CC", "Ç", "ç"}, {"D", "D", "d"},
        {"E", "E", "e"},  {"EE", "Ə", "ə"}, {"F", "F", "f"}, {"G", "G", "g"},  {"GG", "Ğ", "ğ"},
        {"H", "H", "h"},  {"X", "X", "x"},  {"I", "İ", "i"}, {"II", "I", "ı"}, {"J", "J", "j"},
        {"K", "K", "k"},  {"Q", "Q", "q"},  {"L", "L", "l"}, {"M", "M", "m"},  {"N", "N", "n"},
        {"O", "O", "o"},  {"OO", "Ö", "ö"}, {"P", "P", "p"}, {"R", "R", "r"},  {"S", "S", "s"},
        {"SS", "Ş", "ş"}, {"T", "T", "t"},  {"U", "U", "u"}, {"UU", "Ü", "ü"}, {"V", "V", "v"},
        {"Y", "Y", "y"},  {"Z", "Z", "z"}};
    for (const auto &[code, capital, small] : letters) {
        for (const QString &form : {capital, small})
            if (!strokes.contains(form)) qFatal("strokes.txt has no %s", qPrintable(form));
        QImage image = art::canvas(width, height, QImage::Format_RGB32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        drawNotebook(p);
        drawForm(p, capital, strokes[capital], 240);
        drawForm(p, small, strokes[small], 665);
        p.end();
        art::saveJpeg(image, "media/IMAGE/" + code + ".JPG", 92);
    }
}

const art::Register reg("elyazma_letters", &renderLetters);

} // namespace
