// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/CanberraCuePlayer.h"

#include "services/CueFile.h"
#include "services/SystemCuePlayer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <canberra.h>
#include <dlfcn.h>
#include <pthread.h>
#include <time.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// At exit the sound thread is asked to stop. Between two calls to the
// server it takes the request at once, and then closes the connection, which
// never waits for the server: that close is waited for however long it takes.
// Inside a call, it is waited for as long as it works, however slowly (on a
// loaded machine, or under a memory checker); one that has not run at all for
// this long waits for a server that does not answer (a frozen one), and is
// left behind.
constexpr auto stalledAfter = std::chrono::milliseconds(500);
// How often the waiting window thread looks whether the sound thread runs.
constexpr auto progressLook = std::chrono::milliseconds(50);

// A program without a window (or one that never gets drawn) still sounds,
// this long after the player was made.
constexpr auto firstFrameAtLatest = std::chrono::seconds(1);

// Every cue plays under this one id: cancelling it before each new cue cuts
// the old one short.
constexpr std::uint32_t playingId = 1;

// The cues are the program's content, not desktop alerts: under the "event"
// role a desktop's alert volume or mute would silence them. In the sound
// mixer they show under the program's own name and icon.
struct Property
{
    const char *key;
    const char *value;
};
constexpr Property programProperties[] = {
    {CA_PROP_APPLICATION_NAME, "Frasolino"},
    {CA_PROP_APPLICATION_ID, "it.frasolino.Frasolino"},
    {CA_PROP_APPLICATION_ICON_NAME, "it.frasolino.Frasolino"},
};
constexpr Property cueProperties[] = {
    {CA_PROP_MEDIA_ROLE, "game"},
};

// The sound server first; where there is none, the sound card itself; and
// where neither opens, silence.
enum class Driver
{
    server,
    card
};
constexpr const char *driverNames[] = {"pulse", "alsa"};
constexpr const char *driverModules[] = {"libcanberra-pulse.so", "libcanberra-alsa.so"};

// The library loads a driver as a module when a connection opens and unloads
// it when the connection closes. The card's driver plays each cue on a thread
// of its own, which is still on its way out of the module's code when the
// close returns: unloaded under it, that thread runs into unmapped memory. So
// a driver, once loaded, stays loaded for the life of the program, and
// nothing it started can outlive its code.
void keepLoaded(Driver driver)
{
    if (void *module = dlopen(driverModules[int(driver)], RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE))
        dlclose(module);
}

// What a failed play says about the connection: these are about the file or
// the request, any other failure means the server has gone.
bool connectionStillGood(int result)
{
    switch (result) {
    case CA_SUCCESS:
    case CA_ERROR_CORRUPT:
    case CA_ERROR_TOOBIG:
    case CA_ERROR_NOTFOUND:
    case CA_ERROR_CANCELED:
    case CA_ERROR_ACCESS:
    case CA_ERROR_IO:
        return true;
    default:
        return false;
    }
}

void ignoreAlsaMessage(const char *, int, const char *, int, const char *, ...) {}

// ALSA prints its failures to the terminal unless told otherwise; the
// library is only there once the card driver has been opened.
void silenceAlsa()
{
    using SetHandler = int (*)(decltype(&ignoreAlsaMessage));
    void *alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!alsa)
        return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(ignoreAlsaMessage);
    dlclose(alsa);
}

class Properties
{
public:
    Properties() { ca_proplist_create(&m_list); }
    Properties(const Properties &) = delete;
    Properties &operator=(const Properties &) = delete;
    ~Properties() { ca_proplist_destroy(m_list); }
    Properties &set(const char *key, const std::string &value)
    {
        ca_proplist_sets(m_list, key, value.c_str());
        return *this;
    }
    ca_proplist *get() const { return m_list; }

private:
    ca_proplist *m_list = nullptr;
};

// One recording as the server knows it: the name it is cached under changes
// with the file, so a file that changes on disk is read anew and never
// played from an old copy.
struct Recording
{
    std::string path;
    std::string cacheName;
    std::string cueName;
};

