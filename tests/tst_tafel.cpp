#include "Tafel.h"
#include "controls/Application.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/TextStrip.h"
#include "support/TestSupport.h"

#include <QSet>
#include <QTest>

using tafel::LetterRow;
using tafel::Side;

Q_DECLARE_METATYPE(const LetterRow *)

class TafelTest : public QObject {
    Q_OBJECT

    RecordingMedia media;
    ReportRecorder reports;
    TForm_Tafel *board = nullptr;

    ctl::Label *label(const char *suffix) {
        return control<ctl::Label>(board, "Label" + QString::fromLatin1(suffix));
    }
    ctl::Image *picture(const char *suffix) {
        return control<ctl::Image>(board, "Image" + QString::fromLatin1(suffix));
    }
    ctl::Panel *previewOf(Side side) { return side == Side::Left ? board->Panel6 : board->Panel7; }
    ctl::Panel *otherPreview(Side side) {
        return side == Side::Left ? board->Panel7 : board->Panel6;
    }
    ctl::Image *speakerOf(Side side) {
        return side == Side::Left ? board->ImageLautsprecher1 : board->ImageLautsprecher2;
    }
    static QString shownPath(ctl::Image *image) { return image->picture().text("path"); }

    void addRows() {
        QTest::addColumn<const LetterRow *>("row");
        for (const LetterRow &row : tafel::letters())
            QTest::newRow(row.suffix) << &row;
    }

private slots:
    void init() {
        Form_Tafel = board = new TForm_Tafel;
        board->create(true);
        media.clear();
        media.missing.clear();
        reports.messages.clear();
    }
    void cleanup() {
        delete board;
        Form_Tafel = board = nullptr;
    }

    void startState() {
        QCOMPARE(board->windowTitle(), QString("ABC lövhə") + QString(40, ' ') +
                                           "ZEMIKO (Zemiko) version 2.0" + QString(43, ' ') +
                                           ZEMIKO_WEB_ADDRESS);
        QCOMPARE(board->TextName->text(), QString("Zemiko"));
        QCOMPARE(board->TextPlus->text(), QString("Azərbaycan əlifbasında birinci addım"));
        for (QWidget *hidden :
             std::initializer_list<QWidget *>{board->Panel6, board->Panel7,
                                              board->ImageLautsprecher1, board->ImageLautsprecher2})
            QVERIFY(hidden->isHidden());
        QVERIFY(!board->Image31->hasPicture() && !board->Image32->hasPicture());
        QCOMPARE(picture("X")->toolTip(), QString("xoruz"));
        QCOMPARE(board->findChildren<ctl::Image *>().size(), 32 + 4);
        for (const char *hintless : {"A", "Z"})
            QVERIFY(picture(hintless)->toolTip().isEmpty());
    }

    void design_data() { addRows(); }
    void design() {
        QFETCH(const LetterRow *, row);
        ctl::Label *l = label(row->suffix);
        QCOMPARE(l->parentWidget()->geometry(),
                 QRect(2 + 112 * (row->column - 1), 2 + 157 * (row->row - 1), 111, 156));
        QCOMPARE(l->text(), QString::fromUtf8(row->caption));
        QCOMPARE(l->fontColor(), ctl::bgr(row->designFontColor));
        QCOMPARE(l->background(), ctl::colors::white);
        QCOMPARE(l->geometry(), QRect(0, 0, 111, 59));
        QCOMPARE(picture(row->suffix)->geometry(), QRect(0, 61, 111, 95));
        // The preview never covers the cell it belongs to.
        const QRect cell = l->parentWidget()->geometry();
        QVERIFY(!previewOf(row->side)->geometry().intersects(cell));
    }

    void hover_data() {
        QTest::addColumn<const LetterRow *>("row");
        QTest::addColumn<bool>("overPicture");
        for (const LetterRow &row : tafel::letters()) {
            QTest::addRow("%s label", row.suffix) << &row << false;
            QTest::addRow("%s picture", row.suffix) << &row << true;
        }
    }
    void hover() {
        QFETCH(const LetterRow *, row);
        QFETCH(bool, overPicture);
        QWidget *target = overPicture ? static_cast<QWidget *>(picture(row->suffix))
                                      : static_cast<QWidget *>(label(row->suffix));
        input::move(target);
        QVERIFY(previewOf(row->side)->isVisible());
        QVERIFY(otherPreview(row->side)->isHidden());
        QCOMPARE(board->TextName->text(), QString::fromUtf8(row->keyWord));
        QCOMPARE(board->TextPlus->text(), QString::fromUtf8(row->wordList));
        QCOMPARE(label(row->suffix)->background(), tafel::groupColor(row->group));
        QCOMPARE(label(row->suffix)->fontColor(), ctl::colors::white);
        const QString large = row->side == Side::Left ? "Image31" : "Image32";
        QCOMPARE(media.loads, QStringList{QString::fromLatin1(row->picture) + " -> " + large});

        input::leave(target);
        QVERIFY(previewOf(row->side)->isHidden());
        QCOMPARE(label(row->suffix)->background(), ctl::colors::white);
        QCOMPARE(label(row->suffix)->fontColor(), tafel::groupColor(row->group));
        QCOMPARE(board->TextName->text(), QString::fromUtf8(row->keyWord));
        QCOMPARE(board->TextPlus->text(), QString::fromUtf8(row->wordList));
        QVERIFY(media.embedded.isEmpty() && media.files.isEmpty());
    }

