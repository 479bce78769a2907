// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/classificaform.h"

#include "results/Record.h"
#include "results/SpokenSummary.h"
#include "results/classificaformDesign.h"
#include "services/Clock.h"
#include "services/ControlBuilder.h"
#include "services/FilledCircle.h"
#include "services/ModalPanel.h"
#include "services/Platform.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace {

// The wording for one row of the standings, used both for its label and for its dots; an empty row
// is said in words, not as 0.
QString rowMeaning(const Level &level, int series)
{
    const QString name = QString::fromUtf8(level.rowLabelText);
    if (series == 0)
        return QStringLiteral("%1: nessuna serie").arg(name);
    return QStringLiteral("%1: %2 serie").arg(name).arg(series);
}

} // namespace

// bindControls has to run first: it sets Command1, which is passed on to presentCentredOverOwner,
// and the labels and dots that Form_Load uses without checking them for null.
classificaform::classificaform(Modulo1 &state, Platform &platform, QWidget *owner)
    : QDialog(owner), m_state(state), m_platform(platform)
{
    dressWindow(this, classificaformDesign::window);
    setAccessibleName(QStringLiteral("Frasolino: livello raggiunto"));
    setModal(true);
    bindControls();
    presentCentredOverOwner(this, owner, Command1);
    Form_Load();
}

void classificaform::bindControls()
{
    buildControls(classificaformDesign::fixedControls, this);
    buildControls(classificaformDesign::standingsControls, this);
    RISULTATO = findChild<QLabel *>(QStringLiteral("RISULTATO"));
    LbNuovoRecord = findChild<QLabel *>(QStringLiteral("LbNuovoRecord"));
    LbTrecord = findChild<QLabel *>(QStringLiteral("LbTrecord"));
    Command1 = findChild<QPushButton *>(QStringLiteral("Command1"));
    for (std::size_t row = 0; row < levels.size(); ++row) {
        const Level &level = levels[row];
        m_rowLabels[row] = findChild<QLabel *>(QString::fromUtf8(level.rowLabelName));
        // The dots are found by name and number, ShOttimo1 .. ShOttimo10 for the first row, and
        // kept from index 0. A name that differs from the design would leave a null pointer here.
        for (int i = 1; i <= maxDotsPerRow; ++i)
            m_dots[row][i - 1] = findChild<FilledCircle *>(QString::fromUtf8(level.dotsName) + QString::number(i));
    }
    // As the default button it is also pressed by Enter.
    Command1->setDefault(true);
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &classificaform::Command1_Click);
}

// Grades the series, then draws what the shared state holds. The counter goes up before the dots
// are hidden, so the series just ended already has its dot, and the record is settled before its
// label is filled.
void classificaform::Form_Load()
{
    for (auto &row : m_dots)
        for (FilledCircle *dot : row)
            dot->show();

    // A grade without a level, such as 6, skips this block: no result is shown and no counter
    // moves.
    if (const Level *level = levelForVoto(m_state.voto)) {
        RISULTATO->setText(QString::fromUtf8(level->resultText));
        QPalette face = RISULTATO->palette();
        face.setColor(QPalette::Window, QColor(level->colour));
        RISULTATO->setPalette(face);
        Tally &counter = m_state.*(level->counter);
        // The counter stops at the number of dots a row has, so an eleventh series at one level
        // leaves it at 10.
        counter.set(std::min(counter.value() + 1, maxDotsPerRow));
    }

    for (std::size_t row = 0; row < levels.size(); ++row) {
        const int shown = (m_state.*(levels[row].counter)).value();
        // With 3 series, dots 4 to 10 are hidden; with 10 the loop does not run.
        for (int i = shown + 1; i <= maxDotsPerRow; ++i)
            m_dots[row][i - 1]->hide();
    }

    LbNuovoRecord->clear();
    // The series is timed up to the moment this screen loads; Command1_Click moves the start time
    // only later.
    const double seriesSeconds = m_platform.clock.seconds() - m_state.inizioserie;
    // For any grade but the best, the old record comes back unchanged, so viewing with grade 6
    // cannot set one.
    const RecordUpdate record = updateRecord(m_state.voto, seriesSeconds, m_state.temporecord);
    if (record.newRecord) {
        LbNuovoRecord->setText(QStringLiteral("Nuovo Record!"));
        m_state.temporecord = record.temporecord;
    }
    LbTrecord->setText(QString::number(m_state.temporecord));

    // This comes last because it reads back the label texts, the counters and the record set
    // above.
    announceRows();
}

// A screen reader cannot see how many dots a row shows: the row label and
// its dots say it in words.
void classificaform::announceRows()
{
    for (std::size_t row = 0; row < levels.size(); ++row) {
        const QString meaning = rowMeaning(levels[row], (m_state.*(levels[row].counter)).value());
        m_rowLabels[row]->setAccessibleDescription(meaning);
        for (FilledCircle *dot : m_dots[row])
            dot->setAccessibleName(meaning);
    }
    SpokenSummary::Grade shown;
    // The same test as in Form_Load, so errors and answers are spoken only when a series was
    // graded.
    if (levelForVoto(m_state.voto)) {
        shown.result = RISULTATO->text();
        shown.errors = m_state.errori.value();
        shown.answers = m_state.risposte.value();
    }
    shown.newRecord = LbNuovoRecord->text();
    for (const Level &level : levels)
        shown.standings.append({QString::fromUtf8(level.rowLabelText), (m_state.*(level.counter)).value()});
    // The run starts with a limit, not a time anyone made.
    if (!shown.newRecord.isEmpty() || m_state.temporecord < firstRecordLimit)
        shown.bestSeconds = m_state.temporecord;
    Command1->setAccessibleDescription(SpokenSummary::grade(shown));
}

// Application-modal, as a modal dialog run on its own: no other window of
// the program takes the pupil's input while it is open.
void classificaform::open()
{
    // QDialog::open() would block only the owner's windows, so the modality is set here and the
    // dialog is shown with show().
    setWindowModality(Qt::ApplicationModal);
    show();
}

// Ends the screen for the button and, through reject(), for the other ways of closing.
void classificaform::Command1_Click()
{
    // The counts are cleared on closing and not on loading, because announceRows still needs them
    // for the spoken summary.
    m_state.risposte = 0;
    m_state.errori = 0;
    // The next series is timed from here, so the time spent looking at this screen does not count.
    m_state.inizioserie = m_platform.clock.seconds();
    accept();
    // The flag lets the signal out once, even if this method runs again.
    if (!std::exchange(m_finished, true))
        emit finished();
}

// QDialog calls this for Escape and for the close box. Command1_Click closes with accept(), so it
// does not come back here.
void classificaform::reject()
{
    Command1_Click();
}