std::optional<Recording> recordingAt(const std::string &path,
                                     std::map<std::string, std::pair<FileStamp, bool>> &checked)
{
    const std::optional<FileStamp> stamp = stampOf(path);
    if (!stamp) {
        checked.erase(path);
        return std::nullopt;
    }
    auto found = checked.find(path);
    if (found == checked.end() || !(found->second.first == *stamp))
        found = checked.insert_or_assign(path, std::pair{*stamp, isPlayableCue(path, stamp->size)}).first;
    if (!found->second.second)
        return std::nullopt;
    // The server takes only letters, digits, '-', '_' and '.' in a name.
    const auto ticks = static_cast<std::uint64_t>(stamp->modified.time_since_epoch().count());
    const std::string cacheName = "frasolino-" + std::to_string(std::hash<std::string>{}(path)) + "-"
                                  + std::to_string(stamp->size) + "-" + std::to_string(ticks);
    const std::string cueName = QFileInfo(QFile::decodeName(path.c_str())).completeBaseName().toStdString();
    return Recording{path, cacheName, cueName};
}

// The connection to the sound server (or card) with what it has cached.
class Speaker
{
public:
    Speaker() = default;
    Speaker(const Speaker &) = delete;
    Speaker &operator=(const Speaker &) = delete;
    ~Speaker() { close(); }

    // Where to tell what the speaker does from now on; none by default.
    void tell(CueTrace *trace) { m_trace = trace; }

    void play(const std::string &path)
    {
        using std::chrono::steady_clock;
        const std::optional<Recording> recording = recordingAt(path, m_checked);
        // Tried twice: the server may have restarted since the last cue.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!connect())
                return;
            if (m_trace)
                m_trace->stopping(steady_clock::now());
            waitFor([&] { return ca_context_cancel(m_context, playingId); });
            if (!recording)
                return;
            Properties cue;
            describe(cue, *recording);
            // Played from the server's cache once it is there; until then
            // streamed from the file, which starts as soon.
            cue.set(CA_PROP_CANBERRA_CACHE_CONTROL, m_cached.count(recording->cacheName) ? "permanent" : "never");
            const steady_clock::time_point asked = steady_clock::now();
            const int result = ca_context_play_full(m_context, playingId, cue.get(), nullptr, nullptr);
            if (result == CA_SUCCESS && m_trace)
                m_trace->starting(QFile::decodeName(path.c_str()), asked);
            if (connectionStillGood(result))
                return;
            close();
        }
    }

    // Uploads the next recording that the server does not hold yet.
    void cacheNext(std::vector<std::string> &pending)
    {
        while (!pending.empty()) {
            const std::string path = std::move(pending.back());
            pending.pop_back();
            const std::optional<Recording> recording = recordingAt(path, m_checked);
            if (!recording || m_cached.count(recording->cacheName) || !connect() || m_driver != Driver::server)
                continue;
            Properties cue;
            describe(cue, *recording);
            cue.set(CA_PROP_CANBERRA_CACHE_CONTROL, "permanent");
            if (waitFor([&] { return ca_context_cache_full(m_context, cue.get()); }) == CA_SUCCESS)
                m_cached.insert(recording->cacheName);
            return;
        }
    }

    // How many times the sound server has been reached: each new connection
    // starts with an empty cache.
    int serverConnections() const { return m_serverConnections; }

