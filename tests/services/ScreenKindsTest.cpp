// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The kinds of control the screens are built from: how a label meets a
// caption larger than its box, the frames' line and the keyboard focus mark.

#include "services/CaptionFrame.h"
#include "services/CaptionLabel.h"
#include "services/ColourButton.h"
#include "services/ControlBuilder.h"
#include "services/RectangleOutline.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTest>
#include <QTextDocument>

#include <array>
#include <utility>

namespace {

int changedPixels(const QImage &a, const QImage &b)
{
    int changed = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            // A change anyone sees, not a shade of the style's gradient.
            if (std::max({qAbs(p.red() - q.red()), qAbs(p.green() - q.green()), qAbs(p.blue() - q.blue())}) > 96)
                ++changed;
        }
    }
    return changed;
}

// A caption label that counts how often it is measured.
class MeasuredLabel : public CaptionLabel
{
public:
    using CaptionLabel::CaptionLabel;
    mutable int measures = 0;
    QSize sizeHint() const override
    {
        ++measures;
        return CaptionLabel::sizeHint();
    }
};

// A caption label that counts the geometry changes it is given.
class MovedLabel : public CaptionLabel
{
public:
    using CaptionLabel::CaptionLabel;
    int moves = 0;
    int resizes = 0;

protected:
    void moveEvent(QMoveEvent *event) override
    {
        ++moves;
        CaptionLabel::moveEvent(event);
    }
    void resizeEvent(QResizeEvent *event) override
    {
        ++resizes;
        CaptionLabel::resizeEvent(event);
    }
};

class CountedFrame : public CaptionFrame
{
public:
    using CaptionFrame::CaptionFrame;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        CaptionFrame::paintEvent(event);
    }
};

} // namespace

class ScreenKindsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    // A caption wider than a fixed box grows it on the side the alignment
    // leaves free, and a later short caption gives the box back.
    void boxGrowsOnTheFreeSide_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<int>("left"); // of the grown box, in pixels; the design box is 200..239
        QTest::newRow("left-aligned grows to the right") << int(Qt::AlignLeft | Qt::AlignTop) << 200;
        QTest::newRow("right-aligned grows to the left") << int(Qt::AlignRight | Qt::AlignTop) << -1;
        QTest::newRow("centred grows on both sides") << int(Qt::AlignCenter) << -2;
    }

    void boxGrowsOnTheFreeSide()
    {
        QFETCH(int, align);
        QFETCH(int, left);
        QWidget window;
        window.resize(400, 100);
        const std::array<ControlSpec, 1> design{{{.name = "Lb",
                                                  .caption = "x",
                                                  .left = 3000,
                                                  .top = 300,
                                                  .width = 600,
                                                  .height = 300,
                                                  .align = Qt::Alignment(align)}}};
        buildControls(design, &window);
        auto *label = window.findChild<QLabel *>(QStringLiteral("Lb"));
        QCOMPARE(label->geometry(), QRect(200, 20, 40, 20));
        // Set through the base class, as every screen's handlers do.
        static_cast<QLabel *>(label)->setText(QStringLiteral("a caption wider than its box"));
        const int need = label->sizeHint().width();
        QVERIFY(need > 40);
        QCOMPARE(label->width(), need);
        const int expectedLeft = left == -1 ? 240 - need : left == -2 ? 200 - (need - 40) / 2 : left;
        QCOMPARE(label->x(), expectedLeft);
        QVERIFY(window.rect().contains(label->geometry()));
        label->setText(QStringLiteral("x"));
        QCOMPARE(label->geometry(), QRect(200, 20, 40, 20));
    }

    // A wrapped label keeps its width and shows every word: it breaks
    // between words and grows downwards when two lines are not enough.
    void wrappedLabelBreaksBetweenWordsAndGrowsDown()
    {
        QWidget window;
        window.resize(400, 400);
        const std::array<ControlSpec, 1> design{{{.name = "display",
                                                  .index = 2,
                                                  .left = 150,
                                                  .top = 150,
                                                  .width = 2175,
                                                  .height = 735,
                                                  .font = {DesignFamily::Arial, 12, 700},
                                                  .fit = LabelFit::Wrapped,
                                                  .align = Qt::AlignCenter}}};
        buildControls(design, &window);
        auto *label = window.findChild<QLabel *>(QStringLiteral("display2"));
        QVERIFY(label->wordWrap());
        label->setText(QStringLiteral("Preposizione  e locuzione prep."));
        QCOMPARE(label->geometry(), QRect(10, 10, 145, 49));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) > label->width());
        label->setText(QStringLiteral("uno due tre quattro cinque sei sette otto nove dieci undici"));
        QCOMPARE(label->width(), 145);
        QCOMPARE(label->height(), label->heightForWidth(145));
        QVERIFY(label->height() > 49);
    }

    // A label sized to its caption follows a new font at once, as the
    // screen-scaling service gives it, and a new box from outside once the
    // move's events have run.
    void fittedLabelFollowsFontAndBox()
    {
        QWidget window;
        window.resize(600, 200);
        const std::array<ControlSpec, 1> design{{{.name = "Lbmostra",
                                                  .index = 1,
                                                  .caption = "parola",
                                                  .left = 150,
                                                  .top = 150,
                                                  .width = 75,
                                                  .height = 330,
                                                  .fit = LabelFit::Caption}}};
        buildControls(design, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *label = window.findChild<QLabel *>(QStringLiteral("Lbmostra1"));
        QCOMPARE(label->geometry(), QRect(QPoint(10, 10), label->sizeHint()));
        label->setGeometry(30, 40, 5, 22);
        QFont larger = label->font();
        larger.setPointSizeF(30);
        label->setFont(larger);
        QCOMPARE(label->geometry(), QRect(QPoint(30, 40), label->sizeHint()));
        label->setGeometry(50, 60, 5, 22);
        QApplication::processEvents();
        QCOMPARE(label->geometry(), QRect(QPoint(50, 60), label->sizeHint()));
    }

    // A caption label measures its caption as QLabel does, whatever the
    // alignment, frame, lines and font; the same caption measured again (the
    // measures are shared) gives the same size in each font.
    void captionIsMeasuredAsQLabelMeasuresIt_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("align");
        QTest::addColumn<bool>("framed");
        QTest::addColumn<bool>("wrapped");
        QTest::addColumn<int>("family");
        QTest::newRow("left") << QStringLiteral("Frasolino") << int(Qt::AlignLeft | Qt::AlignVCenter) << false << false
                              << int(DesignFamily::Arial);
        QTest::newRow("centred, heavy Bookman")
            << QStringLiteral("Idea originale: gruppo Frasolino") << int(Qt::AlignCenter) << false << false
            << int(DesignFamily::BookmanOldStyle);
        QTest::newRow("right, two lines") << QStringLiteral("errori %\n0") << int(Qt::AlignRight | Qt::AlignTop)
                                          << false << false << int(DesignFamily::Arial);
        QTest::newRow("framed, top left") << QStringLiteral("  risposte ") << int(Qt::AlignLeft | Qt::AlignTop) << true
                                          << false << int(DesignFamily::MsSansSerif);
        QTest::newRow("framed, bottom right") << QStringLiteral("12") << int(Qt::AlignRight | Qt::AlignBottom) << true
                                              << false << int(DesignFamily::Arial);
        QTest::newRow("wrapped") << QStringLiteral("Scegli se desideri fare un'analisi o solo i nomi.")
                                 << int(Qt::AlignHCenter | Qt::AlignTop) << false << true
                                 << int(DesignFamily::BookmanOldStyle);
        QTest::newRow("wrapped, framed") << QStringLiteral("Preposizione  e locuzione prep.")
                                         << int(Qt::AlignLeft | Qt::AlignTop) << true << true
                                         << int(DesignFamily::Arial);
        QTest::newRow("empty") << QString() << int(Qt::AlignCenter) << true << false << int(DesignFamily::Arial);
    }

    void captionIsMeasuredAsQLabelMeasuresIt()
    {
        QFETCH(QString, caption);
        QFETCH(int, align);
        QFETCH(bool, framed);
        QFETCH(bool, wrapped);
        QFETCH(int, family);
        QWidget window;
        auto *label = new CaptionLabel(wrapped ? LabelFit::Wrapped : LabelFit::Box, &window);
        label->setAlignment(Qt::Alignment(align));
        if (framed)
            label->setFrameShape(QFrame::Box);
        label->setText(caption);
        for (const double points : {8.25, 14.25, 27.75, 14.25}) {
            label->setFont(designFont(DesignFamily(family), points, 700));
            const QLabel &plain = *label;
            QCOMPARE(label->sizeHint(), plain.QLabel::sizeHint());
            for (const int width : {60, 145, 400})
                QCOMPARE(label->heightForWidth(width), plain.QLabel::heightForWidth(width));
        }
    }

    // A relayout gives a label its box and font together: it is placed once,
    // fitted in the new font before anything runs or paints, and not moved
    // again afterwards. A hidden one keeps the box until it is shown.
    void relayoutPlacesALabelOnceInItsNewFont()
    {
        QWidget window;
        window.resize(600, 300);
        auto *shown = new MovedLabel(LabelFit::Caption, &window);
        auto *hidden = new MovedLabel(LabelFit::Caption, &window);
        shown->setText(QStringLiteral("parola"));
        hidden->setText(QStringLiteral("nascosta"));
        hidden->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        shown->moves = shown->resizes = 0;
        QFont larger = shown->font();
        larger.setPointSizeF(30);
        shown->place(QRect(50, 60, 5, 22), larger);
        hidden->place(QRect(50, 200, 5, 22), larger);
        QCOMPARE(shown->font(), larger);
        QCOMPARE(shown->geometry(), QRect(QPoint(50, 60), shown->sizeHint()));
        QCOMPARE(std::pair(shown->moves, shown->resizes), std::pair(1, 1));
        QCOMPARE(hidden->geometry(), QRect(50, 200, 5, 22));
        QApplication::processEvents();
        QCOMPARE(shown->geometry(), QRect(QPoint(50, 60), shown->sizeHint()));
        QCOMPARE(std::pair(shown->moves, shown->resizes), std::pair(1, 1));
        hidden->show();
        QCOMPARE(hidden->geometry(), QRect(QPoint(50, 200), hidden->sizeHint()));
    }

    // A caption takes the focus only to be spoken: it builds no text
    // document for a keyboard selection, which each new caption would throw
    // away again.
    void focusedCaptionBuildsNoTextDocument()
    {
        QWidget window;
        auto *feedback = new CaptionLabel(LabelFit::Caption, &window);
        feedback->setText(QStringLiteral("bravo!"));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        feedback->setFocus();
        QCOMPARE(QApplication::focusWidget(), feedback);
        QVERIFY(feedback->findChildren<QTextDocument *>().isEmpty());
    }

    // The frame's line runs behind a caption it holds, and along the edge
    // where its container cuts it.
    // A new caption re-fits its own label, not the others of its container
    // (the status bar holds eight).
    void newCaptionFitsThatLabelAlone()
    {
        QWidget window;
        window.resize(300, 100);
        auto *clock = new MeasuredLabel(LabelFit::Caption, &window);
        auto *count = new MeasuredLabel(LabelFit::Caption, &window);
        clock->setText(QStringLiteral("0"));
        count->setText(QStringLiteral("_"));
        count->move(100, 0);
        window.show();
        QApplication::processEvents();
        clock->measures = 0;
        count->measures = 0;
        clock->setText(QStringLiteral("1000"));
        QVERIFY(clock->measures > 0);
        QCOMPARE(count->measures, 0);
        QCOMPARE(clock->size(), clock->sizeHint());
    }

    void counterStaysBetweenTheFramesCaptionAndLine_data()
    {
        QTest::addColumn<double>("points");
        QTest::newRow("room enough, the designed font") << 12.0;
        QTest::newRow("a font too tall for the box (a small screen, a large font setting)") << 30.0;
    }

    // The digits of a counter are placed off the frame's caption and off its
    // lower line, which runs whole beneath them.
    void counterStaysBetweenTheFramesCaptionAndLine()
    {
        QFETCH(double, points);
        QWidget window;
        window.resize(300, 100);
        auto *frame = new CaptionFrame(QStringLiteral("risposte"), &window);
        frame->setFont(designFont(DesignFamily::Arial, 9.75, 700));
        frame->setGeometry(10, 10, 120, 50);
        auto *count = new CaptionLabel(LabelFit::Caption, frame);
        count->setFont(designFont(DesignFamily::Arial, points, 700));
        count->setText(QStringLiteral("17"));
        count->move(40, 6); // over the caption, as the design places it
        window.show();
        QApplication::processEvents();
        const QRect held = frame->heldArea();
        QVERIFY2(held.contains(count->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                  .arg(count->x())
                                                                  .arg(count->y())
                                                                  .arg(count->width())
                                                                  .arg(count->height())));
        QCOMPARE(count->x(), 40);
        const QImage drawn = frame->grab().toImage();
        const int under = count->geometry().center().x();
        QVERIFY(drawn.pixelColor(under, frame->height() - 2).lightness() < 200);   // the dark line
        QCOMPARE(drawn.pixelColor(under, frame->height() - 1), QColor(Qt::white)); // and the light one
        // The digits are drawn: dark ink inside the label.
        QVERIFY(drawn.copy(count->geometry()).pixelColor(count->width() / 2, count->height() / 2).lightness() < 100
                || drawn.copy(count->geometry()).pixelColor(count->width() / 4, count->height() / 2).lightness() < 100);
    }

    // The clock's tick repaints the clock, not the status bar behind it, and
    // the clock still shows the bar's face around its digits.
    void newCaptionInAFrameRepaintsTheLabelAlone()
    {
        QWidget window;
        window.resize(300, 100);
        auto *bar = new CountedFrame(QString(), &window);
        QPalette blue = bar->palette();
        blue.setColor(QPalette::Window, Qt::blue);
        bar->setPalette(blue);
        bar->setGeometry(0, 0, 300, 60);
        auto *clock = new CaptionLabel(LabelFit::Caption, bar);
        clock->setText(QStringLiteral("9"));
        clock->move(40, 10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();
        bar->paints = 0;
        clock->setText(QStringLiteral("8"));
        QApplication::processEvents();
        QCOMPARE(bar->paints, 0);
        QCOMPARE(window.grab().toImage().pixelColor(clock->geometry().topLeft()), QColor(Qt::blue));
    }

    // A caption placed half over a thick outline's line, as the grade
    // screen's first line is, is read clear of it.
    void captionOverAnOutlineStaysClearOfItsLine()
    {
        QWidget window;
        window.resize(300, 200);
        auto *outline = new RectangleOutline(QRect(3, 15, 280, 170), Qt::blue, 10, &window);
        auto *line = new CaptionLabel(LabelFit::Caption, &window);
        line->setText(QStringLiteral("livello raggiunto"));
        line->move(60, 16);
        window.show();
        QApplication::processEvents();
        QVERIFY(outline->interior().contains(line->geometry()));
        QCOMPARE(line->x(), 60);
    }

    void frameLineRunsBehindItsCaptionsAndAlongTheCut()
    {
        QWidget window;
        window.resize(300, 60);
        QPalette white = window.palette();
        white.setColor(QPalette::Window, Qt::white);
        window.setPalette(white);
        const std::array<ControlSpec, 2> design{{
            {.name = "Frame1",
             .kind = ControlKind::Frame,
             .left = 150,
             .top = 150,
             .width = 2250,
             .height = 1500,
             .background = 0xFFFFFF},
            {.name = "Lrisposte",
             .container = "Frame1",
             .caption = "88",
             .left = 300,
             .top = 300,
             .width = 300,
             .height = 300,
             .opaque = false,
             .fit = LabelFit::Caption},
        }};
        buildControls(design, &window);
        auto *frame = window.findChild<CaptionFrame *>(QStringLiteral("Frame1"));
        auto *label = window.findChild<QLabel *>(QStringLiteral("Lrisposte"));
        label->setText(QString());
        // The frame reaches 50 px below the window: its lower line lies on the window's last rows.
        const QImage plain = frame->grab().toImage();
        const int cutBottom = window.height() - frame->y() - 2;
        QVERIFY(plain.pixelColor(frame->width() / 2, cutBottom).lightness() < 200);
        label->setText(QStringLiteral("88"));
        label->move(label->x(), cutBottom - label->height() / 2);
        // The frame's own painting, without the caption drawn over it.
        QImage held(frame->size(), QImage::Format_RGB32);
        frame->render(&held, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        const QPoint underCaption(label->geometry().center().x(), cutBottom);
        QVERIFY(label->geometry().contains(underCaption));
        QCOMPARE(held.pixelColor(underCaption), QColor(Qt::white));
    }

    // A caption too large for its button even when wrapped, as with another
    // font than the designed one, is drawn smaller, whole.
    void buttonCaptionIsNeverCut()
    {
        ColourButton button(QStringLiteral("CHIUDI FINESTRA"));
        button.setFace(Qt::white);
        button.setFont(designFont(DesignFamily::MsSansSerif, 30, 700));
        button.resize(90, 36);
        const QImage image = button.grab().toImage();
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y).lightness() < 60)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(ink.width() > 30);
        QVERIFY2(
            button.rect().adjusted(3, 3, -3, -3).contains(ink),
            qPrintable(QStringLiteral("%1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
    }

    // Once a key has been pressed, the focused button wears a mark anyone
    // sees, on every face colour of the screens.
    void focusedButtonIsMarkedOnEveryFace()
    {
        QWidget window;
        window.resize(400, 200);
        auto *first = new ColourButton(QStringLiteral("prima"), &window);
        auto *second = new ColourButton(QStringLiteral("seconda"), &window);
        first->setGeometry(10, 10, 150, 60);
        second->setGeometry(200, 10, 150, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), second);
        for (const QRgb face : {0xFFFFFFu, 0xFFFF00u, 0xC0C0C0u, 0x808080u, 0xAE8C62u, 0x8080FFu, 0xFF00FFu, 0x00C0C0u,
                                0x0000FFu, 0x000080u, 0x000000u}) {
            first->setFace(QColor(face));
            second->setFace(QColor(face));
            const QImage unfocused = first->grab().toImage();
            const QImage focused = second->grab().toImage();
            // At least a ring three pixels thick all round.
            const int ring = 2 * 3 * (150 + 60) - 4 * 9;
            QVERIFY2(changedPixels(unfocused, focused) >= ring, qPrintable(QColor(face).name()));
        }
    }
};

QTEST_MAIN(ScreenKindsTest)
#include "ScreenKindsTest.moc"
