#include "services/SdlCuePlayer.h"

#include <QFile>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace {

// At exit the window thread waits this long for the sound thread and then
// leaves it behind: the thread may be stuck in a frozen sound server.
constexpr auto exitWait = std::chrono::milliseconds(200);

// Small device buffer: a cue must start within a few hundredths of a second
// of the click that asked for it.
constexpr int deviceRate = 44100;
constexpr int deviceChannels = 2;
constexpr int deviceFrames = 1024;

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

// The mixer would also decode other formats behind a .wav name; a cue is a
// WAV file or nothing.
bool hasWavHeader(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    char header[12] = {};
    if (!in.read(header, sizeof header))
        return false;
    return std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "WAVE", 4) == 0;
}

// Each file is decoded once, into the device's format, and decoded again only
// when it changes on disk or appears after having been missing. A file that
// cannot be played is remembered as silent until it changes.
class DecodedCues
{
public:
    DecodedCues() = default;
    DecodedCues(const DecodedCues &) = delete;
    DecodedCues &operator=(const DecodedCues &) = delete;
    ~DecodedCues()
    {
        for (auto &entry : m_cues)
            Mix_FreeChunk(entry.second.chunk);
    }

    Mix_Chunk *chunkFor(const std::string &path)
    {
        const std::optional<FileStamp> stamp = stampOf(path);
        const auto found = m_cues.find(path);
        if (found != m_cues.end()) {
            if (stamp && found->second.stamp == *stamp)
                return found->second.chunk;
            Mix_FreeChunk(found->second.chunk);
            m_cues.erase(found);
        }
        if (!stamp)
            return nullptr;
        Mix_Chunk *chunk = hasWavHeader(path) ? Mix_LoadWAV(path.c_str()) : nullptr;
        m_cues.emplace(path, Cue{*stamp, chunk});
        return chunk;
    }

private:
    struct Cue
    {
        FileStamp stamp;
        Mix_Chunk *chunk = nullptr;
    };
    std::map<std::string, Cue> m_cues;
};

// The open audio device with its one mixing channel: playing a cue on it
// stops the cue before without a gap.
class Device
{
public:
    Device()
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return;
        if (Mix_OpenAudio(deviceRate, AUDIO_S16SYS, deviceChannels, deviceFrames) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        Mix_AllocateChannels(1);
        m_cues.emplace();
    }
    Device(const Device &) = delete;
    Device &operator=(const Device &) = delete;
    ~Device()
    {
        if (!m_cues)
            return;
        Mix_HaltChannel(-1);
        m_cues.reset();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen() const { return m_cues.has_value(); }

    void play(const std::string &path)
    {
        if (Mix_Chunk *chunk = m_cues->chunkFor(path))
            Mix_PlayChannel(0, chunk, 0);
        else
            Mix_HaltChannel(0);
    }

private:
    std::optional<DecodedCues> m_cues;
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
        {
            // Opened at once so that the first cue finds the device ready; a
            // device that could not be opened is tried again at every cue.
            std::optional<Device> device;
            device.emplace();
            for (;;) {
                std::string path;
                {
                    std::unique_lock lock(mailbox->mutex);
                    mailbox->changed.wait(lock, [&] { return mailbox->stopping || mailbox->request; });
                    if (mailbox->stopping)
                        break;
                    path = std::move(*mailbox->request);
                    mailbox->request.reset();
                }
                if (!device->isOpen()) {
                    device.reset();
                    device.emplace();
                }
                if (device->isOpen())
                    device->play(path);
            }
        }
        SDL_Quit();
        std::lock_guard lock(mailbox->mutex);
        mailbox->finished = true;
        mailbox->changed.notify_all();
    }

    std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
    std::thread thread;
};

SdlCuePlayer::SdlCuePlayer()
    : m_worker(std::make_unique<Worker>())
{
    // The program's own signal handling stays as it is: SDL would otherwise
    // turn Ctrl+C into an event that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Frasolino");
    // A damaged recording is silent rather than cut off somewhere.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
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