private:
    bool onServer() const { return m_context && m_driver == Driver::server; }

    // Runs a sound library call that waits for the server's answer, and
    // tells the trace so.
    template <typename Call>
    int waitFor(Call call)
    {
        if (m_trace)
            m_trace->waiting(std::chrono::steady_clock::now());
        const int result = call();
        if (m_trace)
            m_trace->answered(std::chrono::steady_clock::now());
        return result;
    }

    void describe(Properties &cue, const Recording &recording) const
    {
        for (const Property &p : cueProperties)
            cue.set(p.key, p.value);
        cue.set(CA_PROP_EVENT_ID, recording.cacheName)
            .set(CA_PROP_MEDIA_FILENAME, recording.path)
            .set(CA_PROP_MEDIA_NAME, recording.cueName);
    }

    // The server is tried again at every cue until it answers; the card is
    // kept meanwhile.
    bool connect()
    {
        if (onServer())
            return true;
        if (ca_context *server = open(Driver::server)) {
            close();
            m_context = server;
            m_driver = Driver::server;
            ++m_serverConnections;
            return true;
        }
        if (!m_context) {
            m_context = open(Driver::card);
            m_driver = Driver::card;
            if (m_context)
                silenceAlsa();
        }
        return m_context != nullptr;
    }

    ca_context *open(Driver driver)
    {
        ca_context *context = nullptr;
        if (ca_context_create(&context) != CA_SUCCESS)
            return nullptr;
        Properties program;
        for (const Property &p : programProperties)
            program.set(p.key, p.value);
        ca_context_change_props_full(context, program.get());
        if (ca_context_set_driver(context, driverNames[int(driver)]) == CA_SUCCESS
            && waitFor([&] { return ca_context_open(context); }) == CA_SUCCESS) {
            keepLoaded(driver);
            return context;
        }
        ca_context_destroy(context);
        return nullptr;
    }

    void close()
    {
        if (m_context)
            ca_context_destroy(m_context);
        m_context = nullptr;
        m_cached.clear();
    }

    ca_context *m_context = nullptr;
    CueTrace *m_trace = nullptr;
    Driver m_driver = Driver::server;
    int m_serverConnections = 0;
    std::set<std::string> m_cached;
    std::map<std::string, std::pair<FileStamp, bool>> m_checked;
};

// Calls back once, right after the first window of the program has been
// drawn: its expose event paints and shows it, and the call waits for the
// next turn of the event loop. Without a GUI it calls back at once.
class AfterFirstFrame : public QObject
{
public:
    explicit AfterFirstFrame(std::function<void()> then) : m_then(std::move(then))
    {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            QCoreApplication::instance()->installEventFilter(this);
        else
            m_then();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && qobject_cast<QWindow *>(watched) && !m_armed) {
            m_armed = true;
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { m_then(); });
        }
        return false;
    }

private:
    std::function<void()> m_then;
    bool m_armed = false;
};

// The processor time a thread has used, to tell a thread that works slowly
// from one that waits for ever.
class CpuTime
{
public:
    explicit CpuTime(std::thread &thread)
    {
        m_known = pthread_getcpuclockid(thread.native_handle(), &m_clock) == 0;
        advanced();
    }
    // Whether the thread has run since the last look. A thread whose clock
    // cannot be read is taken to be stuck.
    bool advanced()
    {
        timespec now{};
        if (!m_known || clock_gettime(m_clock, &now) != 0)
            return false;
        const bool ran = now.tv_sec != m_last.tv_sec || now.tv_nsec != m_last.tv_nsec;
        m_last = now;
        return ran;
    }

private:
    clockid_t m_clock{};
    timespec m_last{};
    bool m_known = false;
};

} // namespace

// What the window thread and the sound thread share. Only the newest request
// matters: any older one would have been cut short by it anyway.
struct CanberraCuePlayer::Worker
{
    struct Mailbox
    {
        std::mutex mutex;
        std::condition_variable changed;
        std::optional<std::string> request;
        std::vector<std::string> prepared;
        CueTrace *trace = nullptr;
        bool begun = false;
        bool stopping = false;
        // The sound thread has taken the stop and makes no more calls to the
        // server: all it has left to do is to close.
        bool closing = false;
    };

    static void run(const std::shared_ptr<Mailbox> &mailbox)
    {
        {
            std::unique_lock lock(mailbox->mutex);
            mailbox->changed.wait_for(lock, firstFrameAtLatest, [&] { return mailbox->begun || mailbox->stopping; });
        }
        CueTrace *trace = nullptr;
        {
            Speaker speaker;
            serve(speaker, *mailbox);
            std::lock_guard lock(mailbox->mutex);
            mailbox->closing = true;
            trace = mailbox->trace;
            mailbox->changed.notify_all();
        }
        if (trace)
            trace->closed(std::chrono::steady_clock::now());
    }

