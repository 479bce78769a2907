# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the Windows packages carry in their licenses/ folder: every licence and
# notice that their contents ask for, in Debian's own copies, and where the
# source of each part is. Debian's copyright file of a package holds the
# notices and licence texts of everything built from its source: Qt's covers
# what is compiled into the Qt DLLs (zlib, PCRE2, FreeType, HarfBuzz, libpng,
# md4c, double-conversion, TinyCBOR, ...); the runtime DLLs' come from the
# packages that ship them on this machine.
#   FRASOLINO_WINDOWS_LICENCES  "<file>=<name in licenses/>" pairs
#   FRASOLINO_SOURCES_NOTE      the written pointer to the sources, made here
set(FRASOLINO_WINDOWS_LICENCES
    ${PROJECT_SOURCE_DIR}/LICENSE=Frasolino-GPL-3.txt
    /usr/share/common-licenses/LGPL-3=Qt-LGPL-3.txt
    /usr/share/common-licenses/GPL-2=Qt-GPL-2.txt
    /usr/share/common-licenses/GPL-3=Qt-GPL-3.txt
    /usr/share/doc/qt6-base-dev/copyright=Qt-copyright.txt)
foreach(pair IN LISTS FRASOLINO_BUNDLED_LICENCES)
    list(APPEND FRASOLINO_WINDOWS_LICENCES ${pair})
endforeach()

# The mingw-w64 and GCC runtime DLLs, by the Debian package each comes from:
# the GCC runtime's copyright file carries the GPL-3 and the GCC Runtime
# Library Exception, mingw-w64's the notices of winpthreads.
set(runtime_sources)
foreach(dll IN LISTS FRASOLINO_RUNTIME_DLLS)
    execute_process(COMMAND dpkg-query --search ${dll} OUTPUT_VARIABLE owner RESULT_VARIABLE status
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REGEX REPLACE ":.*" "" package "${owner}")
    if(NOT status EQUAL 0 OR NOT EXISTS /usr/share/doc/${package}/copyright)
        message(FATAL_ERROR "no Debian package with a copyright file ships ${dll}")
    endif()
    list(APPEND FRASOLINO_WINDOWS_LICENCES /usr/share/doc/${package}/copyright=${package}-copyright.txt)
    execute_process(COMMAND dpkg-query --show "--showformat=\${source:Package} \${source:Version}" ${package}
                    OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE)
    list(APPEND runtime_sources "${source}")
endforeach()
list(REMOVE_DUPLICATES FRASOLINO_WINDOWS_LICENCES)
list(REMOVE_DUPLICATES runtime_sources)

foreach(pair IN LISTS FRASOLINO_WINDOWS_LICENCES)
    string(REGEX REPLACE "=.*" "" source ${pair})
    if(NOT EXISTS ${source})
        message(FATAL_ERROR "${source} is missing: install the package that ships it")
    endif()
endforeach()

# The Qt for Windows is built from this Debian source package
# (scripts/build-windows-qt.sh).
set(FRASOLINO_QT_SOURCE "qt6-base 6.4.2+dfsg-10")
set(source_packages "${FRASOLINO_QT_SOURCE}" ${runtime_sources})
set(FRASOLINO_SOURCE_PACKAGES)
foreach(source IN LISTS source_packages)
    string(REPLACE " " ";" source ${source})
    list(GET source 0 name)
    list(GET source 1 version)
    string(REPLACE "+" "%2B" quoted ${version})
    string(APPEND FRASOLINO_SOURCE_PACKAGES
           "- ${name} ${version}: apt-get source ${name}=${version}\n"
           "  https://snapshot.debian.org/package/${name}/${quoted}/\n")
endforeach()
set(FRASOLINO_SOURCES_NOTE ${CMAKE_CURRENT_BINARY_DIR}/SOURCES.txt)
configure_file(${CMAKE_CURRENT_LIST_DIR}/SOURCES.txt.in ${FRASOLINO_SOURCES_NOTE} @ONLY)

# The program's own source, as this build has it: the checkout's tracked
# files with their changes, in the folder frasolino-<version>/.
find_package(Git REQUIRED)
execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} rev-parse --git-dir
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the Windows packages carry the program's source: build them from a git checkout")
endif()
set(FRASOLINO_SOURCE_ARCHIVE ${CMAKE_CURRENT_BINARY_DIR}/frasolino-${PROJECT_VERSION}-source.tar.gz)
add_custom_target(frasolino_source_archive
    COMMAND sh -c "tree=$(\"$0\" -C \"$1\" stash create) && \"$0\" -C \"$1\" archive --format=tar.gz --prefix=frasolino-${PROJECT_VERSION}/ -o \"$2\" \${tree:-HEAD}"
            ${GIT_EXECUTABLE} ${PROJECT_SOURCE_DIR} ${FRASOLINO_SOURCE_ARCHIVE}
    BYPRODUCTS ${FRASOLINO_SOURCE_ARCHIVE} VERBATIM)
