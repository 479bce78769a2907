#include "services/SdlMixerLibrary.h"

#include <dlfcn.h>

namespace {

template <typename Function>
bool lookUp(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// ALSA's error handler, as its header declares it.
using AlsaErrorHandler = void (*)(const char *file, int line, const char *function, int error,
                                  const char *format, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler handler);

void ignoreAlsaError(const char *, int, const char *, int, const char *, ...) {}

// SDL tries ALSA when there is no sound server, and ALSA prints every failure
// of that search ("cannot find card '0'", "Unknown PCM default") on standard
// error unless a handler takes it. Nothing is reported to the pupil, so the
// handler drops it. The library stays open, as SDL's own later opening of it
// must find the handler in place.
void silenceAlsa()
{
    void *alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa)
        return;
    AlsaSetErrorHandler setHandler = nullptr;
    if (lookUp(alsa, "snd_lib_error_set_handler", setHandler))
        setHandler(&ignoreAlsaError);
}

} // namespace

std::unique_ptr<const SdlMixerLibrary> SdlMixerLibrary::load()
{
    // Never closed: SDL's own threads may run until the process ends.
    void *library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    silenceAlsa();
    auto sdl = std::make_unique<SdlMixerLibrary>();
    // SDL's own functions are found through SDL2_mixer, which depends on it.
    const bool complete = lookUp(library, "SDL_SetHint", sdl->SetHint)
        && lookUp(library, "SDL_InitSubSystem", sdl->InitSubSystem)
        && lookUp(library, "SDL_QuitSubSystem", sdl->QuitSubSystem) && lookUp(library, "SDL_Quit", sdl->Quit)
        && lookUp(library, "Mix_OpenAudio", sdl->OpenAudio) && lookUp(library, "Mix_CloseAudio", sdl->CloseAudio)
        && lookUp(library, "Mix_AllocateChannels", sdl->AllocateChannels)
        && lookUp(library, "Mix_QuerySpec", sdl->QuerySpec) && lookUp(library, "Mix_LoadWAV", sdl->LoadWAV)
        && lookUp(library, "Mix_FreeChunk", sdl->FreeChunk)
        && lookUp(library, "Mix_PlayChannel", sdl->PlayChannel)
        && lookUp(library, "Mix_HaltChannel", sdl->HaltChannel) && lookUp(library, "Mix_Playing", sdl->Playing);
    if (!complete)
        return nullptr;
    return sdl;
}
