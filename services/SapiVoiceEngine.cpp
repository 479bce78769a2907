// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/VoiceEngine.h"

// windows.h declares the types that the speech API's header uses, so it comes
// first.
#include <windows.h>

#include <sapi.h>

#include <memory>
#include <string>

namespace {

struct Releaser
{
    void operator()(IUnknown *object) const { object->Release(); }
};
template <typename T>
using ComPointer = std::unique_ptr<T, Releaser>;

// COM for the speech thread, for as long as the engine lives on it.
class ComApartment
{
public:
    ComApartment() : m_result(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) {}
    ~ComApartment()
    {
        if (SUCCEEDED(m_result))
            CoUninitialize();
    }
    ComApartment(const ComApartment &) = delete;
    ComApartment &operator=(const ComApartment &) = delete;
    bool entered() const { return SUCCEEDED(m_result); }

private:
    HRESULT m_result;
};

// The first installed voice whose language is Italian (LCID 0x410), if any.
ComPointer<ISpObjectToken> italianVoice()
{
    ISpObjectTokenCategory *category = nullptr;
    if (FAILED(CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL, IID_ISpObjectTokenCategory,
                                reinterpret_cast<void **>(&category))))
        return nullptr;
    const ComPointer<ISpObjectTokenCategory> voices(category);
    IEnumSpObjectTokens *found = nullptr;
    if (FAILED(voices->SetId(SPCAT_VOICES, FALSE)) || FAILED(voices->EnumTokens(L"Language=410", nullptr, &found))
        || !found)
        return nullptr;
    const ComPointer<IEnumSpObjectTokens> tokens(found);
    ISpObjectToken *token = nullptr;
    ULONG fetched = 0;
    if (tokens->Next(1, &token, &fetched) != S_OK || fetched != 1)
        return nullptr;
    return ComPointer<ISpObjectToken>(token);
}

// The Windows speech engine through its COM interface: a text is spoken
// asynchronously and purges the one before it.
class SapiVoiceEngine final : public VoiceEngine
{
public:
    SapiVoiceEngine(std::unique_ptr<ComApartment> apartment, ComPointer<ISpVoice> voice)
        : m_apartment(std::move(apartment)), m_voice(std::move(voice))
    {
    }

    void speak(const QString &text) override
    {
        const std::wstring wide = text.toStdWString();
        m_voice->Speak(wide.c_str(), SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML, nullptr);
    }

private:
    std::unique_ptr<ComApartment> m_apartment; // released after the voice
    ComPointer<ISpVoice> m_voice;
};

} // namespace

std::unique_ptr<VoiceEngine> makeSystemVoiceEngine()
{
    auto apartment = std::make_unique<ComApartment>();
    if (!apartment->entered())
        return nullptr;
    const ComPointer<ISpObjectToken> italian = italianVoice();
    if (!italian)
        return nullptr;
    ISpVoice *created = nullptr;
    if (FAILED(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice, reinterpret_cast<void **>(&created))))
        return nullptr;
    ComPointer<ISpVoice> voice(created);
    if (FAILED(voice->SetVoice(italian.get())))
        return nullptr;
    return std::make_unique<SapiVoiceEngine>(std::move(apartment), std::move(voice));
}
