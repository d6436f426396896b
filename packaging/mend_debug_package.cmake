# SPDX-FileCopyrightText: 2026 Rocket Launcher developers
#
# SPDX-License-Identifier: MIT

# Run by cpack once it has made the packages. CPack 3.25 writes the -dbgsym package's md5sums with
# the paths the files had in its own staging tree, which names no file of the package and puts
# the build's path in it, and leaves out the documentation directory that Debian's debug packages
# share with their package. Both are mended here: the package is unpacked, the directory added as
# the link Debian's own tools make, its md5sums written afresh, and it is packed again.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "-dbgsym_[^/]*\\.ddeb$")
        continue()
    endif()
    set(tree ${CPACK_TOPLEVEL_DIRECTORY}/mended-dbgsym)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb --raw-extract ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)

    file(MAKE_DIRECTORY ${tree}/usr/share/doc)
    file(CREATE_LINK ${CPACK_PACKAGE_NAME} ${tree}/usr/share/doc/${CPACK_PACKAGE_NAME}-dbgsym
        SYMBOLIC)

    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${tree} ${tree}/usr/*)
    list(SORT files)
    set(md5sums "")
    foreach(file IN LISTS files)
        if(IS_SYMLINK ${tree}/${file})
            continue()
        endif()
        file(MD5 ${tree}/${file} md5)
        string(APPEND md5sums "${md5}  ${file}\n")
    endforeach()
    file(WRITE ${tree}/DEBIAN/md5sums "${md5sums}")
    # dpkg-deb stamps the package with SOURCE_DATE_EPOCH and no file in it later than that.
    execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build ${tree} ${package}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()