    void clicks_data() { addRows(); }
    void clicks() {
        QFETCH(const LetterRow *, row);
        input::click(label(row->suffix));
        QCOMPARE(media.embedded, QList<int>{row->sound});
        input::click(picture(row->suffix));
        QCOMPARE(media.files, QStringList{QString::fromLatin1(row->recording)});
        QCOMPARE(media.embedded, QList<int>{row->sound});
        QVERIFY(speakerOf(Side::Left)->isHidden() && speakerOf(Side::Right)->isHidden());
    }

    void pressShowsOwnSidesLoudspeaker_data() { addRows(); }
    void pressShowsOwnSidesLoudspeaker() {
        QFETCH(const LetterRow *, row);
        for (QWidget *target : {static_cast<QWidget *>(label(row->suffix)),
                                static_cast<QWidget *>(picture(row->suffix))}) {
            input::press(target, Qt::RightButton);
            QVERIFY(speakerOf(row->side)->isVisibleTo(previewOf(row->side)));
            QVERIFY(speakerOf(row->side == Side::Left ? Side::Right : Side::Left)->isHidden());
            input::release(target, Qt::RightButton);
            QVERIFY(speakerOf(row->side)->isHidden());
        }
        QVERIFY(media.embedded.isEmpty() && media.files.isEmpty());
    }

    void handlerFamilies() {
        const QStringList names = board->handlers().keys();
        auto count = [&](const QString &ending) {
            return std::count_if(names.begin(), names.end(),
                                 [&](const QString &n) { return n.endsWith(ending); });
        };
        QCOMPARE(count("MouseDown"), 28);
        QCOMPARE(count("MouseUp"), 29);
        QCOMPARE(count("MouseMove"), 32);
        QCOMPARE(count("MouseLeave"), 32);
        QCOMPARE(count("Click"), 64);
        for (const char *absent :
             {"LabelAMouseDown", "LabelCMouseDown", "LabelDMouseDown", "LabelEMouseDown",
              "LabelAMouseUp", "LabelDMouseUp", "LabelEMouseUp"})
            QVERIFY2(!names.contains(absent), absent);
        const LetterRow &c = tafel::letter("C");
        QCOMPARE(QString(c.labelDown), QString("LabelBMouseDown"));
        QCOMPARE(QString(c.pictureDown), QString("LabelCCMouseDown"));
        QCOMPARE(QString(c.labelUp), QString("LabelCMouseUp"));
    }

    void sameSideMove_data() {
        QTest::addColumn<bool>("leaveFirst");
        QTest::newRow("leave, then move") << true;
        QTest::newRow("move, then leave") << false;
    }
    void sameSideMove() {
        QFETCH(bool, leaveFirst);
        input::move(label("A"));
        if (leaveFirst) {
            input::leave(label("A"));
            input::move(label("B"));
        } else {
            input::move(label("B"));
            input::leave(label("A"));
        }
        input::move(label("B"));
        QVERIFY(board->Panel7->isVisible());
        QCOMPARE(shownPath(board->Image32), QString("IMAGE\\BALIQ.JPG"));
        QCOMPARE(label("B")->background(), tafel::groupColor(tafel::Group::Consonant));
        QCOMPARE(label("A")->background(), ctl::colors::white);
        QCOMPARE(label("A")->fontColor(), tafel::groupColor(tafel::Group::Vowel));
    }

    void leavingCcUncoversD() {
        input::move(label("CC"));
        QVERIFY(board->Panel7->geometry().contains(label("D")->parentWidget()->geometry()));
        QVERIFY(board->Panel7->isVisible());
        input::leave(label("CC"));
        QVERIFY(board->Panel7->isHidden());
        input::move(label("D"));
        QVERIFY(board->Panel6->isVisible());
        QVERIFY(board->Panel6->geometry().contains(label("A")->parentWidget()->geometry()));
    }

