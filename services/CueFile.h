// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// What tells one version of a file on disk from the next.
struct FileStamp
{
    std::filesystem::file_time_type modified;
    std::uintmax_t size = 0;
    bool operator==(const FileStamp &) const = default;
};

// The stamp of a regular file; none for a missing file, a folder or an
// unreadable entry.
std::optional<FileStamp> stampOf(const std::string &path);

// Whether the file is a cue the player may hand to the sound server: a WAV
// file with its format before its sound, whose sound is all there, neither
// far larger nor far longer than any cue. Anything else is silent.
bool isPlayableCue(const std::string &path, std::uintmax_t fileSize);

// How long a playable cue sounds; none for anything isPlayableCue refuses.
std::optional<std::chrono::milliseconds> cueLength(const std::filesystem::path &path);
