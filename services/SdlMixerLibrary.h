#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>

// The SDL and SDL2_mixer functions the cue player uses, looked up when the
// sound thread starts instead of being bound by the dynamic linker when the
// program starts. SDL2_mixer brings some forty shared libraries (decoders,
// synthesizers, sound servers' clients), and loading them up front delayed
// the first window by 10 to 15 ms; on the sound thread it costs the pupil
// nothing.
struct SdlMixerLibrary
{
    // Null where the library is not installed: the program is then silent.
    // Also keeps ALSA, which SDL may try, from printing its failures.
    static std::unique_ptr<const SdlMixerLibrary> load();

    decltype(&::SDL_SetHint) SetHint = nullptr;
    decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&::SDL_Quit) Quit = nullptr;
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&::Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
};
