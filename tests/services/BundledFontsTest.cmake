# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The bundled fonts test: two of the design's font files go into the test
# itself, so that it fills a program folder the same way on any system.
include(${PROJECT_SOURCE_DIR}/packaging/BundledFonts.cmake)
function(frasolino_add_bundled_fonts_test name)
    frasolino_add_test(${name}
        SOURCES ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/BundledFontsTest.cpp
        LIBRARIES frasolino_services Qt6::Widgets
        ${ARGN})
    set(files)
    foreach(font IN LISTS FRASOLINO_BUNDLED_FONTS)
        get_filename_component(file ${font} NAME)
        if(file MATCHES "^(LiberationSans-Regular.ttf|URWBookman-Light.otf)$")
            set_source_files_properties(${font} PROPERTIES QT_RESOURCE_ALIAS ${file})
            list(APPEND files ${font})
        endif()
    endforeach()
    qt_add_resources(${name} testfonts PREFIX /testfonts FILES ${files})
endfunction()
