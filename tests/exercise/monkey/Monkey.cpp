// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "monkey/Monkey.h"

#include "exercise/FormB.h"
#include "fakes/TestPlatform.h"
#include "services/SecondPress.h"
#include "state/Modulo1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {

// The order of names within a group matters: checkScreen() collects the visible buttons in this
// order and compares the list as a whole with the tally's group. Each name must belong to a button
// on the exercise screen, because the checks use the result of named() without a null test.
const QStringList answerGroups[] = {
    {QStringLiteral("Com10"), QStringLiteral("Com11")},
    {QStringLiteral("Com1"), QStringLiteral("Com2"), QStringLiteral("Com3"), QStringLiteral("Com4"),
     QStringLiteral("Com5"), QStringLiteral("Com6"), QStringLiteral("Com7"), QStringLiteral("Com8"),
     QStringLiteral("Com9")},
    {QStringLiteral("art1"), QStringLiteral("art2"), QStringLiteral("art3")},
    {QStringLiteral("Masfem1"), QStringLiteral("Masfem2")},
    {QStringLiteral("Singplu1"), QStringLiteral("Singplu2")},
    {QStringLiteral("xy1"), QStringLiteral("xy2")},
};

// Each key comes with the text its event carries; keys that type no character have an empty
// string.
const std::pair<Qt::Key, const char *> keys[] = {
    {Qt::Key_Space, " "},     {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"}, {Qt::Key_Tab, "\t"}, {Qt::Key_Backtab, ""},
    {Qt::Key_Escape, "\x1b"}, {Qt::Key_Up, ""},       {Qt::Key_Down, ""},    {Qt::Key_Left, ""},  {Qt::Key_Right, ""},
    {Qt::Key_A, "a"},         {Qt::Key_V, "v"},       {Qt::Key_F1, ""},      {Qt::Key_Home, ""},  {Qt::Key_End, ""},
};

// Top-level widgets with other object names are left alone, so a new window takes no part in
// clicks, keys and layout checks until its name is added here.
bool isOurs(const QWidget *w)
{
    const QString name = w->objectName();
    return name == QLatin1String("FormB") || name == QLatin1String("FRM_ERRORI")
           || name == QLatin1String("classificaform");
}

// A missing label yields a marker such as "<no Label1>" instead of a null access, so the
// comparison that uses it fails with a readable message.
QString labelText(const QWidget *window, const QString &name)
{
    const auto *label = window->findChild<QLabel *>(name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

} // namespace

// The filter sits on the application so that it sees the report and the grade screen when they are
// shown later; the exercise screen is hooked at once. The form, state, clock and exit counter are
// held by reference and must outlive this object.
Monkey::Monkey(FormB &form, Modulo1 &state, FakeClock &clock, const int &uscite, int modo, quint64 seed)
    : m_form(form), m_state(state), m_clock(clock), m_uscite(uscite), m_tally(state.bank, modo), m_seed(seed),
      m_rng(seed)
{
    qApp->installEventFilter(this);
    hook(&m_form);
}

// Blocks in a private event loop until finish() quits it. An empty string means that no check
// failed.
QString Monkey::run(int actions)
{
    m_actions = actions;
    QTimer::singleShot(0, this, &Monkey::step);
    m_loop.exec();
    // The last step may have ended during the feedback second, when the counts are not compared.
    // finish() has waited for the idle state, so the full check can be made here.
    if (m_failure.isEmpty())
        check(Depth::Idle);
    if (!m_failure.isEmpty())
        return m_failure;
    qInfo("seed %llu: %d actions, %d inside the feedback second, %d on a modal grade screen, %d grade screens, "
          "%d answers in the last series",
          static_cast<unsigned long long>(m_seed), done.load(), m_feedbackActions, m_modalActions, m_grades,
          m_tally.risposte);
    return {};
}

// Every action posts the next one first, so that when this one starts the
// feedback second or opens a grade screen, the next action comes during it.
void Monkey::step()
{
    // No next step is posted on this path. As each other step posts exactly one, finish() takes
    // over the single chain of actions.
    if (!m_failure.isEmpty() || done >= m_actions) {
        finish();
        return;
    }
    QTimer::singleShot(0, this, &Monkey::step);
    // The depth is taken before acting, because the action itself may start the feedback second or
    // open a grade screen.
    const Depth before = depth();
    if (before == Depth::Feedback)
        ++m_feedbackActions;
    else if (before == Depth::Modal)
        ++m_modalActions;
    // Nested steps can run while act() is still under way, so the loop below looks at the action
    // count and the failure again before each press instead of trusting the number it drew.
    const bool feedback = before == Depth::Feedback;
    // A pupil may press several times within the one second.
    for (int n = feedback ? random(1, 3) : 1; n > 0 && done < m_actions && m_failure.isEmpty(); --n) {
        ++done; // first: an action nested in this one counts after it
        act();
    }
    // The depth is read afresh, since the screens may have changed during the action. An outer
    // step gets here only after the steps nested in it have returned.
    if (m_failure.isEmpty())
        check(depth());
}

Monkey::Depth Monkey::depth() const
{
    // A modal window takes precedence: if one is open while the form still reports an answer under
    // way, the depth is Modal, not Feedback.
    if (QApplication::activeModalWidget())
        return Depth::Modal;
    return m_form.answering() ? Depth::Feedback : Depth::Idle;
}

// Lets the answer under way end and closes the grade screen, then leaves the
// run's own loop.
void Monkey::finish()
{
    // Without a modal dialog the cast gives null and only the wait below applies. Posting finish()
    // again, rather than looping here, lets the program's own events run in between.
    if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
        modal->reject();
    if (depth() == Depth::Idle)
        m_loop.quit();
    else
        QTimer::singleShot(0, this, &Monkey::finish);
}

void Monkey::act()
{
    // The fake clock moves by 0 to 3 seconds in steps of a millisecond, for example 1500 / 1000.0
    // = 1.5, without any real waiting.
    m_clock.advance(random(0, 3000) / 1000.0);
    if (random(0, 999) == 0)
        m_clock.advance(2 * 3600.0); // the pupil went away for a while
    // The second half of a double click uses up a whole action. As this action was posted before
    // the first click was handled, it can arrive while that click is still at work, for instance
    // in the feedback second it started.
    if (m_secondClick) {
        const auto [window, at] = *m_secondClick;
        // Cleared before clicking, with the values already copied out: the click may let another
        // action run inside it, and that one must not find the same second click again.
        m_secondClick.reset();
        if (window && window->isVisible()) {
            log(QStringLiteral("second click of a double click"));
            clickAt(window, at, false, 100); // within the double-click interval
        }
        return;
    }
    const int r = random(0, 99);
    // The thresholds are cumulative percentages: 28 random clicks, 22 enabled buttons, 18 right
    // answers, 14 keys, 4 close boxes, 7 resizes, 3 clock ticks, and the remaining 4 for one of
    // three named buttons.
    if (r < 28) {
        clickSomewhere(random(0, 9) == 0);
    } else if (r < 50) {
        // The list may be empty, for example while the only window is minimized. The test keeps
        // random() from getting an upper bound of -1, below its lower one.
        const QList<QAbstractButton *> buttons = pressable();
        if (!buttons.isEmpty())
            clickButton(buttons[random(0, static_cast<int>(buttons.size()) - 1)], random(0, 9) == 0);
    } else if (r < 68) {
        // With a modal window open its Command1 is pressed, otherwise the answer the tally holds
        // to be right. Purely random presses would seldom carry a series through to its twentieth
        // answer.
        QWidget *modal = QApplication::activeModalWidget();
        QAbstractButton *right = modal ? modal->findChild<QAbstractButton *>(QStringLiteral("Command1"))
                                       : named(m_tally.right());
        if (right && right->isVisible() && right->isEnabled())
            clickButton(right, random(0, 9) == 0);
    } else if (r < 82) {
        pressKey();
    } else if (r < 86) {
        closeBox();
    } else if (r < 93) {
        resizeScreen();
    } else if (r < 96) {
        tick();
    } else {
        static const QString commands[] = {QStringLiteral("Command8"), QStringLiteral("Command2"),
                                           QStringLiteral("Command1")};
        const QString &name = commands[random(0, 2)];
        // The list is built once, before the click, and the loop ends after the first match, so
        // pointers that the click may have made stale are not touched. If several windows have a
        // button of that name, the order of windows() decides.
        for (QAbstractButton *b : pressable()) {
            if (b->objectName() == name) {
                clickButton(b, false);
                break;
            }
        }
    }
}

// Mouse press and release through the window system. Whatever the pupil's
// input reaches is seen by released().
void Monkey::clickAt(QWindow *window, QPoint at, bool doubleClick, int afterMs)
{
    // Noted before the press is sent, because the press may run the next action inside itself and
    // that action has to find the second click waiting.
    if (doubleClick)
        m_secondClick = std::make_pair(QPointer<QWindow>(window), at);
    // The press can destroy the window; the guarded pointer then turns null and the release is
    // left out.
    const QPointer<QWindow> target(window);
    const QPointF global = window->mapToGlobal(at);
    // A click can come while a key is still being handled. Without this it would pass for a key in
    // released(), which treats the two differently on FINE. The old value is put back once the
    // click is done.
    const bool byKey = std::exchange(m_byKey, false);
    // Qt tells double clicks by the distance between press timestamps. From 1000, a first click is
    // pressed at 2000 and released at 2001; a second one with afterMs 100 follows at 2100, while
    // the default of 1000 keeps separate clicks apart.
    m_timestamp += static_cast<ulong>(afterMs);
    qt_handleMouseEvent(window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {},
                        static_cast<int>(m_timestamp));
    if (target)
        qt_handleMouseEvent(window, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {},
                            static_cast<int>(m_timestamp + 1));
    m_byKey = byKey;
    inputReturned();
}

// The input of one action has been handled: a VIA it pressed has drawn its
// sentence.
void Monkey::inputReturned()
{
    // The tally takes the number of the new sentence from the screen: of "domanda n° 7" the part
    // after the last space gives 7. A text without a number there gives 0.
    if (m_tally.waitingForDraw())
        m_tally.newSentence(labelText(&m_form, QStringLiteral("Label1")).section(QLatin1Char(' '), -1).toInt());
}

void Monkey::clickSomewhere(bool doubleClick)
{
    const QList<QWidget *> targets = windows();
    if (targets.isEmpty())
        return;
    QWidget *window = targets[random(0, static_cast<int>(targets.size()) - 1)];
    // The window itself is one of the candidates, so its bare background is clicked too.
    QList<QWidget *> parts{window};
    // Child windows are also found as descendants, hence the comparison of window(). Hidden and
    // empty widgets have no point to click.
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() == window && w->isVisibleTo(window) && !w->size().isEmpty())
            parts << w;
    }
    QWidget *part = parts[random(0, static_cast<int>(parts.size()) - 1)];
    // The upper bound is the last pixel inside, so a part 1 pixel wide gives 0 to 0. The point is
    // then mapped to window coordinates, since the event goes to the window and not to the part.
    const QPoint inside(random(0, std::max(0, part->width() - 1)), random(0, std::max(0, part->height() - 1)));
    const QPoint at = part->mapTo(window, inside);
    log(QStringLiteral("%1 at %2,%3 of %4 (%5)")
            .arg(doubleClick ? QStringLiteral("double click") : QStringLiteral("click"))
            .arg(at.x())
            .arg(at.y())
            .arg(window->objectName(), part->objectName()));
    clickAt(window->windowHandle(), at, doubleClick);
}

