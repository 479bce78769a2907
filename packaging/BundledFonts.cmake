# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The design's fonts as Debian ships them (fonts-liberation, fonts-urw-base35),
# for the packages that carry their own fonts: Liberation Sans stands in for
# Arial and MS Sans Serif, URW Bookman for Bookman Old Style. Each family goes
# with its licence: Debian's copyright file, and for Liberation the GPL text
# that file points to.
#   FRASOLINO_BUNDLED_FONTS     the font files
#   FRASOLINO_BUNDLED_LICENCES  "<file>=<name to ship it under>" pairs
set(FRASOLINO_BUNDLED_FONTS)
foreach(font IN ITEMS
        truetype/liberation/LiberationSans-Regular.ttf truetype/liberation/LiberationSans-Bold.ttf
        truetype/liberation/LiberationSans-Italic.ttf truetype/liberation/LiberationSans-BoldItalic.ttf
        opentype/urw-base35/URWBookman-Light.otf opentype/urw-base35/URWBookman-Demi.otf
        opentype/urw-base35/URWBookman-LightItalic.otf opentype/urw-base35/URWBookman-DemiItalic.otf)
    set(path /usr/share/fonts/${font})
    if(NOT EXISTS ${path})
        message(FATAL_ERROR "${path} is missing: install fonts-liberation and fonts-urw-base35")
    endif()
    list(APPEND FRASOLINO_BUNDLED_FONTS ${path})
endforeach()
set(FRASOLINO_BUNDLED_LICENCES
    /usr/share/doc/fonts-liberation/copyright=LiberationSans-LICENCE.txt
    /usr/share/common-licenses/GPL-2=LiberationSans-GPL-2.txt
    /usr/share/doc/fonts-urw-base35/copyright=URWBookman-LICENCE.txt)
