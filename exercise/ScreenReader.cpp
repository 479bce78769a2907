// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/ScreenReader.h"

#include "services/SpokenFocus.h"
#include "services/SpokenSentence.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace {

// The question that each summary label answers, by step.
const std::array<QString, 7> domande = {
    QString(),
    QStringLiteral("Parte variabile o invariabile"),
    QStringLiteral("Parte del discorso"),
    QStringLiteral("Tipo di nome"),
    QStringLiteral("Animato o inanimato"),
    QStringLiteral("Genere"),
    QStringLiteral("Numero"),
};

// The news of one screen, kept on it until it is said.
class Notizie final : public QObject
{
public:
    explicit Notizie(QWidget *screen) : QObject(screen) {}

    static Notizie &di(const QWidget *anyControl)
    {
        QWidget *screen = anyControl->window();
        for (QObject *child : screen->children()) {
            if (auto *found = dynamic_cast<Notizie *>(child))
                return *found;
        }
        return *new Notizie(screen);
    }

    QString frase;
    QString conferma;
    QPointer<QWidget> parola;
    bool parolaNuova = false;
};

QString senzaIndice(const QString &name)
{
    return QString(name).remove(QRegularExpression(QStringLiteral("\\d+$")));
}

int indice(const QString &name)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(\\d+)$")).match(name);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The question a group of answer buttons asks, from their captions in order:
// "Comune, proprio o collettivo?".
QString domanda(const QWidget *button)
{
    const QString gruppo = senzaIndice(button->objectName());
    QList<const QWidget *> offerti;
    for (const QObject *child : button->parentWidget()->children()) {
        const auto *w = qobject_cast<const QAbstractButton *>(child);
        if (w && !w->isHidden() && w->isEnabled() && senzaIndice(w->objectName()) == gruppo)
            offerti << w;
    }
    if (offerti.size() < 2) {
        const auto *avviso = button->window()->findChild<const QLabel *>(QStringLiteral("AVVISO"));
        return avviso ? spokenSentence(avviso->text()) : QString();
    }
    std::sort(offerti.begin(), offerti.end(),
              [](const QWidget *a, const QWidget *b) { return indice(a->objectName()) < indice(b->objectName()); });
    QStringList scelte;
    for (const QWidget *w : offerti)
        scelte << static_cast<const QAbstractButton *>(w)->text().simplified().toLower();
    QString testo = scelte.mid(0, scelte.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" o ") + scelte.last();
    testo[0] = testo[0].toUpper();
    return testo + QLatin1Char('?');
}

} // namespace

namespace ScreenReader {

void markWordToClassify(QWidget *word, bool toClassify)
{
    word->setAccessibleDescription(toClassify ? QStringLiteral("parola da classificare") : QString());
    Notizie &n = Notizie::di(word);
    if (toClassify) {
        n.parola = word;
        n.parolaNuova = true;
    } else if (n.parola == word) {
        n.parola = nullptr;
        n.parolaNuova = false;
    }
}

void describeConfirmation(QLabel *summary, int k)
{
    summary->setAccessibleDescription(domande.at(static_cast<std::size_t>(k)) + QStringLiteral(": ") + summary->text());
    Notizie::di(summary).conferma = summary->text();
}

void newSentence(QWidget *screen)
{
    QStringList parole;
    for (int i = 1; i <= 22; ++i) {
        const auto *label = screen->findChild<const QLabel *>(QStringLiteral("Lbmostra%1").arg(i));
        if (label && !label->isHidden() && !label->text().trimmed().isEmpty())
            parole << label->text().trimmed();
    }
    Notizie::di(screen).frase = parole.join(QLatin1Char(' '));
}

void announce(QLabel *label)
{
    QAccessibleEvent alert(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

QString announcement(const QWidget *button)
{
    const Notizie &n = Notizie::di(button);
    QStringList parti;
    if (!n.frase.isEmpty())
        parti << spokenSentence(QStringLiteral("Frase: ") + n.frase);
    if (!n.conferma.isEmpty())
        parti << spokenSentence(n.conferma);
    if (n.parolaNuova && n.parola) {
        const QString parola = n.parola->property("text").toString().trimmed();
        parti << QStringLiteral("Parola da classificare: «%1».").arg(parola);
    }
    parti << domanda(button);
    parti.removeAll(QString());
    return parti.join(QLatin1Char(' '));
}

void giveFocus(QWidget *button)
{
    const QString testo = announcement(button);
    Notizie &n = Notizie::di(button);
    n.frase.clear();
    n.conferma.clear();
    n.parolaNuova = false;
    SpokenFocus::give(button, testo);
}

} // namespace ScreenReader
