# `cmake --install` into a fresh prefix, as a school's or a family's install
# step does, and the tree checked: each program with its data, a link in
# bin, a valid desktop entry naming the installed program and an icon of
# the theme; the pupils' folders empty. Then the tree is made read-only for
# the user that runs the programs (as root: they run as another user) and
# each program's start report runs on it: the pupils' register appears in
# that user's own data folder and nothing is written into the tree.
#   cmake -DBUILD=<build folder> -P install_test.cmake
cmake_minimum_required(VERSION 3.25)

# In the system's temporary folder, which the other user can reach (a build
# folder may lie in a home only its owner enters).
set(SCRATCH "$ENV{TMPDIR}")
if(NOT SCRATCH)
  set(SCRATCH /tmp)
endif()

set(programs pelvio3 lindro tarmelo4 sorvanta3)
set(files pelvio3 lindro tarmelosh sorvanta3)
set(reports
  "ver 1.25 NET: [1-9][0-9]* harjoitusta"
  "Verkelo Lindro - ruotsi 1 ver 1.0 NET: [1-9][0-9]* kurssia"
  "Tarmelo4 Ruotsi: [1-9][0-9]* kohtaa"
  "Orvi-sorvanta, ruotsi 3 Versio 1.0 NET: [1-9][0-9]* sanaa")

string(RANDOM LENGTH 8 tag)
set(root "${SCRATCH}/orvi-install-${tag}")
set(prefix "${root}/prefix")
set(home "${root}/home")
set(runtime "${root}/runtime")
file(REMOVE_RECURSE "${root}")
file(MAKE_DIRECTORY "${prefix}" "${home}" "${runtime}")
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)

function(fail text)
  execute_process(COMMAND chmod -R u+w "${root}")
  file(REMOVE_RECURSE "${root}")
  message(FATAL_ERROR "${text}")
endfunction()

execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${prefix}"
  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  fail("cmake --install failed: ${errors}")
endif()

find_program(validate desktop-file-validate)
if(NOT validate)
  fail("desktop-file-validate is missing (Debian's desktop-file-utils; scripts/setup.sh installs it)")
endif()

foreach(program file IN ZIP_LISTS programs files)
  set(folder "${prefix}/lib/orvi/${program}")
  if(NOT EXISTS "${folder}/${file}" OR IS_DIRECTORY "${folder}/${file}")
    fail("${program}: no program ${folder}/${file}")
  endif()
  file(READ_SYMLINK "${prefix}/bin/${file}" link)
  if(NOT link STREQUAL "../lib/orvi/${program}/${file}")
    fail("${program}: bin/${file} links to '${link}'")
  endif()
  set(entry "${prefix}/share/applications/orvi-${program}.desktop")
  execute_process(COMMAND "${validate}" "${entry}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0 OR NOT out STREQUAL "")
    fail("${program}: ${entry} is not valid: ${out}")
  endif()
  file(STRINGS "${entry}" exec REGEX "^Exec=")
  if(NOT exec STREQUAL "Exec=${folder}/${file}")
    fail("${program}: '${exec}' does not start the installed program")
  endif()
  file(STRINGS "${entry}" categories REGEX "^Categories=")
  string(REPLACE "\\;" ";" categories "${categories}")
  if(NOT categories MATCHES "(=|;)Education;")
    fail("${program}: not in Education: ${categories}")
  endif()
  file(STRINGS "${entry}" icon REGEX "^Icon=")
  string(REPLACE "Icon=" "" icon "${icon}")
  foreach(image scalable/apps/${icon}.svg 48x48/apps/${icon}.png 256x256/apps/${icon}.png)
    if(NOT EXISTS "${prefix}/share/icons/hicolor/${image}")
      fail("${program}: no icon ${image}")
    endif()
  endforeach()
endforeach()

foreach(pupils lib/orvi/pelvio3/Users lib/orvi/lindro/Users lib/orvi/sorvanta3/Oppilaat/ruotsi)
  file(GLOB inside LIST_DIRECTORIES true "${prefix}/${pupils}/*")
  if(NOT IS_DIRECTORY "${prefix}/${pupils}" OR inside)
    fail("${pupils} is missing or not empty: ${inside}")
  endif()
endforeach()

# Read-only for whoever runs the programs.
file(GLOB_RECURSE before LIST_DIRECTORIES true "${prefix}/*")
if(uid STREQUAL "0")
  find_program(setpriv setpriv)
  if(NOT setpriv)
    fail("setpriv is missing (util-linux): the programs cannot run as another user")
  endif()
  set(as_user "${setpriv}" --reuid=65534 --regid=65534 --clear-groups)
  execute_process(COMMAND chown -R 65534:65534 "${home}" "${runtime}")
else()
  execute_process(COMMAND chmod -R a-w "${prefix}")
  set(as_user)
endif()
file(CHMOD "${runtime}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

foreach(program file report IN ZIP_LISTS programs files reports)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen "HOME=${home}"
    "XDG_DATA_HOME=${home}/.local/share" "XDG_RUNTIME_DIR=${runtime}" ${as_user}
    "${prefix}/bin/${file}" --aloitusraportti
    WORKING_DIRECTORY "${home}" TIMEOUT 30 RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE errors)
  if(NOT result EQUAL 0 OR NOT out MATCHES "${report}")
    fail("${program} installed read-only did not start (${result}): ${out} ${errors}")
  endif()
endforeach()

file(GLOB_RECURSE after LIST_DIRECTORIES true "${prefix}/*")
if(NOT before STREQUAL after)
  fail("the programs wrote into their read-only tree")
endif()
foreach(made .local/share/orvi/Verkelo/LueMinut.txt .local/share/orvi/QOR/ruotsi)
  if(NOT EXISTS "${home}/${made}")
    fail("no ${made} in the user's data folder")
  endif()
endforeach()

execute_process(COMMAND chmod -R u+w "${root}")
file(REMOVE_RECURSE "${root}")
message(STATUS "installed tree, desktop entries and the read-only start are as they should be")
