# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

cmake_policy(VERSION 3.25)

# Run by the windows-packages target: installs the program into FOLDER, strips it, and packs the
# folder into ZIP and, with makensis, into INSTALLER. Both list the files in one order and stamp
# them with SOURCE_DATE_EPOCH, so that the same commit gives the same bytes.
file(REMOVE_RECURSE ${FOLDER})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${FOLDER}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE binaries ${FOLDER}/*.exe ${FOLDER}/*.dll)
execute_process(COMMAND ${STRIP} --strip-unneeded ${binaries} COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${FOLDER} ${FOLDER}/*)
list(SORT files)

cmake_path(GET FOLDER PARENT_PATH parent)
cmake_path(GET FOLDER FILENAME folder_name)
set(in_folder ${files})
list(TRANSFORM in_folder PREPEND ${folder_name}/)
# Every file stamped with the time of the build, and the zip made with Info-ZIP's zip, which can
# leave out the access and change times that CMake's archives carry. A zip holds local times:
# written in UTC, wherever it is made.
execute_process(COMMAND touch --no-create --date=@${SOURCE_DATE_EPOCH} ${in_folder}
    WORKING_DIRECTORY ${parent} COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE ";" "\n" file_list "${in_folder}")
file(WRITE ${parent}/zip_files "${file_list}\n")
file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP_COMMAND} -q -X -9 ${ZIP} -@
    INPUT_FILE ${parent}/zip_files WORKING_DIRECTORY ${parent} COMMAND_ERROR_IS_FATAL ANY)

# What the installer puts where, and what its uninstaller takes away again: these files and then
# the folders they made, deepest first, and nothing else the folder may hold by then.
set(install_lines "")
set(uninstall_lines "")
set(folder_lines "")
set(folders "")
set(bytes 0)
foreach(file IN LISTS files)
    cmake_path(GET file PARENT_PATH folder)
    string(REPLACE "/" "\\" windows_file "${file}")
    string(REPLACE "/" "\\" windows_folder "${folder}")
    string(APPEND install_lines "SetOutPath \"$INSTDIR\\${windows_folder}\"\nFile \"${FOLDER}/${file}\"\n")
    string(APPEND uninstall_lines "Delete \"$INSTDIR\\${windows_file}\"\n")
    while(folder AND NOT folder IN_LIST folders)
        list(APPEND folders ${folder})
        cmake_path(GET folder PARENT_PATH folder)
    endwhile()
    file(SIZE ${FOLDER}/${file} size)
    math(EXPR bytes "${bytes} + ${size}")
endforeach()
list(SORT folders ORDER DESCENDING) # a folder sorts after the folder that holds it
foreach(folder IN LISTS folders)
    string(REPLACE "/" "\\" windows_folder "${folder}")
    string(APPEND folder_lines "RMDir \"$INSTDIR\\${windows_folder}\"\n")
endforeach()
cmake_path(GET INSTALLER_SCRIPT PARENT_PATH script_folder)
file(WRITE ${script_folder}/install_files.nsh "${install_lines}")
file(WRITE ${script_folder}/uninstall_files.nsh "${uninstall_lines}")
file(WRITE ${script_folder}/uninstall_folders.nsh "${folder_lines}")
math(EXPR kilobytes "(${bytes} + 1023) / 1024")

# The licence as the installer's page shows it: each paragraph one line, which the page wraps to
# its width, and not the file's lines, each of which it would break in two.
file(READ ${FOLDER}/LICENSE.txt licence)
string(STRIP "${licence}" licence)
string(REGEX REPLACE "\n\n+" "\r" licence "${licence}")
string(REPLACE "\n" " " licence "${licence}")
string(REPLACE "\r" "\r\n\r\n" licence "${licence}")
file(WRITE ${script_folder}/licence_page.txt "${licence}")

# -WX: a text missing in one of the languages is an error, not a warning.
execute_process(COMMAND ${MAKENSIS} -V2 -WX -DOUTFILE=${INSTALLER} -DSIZE_KB=${kilobytes}
        -DLICENSE_FILE=${script_folder}/licence_page.txt ${INSTALLER_SCRIPT}
    COMMAND_ERROR_IS_FATAL ANY)