void Monkey::clickButton(QAbstractButton *button, bool doubleClick)
{
    QWidget *window = button->window();
    log(QStringLiteral("%1 %2 on %3")
            .arg(doubleClick ? QStringLiteral("double click") : QStringLiteral("click"), button->objectName(),
                 window->objectName()));
    // The event is sent to the window at the button's centre instead of calling click(), so a
    // modal window, the feedback pause or a covering widget can keep it from the button.
    clickAt(window->windowHandle(), button->mapTo(window, button->rect().center()), doubleClick);
}

void Monkey::pressKey()
{
    const QList<QWidget *> targets = windows();
    if (targets.isEmpty())
        return;
    QWidget *window = targets[random(0, static_cast<int>(targets.size()) - 1)];
    const auto &[key, text] = keys[random(0, static_cast<int>(std::size(keys)) - 1)];
    log(QStringLiteral("key %1 on %2 (focus %3)")
            .arg(QKeySequence(key).toString(), window->objectName(),
                 window->focusWidget() ? window->focusWidget()->objectName() : QStringLiteral("none")));
    // The press may close and destroy the window, as Escape can; the release is sent only if it
    // still exists.
    const QPointer<QWindow> target(window->windowHandle());
    const bool byKey = std::exchange(m_byKey, true); // a key may come inside another action
    qt_handleKeyEvent(target, QEvent::KeyPress, key, {}, QString::fromLatin1(text));
    if (target)
        qt_handleKeyEvent(target, QEvent::KeyRelease, key, {}, QString::fromLatin1(text));
    m_byKey = byKey;
    inputReturned();
}

