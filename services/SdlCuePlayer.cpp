#include "services/SdlCuePlayer.h"

#include "services/SdlMixerLibrary.h"
#include "services/SystemCuePlayer.h"

#include <QFile>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace {

// At exit the window thread waits this long for the sound thread and then
// leaves it behind: the thread may be stuck in a frozen sound server.
constexpr auto exitWait = std::chrono::milliseconds(200);

// The device takes the recordings' own format, so nothing is converted while a
// cue plays, and a small buffer: a cue must start within a few hundredths of
// a second of the click that asked for it (256 frames are 12 ms).
constexpr int deviceRate = 22050;
constexpr int deviceChannels = 1;
constexpr int deviceFrames = 256;

// An open device mixes and sends silence to the sound server all the time;
// it is closed once it has been silent for one to two of these periods, and
// opened again, in a couple of milliseconds, for the next cue.
constexpr auto idleClose = std::chrono::seconds(1);

// The longest cue lasts 3.4 s and takes 150 kB. A file far above either is
// not a cue: decoding it would hold the next cue back and keep its whole
// length in memory, so it is silent. The length counts as much as the size:
// 1 MB at 100 samples a second lasts hours and fills 220 MB at the device's
// rate. A minute at the device's rate takes 2.6 MB.
constexpr std::uintmax_t largestCueFile = 16 * 1024 * 1024;
constexpr double longestCueSeconds = 60;

// What tells one version of a file on disk from the next.
struct FileStamp
{
    std::filesystem::file_time_type modified;
    std::uintmax_t size = 0;
    bool operator==(const FileStamp &) const = default;
};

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

// The mixer would also decode other formats behind a .wav name; a cue is a
// WAV file, with its format before its sound, or nothing. A data size past
// the end of the file counts up to the end.
std::optional<WavLayout> readWavLayout(const std::string &path, std::uintmax_t fileSize)
{
    std::ifstream in(path, std::ios::binary);
    unsigned char riff[12] = {};
    if (!in.read(reinterpret_cast<char *>(riff), sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0
        || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WavLayout layout;
    bool hasFormat = false;
    std::uint64_t offset = sizeof riff;
    unsigned char chunk[8] = {};
    while (in.read(reinterpret_cast<char *>(chunk), sizeof chunk)) {
        const std::uint64_t size = littleEndian(chunk + 4, 4);
        offset += sizeof chunk;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char format[16] = {};
            if (size < sizeof format || !in.read(reinterpret_cast<char *>(format), sizeof format))
                return std::nullopt;
            layout.channels = littleEndian(format + 2, 2);
            layout.rate = littleEndian(format + 4, 4);
            layout.bitsPerSample = littleEndian(format + 14, 2);
            hasFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!hasFormat)
                return std::nullopt;
            layout.dataBytes = std::min<std::uint64_t>(size, fileSize - offset);
            return layout;
        }
        // Chunks are padded to an even length.
        offset += size + (size & 1);
        in.seekg(static_cast<std::streamoff>(offset));
    }
    return std::nullopt;
}

bool isCue(const std::string &path, std::uintmax_t fileSize)
{
    if (fileSize > largestCueFile)
        return false;
    const std::optional<WavLayout> layout = readWavLayout(path, fileSize);
    return layout && layout->seconds() <= longestCueSeconds;
}

// Each file is decoded once, into the device's format, and decoded again only
// when it changes on disk or appears after having been missing. A file that
// cannot be played is remembered as silent until it changes. Decoding needs
// an open device.
class DecodedCues
{
public:
    explicit DecodedCues(const SdlMixerLibrary &sdl) : m_sdl(sdl) {}
    DecodedCues(const DecodedCues &) = delete;
    DecodedCues &operator=(const DecodedCues &) = delete;
    ~DecodedCues() { clear(); }

    void clear()
    {
        for (auto &entry : m_cues)
            m_sdl.FreeChunk(entry.second.chunk);
        m_cues.clear();
    }

    Mix_Chunk *chunkFor(const std::string &path)
    {
        const std::optional<FileStamp> stamp = stampOf(path);
        const auto found = m_cues.find(path);
        if (found != m_cues.end()) {
            if (stamp && found->second.stamp == *stamp)
                return found->second.chunk;
            m_sdl.FreeChunk(found->second.chunk);
            m_cues.erase(found);
        }
        if (!stamp)
            return nullptr;
        Mix_Chunk *chunk = isCue(path, stamp->size) ? m_sdl.LoadWAV(path.c_str()) : nullptr;
        m_cues.emplace(path, Cue{*stamp, chunk});
        return chunk;
    }

private:
    struct Cue
    {
        FileStamp stamp;
        Mix_Chunk *chunk = nullptr;
    };
    const SdlMixerLibrary &m_sdl;
    std::map<std::string, Cue> m_cues;
};