    // A cue asked for goes before the uploads, which go on one recording at a
    // time between cues.
    static void serve(Speaker &speaker, Mailbox &mailbox)
    {
        std::vector<std::string> everything;
        std::vector<std::string> pending;
        int connections = 0;
        for (;;) {
            std::string path;
            CueTrace *trace = nullptr;
            {
                std::unique_lock lock(mailbox.mutex);
                if (!mailbox.prepared.empty()) {
                    pending.insert(pending.end(), mailbox.prepared.rbegin(), mailbox.prepared.rend());
                    everything.insert(everything.end(), mailbox.prepared.rbegin(), mailbox.prepared.rend());
                    mailbox.prepared.clear();
                }
                if (pending.empty())
                    mailbox.changed.wait(lock, [&] { return mailbox.stopping || mailbox.request.has_value(); });
                if (mailbox.stopping)
                    return;
                if (mailbox.request) {
                    path = std::move(*mailbox.request);
                    mailbox.request.reset();
                }
                trace = mailbox.trace;
            }
            speaker.tell(trace);
            if (!path.empty())
                speaker.play(path);
            else
                speaker.cacheNext(pending);
            // A server that has come (back) holds none of the recordings.
            if (speaker.serverConnections() != connections) {
                connections = speaker.serverConnections();
                pending = everything;
            }
        }
    }

    void start()
    {
        {
            std::lock_guard lock(mailbox->mutex);
            mailbox->begun = true;
        }
        mailbox->changed.notify_all();
    }

    std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
    std::thread thread;
    QPointer<QObject> gate;
};

CanberraCuePlayer::CanberraCuePlayer() : m_worker(std::make_unique<Worker>())
{
    m_worker->thread = std::thread(&Worker::run, m_worker->mailbox);
    m_worker->gate = new AfterFirstFrame([worker = m_worker.get()] { worker->start(); });
}

CanberraCuePlayer::~CanberraCuePlayer()
{
    delete m_worker->gate.data();
    const std::shared_ptr<Worker::Mailbox> &mailbox = m_worker->mailbox;
    bool answered = false;
    {
        std::unique_lock lock(mailbox->mutex);
        mailbox->stopping = true;
        mailbox->changed.notify_all();
        CpuTime sound(m_worker->thread);
        auto ranLast = std::chrono::steady_clock::now();
        while (!(answered = mailbox->changed.wait_for(lock, progressLook, [&] { return mailbox->closing; }))) {
            const auto now = std::chrono::steady_clock::now();
            if (sound.advanced())
                ranLast = now;
            else if (now - ranLast >= stalledAfter)
                break;
        }
    }
    if (answered)
        m_worker->thread.join();
    else
        m_worker->thread.detach();
}

void CanberraCuePlayer::play(const QString &path)
{
    std::string file = QFile::encodeName(path).toStdString();
    {
        std::lock_guard lock(m_worker->mailbox->mutex);
        m_worker->mailbox->request = std::move(file);
    }
    m_worker->mailbox->changed.notify_all();
}

void CanberraCuePlayer::prepare(const QStringList &paths)
{
    {
        std::lock_guard lock(m_worker->mailbox->mutex);
        for (const QString &path : paths)
            m_worker->mailbox->prepared.push_back(QFile::encodeName(path).toStdString());
    }
    m_worker->mailbox->changed.notify_all();
}

bool CanberraCuePlayer::trace(CueTrace *trace)
{
    std::lock_guard lock(m_worker->mailbox->mutex);
    m_worker->mailbox->trace = trace;
    return true;
}

std::unique_ptr<CuePlayer> makeSystemCuePlayer()
{
    return std::make_unique<CanberraCuePlayer>();
}
