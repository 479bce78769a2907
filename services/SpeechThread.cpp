// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/SpeechThread.h"

#include "services/VoiceEngine.h"

#include <QThread>

#include <optional>

// Opens the engine at its first text and closes it on the speech thread.
class SpeechThread::Speaker : public QObject
{
public:
    explicit Speaker(EngineFactory openEngine) : m_openEngine(std::move(openEngine)) {}

    void open()
    {
        if (!m_engine)
            m_engine = m_openEngine();
    }

    void speak(const QString &text)
    {
        open();
        if (*m_engine)
            (*m_engine)->speak(text);
    }

private:
    EngineFactory m_openEngine;
    std::optional<std::unique_ptr<VoiceEngine>> m_engine; // empty until opened
};

SpeechThread::SpeechThread(EngineFactory openEngine) : m_openEngine(std::move(openEngine)) {}

SpeechThread::~SpeechThread()
{
    if (!m_thread)
        return;
    // The engine is closed on the thread it was opened on.
    QObject::connect(m_thread.get(), &QThread::finished, m_speaker, [speaker = m_speaker] { delete speaker; });
    m_thread->quit();
    m_thread->wait();
}

void SpeechThread::open()
{
    if (!m_thread) {
        m_thread = std::make_unique<QThread>();
        m_thread->setObjectName(QStringLiteral("speech"));
        m_speaker = new Speaker(m_openEngine);
        m_speaker->moveToThread(m_thread.get());
        m_thread->start();
    }
    QMetaObject::invokeMethod(
        m_speaker, [speaker = m_speaker] { speaker->open(); }, Qt::QueuedConnection);
}

void SpeechThread::say(const QString &text)
{
    if (!m_thread)
        open();
    QMetaObject::invokeMethod(
        m_speaker, [speaker = m_speaker, text] { speaker->speak(text); }, Qt::QueuedConnection);
}
