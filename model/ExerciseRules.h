// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

struct Bank;

// The arithmetic and the bank look-ups of the exercise, apart from any widget.
namespace ExerciseRules {

// Share of wrong answers in percent, rounded down; risposte is at least 1.
int errorPercentage(int errori, int risposte);

// Whole seconds between two clock readings, rounded down, never negative.
int elapsedSeconds(double from, double now);

// The first noun of sentence f after position `after`, up to the sentence's
// word count; none when no noun follows.
std::optional<int> nextNoun(const Bank &bank, int f, int after);

// The word count of sentence f (column 0 of categoria).
int wordCount(const Bank &bank, int f);

// The category of the entry at (f, p); 0 for a cell that holds none.
int categoryAt(const Bank &bank, int f, int p);

} // namespace ExerciseRules
