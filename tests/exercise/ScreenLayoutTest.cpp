// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise screen as built from its design and as the pupil finds it
// after load; scaling on resize.

#include "ExerciseFixture.h"

#include "exercise/FormBDesign.h"
#include "services/ApplicationSetup.h"
#include "services/CaptionFrame.h"
#include "services/CaptionLabel.h"
#include "services/ControlBuilder.h"
#include "services/Twips.h"

// The tests that need a screen each build their own Exercise, so none depends on another's window
// size or registration. Those that resize first take the window out of its initial state and let
// the event loop run, so that the new size has reached the controls before they are measured.
class ScreenLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    // Every row of the design is a widget of its kind with its name, caption
    // and font, registered for scaling with its design geometry, except the
    // one label that is never scaled.
    void everyDesignedControlIsBuiltAndRegistered()
    {
        Exercise ex;
        const Ridimschermo &r = ex.tp.ridimschermo;
        QCOMPARE(r.finestra.data(), ex.form.get());
        // Counts the registered controls and is raised before each use, so the arrays of
        // Ridimschermo are read from index 1 and slot 0 is never compared.
        int i = 0;
        for (const ControlSpec &row : FormBDesign::controls()) {
            const QString name = controlName(row);
            QWidget *w = ex.get(name);
            switch (row.kind) {
            case ControlKind::Button:
                QCOMPARE(qobject_cast<QAbstractButton *>(w)->text(), QString::fromUtf8(row.caption));
                break;
            case ControlKind::Label:
                QVERIFY2(qobject_cast<CaptionLabel *>(w), qPrintable(name));
                QCOMPARE(qobject_cast<CaptionLabel *>(w)->fit(), row.fit);
                break;
            case ControlKind::Frame:
                QCOMPARE(qobject_cast<CaptionFrame *>(w)->caption(), QString::fromUtf8(row.caption));
                break;
            case ControlKind::Outline:
            case ControlKind::Dot:
                QFAIL("the exercise screen has no outline and no dot");
            }
            // An unscaled row must be absent from the registration and takes no slot. Leaving
            // before the increment keeps the rest aligned: if the tenth row is unscaled, the
            // eleventh is looked for in slot 10.
            if (!row.scaled) {
                QVERIFY(std::find(r.controlli.begin(), r.controlli.end(), w) == r.controlli.end());
                continue;
            }
            ++i;
            QCOMPARE(r.controlli[i].data(), w);
            // The registered geometry is in twips like the design, and may differ from it by less
            // than one pixel's worth.
            QVERIFY2(qAbs(r.sinistra[i] - row.left) < twipsPerPixel, qPrintable(name));
            QVERIFY2(qAbs(r.sopra[i] - row.top) < twipsPerPixel, qPrintable(name));
            // A LabelFit::Caption row is held to its left and top only; its width and height need
            // not match the design.
            if (row.fit != LabelFit::Caption) {
                QVERIFY2(qAbs(r.larghezza[i] - row.width) < twipsPerPixel, qPrintable(name));
                QVERIFY2(qAbs(r.altezza[i] - row.height) < twipsPerPixel, qPrintable(name));
            }
            QCOMPARE(r.dimcarattere[i], row.font.points);
        }
        QCOMPARE(r.numcontrolli, i);
        // The fixed total catches a row lost from the design table itself, which the comparison
        // with numcontrolli would miss because both sides would shrink together.
        QCOMPARE(i, 66);
    }

    void loadLeavesOnlyViaToPress()
    {
        Exercise ex;
        QCOMPARE(ex.form->windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(ex.background(), QColor(0x91C691));
        QCOMPARE(ex.text(QStringLiteral("AVVISO")), QStringLiteral("Clicca sul tasto VIA per partire"));
        QCOMPARE(ex.tp.player.cues(), QStringList{QStringLiteral("premivia")});
        for (int i = 1; i <= 11; ++i) {
            // Shown and disabled are both required: a hidden button would leave a gap on the
            // screen, and an enabled one could be pressed before a sentence is there.
            const QString name = QStringLiteral("Com%1").arg(i);
            QVERIFY2(ex.shown(name) && !ex.button(name)->isEnabled(), qPrintable(name));
        }
        for (const char *group : {"art1", "art2", "art3", "Masfem1", "Masfem2", "Singplu1", "Singplu2", "xy1", "xy2",
                                  "display1", "display6", "comaiuto", "Frame4", "MOSTRATEMPO", "FRASE_INTERA_B"})
            QVERIFY2(!ex.shown(QString::fromLatin1(group)), group);
        QVERIFY(ex.shown(QStringLiteral("VIA")) && ex.button(QStringLiteral("VIA"))->isEnabled());
        QCOMPARE(ex.form->focusWidget(), ex.get(QStringLiteral("VIA")));
        // The counters on the screen start as "_" although the state behind them already reads
        // "0", as checked below.
        for (const char *counter : {"Lrisposte", "Lerrori", "Lpercentuale"})
            QCOMPARE(ex.text(QString::fromLatin1(counter)), QStringLiteral("_"));
        QCOMPARE(ex.text(QStringLiteral("Lbclock")), QStringLiteral("0"));
        QCOMPARE(ex.state.temporecord, qint16(200));
        QCOMPARE(ex.state.risposte.text(), QStringLiteral("0"));
        QCOMPARE(ex.state.errori.text(), QStringLiteral("0"));
        QCOMPARE(ex.state.maxrisposte, 20);
        QCOMPARE(ex.state.numerofrasi, 26);
        QVERIFY(!ex.state.cronometro);
        // A disabled button still wears its own face.
        QCOMPARE(ex.button(QStringLiteral("Com1"))->palette().color(QPalette::Disabled, QPalette::Button),
                 QColor(0xFFE0C0));
        // The palette alone does not prove what is painted, so a pixel of the drawn button is
        // sampled too. A light grey such as (240, 240, 240) passes the red test but fails the
        // upper limit on green, while 0xFFE0C0, with green 224, would pass both.
        const QImage face = ex.button(QStringLiteral("Com11"))->grab().toImage();
        const QColor middle = face.pixelColor(face.width() / 2, face.height() / 4);
        QVERIFY2(middle.red() > 200 && middle.green() > 150 && middle.green() < 230, qPrintable(middle.name()));
    }

    // On resize the registered controls follow the window; a screen that no
    // longer owns the registration leaves them alone.
    void resizeRescalesOnlyTheRegisteredWindow()
    {
        Exercise ex;
        ex.form->setWindowState(Qt::WindowNoState);
        QApplication::processEvents();
        ex.form->resize(700, 500);
        QApplication::processEvents();
        QCOMPARE(ex.form->width(), 700);
        QWidget *via = ex.get(QStringLiteral("VIA"));
        const QRect small = via->geometry();
        // Only the width is halved, so x and width must halve while y stays exactly as it was.
        // Doubling the new values also doubles their rounding error, hence the tolerance: an x of
        // 301 scaled to 150 comes back as 300.
        ex.form->resize(350, 500);
        QApplication::processEvents();
        QVERIFY(qAbs(via->x() * 2 - small.x()) <= 4);
        QVERIFY(qAbs(via->width() * 2 - small.width()) <= 4);
        QCOMPARE(via->y(), small.y());
        QWidget other;
        // Registering another window takes the registration away from the form. Back at 700 pixels
        // the button must keep its halved x; had it been rescaled, x would equal small.x and the
        // doubled value would be too large by that amount.
        ex.tp.ridimschermo.registra(&other, {});
        ex.form->resize(700, 500);
        QApplication::processEvents();
        QVERIFY(qAbs(via->x() * 2 - small.x()) <= 4);
    }

    // The summary column shows the pressed button's caption whole at every
    // screen size: it wraps between words within its two lines' height.
    void summaryShowsEveryCaptionWhole_data()
    {
        QTest::addColumn<QSize>("window");
        for (const QSize size : {QSize(800, 600), QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)})
            QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()))) << size;
    }

    void summaryShowsEveryCaptionWhole()
    {
        QFETCH(QSize, window);
        Exercise ex;
        ex.form->setWindowState(Qt::WindowNoState);
        QApplication::processEvents();
        ex.form->resize(window);
        QApplication::processEvents();
        auto *summary = ex.label(QStringLiteral("display2"));
        summary->show();
        // Taken once before any caption is set, so the loop can check that no caption, however
        // long, changes the label's geometry.
        const QRect box = summary->geometry();
        for (const ControlSpec &row : FormBDesign::controls()) {
            if (row.kind != ControlKind::Button || !row.visible)
                continue;
            const QString caption = QString::fromUtf8(row.caption);
            summary->setText(caption);
            const QString name = controlName(row);
            QCOMPARE(summary->geometry(), box);
            // The caption as the label lays it out lies inside the label.
            const QRect contents = summary->contentsRect();
            // The wrap flag and the alignment must match the label's own: without the flag a long
            // caption would be measured as a single line, and without the alignment the rectangle
            // could lie elsewhere than the drawn text. A label 40 pixels high holds two lines of
            // 18 but not two of 22.
            const int wrap = summary->wordWrap() ? int(Qt::TextWordWrap) : 0;
            const QRect laidOut =
                summary->fontMetrics().boundingRect(contents, wrap | int(summary->alignment()), caption);
            QVERIFY2(contents.contains(laidOut), qPrintable(name));
        }
    }

    // A word label keeps its Left and grows to the right with a longer word,
    // also after scaling.
    void wordLabelFitsItsWordFromItsLeft()
    {
        Exercise ex;
        ex.startSentence(0);
        auto *word = ex.get<CaptionLabel>(QStringLiteral("Lbmostra3"));
        const int left = word->x();
        // No events are processed between this call and the checks, so the label has to take its
        // new width at once, with its left edge unmoved.
        word->setText(QStringLiteral("precipitevolissimevolmente"));
        QCOMPARE(word->x(), left);
        QCOMPARE(word->width(), word->sizeHint().width());
        ex.form->setWindowState(Qt::WindowNoState);
        QApplication::processEvents();
        ex.form->resize(400, 300);
        QApplication::processEvents();
        // The width is compared with a fresh size hint, because the one from before the resize
        // need not hold any more. The left edge follows the ratio of the outer window width to
        // larghezzainiziale: with 12600 there and a width of 400, 315 * 400 / 12600 puts it at 10.
        QCOMPARE(word->width(), word->sizeHint().width());
        // Its design Left is 315 twips.
        QCOMPARE(word->x(), qRound(315.0 * ex.form->frameGeometry().width() / ex.tp.ridimschermo.larghezzainiziale));
    }
};

QTEST_MAIN(ScreenLayoutTest)
#include "ScreenLayoutTest.moc"
