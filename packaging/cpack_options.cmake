# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# Read by cpack as it packages. CPack stamps every file and member of the archives it writes with
# SOURCE_DATE_EPOCH where that is set, and with the files' own times where not: it is set here to
# the build's, unless the one who packages sets it.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND CPACK_SOURCE_DATE_EPOCH)
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_SOURCE_DATE_EPOCH})
endif()

# A build without debug symbols (Release, MinSizeRel) has no debug package, which would hold
# nothing; its program is stripped as it is packaged all the same.
execute_process(COMMAND ${CPACK_READELF} --section-headers --wide ${CPACK_BUILT_PROGRAM}
    OUTPUT_VARIABLE sections COMMAND_ERROR_IS_FATAL ANY)
if(NOT sections MATCHES " \\.debug_info ")
    set(CPACK_DEBIAN_DEBUGINFO_PACKAGE OFF)
    set(CPACK_STRIP_FILES ON)
endif()
