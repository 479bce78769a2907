// The exercise screen as built from its design and as the pupil finds it
// after load; scaling on resize.

#include "ExerciseFixture.h"

#include "exercise/AutoSizeLabel.h"
#include "exercise/CaptionFrame.h"
#include "exercise/ControlBuilder.h"
#include "exercise/FormBDesign.h"
#include "services/ApplicationSetup.h"
#include "services/Twips.h"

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
        int i = 0;
        for (const ControlSpec &row : FormBDesign::controls()) {
            const QString name = controlName(row);
            QWidget *w = ex.get(name);
            switch (row.kind) {
            case ControlKind::Button:
                QCOMPARE(qobject_cast<QAbstractButton *>(w)->text(), QString::fromUtf8(row.caption));
                break;
            case ControlKind::Label:
                QVERIFY2(qobject_cast<QLabel *>(w), qPrintable(name));
                QCOMPARE(qobject_cast<AutoSizeLabel *>(w) != nullptr, row.fitsText);
                break;
            case ControlKind::Frame:
                QCOMPARE(qobject_cast<CaptionFrame *>(w)->caption(), QString::fromUtf8(row.caption));
                break;
            }
            if (!row.scaled) {
                QVERIFY(std::find(r.controlli.begin(), r.controlli.end(), w) == r.controlli.end());
                continue;
            }
            ++i;
            QCOMPARE(r.controlli[i].data(), w);
            QVERIFY2(qAbs(r.sinistra[i] - row.left) < twipsPerPixel, qPrintable(name));
            QVERIFY2(qAbs(r.sopra[i] - row.top) < twipsPerPixel, qPrintable(name));
            if (!row.fitsText) {
                QVERIFY2(qAbs(r.larghezza[i] - row.width) < twipsPerPixel, qPrintable(name));
                QVERIFY2(qAbs(r.altezza[i] - row.height) < twipsPerPixel, qPrintable(name));
            }
            QCOMPARE(r.dimcarattere[i], row.font.points);
        }
        QCOMPARE(r.numcontrolli, i);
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
            const QString name = QStringLiteral("Com%1").arg(i);
            QVERIFY2(ex.shown(name) && !ex.button(name)->isEnabled(), qPrintable(name));
        }
        for (const char *group : {"art1", "art2", "art3", "Masfem1", "Masfem2", "Singplu1", "Singplu2", "xy1", "xy2",
                                  "display1", "display6", "comaiuto", "Frame4", "MOSTRATEMPO", "FRASE_INTERA_B"})
            QVERIFY2(!ex.shown(QString::fromLatin1(group)), group);
        QVERIFY(ex.shown(QStringLiteral("VIA")) && ex.button(QStringLiteral("VIA"))->isEnabled());
        QCOMPARE(ex.form->focusWidget(), ex.get(QStringLiteral("VIA")));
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
        ex.form->resize(350, 500);
        QApplication::processEvents();
        QVERIFY2(qAbs(via->x() * 2 - small.x()) <= 4, qPrintable(QStringLiteral("%1 %2 %3 %4").arg(via->x()).arg(small.x()).arg(ex.form->frameGeometry().width()).arg(ex.form->width())));
        QVERIFY(qAbs(via->width() * 2 - small.width()) <= 4);
        QCOMPARE(via->y(), small.y());
        QWidget other;
        ex.tp.ridimschermo.registra(&other, {});
        ex.form->resize(700, 500);
        QApplication::processEvents();
        QVERIFY(qAbs(via->x() * 2 - small.x()) <= 4);
    }

    // A word label keeps its Left and grows to the right with a longer word,
    // also after scaling.
    void wordLabelFitsItsWordFromItsLeft()
    {
        Exercise ex;
        ex.startSentence(0);
        auto *word = ex.get<AutoSizeLabel>(QStringLiteral("Lbmostra3"));
        const int left = word->x();
        word->setText(QStringLiteral("precipitevolissimevolmente"));
        QCOMPARE(word->x(), left);
        QCOMPARE(word->width(), word->sizeHint().width());
        ex.form->setWindowState(Qt::WindowNoState);
        QApplication::processEvents();
        ex.form->resize(400, 300);
        QApplication::processEvents();
        QCOMPARE(word->width(), word->sizeHint().width());
        // Its design Left is 315 twips.
        QCOMPARE(word->x(), qRound(315.0 * ex.form->frameGeometry().width() / ex.tp.ridimschermo.larghezzainiziale));
    }
};

QTEST_MAIN(ScreenLayoutTest)
#include "ScreenLayoutTest.moc"