// The close box of the error report or of the grade screen; closing the
// exercise screen ends the program and is left to other tests. A window under
// a modal one does not get its close box's request, as with a real window
// manager (QWindow::close() itself would pass).
void Monkey::closeBox()
{
    QList<QWidget *> targets = windows();
    targets.removeAll(&m_form);
    // Only the modal window stays in the list. If it is not one of the windows from windows(), the
    // list ends up empty and the action does nothing.
    if (QWidget *modal = QApplication::activeModalWidget())
        targets.removeIf([modal](const QWidget *w) { return w != modal; });
    if (targets.isEmpty())
        return;
    QWidget *window = targets[random(0, static_cast<int>(targets.size()) - 1)];
    log(QStringLiteral("close box of %1").arg(window->objectName()));
    window->windowHandle()->close();
}

void Monkey::resizeScreen()
{
    // A minimized screen is restored first, whatever else might be drawn: windows() leaves it out,
    // so clicks and keys cannot reach it until then.
    if (m_form.isMinimized()) {
        log(QStringLiteral("restore"));
        m_form.showNormal();
        return;
    }
    // Of 20 draws, 2 minimize, 1 maximizes, 5 (3 to 7) ask for a tiny size of at most 80 by 80,
    // and 12 for anything up to 2400 by 1600. The tiny sizes put the layout check in checkAlways()
    // under strain.
    const int r = random(0, 19);
    if (r < 2) {
        log(QStringLiteral("minimize"));
        m_form.showMinimized();
    } else if (r < 3) {
        log(QStringLiteral("maximize"));
        m_form.showMaximized();
    } else {
        const bool tiny = r < 8;
        const QSize size(random(1, tiny ? 80 : 2400), random(1, tiny ? 80 : 1600));
        log(QStringLiteral("resize to %1x%2").arg(size.width()).arg(size.height()));
        m_form.resize(size);
    }
}

