// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/CueFile.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

namespace {

// The longest cue lasts 3.4 s and takes 150 kB. A file far above either is
// not a cue: the sound server would keep all of it in memory, and stream it
// for hours. The length counts as much as the size: 1 MB at 100 samples a
// second lasts hours.
constexpr std::uintmax_t largestCueFile = 16 * 1024 * 1024;
constexpr double longestCueSeconds = 60;

// What a WAV file's header says about its sound.
struct WavLayout
{
    std::uint32_t channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t bitsPerSample = 0;
    std::uint64_t dataBytes = 0;

    double seconds() const
    {
        const double bitsPerSecond = double(rate) * channels * bitsPerSample;
        return bitsPerSecond > 0 ? dataBytes * 8.0 / bitsPerSecond : std::numeric_limits<double>::infinity();
    }
};

std::uint32_t littleEndian(const unsigned char *bytes, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

// C's stream, not std::ifstream: a C++ stream sets up the C++ library's
// locales, half a MiB of it resident for as long as the program runs. Windows
// names its files in UTF-16.
std::FILE *openToRead(const std::filesystem::path &path)
{
#ifdef _WIN32
    return _wfopen(path.c_str(), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
#endif
}

// The sound library would also decode other formats behind a .wav name, and
// play a truncated file up to where it ends: a cue is a whole WAV file, or
// nothing.
std::optional<WavLayout> readWavLayout(const std::filesystem::path &path, std::uintmax_t fileSize)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> in(openToRead(path), &std::fclose);
    const auto read = [&in](unsigned char *into, std::size_t count) {
        return in && std::fread(into, 1, count, in.get()) == count;
    };
    unsigned char riff[12] = {};
    if (!read(riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WavLayout layout;
    bool hasFormat = false;
    std::uint64_t offset = sizeof riff;
    unsigned char chunk[8] = {};
    while (read(chunk, sizeof chunk)) {
        const std::uint64_t size = littleEndian(chunk + 4, 4);
        offset += sizeof chunk;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char format[16] = {};
            if (size < sizeof format || !read(format, sizeof format))
                return std::nullopt;
            layout.channels = littleEndian(format + 2, 2);
            layout.rate = littleEndian(format + 4, 4);
            layout.bitsPerSample = littleEndian(format + 14, 2);
            hasFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!hasFormat || size == 0 || offset + size > fileSize)
                return std::nullopt;
            layout.dataBytes = size;
            return layout;
        }
        // Chunks are padded to an even length.
        offset += size + (size & 1);
        if (offset > fileSize || std::fseek(in.get(), static_cast<long>(offset), SEEK_SET) != 0)
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<WavLayout> playableLayout(const std::filesystem::path &path, std::uintmax_t fileSize)
{
    if (fileSize > largestCueFile)
        return std::nullopt;
    std::optional<WavLayout> layout = readWavLayout(path, fileSize);
    if (layout && layout->seconds() > longestCueSeconds)
        return std::nullopt;
    return layout;
}

} // namespace

std::optional<FileStamp> stampOf(const std::string &path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || error)
        return std::nullopt;
    FileStamp stamp;
    stamp.modified = std::filesystem::last_write_time(path, error);
    if (error)
        return std::nullopt;
    stamp.size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    return stamp;
}

bool isPlayableCue(const std::string &path, std::uintmax_t fileSize)
{
    return playableLayout(path, fileSize).has_value();
}

std::optional<std::chrono::milliseconds> cueLength(const std::filesystem::path &path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    const std::optional<WavLayout> layout = playableLayout(path, size);
    if (!layout)
        return std::nullopt;
    return std::chrono::milliseconds(std::llround(layout->seconds() * 1000));
}
