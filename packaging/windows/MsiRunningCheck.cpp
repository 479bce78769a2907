// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The MSI's look for a running copy of the program, as the NSIS installer's:
// an immediate custom action that sets ProgramRunning when the mutex that the
// program holds while it runs (services/RunningMark.h) exists. A launch
// condition of the package reads the property and refuses, in Italian, to
// install, upgrade or remove under a pupil. Windows Installer runs this DLL
// from a temporary copy with nothing beside it: it is linked statically.

#include <windows.h>

#include <msiquery.h>

extern "C" __declspec(dllexport) UINT __stdcall FindRunningProgram(MSIHANDLE install)
{
    // SYNCHRONIZE is all it takes to open it; a mutex of another account may
    // refuse even that (ERROR_ACCESS_DENIED), and is there all the same.
    HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, L"Global\\Frasolino");
    const bool running = mutex != nullptr || GetLastError() == ERROR_ACCESS_DENIED;
    if (mutex != nullptr)
        CloseHandle(mutex);
    if (running)
        MsiSetPropertyW(install, L"ProgramRunning", L"1");
    return ERROR_SUCCESS;
}