void Monkey::tick()
{
    log(QStringLiteral("clock tick"));
    // The timer's handler is called directly, so the label can be compared at once with the time
    // on the fake clock. Before the exercise is started the label must read 0.
    m_form.Timer1_Timer();
    const QString shown = labelText(&m_form, QStringLiteral("Lbclock"));
    const QString expected = m_tally.started() ? QString::number(m_tally.elapsedClock(m_clock.now))
                                               : QStringLiteral("0");
    if (shown != expected)
        fail(QStringLiteral("the clock shows %1, not %2").arg(shown, expected));
}

// The program's windows the pupil can reach: a minimized one cannot be
// clicked.
QList<QWidget *> Monkey::windows() const
{
    // A window without a native handle is skipped, as the input functions need its QWindow. The
    // sort below goes by character code, giving FRM_ERRORI, FormB, classificaform, so the same
    // seed picks the same window.
    QList<QWidget *> found;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (isOurs(w) && w->isVisible() && !w->isMinimized() && w->windowHandle())
            found << w;
    }
    // The application lists its windows in no fixed order; a run must repeat.
    std::ranges::sort(found, {}, [](const QWidget *w) { return w->objectName(); });
    return found;
}

QList<QAbstractButton *> Monkey::pressable() const
{
    QList<QAbstractButton *> found;
    // Windows beneath a modal one are included on purpose: clicks are sent there as well, and
    // modality has to stop them.
    for (QWidget *window : windows()) {
        for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
            if (b->window() == window && b->isVisibleTo(window) && b->isEnabled())
                found << b;
        }
    }
    return found;
}

QAbstractButton *Monkey::named(const QString &name) const
{
    // Gives null when the exercise screen has no button of that name.
    return m_form.findChild<QAbstractButton *>(name);
}

void Monkey::hook(QWidget *window)
{
    // A window may be shown many times. Without this mark its buttons would be connected again
    // each time, and one press would be counted several times in the tally.
    if (window->property("monkeyHooked").toBool())
        return;
    window->setProperty("monkeyHooked", true);
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        connect(b, &QAbstractButton::released, this, [this, b] { released(b); });
}

