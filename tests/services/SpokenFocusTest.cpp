// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The focus moves that carry speech, on a small window: a label parked on
// reads what it shows, a button given the focus says its text once; a label
// named after its caption says it in words.

#include "services/SpokenFocus.h"
#include "services/CaptionedName.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

QString accessibleName(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

} // namespace

class SpokenFocusTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        feedback = new QLabel(window.get());
        button = new QPushButton(QStringLiteral("Nome"), window.get());
        other = new QPushButton(QStringLiteral("Verbo"), window.get());
        layout->addWidget(feedback);
        layout->addWidget(button);
        layout->addWidget(other);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // The parked label reads what it shows and nothing once it is cleared,
    // also while another window is active and no focus-out reaches it.
    void parkedLabelReadsOnlyWhatItShows()
    {
        feedback->setText(QStringLiteral("Bravo !"));
        SpokenFocus::park(feedback);
        QCOMPARE(window->focusWidget(), feedback);
        QCOMPARE(accessibleName(feedback), QStringLiteral("Bravo !"));
        feedback->setText(QString());
        QCOMPARE(accessibleName(feedback), QString());
        QWidget front; // an error report in front of the exercise
        front.show();
        front.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&front));
        feedback->setText(QStringLiteral("No riprova"));
        SpokenFocus::park(feedback);
        feedback->setText(QString());
        QCOMPARE(accessibleName(feedback), QString());
        SpokenFocus::give(button, QStringLiteral("Nome?"));
        QCOMPARE(accessibleName(feedback), QString());
    }

    // The text goes with the focus: back by Tab, the button says nothing old.
    void givenTextLastsWhileTheButtonHasTheFocus()
    {
        SpokenFocus::give(button, QStringLiteral("Nome. Comune, proprio o collettivo?"));
        QCOMPARE(window->focusWidget(), button);
        QCOMPARE(button->accessibleDescription(), QStringLiteral("Nome. Comune, proprio o collettivo?"));
        other->setFocus();
        QCOMPARE(button->accessibleDescription(), QString());
        SpokenFocus::give(button, QStringLiteral("Parte variabile o parte invariabile?"));
        other->setFocus();
        button->setFocus();
        QCOMPARE(button->accessibleDescription(), QString());
    }

    // Told news is said by the label, which holds the focus for the button
    // until the next key; that key goes back to the button and acts on it.
    void toldNewsIsHeldByTheLabelUntilTheNextKey()
    {
        int clicks = 0;
        connect(button, &QPushButton::clicked, window.get(), [&clicks] { ++clicks; });
        button->setFocus();
        SpokenFocus::tell(button, feedback, QStringLiteral("risposte 6, errori 2"));
        QCOMPARE(window->focusWidget(), feedback);
        QCOMPARE(accessibleName(feedback), QStringLiteral("risposte 6, errori 2"));
        SpokenFocus::tell(feedback, feedback, QStringLiteral("risposte 6, errori 2"));
        // The window system sends the release to whatever has the focus then.
        QTest::keyPress(feedback, Qt::Key_Space);
        QTest::keyRelease(window->focusWidget(), Qt::Key_Space);
        QCOMPARE(window->focusWidget(), button);
        QCOMPARE(clicks, 1);
        QCOMPARE(accessibleName(feedback), QString());
        SpokenFocus::tell(button, feedback, QStringLiteral("Premi di nuovo FINE per uscire"));
        QTest::keyClick(feedback, Qt::Key_Tab);
        QCOMPARE(window->focusWidget(), other);
        QCOMPARE(clicks, 1);
    }

    // A captioned label says what its number counts, its signs in words,
    // and follows the text; an empty pattern silences a bare sign.
    void captionedNamesSayTheirSignsInWords()
    {
        auto *counter = new QLabel(QStringLiteral("_"), window.get());
        auto *question = new QLabel(QStringLiteral("domanda n° 11"), window.get());
        auto *percent = new QLabel(QStringLiteral("%"), window.get());
        CaptionedName::nameAs(counter, QStringLiteral("risposte %1"));
        CaptionedName::nameAs(question, QStringLiteral("%1"));
        CaptionedName::nameAs(percent, QString());
        QCOMPARE(accessibleName(counter), QStringLiteral("risposte 0"));
        counter->setText(QStringLiteral("6"));
        QCOMPARE(accessibleName(counter), QStringLiteral("risposte 6"));
        QCOMPARE(accessibleName(question), QStringLiteral("domanda numero 11"));
        QCOMPARE(accessibleName(percent), QString());
        QCOMPARE(percent->text(), QStringLiteral("%"));
    }

    void cleanup() { window.reset(); }

private:
    std::unique_ptr<QWidget> window;
    QLabel *feedback = nullptr;
    QPushButton *button = nullptr;
    QPushButton *other = nullptr;
};

QTEST_MAIN(SpokenFocusTest)
#include "SpokenFocusTest.moc"
