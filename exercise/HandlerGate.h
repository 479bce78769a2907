// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Lets one handler of a screen run at a time. While a handler runs, the
// feedback second and the modal grade screen spin nested event loops; a click,
// a key or an accessibility action that arrives then reaches another handler
// (or the same one), which must drop it, not take it afterwards.
//
//     const HandlerGate::Pass pass = m_gate.enter();
//     if (!pass)
//         return;
class HandlerGate
{
public:
    class Pass
    {
    public:
        explicit Pass(HandlerGate *gate) : m_gate(gate)
        {
            if (m_gate)
                m_gate->m_busy = true;
        }
        ~Pass()
        {
            if (m_gate)
                m_gate->m_busy = false;
        }
        Pass(const Pass &) = delete;
        Pass &operator=(const Pass &) = delete;

        explicit operator bool() const { return m_gate != nullptr; }

    private:
        HandlerGate *m_gate;
    };

    Pass enter() { return Pass(m_busy ? nullptr : this); }
    bool busy() const { return m_busy; }

private:
    bool m_busy = false;
};