bool Monkey::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the event before the widget does, so the labels that gradeShown() reads must
    // be filled in before the dialog is shown. It returns false throughout, as it only watches and
    // must not swallow events.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        if (w->isWindow() && w->objectName() == QLatin1String("FRM_ERRORI"))
            hook(w);
        else if (w->isWindow() && w->objectName() == QLatin1String("classificaform"))
            gradeShown(static_cast<QDialog *>(w));
    }
    return false;
}

// A button is released just before it clicks: this is where the tally learns
// which answer the pupil gave, before the program acts on it.
void Monkey::released(QAbstractButton *button)
{
    const QString name = button->objectName();
    const QWidget *window = button->window();
    // Input during the pause has to be dropped before it reaches a button. If one is released all
    // the same, the run fails and the tally is not told.
    if (depth() == Depth::Feedback) {
        fail(QStringLiteral("%1 on %2 took a press made during the feedback second").arg(name, window->objectName()));
        return;
    }
    if (window == &m_form) {
        if (name == QLatin1String("VIA")) {
            m_tally.via(m_clock.now);
        } else if (name == QLatin1String("Command8")) {
            // Slot 0 stays unused so that index k matches row RRk of the report. The counts are
            // copied at this moment because the tally goes on changing while the report stays
            // open.
            std::array<QString, 12> counts;
            for (int k = 1; k <= 11; ++k)
                counts[static_cast<std::size_t>(k)] = m_tally.errorivoce[static_cast<std::size_t>(k)].text();
            m_report = counts;
        } else if (name == QLatin1String("FINE")) {
            // A click ends at once; a key asks first, and a second key in time ends.
            if (!m_byKey || (m_fineAsked && m_clock.now - *m_fineAsked < SecondPress::withinSeconds)) {
                // A mouse click counts as an exit at once and also forgets a pending question. A
                // second key counts only if strictly less than withinSeconds has passed; a later
                // one is a new first press and restarts the time.
                ++m_expectedUscite;
                m_fineAsked.reset();
            } else {
                m_fineAsked = m_clock.now;
            }
        } else if (m_tally.group().contains(name) && m_tally.passo() != PupilTally::Passo::Via) {
            // The tally says whether this answer must lead to the grade screen. gradeShown()
            // clears the flag, so one still set at idle means that the screen did not open.
            m_expectGrade = m_tally.answer(name);
        } else {
            fail(QStringLiteral("%1 could be pressed at step %2").arg(name).arg(static_cast<int>(m_tally.passo())));
        }
    } else if (window->objectName() == QLatin1String("FRM_ERRORI")) {
        // Leaving the report drops the copied counts, and checkScreen() then no longer compares
        // its rows.
        if (name == QLatin1String("Command1"))
            m_report.reset();
        else if (name == QLatin1String("Command2"))
            m_expectView = true;
    }
}

void Monkey::gradeShown(QDialog *grade)
{
    ++m_grades;
    const QString risultato = labelText(grade, QStringLiteral("RISULTATO"));
    const QString nuovo = labelText(grade, QStringLiteral("LbNuovoRecord"));
    if (m_expectGrade) {
        m_expectGrade = false;
        // The state must still hold all 20 answers while the grade is shown; the tally starts its
        // new series only when the dialog finishes.
        if (m_state.risposte.value() != 20)
            fail(QStringLiteral("the grade screen opened at answer %1").arg(m_state.risposte.value()));
        if (risultato != m_tally.resultText())
            fail(QStringLiteral("graded \"%1\" with %2 wrong answers").arg(risultato).arg(m_tally.errori));
        // The tally is asked only on the graded path, since viewing the standings grades nothing.
        // The comparison below catches both a record that is not announced and an announcement
        // without a record.
        const bool record = m_tally.gradeRecord(m_clock.now);
        if ((nuovo == QLatin1String("Nuovo Record!")) != record)
            fail(QStringLiteral("\"%1\" shown; a new record was %2expected").arg(nuovo, record ? "" : "not "));
    } else if (m_expectView) {
        // When only viewed, the screen must keep the plain heading and leave the record label
        // empty.
        m_expectView = false;
        if (risultato != QLatin1String("RISULTATO") || !nuovo.isEmpty())
            fail(QStringLiteral("viewing the standings shows \"%1\" \"%2\"").arg(risultato, nuovo));
    } else {
        fail(QStringLiteral("the grade screen opened, and nothing the pupil did opens it"));
    }
    const QString record = labelText(grade, QStringLiteral("LbTrecord"));
    if (record != QString::number(m_tally.temporecord))
        fail(QStringLiteral("the best time shows %1, not %2").arg(record).arg(m_tally.temporecord));
    // The signal comes however the dialog is closed, by button, Escape or close box, so the tally
    // starts its new series in each case.
    connect(grade, &QDialog::finished, this, [this] { m_tally.nuovaSerie(m_clock.now); });
    hook(grade);
}

