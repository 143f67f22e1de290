# `cmake --install BUILD --prefix PREFIX` lays the programs out as a Linux
# desktop program is installed:
#   PREFIX/lib/orvi/<program>/      the program with its data beside it, the
#                                   layout it reads (as in build/dist/)
#   PREFIX/bin/<program file>       a link to the program
#   PREFIX/share/applications/orvi-<program>.desktop
#   PREFIX/share/icons/hicolor/{scalable,NxN}/apps/orvi-<program>.{svg,png}
# Installed for reading only, the programs keep their pupils' files in each
# user's own data folder (basExtraIni).
include_guard(GLOBAL)

set(ORVI_INSTALL_PROGRAMDIR "lib/orvi" CACHE STRING "Folder under the install prefix that holds one folder per program")
set(ORVI_ICON_SIZES 16 24 32 48 64 128 256)
set(ORVI_INSTALL_STEPS ${CMAKE_CURRENT_LIST_DIR}/OrviInstallSteps.cmake)

# The program into its folder, and a link to it in PREFIX/bin (made at
# install time, relative, so the tree can be moved whole).
function(orvi_install_program target)
  set(folder ${ORVI_INSTALL_PROGRAMDIR}/${target})
  install(TARGETS ${target} RUNTIME DESTINATION ${folder})
  install(CODE "set(ORVI_STEP link)
set(ORVI_FOLDER \"${folder}\")
set(ORVI_PROGRAM \"$<TARGET_FILE_NAME:${target}>\")
include(\"${ORVI_INSTALL_STEPS}\")")
endfunction()

# The demo data the build compiled into dist/<name>/, beside its program
# (the file `program`). Not the program (its target installs it) nor what a
# run from the build tree left there: the pupils' folders go in empty, logs
# not at all.
function(orvi_install_content name program)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/dist/${name}/
    DESTINATION ${ORVI_INSTALL_PROGRAMDIR}/${name}
    REGEX "/${name}/${program}$" EXCLUDE
    REGEX "/Users/." EXCLUDE
    REGEX "/Oppilaat/[^/]+/." EXCLUDE
    PATTERN "*.log" EXCLUDE)
endfunction()

# The desktop entry of a program from its template (the program's path is
# filled in at install time, when the prefix is known) and its icon: the
# SVG and PNGs of the fixed sizes drawn from it in the build.
function(orvi_install_desktop_entry target template svg)
  set(id orvi-${target})
  set(icons ${CMAKE_CURRENT_BINARY_DIR}/icons)
  set(pngs)
  foreach(size IN LISTS ORVI_ICON_SIZES)
    list(APPEND pngs ${icons}/${size}x${size}/apps/${id}.png)
  endforeach()
  add_custom_command(OUTPUT ${pngs}
    COMMAND orvi_iconrender ${svg} ${icons} ${id} ${ORVI_ICON_SIZES}
    DEPENDS orvi_iconrender ${svg}
    COMMENT "Drawing the icons of ${target}"
    VERBATIM)
  add_custom_target(${id}_icons ALL DEPENDS ${pngs})
  install(FILES ${svg} DESTINATION share/icons/hicolor/scalable/apps RENAME ${id}.svg)
  foreach(size IN LISTS ORVI_ICON_SIZES)
    install(FILES ${icons}/${size}x${size}/apps/${id}.png DESTINATION share/icons/hicolor/${size}x${size}/apps)
  endforeach()
  install(CODE "set(ORVI_STEP entry)
set(ORVI_FOLDER \"${ORVI_INSTALL_PROGRAMDIR}/${target}\")
set(ORVI_PROGRAM \"$<TARGET_FILE_NAME:${target}>\")
set(ORVI_TEMPLATE \"${template}\")
set(ORVI_ENTRY \"${id}.desktop\")
include(\"${ORVI_INSTALL_STEPS}\")")
endfunction()
