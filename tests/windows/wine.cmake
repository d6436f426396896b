# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# The tests of a Windows build run as Windows programs under wine: CTest starts each through
# run_under_wine.sh, which finds Qt's libraries and the compiler's run-time, keeps a wine prefix
# of the build's own, hands the test's Qt settings to the Windows program and prints its report.
find_program(WINE64 wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH REQUIRED)
find_program(WINESERVER wineserver PATHS /usr/lib/wine NO_DEFAULT_PATH REQUIRED)
get_target_property(qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
cmake_path(GET qt_core PARENT_PATH qt_libraries)
set(windows_libraries ${qt_libraries})
foreach(library libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
        OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    cmake_path(GET found PARENT_PATH folder)
    list(APPEND windows_libraries ${folder})
endforeach()
list(TRANSFORM windows_libraries PREPEND "Z:")
list(JOIN windows_libraries ";" WINEPATH)
set(WINEPREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/run_under_wine.sh.in ${CMAKE_BINARY_DIR}/run_under_wine.sh
    @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/run_under_wine.sh --qtest)

# The tests find Qt's plugins where Qt is, and its translations where Debian keeps them.
cmake_path(GET qt_libraries PARENT_PATH qt_prefix)
file(WRITE ${CMAKE_BINARY_DIR}/qt.conf
    "[Paths]\nPrefix = Z:${qt_prefix}\nTranslations = Z:/usr/share/qt6/translations\n")