// The checks grow with the calm of the program: layout at any depth, counts when idle or modal,
// and the contents of the exercise screen only when idle.
void Monkey::check(Depth depth)
{
    checkAlways();
    if (depth == Depth::Feedback)
        return; // the answer being judged is counted when the second is over
    checkCounts();
    if (depth == Depth::Idle)
        checkScreen();
}

void Monkey::checkAlways()
{
    int groupsShown = 0;
    for (const QStringList &group : answerGroups) {
        // isVisibleTo() asks whether the button would be shown if the screen were, so the count
        // also holds while the screen is minimized.
        groupsShown +=
            std::ranges::any_of(group, [this](const QString &name) { return named(name)->isVisibleTo(&m_form); });
    }
    if (m_tally.started() && groupsShown > 1)
        fail(QStringLiteral("%1 groups of answer buttons are shown").arg(groupsShown));

    for (QWidget *window : windows()) {
        for (const QWidget *w : window->findChildren<QWidget *>()) {
            if (w->window() != window || !w->isVisibleTo(window) || w->size().isEmpty())
                continue;
            // The rectangle is in window coordinates. A widget 20 wide at x 70 ends at pixel 89,
            // outside a window 80 wide whose last pixel is 79. Every size from resizeScreen() has
            // to pass this.
            const QRect placed(w->mapTo(window, QPoint(0, 0)), w->size());
            if (!window->rect().contains(placed))
                fail(QStringLiteral("%1 lies at %2,%3 %4x%5, outside %6 (%7x%8)")
                         .arg(w->objectName())
                         .arg(placed.x())
                         .arg(placed.y())
                         .arg(placed.width())
                         .arg(placed.height())
                         .arg(window->objectName())
                         .arg(window->width())
                         .arg(window->height()));
        }
    }
}

void Monkey::checkCounts()
{
    const auto expect = [this](const QString &what, const QString &shown, const QString &expected) {
        if (shown != expected)
            fail(QStringLiteral("%1 is \"%2\", not \"%3\"").arg(what, shown, expected));
    };
    expect(QStringLiteral("risposte"), QString::number(m_state.risposte.value()), QString::number(m_tally.risposte));
    expect(QStringLiteral("errori"), QString::number(m_state.errori.value()), QString::number(m_tally.errori));
    // Slot 0 is left out, as counting starts at 1.
    for (std::size_t k = 1; k < m_tally.errorivoce.size(); ++k)
        expect(QStringLiteral("errorivoce %1").arg(k), m_state.errorivoce[k].text(), m_tally.errorivoce[k].text());
    // The tally keeps the texts on the screen apart from its counts, so the labels are compared
    // with those texts and not with the numbers above.
    expect(QStringLiteral("Lrisposte"), labelText(&m_form, QStringLiteral("Lrisposte")), m_tally.shownRisposte);
    expect(QStringLiteral("Lerrori"), labelText(&m_form, QStringLiteral("Lerrori")), m_tally.shownErrori);
    expect(QStringLiteral("Lpercentuale"), labelText(&m_form, QStringLiteral("Lpercentuale")),
           m_tally.shownPercentuale);
}

