// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// A counter that may never have been written: it counts as 0 in arithmetic
// and is shown as an empty text until its first write.
class Tally
{
public:
    Tally() = default;
    explicit Tally(int value) : m_value(value) {}

    int value() const { return m_value.value_or(0); }
    bool isSet() const { return m_value.has_value(); }
    QString text() const { return m_value ? QString::number(*m_value) : QString(); }

    void add(int n = 1) { m_value = value() + n; }
    void set(int value) { m_value = value; }
    Tally &operator=(int value)
    {
        m_value = value;
        return *this;
    }

private:
    std::optional<int> m_value;
};
