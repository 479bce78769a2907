#include "exercise/ScreenReader.h"

#include <QAccessible>
#include <QLabel>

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

} // namespace

namespace ScreenReader {

void segnaDaClassificare(QWidget *word, bool daClassificare)
{
    word->setAccessibleDescription(daClassificare ? QStringLiteral("parola da classificare") : QString());
}

void descriviConferma(QLabel *summary, int k)
{
    summary->setAccessibleDescription(domande.at(static_cast<std::size_t>(k)) + QStringLiteral(": ") +
                                      summary->text());
}

void annuncia(QLabel *label)
{
    QAccessibleEvent alert(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

} // namespace ScreenReader