void Monkey::checkScreen()
{
    // At idle a series has 0 to 19 answers: the twentieth opens the grade screen, and closing that
    // starts a new series in the tally.
    if (m_tally.risposte >= 20)
        fail(QStringLiteral("%1 answers in a series and no grade screen").arg(m_tally.risposte));
    if (m_expectGrade)
        fail(QStringLiteral("the twentieth answer did not open the grade screen"));
    if (m_uscite != m_expectedUscite)
        fail(QStringLiteral("the program was ended %1 times, FINE pressed %2").arg(m_uscite).arg(m_expectedUscite));

    QStringList shown;
    for (const QStringList &group : answerGroups) {
        for (const QString &name : group) {
            if (named(name)->isVisibleTo(&m_form))
                shown << name;
        }
    }
    // The lists must agree in names and order, so an extra button, a missing one or one from
    // another group fails alike.
    const QStringList expected = m_tally.group();
    if (shown != expected)
        fail(
            QStringLiteral("shown %1, expected %2").arg(shown.join(QLatin1Char(' ')), expected.join(QLatin1Char(' '))));
    if (m_tally.started()) {
        for (const QString &name : expected) {
            if (!named(name)->isEnabled())
                fail(QStringLiteral("%1 is shown but cannot be pressed").arg(name));
        }
    }
    // Comparing the two truth values catches VIA missing at its own step as well as VIA showing at
    // another.
    if (named(QStringLiteral("VIA"))->isVisibleTo(&m_form) != (m_tally.passo() == PupilTally::Passo::Via))
        fail(QStringLiteral("VIA shown: %1").arg(named(QStringLiteral("VIA"))->isVisibleTo(&m_form)));

    if (m_tally.started()) {
        const int f = m_tally.frase();
        // The tally's number was itself read from this label when the sentence was drawn, so this
        // finds later changes to it. That the right sentence is shown is proved by the words
        // below.
        if (labelText(&m_form, QStringLiteral("Label1")) != QStringLiteral("domanda n° %1").arg(f))
            fail(QStringLiteral("Label1 shows \"%1\" for sentence %2")
                     .arg(labelText(&m_form, QStringLiteral("Label1")))
                     .arg(f));
        QList<int> red;
        for (int i = 1; i <= 22; ++i) {
            const auto *word = m_form.findChild<QLabel *>(QStringLiteral("Lbmostra%1").arg(i));
            // A position without a word in the bank must show an empty label, not text left over
            // from a longer sentence.
            if (word->text() != m_state.bank.parola[f][i].value_or(QString()))
                fail(QStringLiteral("word %1 shows \"%2\"").arg(i).arg(word->text()));
            if (word->palette().color(QPalette::WindowText) == QColor(0xFF0000))
                red << i;
        }
        // Positions are gathered in ascending order and must equal the tally's list exactly: [3,
        // 7] against [3] fails, and so does an empty list when a word should be red.
        if (red != m_tally.red()) {
            QStringList positions;
            for (int i : red)
                positions << QString::number(i);
            fail(QStringLiteral("red words [%1], the word asked is %2")
                     .arg(positions.join(QLatin1Char(' ')))
                     .arg(m_tally.red().isEmpty() ? 0 : m_tally.red().first()));
        }
    }

    // The rows are compared with the counts copied when Command8 was pressed, not with the current
    // ones, because answers may have been given since.
    if (const QWidget *report = m_form.findChild<QWidget *>(QStringLiteral("FRM_ERRORI"));
        report && report->isVisible() && m_report) {
        for (int k = 1; k <= 11; ++k) {
            const QString shownCount = labelText(report, QStringLiteral("RR%1").arg(k));
            if (shownCount != (*m_report)[static_cast<std::size_t>(k)])
                fail(QStringLiteral("the report shows \"%1\" in row %2, not \"%3\"")
                         .arg(shownCount)
                         .arg(k)
                         .arg((*m_report)[static_cast<std::size_t>(k)]));
        }
    }
}

void Monkey::fail(const QString &what)
{
    // Only the first failure is kept, as later ones may merely follow from it. A non-empty
    // m_failure is also the signal that makes step() stop the run.
    if (!m_failure.isEmpty())
        return;
    // The last two texts go into a single arg() call, which fills both places in one pass; a
    // percent sign followed by a digit inside the message is then not taken for a placeholder.
    m_failure = QStringLiteral("seed %1, action %2: %3\nlast actions:\n  %4")
                    .arg(m_seed)
                    .arg(done.load())
                    .arg(what, m_recent.join(QStringLiteral("\n  ")));
}

int Monkey::random(int low, int high)
{
    // Both bounds are included, and low must not exceed high. All choices come from this one
    // generator, so an added or removed draw changes what a given seed does from there on.
    return std::uniform_int_distribution<int>(low, high)(m_rng);
}

void Monkey::log(const QString &action)
{
    // Callers log before they act, so a failure raised during the action already has it in the
    // list. Only the latest 25 entries are kept.
    m_recent << QStringLiteral("%1: %2").arg(done.load()).arg(action);
    if (m_recent.size() > 25)
        m_recent.removeFirst();
}
