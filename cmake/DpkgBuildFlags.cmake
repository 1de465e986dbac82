# SPDX-License-Identifier: GPL-3.0-or-later
# Debian builds every package with the flags dpkg-buildflags gives (the stack protector,
# _FORTIFY_SOURCE, read-only relocations); the package of the game is built with them too, so
# hardening-check finds it protected like its neighbours. Only a build that makes the package
# needs them: everyday builds keep their own optimisation and build faster without debug data.
option(KAVERNIK_DPKG_BUILDFLAGS "Compile and link with the flags of dpkg-buildflags, as the Debian package" OFF)
if(KAVERNIK_DPKG_BUILDFLAGS)
    find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND ${DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(dpkg${kind} UNIX_COMMAND "${flags}")
    endforeach()
    add_compile_options(${dpkgCPPFLAGS} ${dpkgCXXFLAGS})
    add_link_options(${dpkgLDFLAGS})
endif()
