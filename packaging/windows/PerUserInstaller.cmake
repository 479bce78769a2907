# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# CPack's installer script, changed to install for the current user only: it
# asks for no administrator, installs into CPACK_NSIS_INSTALL_ROOT even when
# run by one, and keeps its uninstall entry in the user's registry. The
# installer is a 64-bit program, as the program it installs (and Wine without
# its 32-bit part runs no other). Written to
# nsis/NSIS.template.in of this build folder, which CPack reads in place of
# its own copy.
set(stock ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
file(READ ${stock} script)
foreach(change IN ITEMS
        "RequestExecutionLevel admin|RequestExecutionLevel user"
        "SetShellVarContext all|SetShellVarContext current"
        "$DOCUMENTS\\@CPACK_PACKAGE_INSTALL_DIRECTORY@|@CPACK_NSIS_INSTALL_ROOT@\\@CPACK_PACKAGE_INSTALL_DIRECTORY@"
        "ReadRegStr $0 HKLM|ReadRegStr $0 HKCU"
        "StrCpy $SV_ALLUSERS \"AllUsers\"|StrCpy $SV_ALLUSERS \"JustMe\"")
    string(REPLACE "|" ";" change "${change}")
    list(GET change 0 from)
    list(GET change 1 to)
    string(FIND "${script}" "${from}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${stock} has no \"${from}\" any more: look at the per-user changes again")
    endif()
    string(REPLACE "${from}" "${to}" script "${script}")
endforeach()
# After the first line, which begins with the file's byte order mark.
string(FIND "${script}" "\n" end)
string(SUBSTRING "${script}" 0 ${end} first)
string(SUBSTRING "${script}" ${end} -1 rest)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/nsis/NSIS.template.in "${first}\nTarget amd64-unicode${rest}")