    void lowerRowsPreviewAbove() {
        input::move(label("S"));
        QVERIFY(board->Panel6->isVisible());
        const QRect cell = label("S")->parentWidget()->geometry();
        QCOMPARE(board->Panel6->geometry().left(), cell.left());
        QVERIFY(board->Panel6->geometry().bottom() < cell.top());
    }

    void crossingTheStripBetweenLabelAndPicture() {
        input::move(label("K"));
        input::leave(label("K"));
        QVERIFY(board->Panel6->isHidden());
        QCOMPARE(label("K")->background(), ctl::colors::white);
        input::move(picture("K"));
        QVERIFY(board->Panel6->isVisible());
        QCOMPARE(label("K")->fontColor(), ctl::colors::white);
    }

    void doubleClickPlaysOnce() {
        int shown = 0;
        auto down = label("B")->mouse.handlers.onMouseDown;
        label("B")->mouse.handlers.onMouseDown = [&] {
            ++shown;
            down();
        };
        input::doubleClick(label("B"));
        QCOMPARE(media.embedded, QList<int>{2});
        QCOMPARE(shown, 2);
        QVERIFY(board->ImageLautsprecher2->isHidden());
    }

    void firstLeaveSettlesTheVowelColour_data() {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("startsRed");
        for (const char *s : {"E", "EE", "I", "OO", "UU"})
            QTest::newRow(s) << QString(s) << true;
        for (const char *s : {"A", "II", "O", "U"})
            QTest::newRow(s) << QString(s) << false;
    }
    void firstLeaveSettlesTheVowelColour() {
        QFETCH(QString, suffix);
        QFETCH(bool, startsRed);
        ctl::Label *l = control<ctl::Label>(board, "Label" + suffix);
        const QColor vowel = tafel::groupColor(tafel::Group::Vowel);
        QCOMPARE(l->fontColor(), startsRed ? ctl::colors::red : vowel);
        input::move(l);
        input::leave(l);
        QCOMPARE(l->fontColor(), vowel);
    }

    void hidingKeepsEverything() {
        input::move(label("EE"));
        input::leave(label("EE"));
        input::move(label("Q"));
        board->close();
        QVERIFY(board->isHidden());
        board->show();
        QCOMPARE(board->TextName->text(), QString("qurd"));
        QCOMPARE(board->TextPlus->text(), QString("qaz - qız - quş - qaş - qonaq - qar"));
        QCOMPARE(shownPath(board->Image31), QString("IMAGE\\QURD.JPG"));
        QVERIFY(board->Panel6->isVisible());
        QCOMPARE(label("EE")->fontColor(), tafel::groupColor(tafel::Group::Vowel));
    }

    void keyWordKeepsItsSpaces() {
        input::move(picture("EE"));
        QCOMPARE(board->TextName->text(), QString(" əlcək "));
    }

    // Qt sends the control under the pointer a leave as a modal report opens;
    // the pointer never left, so the preview stays up with its earlier picture
    // until it really moves elsewhere.
    void reportBoxKeepsThePreview() {
        input::move(label("M"));
        media.missing << "IMAGE\\NAR.JPG";
        {
            RealErrorBoxes boxes(reports);
            input::move(label("N"));
            QCOMPARE(boxes.shown, 1);
        }
        QVERIFY(board->Panel6->isVisible());
        QCOMPARE(shownPath(board->Image31), QString("IMAGE\\MESE.JPG"));
        QCOMPARE(label("N")->fontColor(), ctl::colors::white);
        input::move(label("N"), QPoint(7, 7)); // still there: nothing left
        QCOMPARE(label("N")->fontColor(), ctl::colors::white);
        media.missing.clear();
        input::move(label("P"));
        QCOMPARE(label("N")->fontColor(), tafel::groupColor(tafel::Group::Consonant));
        QCOMPARE(label("N")->background(), ctl::colors::white);
        QVERIFY(board->Panel7->isVisible());
    }

    void missingPictureReportsOnEveryMove() {
        input::move(label("M"));
        media.missing << "IMAGE\\NAR.JPG";
        input::move(label("N"));
        QCOMPARE(reports.messages.size(), 1);
        QVERIFY(reports.messages.first().contains("NAR.JPG"));
        QVERIFY(board->Panel6->isVisible());
        QCOMPARE(board->TextName->text(), QString("nar"));
        QCOMPARE(label("N")->fontColor(), ctl::colors::white);
        QCOMPARE(shownPath(board->Image31), QString("IMAGE\\MESE.JPG"));
        input::move(label("N"), QPoint(6, 6));
        QCOMPARE(reports.messages.size(), 2);
    }
};

QTEST_MAIN(TafelTest)
#include "tst_tafel.moc"