// The audio device with its one mixing channel: playing a cue on it stops the
// cue before without a gap. The device is opened for a cue and closed when it
// has been silent for a while; the decoded cues outlive it, as long as it
// opens again in the same format.
class Mixer
{
public:
    explicit Mixer(const SdlMixerLibrary &sdl)
        : m_sdl(sdl)
        , m_cues(sdl)
    {
        // The program's own signal handling stays as it is: SDL would
        // otherwise turn Ctrl+C into an event that nobody reads.
        m_sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        m_sdl.SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Frasolino");
        // A damaged recording is silent rather than cut off somewhere.
        m_sdl.SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
        m_subsystem = m_sdl.InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    Mixer(const Mixer &) = delete;
    Mixer &operator=(const Mixer &) = delete;
    ~Mixer()
    {
        close();
        m_cues.clear();
        if (m_subsystem)
            m_sdl.QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen() const { return m_open; }
    bool isPlaying() const { return m_open && m_sdl.Playing(0) != 0; }

    // A device that cannot be opened now is tried again at the next cue.
    void play(const std::string &path)
    {
        if (!open())
            return;
        if (Mix_Chunk *chunk = m_cues.chunkFor(path))
            m_sdl.PlayChannel(0, chunk, 0);
        else
            m_sdl.HaltChannel(0);
    }

    void close()
    {
        if (!m_open)
            return;
        m_sdl.HaltChannel(-1);
        m_sdl.CloseAudio();
        m_open = false;
    }

private:
    bool open()
    {
        if (m_open || !m_subsystem)
            return m_open;
        if (m_sdl.OpenAudio(deviceRate, AUDIO_S16SYS, deviceChannels, deviceFrames) != 0)
            return false;
        m_sdl.AllocateChannels(1);
        Format format;
        m_sdl.QuerySpec(&format.rate, &format.sampleFormat, &format.channels);
        if (format != m_format)
            m_cues.clear();
        m_format = format;
        m_open = true;
        return true;
    }

    struct Format
    {
        int rate = 0;
        Uint16 sampleFormat = 0;
        int channels = 0;
        bool operator==(const Format &) const = default;
    };

    const SdlMixerLibrary &m_sdl;
    bool m_subsystem = false;
    bool m_open = false;
    Format m_format;
    DecodedCues m_cues;
};

} // namespace

// What the window thread and the sound thread share. Only the newest request
// matters: any older one would have been cut short by it anyway.
struct SdlCuePlayer::Worker
{
    struct Mailbox
    {
        std::mutex mutex;
        std::condition_variable changed;
        std::optional<std::string> request;
        bool stopping = false;
        bool finished = false;
    };

    static void run(const std::shared_ptr<Mailbox> &mailbox)
    {
        if (const std::unique_ptr<const SdlMixerLibrary> sdl = SdlMixerLibrary::load()) {
            {
                Mixer mixer(*sdl);
                serve(mixer, *mailbox);
            }
            sdl->Quit();
        } else {
            discardRequests(*mailbox);
        }
        std::lock_guard lock(mailbox->mutex);
        mailbox->finished = true;
        mailbox->changed.notify_all();
    }

    static void serve(Mixer &mixer, Mailbox &mailbox)
    {
        // The device closes at the second look in a row that finds it
        // silent, so the tail of the last cue has long left its buffer.
        bool silentBefore = false;
        for (;;) {
            std::string path;
            {
                std::unique_lock lock(mailbox.mutex);
                const auto ready = [&] { return mailbox.stopping || mailbox.request.has_value(); };
                if (!mixer.isOpen())
                    mailbox.changed.wait(lock, ready);
                else if (!mailbox.changed.wait_for(lock, idleClose, ready)) {
                    lock.unlock();
                    const bool silent = !mixer.isPlaying();
                    if (silent && silentBefore)
                        mixer.close();
                    silentBefore = silent && !silentBefore;
                    continue;
                }
                if (mailbox.stopping)
                    break;
                path = std::move(*mailbox.request);
                mailbox.request.reset();
            }
            mixer.play(path);
            silentBefore = false;
        }
    }

    // Without the sound library every cue is silent.
    static void discardRequests(Mailbox &mailbox)
    {
        std::unique_lock lock(mailbox.mutex);
        for (;;) {
            mailbox.changed.wait(lock, [&] { return mailbox.stopping || mailbox.request.has_value(); });
            if (mailbox.stopping)
                return;
            mailbox.request.reset();
        }
    }

    std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
    std::thread thread;
};

SdlCuePlayer::SdlCuePlayer()
    : m_worker(std::make_unique<Worker>())
{
    m_worker->thread = std::thread(&Worker::run, m_worker->mailbox);
}

SdlCuePlayer::~SdlCuePlayer()
{
    const std::shared_ptr<Worker::Mailbox> &mailbox = m_worker->mailbox;
    bool finished = false;
    {
        std::unique_lock lock(mailbox->mutex);
        mailbox->stopping = true;
        mailbox->changed.notify_all();
        finished = mailbox->changed.wait_for(lock, exitWait, [&] { return mailbox->finished; });
    }
    if (finished)
        m_worker->thread.join();
    else
        m_worker->thread.detach();
}

void SdlCuePlayer::play(const QString &path)
{
    std::string file = QFile::encodeName(path).toStdString();
    {
        std::lock_guard lock(m_worker->mailbox->mutex);
        m_worker->mailbox->request = std::move(file);
    }
    m_worker->mailbox->changed.notify_all();
}

std::unique_ptr<CuePlayer> makeSystemCuePlayer()
{
    return std::make_unique<SdlCuePlayer>();
}
