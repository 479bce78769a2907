// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/VoiceEngine.h"

#include <QTextToSpeech>

#include <algorithm>

namespace {

// Qt's text-to-speech on the speech server of the desktop (speech-dispatcher
// with espeak-ng on Debian).
class QtVoiceEngine final : public VoiceEngine
{
public:
    explicit QtVoiceEngine(std::unique_ptr<QTextToSpeech> speech) : m_speech(std::move(speech)) {}

    void speak(const QString &text) override
    {
        // Cuts the current text off at once, even within a word, so that the new one doesn't wait
        // for it.
        m_speech->stop(QTextToSpeech::BoundaryHint::Immediate);
        m_speech->say(text);
    }

private:
    std::unique_ptr<QTextToSpeech> m_speech;
};

} // namespace

// Gives back an engine only if it can speak Italian, and null otherwise, so the caller must check.
std::unique_ptr<VoiceEngine> makeSystemVoiceEngine()
{
    auto speech = std::make_unique<QTextToSpeech>();
    if (speech->state() == QTextToSpeech::Error)
        return nullptr;
    const QList<QLocale> locales = speech->availableLocales();
    // Matches the language alone, so Italian of Switzerland serves as well as that of Italy; the
    // first in the list wins.
    const auto italian =
        std::find_if(locales.begin(), locales.end(), [](const QLocale &l) { return l.language() == QLocale::Italian; });
    if (italian == locales.end())
        return nullptr;
    speech->setLocale(*italian);
    // setLocale() returns no result, so the voice actually chosen is checked.
    if (speech->voice().locale().language() != QLocale::Italian)
        return nullptr;
    return std::make_unique<QtVoiceEngine>(std::move(speech));
}
