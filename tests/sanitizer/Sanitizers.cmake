# SPDX-FileCopyrightText: 2026 The Frasolino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# In a build with FRASOLINO_SANITIZE, every test runs with the sanitizers set
# to report and stop, and fails on any report. A report changes the exit
# status of the program that has it; a report of a program that the test
# starts itself (the sound driver, the installed program of the end-to-end
# runs) fails the test when it reaches the test's output, which the scripts
# that start such programs make sure of.
#
# frasolino_add_test() applies this to its tests; a test added with add_test()
# itself gets it from frasolino_sanitize_test(<name>...) in its folder.

set(FRASOLINO_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=set:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:halt_on_error=1"
    "UBSAN_OPTIONS=set:print_stacktrace=1:halt_on_error=1"
    "LSAN_OPTIONS=set:suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0")
set(FRASOLINO_SANITIZER_REPORT "(ERROR|SUMMARY): [A-Za-z]+Sanitizer" ": runtime error: ")

function(frasolino_sanitize_test)
    if(NOT FRASOLINO_SANITIZE)
        return()
    endif()
    set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT_MODIFICATION ${FRASOLINO_SANITIZER_ENVIRONMENT})
    set_property(TEST ${ARGN} APPEND PROPERTY FAIL_REGULAR_EXPRESSION ${FRASOLINO_SANITIZER_REPORT})
endfunction()
