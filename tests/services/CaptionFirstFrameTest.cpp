// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/CaptionFrame.h"
#include "services/CaptionLabel.h"
#include "services/Ridimschermo.h"

#include <QTest>

namespace {

// A window of caption labels, registered for scaling at its design size and
// re-placed at every resize, as the screens are; shown, it is maximized, and
// under a window manager framed only then.
class CaptionWindow final : public QWidget
{
public:
    explicit CaptionWindow(Ridimschermo &scaling) : m_scaling(scaling)
    {
        resize(296, 196);
        const CaptionFittingHeld held;
        plain = new CaptionLabel(LabelFit::Caption, this);
        plain->setText(QStringLiteral("Classifica la parte"));
        plain->setGeometry(20, 20, 100, 20);
        frame = new CaptionFrame(QStringLiteral("risposte"), this);
        frame->setGeometry(20, 80, 120, 60);
        framed = new CaptionLabel(LabelFit::CentredCaption, frame);
        framed->setText(QStringLiteral("12"));
        framed->setGeometry(10, 20, 100, 30);
        for (CaptionLabel *label : {plain, framed}) {
            QFont font = label->font();
            font.setPointSizeF(11);
            label->setFont(font);
        }
        m_scaling.registra(this, {plain, frame, framed});
    }

    CaptionLabel *plain;
    CaptionFrame *frame;
    CaptionLabel *framed;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        if (m_scaling.finestra == this && isVisible())
            m_scaling.ridimensiona();
    }

private:
    Ridimschermo &m_scaling;
};

// What a label looked like in its first paint.
class FirstPaint final : public QObject
{
public:
    explicit FirstPaint(QWidget *label) { label->installEventFilter(this); }

    bool painted = false;
    QRect geometry;
    QFont font;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            const auto *label = static_cast<QWidget *>(watched);
            painted = true;
            geometry = label->geometry();
            font = label->font();
        }
        return false;
    }
};

} // namespace

class CaptionFirstFrameTest : public QObject
{
    Q_OBJECT

private slots:
    // The first frame already shows every caption fitted in the font of the
    // size the window ends up with, however late the window's frame arrives.
    void firstFrameShowsCaptionsFittedAtTheirFinalSize();
};

void CaptionFirstFrameTest::firstFrameShowsCaptionsFittedAtTheirFinalSize()
{
    Ridimschermo scaling;
    CaptionWindow window(scaling);
    FirstPaint plain(window.plain);
    FirstPaint framed(window.framed);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(plain.painted && framed.painted);
    QCoreApplication::processEvents();
    QVERIFY(window.isMaximized());

    QCOMPARE(plain.font, window.plain->font());
    QCOMPARE(plain.geometry, window.plain->geometry());
    QCOMPARE(plain.geometry.size(), window.plain->sizeHint());
    QCOMPARE(framed.font, window.framed->font());
    QCOMPARE(framed.geometry, window.framed->geometry());
    QVERIFY(window.frame->rect().contains(framed.geometry));
    // Scaled up from the design, not left at its design font.
    QVERIFY(window.plain->font().pointSizeF() > 11);
}

QTEST_MAIN(CaptionFirstFrameTest)
#include "CaptionFirstFrameTest.moc"
