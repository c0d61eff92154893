# One way to declare every module, test and benchmark of the project.
#
# veltrin_add_module(<name> [C]
#     [SOURCES files...]          explicit sources (relative to the calling directory)
#     [SOURCE_DIRS dirs...]       every .c/.cpp/.h/.ui/.qrc found below these directories;
#                                 their headers are the module's interface
#     [INTERNAL_DIRS dirs...]     the same, but their headers are on the module's own
#                                 include path only (tests ask for it with INTERNALS)
#     [DEPENDS targets...]        other modules and imported libraries
#     [QT components...]          Qt components besides Core (Gui, Widgets, Sql, ...)
#     [TRANSLATION name]          translation module base name; <name>_<suffix>.ts files in
#                                 translations/ become build/bin/language/<name>_<suffix>.qm;
#                                 the name must stand in cmake/VeltrinModuleList.cmake
#     [IMAGES tree]               the picture tree that tools/imagegen draws for the module,
#                                 compiled into every program and test that links it
#     [BIN_FILES file[:dest]...]  files copied into build/bin, at dest (a path relative
#                                 to build/bin) or at their path relative to the module
#     [PRIVATE_BIN_FILES file[:dest]...]) the same for files that hold secrets (password
#                                 hashes): readable and writable by their owner only
# C modules are plain C libraries; every other module is a static C++/Qt library with
# precompiled Qt headers. The calling directory is public as well. Every module
# stands in one layer of cmake/VeltrinModuleList.cmake, and its DEPENDS point down.
#
# Every helper stops the configure step with a message naming the module and the
# argument when it meets an argument it does not know (a misspelt option), an
# option without its value, or a directory or file that does not exist.

include(${CMAKE_CURRENT_LIST_DIR}/VeltrinModuleList.cmake)

set(VELTRIN_WARNINGS -Wall -Wextra)

set(VELTRIN_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
# Every translation module's catalogues and sources, for the translation check.
set(VELTRIN_TS_MANIFEST ${CMAKE_BINARY_DIR}/translations/manifest.txt)
# The suffixes of the interface languages, in the order of the language index:
# every translation module has a catalogue for each, in every directory that
# contributes to it (tools/translations/fill.py writes all but cn and en).
set(VELTRIN_LANGUAGE_SUFFIXES cn en ukr tuk rus fra prt esp deu ita pol rou bul cro)
set(VELTRIN_HELPER_DIR ${CMAKE_CURRENT_LIST_DIR})

# Stops with a clear message when a helper's arguments hold an unknown option.
# cmake_parse_arguments puts a misspelt option first in line among the unparsed
# arguments; one that follows a list option is taken as a value of that list,
# so values written like an option (upper case, no "::") count as unknown too.
function(_veltrin_check_arguments what prefix)
  set(bad ${${prefix}_UNPARSED_ARGUMENTS})
  foreach(option IN LISTS ARGN)
    foreach(value IN LISTS ${prefix}_${option})
      if(value MATCHES "^[A-Z][A-Z0-9_]+$")
        list(APPEND bad ${value})
      endif()
    endforeach()
  endforeach()
  if(bad)
    list(JOIN bad " " text)
    message(FATAL_ERROR "${what}: unknown argument(s) ${text} "
      "(misspelt option? see cmake/VeltrinModule.cmake for the options)")
  endif()
  if(${prefix}_KEYWORDS_MISSING_VALUES)
    list(JOIN ${prefix}_KEYWORDS_MISSING_VALUES " " text)
    message(FATAL_ERROR "${what}: option(s) ${text} given without a value")
  endif()
endfunction()

# Stops when one of the directories (relative to the calling directory) is missing.
function(_veltrin_check_dirs what)
  foreach(dir IN LISTS ARGN)
    if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
      message(FATAL_ERROR "${what}: source directory ${CMAKE_CURRENT_SOURCE_DIR}/${dir} does not exist")
    endif()
  endforeach()
endfunction()

# The module directories of the list, without their translation names.
function(veltrin_module_dirs out)
  set(dirs)
  foreach(entry IN LISTS VELTRIN_MODULES)
    string(REGEX REPLACE ":.*$" "" dir "${entry}")
    list(APPEND dirs ${dir})
  endforeach()
  set(${out} ${dirs} PARENT_SCOPE)
endfunction()

# The translation modules of the list, in registration order.
function(veltrin_translation_modules out)
  set(names)
  foreach(entry IN LISTS VELTRIN_MODULES)
    if(entry MATCHES ":(.+)$")
      list(APPEND names ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# Adds <root>/<module> for every module of the list that has a CMakeLists.txt
# there: src/, tests/ and bench/ each walk the same list.
function(veltrin_add_module_dirs root)
  veltrin_module_dirs(dirs)
  foreach(dir IN LISTS dirs)
    if(EXISTS ${root}/${dir}/CMakeLists.txt)
      add_subdirectory(${root}/${dir})
    endif()
  endforeach()
endfunction()

# veltrintranslations.h: the translation modules the program registers, in order,
# for EcgUser. Rewritten only when the list changes.
function(_veltrin_write_translation_header)
  veltrin_translation_modules(names)
  set(items "")
  foreach(name IN LISTS names)
    string(APPEND items "    QStringLiteral(\"${name}\"), \\\n")
  endforeach()
  file(CONFIGURE OUTPUT ${VELTRIN_GENERATED_DIR}/veltrintranslations.h CONTENT
"// Generated by CMake from cmake/VeltrinModuleList.cmake; edit the list, not this file.
#ifndef VELTRINTRANSLATIONS_H
#define VELTRINTRANSLATIONS_H

// The translation modules of the program, in registration order, as the items
// of a QStringList initialiser.
#define VELTRIN_TRANSLATION_MODULES \\
${items}
#endif // VELTRINTRANSLATIONS_H
" @ONLY)
endfunction()
_veltrin_write_translation_header()

function(_veltrin_collect out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${dir}/*.c ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# One precompiled image of the Qt headers serves every C++ module, test and
# program: compiling it takes about as long as a whole small module, and each
# module compiling its own would cost that once per module. It is built without
# the QT_<MODULE>_LIB macros, which each user defines differently: compilers
# refuse an image built with a command-line macro that its user lacks, but
# accept users that add macros the headers never read.
function(_veltrin_shared_pch)
  if(TARGET veltrin_pch)
    return()
  endif()
  add_library(veltrin_pch OBJECT ${VELTRIN_HELPER_DIR}/veltrinpch.cpp)
  set_target_properties(veltrin_pch PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  target_compile_options(veltrin_pch PRIVATE ${VELTRIN_WARNINGS})
  foreach(qt Qt5::Core Qt5::Gui Qt5::Widgets)
    target_include_directories(veltrin_pch SYSTEM PRIVATE $<TARGET_PROPERTY:${qt},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_options(veltrin_pch PRIVATE $<TARGET_PROPERTY:${qt},INTERFACE_COMPILE_OPTIONS>)
  endforeach()
  # The one configuration-dependent macro of Qt's own usage requirements.
  target_compile_definitions(veltrin_pch PRIVATE $<$<NOT:$<CONFIG:Debug>>:QT_NO_DEBUG>)
  target_precompile_headers(veltrin_pch PRIVATE
    "$<$<COMPILE_LANGUAGE:CXX>:<QtCore/QtCore$<ANGLE-R>>"
    "$<$<COMPILE_LANGUAGE:CXX>:<QtGui/QtGui$<ANGLE-R>>"
    "$<$<COMPILE_LANGUAGE:CXX>:<QtWidgets/QtWidgets$<ANGLE-R>>")
endfunction()

# Gives a C++ target the shared precompiled Qt headers. With SKIP_MOCS its
# AUTOMOC collection file compiles without them: where sources include their
# own moc output (tests) that file is nearly empty, and loading the large
# header image for it costs more than compiling it plainly.
function(veltrin_use_pch target)
  cmake_parse_arguments(P "SKIP_MOCS" "" "" ${ARGN})
  _veltrin_shared_pch()
  target_precompile_headers(${target} REUSE_FROM veltrin_pch)
  # The image holds Qt's headers: its users need Qt's include path and code
  # model (-fPIC) to use it, and to read the headers themselves if it is refused.
  target_link_libraries(${target} PRIVATE Qt5::Core)
  if(P_SKIP_MOCS)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
      TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

# The position of a module's layer in VELTRIN_LAYERS (-1: in no layer) and
# the layer's name.
function(_veltrin_layer_of module out_index out_name)
  set(index 0)
  foreach(layer IN LISTS VELTRIN_LAYERS)
    if(module IN_LIST VELTRIN_LAYER_${layer})
      set(${out_index} ${index} PARENT_SCOPE)
      set(${out_name} ${layer} PARENT_SCOPE)
      return()
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out_index} -1 PARENT_SCOPE)
  set(${out_name} "" PARENT_SCOPE)
endfunction()

# Stops when a module stands in no layer of the module list, or when one of
# its DEPENDS is a module of a higher layer (or of its own layer where that
# layer does not allow it).
function(_veltrin_check_layers what name)
  _veltrin_layer_of(${name} own own_name)
  if(own EQUAL -1)
    message(FATAL_ERROR "${what}: the module stands in no layer of the module list "
      "(VELTRIN_LAYER_<layer> in cmake/VeltrinModuleList.cmake)")
  endif()
  foreach(used IN LISTS ARGN)
    _veltrin_layer_of(${used} other other_name)
    if(other EQUAL -1)
      continue()       # an imported library, not a module
    endif()
    if(other GREATER own)
      message(FATAL_ERROR "${what}: DEPENDS ${used} points up: ${used} is in the layer "
        "${other_name}, above ${name}'s layer ${own_name} (cmake/VeltrinModuleList.cmake)")
    endif()
    if(other EQUAL own AND NOT own_name IN_LIST VELTRIN_LAYERS_WITHIN
       AND NOT "${name}:${used}" IN_LIST VELTRIN_LAYER_EXCEPTIONS)
      message(FATAL_ERROR "${what}: DEPENDS ${used} stays within the layer ${own_name}, "
        "whose modules use only lower layers (cmake/VeltrinModuleList.cmake)")
    endif()
  endforeach()
endfunction()

function(veltrin_add_module name)
  set(lists SOURCES SOURCE_DIRS INTERNAL_DIRS DEPENDS QT BIN_FILES PRIVATE_BIN_FILES)
  cmake_parse_arguments(M "C" "TRANSLATION;IMAGES" "${lists}" ${ARGN})
  set(what "veltrin_add_module(${name})")
  _veltrin_check_arguments("${what}" M ${lists})
  _veltrin_check_layers("${what}" ${name} ${M_DEPENDS})
  _veltrin_check_dirs("${what}" ${M_SOURCE_DIRS} ${M_INTERNAL_DIRS})
  _veltrin_collect(globbed ${M_SOURCE_DIRS} ${M_INTERNAL_DIRS})
  if(NOT M_SOURCES AND NOT globbed)
    message(FATAL_ERROR "${what}: no sources (SOURCES or SOURCE_DIRS)")
  endif()
  add_library(${name} STATIC ${M_SOURCES} ${globbed})
  target_compile_options(${name} PRIVATE ${VELTRIN_WARNINGS})
  set(incs ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(dir IN LISTS M_SOURCE_DIRS)
    list(APPEND incs ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
  endforeach()
  target_include_directories(${name} PUBLIC ${incs})
  set(internal)
  foreach(dir IN LISTS M_INTERNAL_DIRS)
    list(APPEND internal ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
  endforeach()
  target_include_directories(${name} PRIVATE ${internal} ${VELTRIN_GENERATED_DIR})
  set_target_properties(${name} PROPERTIES VELTRIN_INTERNAL_INCLUDE_DIRS "${internal}")
  _veltrin_bin_files("${what}" BIN_FILES ${M_BIN_FILES})
  _veltrin_bin_files("${what}" PRIVATE_BIN_FILES ${M_PRIVATE_BIN_FILES})
  if(M_IMAGES)
    # Object files, not an archive member: their static initialisers must
    # register the pictures even though nothing refers to them by name.
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${M_IMAGES}_images>)
    set_property(GLOBAL APPEND PROPERTY VELTRIN_IMAGE_TREES_USED "${M_IMAGES}:${name}")
  endif()
  if(M_C)
    if(M_QT OR M_TRANSLATION)
      message(FATAL_ERROR "${what}: a C module takes neither QT nor TRANSLATION")
    endif()
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
    target_link_libraries(${name} PUBLIC ${M_DEPENDS})
    return()
  endif()
  set(qtlibs Qt5::Core)
  foreach(c IN LISTS M_QT)
    list(APPEND qtlibs Qt5::${c})
  endforeach()
  target_link_libraries(${name} PUBLIC ${qtlibs} ${M_DEPENDS})
  veltrin_use_pch(${name})
  if(M_SOURCE_DIRS OR M_INTERNAL_DIRS)
    # Automoc reruns when the module's CMakeLists.txt changes, not when a glob
    # finds a new file: when the globbed list changes, drop its time stamp.
    set(listing ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt)
    set(previous "")
    if(EXISTS ${listing})
      file(READ ${listing} previous)
    endif()
    if(NOT previous STREQUAL "${globbed}")
      file(WRITE ${listing} "${globbed}")
      file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    endif()
  endif()
  if(M_TRANSLATION)
    veltrin_translation_modules(known)
    if(NOT M_TRANSLATION IN_LIST known)
      message(FATAL_ERROR "${what}: translation module ${M_TRANSLATION} is not in the module list "
        "(cmake/VeltrinModuleList.cmake), so the program would never load it")
    endif()
    veltrin_add_translations(${name} ${M_TRANSLATION})
  endif()
endfunction()

# Copies "file" or "file:destination" items of the calling directory into
# build/bin (at configure time; a changed file reconfigures). The items of
# PRIVATE_BIN_FILES get mode 0600 whatever the source's mode.
function(_veltrin_bin_files what option)
  set(mode)
  if(option STREQUAL "PRIVATE_BIN_FILES")
    set(mode FILE_PERMISSIONS OWNER_READ OWNER_WRITE)
  endif()
  foreach(item IN LISTS ARGN)
    if(item MATCHES "^([^:]+):(.+)$")
      set(source ${CMAKE_MATCH_1})
      set(destination ${CMAKE_MATCH_2})
    else()
      set(source ${item})
      set(destination ${item})
    endif()
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${source})
      message(FATAL_ERROR "${what}: ${option} file ${CMAKE_CURRENT_SOURCE_DIR}/${source} does not exist")
    endif()
    configure_file(${source} ${VELTRIN_BIN_DIR}/${destination} COPYONLY ${mode})
  endforeach()
endfunction()

# Checks, once the whole tree is read, that every picture tree a module asks
# for is one that tools/imagegen draws.
function(veltrin_check_image_trees)
  get_property(used GLOBAL PROPERTY VELTRIN_IMAGE_TREES_USED)
  foreach(entry IN LISTS used)
    string(REPLACE ":" ";" pair "${entry}")
    list(GET pair 0 tree)
    list(GET pair 1 module)
    if(NOT TARGET ${tree}_images)
      message(FATAL_ERROR "veltrin_add_module(${module}): IMAGES ${tree} names no picture tree "
        "that tools/imagegen draws")
    endif()
  endforeach()
endfunction()

# Records translations/<base>_*.ts of the calling directory for the translation
# module <base>. Several modules may contribute to one translation module (the
# report page and the main window both speak "corvane"); the program loads one
# file per module and language, so veltrin_finish_translations merges them.
# Several modules of one directory (a library and its windows) share that
# directory's catalogues: each names the same TRANSLATION, so that the check
# reads all their sources against the one set of catalogues.
function(veltrin_add_translations target base)
  file(GLOB ts_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/translations/${base}_*.ts)
  if(NOT ts_files)
    return()
  endif()
  string(MAKE_C_IDENTIFIER "${CMAKE_CURRENT_SOURCE_DIR}" dirkey)
  get_property(first GLOBAL PROPERTY VELTRIN_TS_DIR_${dirkey})
  if(first)
    get_property(first_base GLOBAL PROPERTY VELTRIN_TS_DIR_BASE_${dirkey})
    if(NOT first_base STREQUAL base)
      message(FATAL_ERROR "veltrin_add_module(${target}): TRANSLATION ${base}, but ${first} of the same "
        "directory speaks ${first_base}; one directory holds the catalogues of one translation module")
    endif()
  else()
    set(first ${target})
    set_property(GLOBAL PROPERTY VELTRIN_TS_DIR_${dirkey} ${target})
    set_property(GLOBAL PROPERTY VELTRIN_TS_DIR_BASE_${dirkey} ${base})
    set_property(GLOBAL APPEND PROPERTY VELTRIN_TS_${base} ${ts_files})
    set_property(GLOBAL APPEND PROPERTY VELTRIN_TS_DIRS_${base} ${first})
    set_property(GLOBAL PROPERTY VELTRIN_TS_FILES_${first} ${ts_files})
    set_property(GLOBAL APPEND PROPERTY VELTRIN_TS_BASES ${base})
  endif()
  set_property(GLOBAL APPEND PROPERTY VELTRIN_TS_TARGETS_${base} ${target})
  # What lupdate reads for the translation check: the module's own files, not
  # its directory, which may hold other modules speaking the same module.
  get_target_property(sources ${target} SOURCES)
  set(texts)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.(cpp|h|ui)$")
      get_filename_component(source ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
      list(APPEND texts ${source})
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY VELTRIN_TS_SOURCES_${first} ${texts})
endfunction()

# Compiles every translation module's sources, once the whole tree is read, into
# build/bin/language/<base>_<suffix>.qm: one file per language from all the
# modules that contribute to <base>. Writes the manifest that the translation
# check reads (tools/tscheck): each module's catalogues and source files.
function(veltrin_finish_translations)
  get_property(bases GLOBAL PROPERTY VELTRIN_TS_BASES)
  if(bases)
    list(REMOVE_DUPLICATES bases)
  endif()
  set(manifest "")
  foreach(base IN LISTS bases)
    get_property(ts_files GLOBAL PROPERTY VELTRIN_TS_${base})
    get_property(targets GLOBAL PROPERTY VELTRIN_TS_TARGETS_${base})
    get_property(dirs GLOBAL PROPERTY VELTRIN_TS_DIRS_${base})
    foreach(target IN LISTS dirs)
      string(APPEND manifest "module ${base} ${target}\n")
      get_property(files GLOBAL PROPERTY VELTRIN_TS_FILES_${target})
      foreach(file IN LISTS files)
        string(APPEND manifest "ts ${file}\n")
      endforeach()
      get_property(files GLOBAL PROPERTY VELTRIN_TS_SOURCES_${target})
      foreach(file IN LISTS files)
        string(APPEND manifest "source ${file}\n")
      endforeach()
    endforeach()
    set(suffixes)
    # The per-language lists are function variables: empty them, or each
    # module would also compile the sources of every module before it.
    foreach(ts IN LISTS ts_files)
      get_filename_component(stem ${ts} NAME_WE)
      string(REGEX REPLACE "^${base}_" "" suffix ${stem})
      set(ts_${suffix})
    endforeach()
    foreach(ts IN LISTS ts_files)
      get_filename_component(stem ${ts} NAME_WE)
      string(REGEX REPLACE "^${base}_" "" suffix ${stem})
      list(APPEND suffixes ${suffix})
      list(APPEND ts_${suffix} ${ts})
    endforeach()
    list(REMOVE_DUPLICATES suffixes)
    set(qm_files)
    foreach(suffix IN LISTS suffixes)
      set(qm ${VELTRIN_BIN_DIR}/language/${base}_${suffix}.qm)
      add_custom_command(OUTPUT ${qm}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${VELTRIN_BIN_DIR}/language
        COMMAND Qt5::lrelease -silent ${ts_${suffix}} -qm ${qm}
        DEPENDS ${ts_${suffix}}
        COMMENT "Compiling translation ${base}_${suffix}.qm"
        VERBATIM)
      list(APPEND qm_files ${qm})
    endforeach()
    add_custom_target(${base}_translations ALL DEPENDS ${qm_files})
    foreach(target IN LISTS targets)
      add_dependencies(${target} ${base}_translations)
    endforeach()
  endforeach()
  file(WRITE ${VELTRIN_TS_MANIFEST} "${manifest}")
endfunction()

# Qt's own texts (file and print dialogs, context menus, date editors) from the
# system's qttranslations5-l10n: build/bin/language/qtbase_<suffix>.qm for each
# language Qt translates, which both programs load as the module "qtbase".
# Portuguese takes Brazil's, the only Portuguese there is; Qt has no Romanian,
# so Romanian shows Qt's texts in English.
set(VELTRIN_QT_LANGUAGES cn:zh_CN en:en ukr:uk tuk:tr rus:ru fra:fr prt:pt_BR esp:es deu:de ita:it
    pol:pl bul:bg cro:hr)
function(veltrin_qt_translations)
  get_target_property(qmake Qt5::qmake IMPORTED_LOCATION)
  execute_process(COMMAND ${qmake} -query QT_INSTALL_TRANSLATIONS
    OUTPUT_VARIABLE dir OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
  set(outputs)
  foreach(pair IN LISTS VELTRIN_QT_LANGUAGES)
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 suffix)
    list(GET pair 1 qt)
    set(source ${dir}/qtbase_${qt}.qm)
    if(NOT result EQUAL 0 OR NOT EXISTS ${source})
      message(FATAL_ERROR "Qt's translation ${source} is missing: install qttranslations5-l10n "
        "(scripts/packages.txt)")
    endif()
    set(qm ${VELTRIN_BIN_DIR}/language/qtbase_${suffix}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${VELTRIN_BIN_DIR}/language
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${qm}
      DEPENDS ${source}
      COMMENT "Copying Qt's translation qtbase_${suffix}.qm"
      VERBATIM)
    list(APPEND outputs ${qm})
  endforeach()
  add_custom_target(qtbase_translations ALL DEPENDS ${outputs})
endfunction()

# veltrin_add_test(<name> SOURCES files... [DEPENDS targets...] [INTERNALS modules...]
#                  [DEFINITIONS defs...] [INCLUDES dirs...] [BUILD_DEPENDS targets...]
#                  [OBJECTS objects...])
# A Qt Test object, run by CTest as <name>, offscreen, under a UTF-8 locale.
# The tests of one directory are linked into one program, <dir>_tests in
# build/tests (<dir> is the directory's last name), which runs the test its
# first argument names in a process of its own (tests/support/veltrintestrunner.h);
# a test file ends with VELTRIN_TEST_MAIN (tests/support/veltrintest.h) in place
# of QTEST_MAIN. DEFINITIONS and INCLUDES (and INTERNALS: the INTERNAL_DIRS of
# those modules) apply to the test's own sources; DEPENDS links the directory's
# program with those targets, BUILD_DEPENDS builds those targets first, and
# OBJECTS adds object files (such as $<TARGET_OBJECTS:...>) to the program.
function(veltrin_add_test name)
  set(lists SOURCES DEPENDS INTERNALS DEFINITIONS INCLUDES BUILD_DEPENDS OBJECTS)
  cmake_parse_arguments(T "" "" "${lists}" ${ARGN})
  _veltrin_check_arguments("veltrin_add_test(${name})" T SOURCES DEPENDS INTERNALS BUILD_DEPENDS)
  if(NOT T_SOURCES)
    message(FATAL_ERROR "veltrin_add_test(${name}): no SOURCES")
  endif()
  if(NOT name MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
    message(FATAL_ERROR "veltrin_add_test(${name}): a test name is a C identifier")
  endif()
  get_filename_component(leaf ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(runner ${leaf}_tests)
  if(NOT TARGET ${runner})
    _veltrin_add_test_runner(${runner})
  endif()
  get_target_property(dir ${runner} SOURCE_DIR)
  if(NOT dir STREQUAL CMAKE_CURRENT_SOURCE_DIR)
    message(FATAL_ERROR "veltrin_add_test(${name}): the test program ${runner} belongs to ${dir}; "
      "two test directories share the last name ${leaf}")
  endif()

  target_sources(${runner} PRIVATE ${T_SOURCES} ${T_OBJECTS})
  set(defs VELTRIN_TEST_ENTRY=veltrinTest_${name} ${T_DEFINITIONS})
  set(incs ${T_INCLUDES})
  foreach(module IN LISTS T_INTERNALS)
    list(APPEND incs $<TARGET_PROPERTY:${module},VELTRIN_INTERNAL_INCLUDE_DIRS>)
  endforeach()
  foreach(source IN LISTS T_SOURCES)
    if(source MATCHES "\\.(c|cpp)$")
      set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS ${defs})
      if(incs)
        set_property(SOURCE ${source} APPEND PROPERTY INCLUDE_DIRECTORIES ${incs})
      endif()
    endif()
  endforeach()
  if(T_DEPENDS)
    target_link_libraries(${runner} PRIVATE ${T_DEPENDS})
  endif()
  if(T_BUILD_DEPENDS)
    add_dependencies(${runner} ${T_BUILD_DEPENDS})
  endif()
  set_property(TARGET ${runner} APPEND PROPERTY VELTRIN_TESTS ${name})

  add_test(NAME ${name} COMMAND ${runner} ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
    TIMEOUT 300)
endfunction()

# The test program of the calling directory; its main function is generated
# once every test of the directory is known.
function(_veltrin_add_test_runner runner)
  set(main ${CMAKE_CURRENT_BINARY_DIR}/${runner}_main.cpp)
  file(GENERATE OUTPUT ${main} CONTENT
"// Generated by veltrin_add_test: the tests of this directory.
#include \"veltrintestrunner.h\"
#define VELTRIN_TESTS(X) X($<JOIN:$<TARGET_PROPERTY:${runner},VELTRIN_TESTS>,) X(>)
VELTRIN_TEST_RUNNER_MAIN
")
  add_executable(${runner} ${main})
  set_target_properties(${runner} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set_source_files_properties(${main} PROPERTIES SKIP_PRECOMPILE_HEADERS ON SKIP_AUTOGEN ON)
  target_compile_options(${runner} PRIVATE ${VELTRIN_WARNINGS})
  target_link_libraries(${runner} PRIVATE Qt5::Test Qt5::Widgets veltrin_testsupport)
  veltrin_use_pch(${runner} SKIP_MOCS)
endfunction()

# Programs nobody runs in CI (benchmarks, screen grabs and galleries, by-hand
# tools) are left out of the default build; "cmake --build build --target
# extras" (scripts/build extras) builds them all.
function(veltrin_add_extra target)
  set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
  if(NOT TARGET extras)
    add_custom_target(extras)
  endif()
  add_dependencies(extras ${target})
endfunction()

# An extra program in build/<dir> from the sources, with the project's warnings
# and precompiled Qt headers.
function(_veltrin_add_extra_program name dir)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${dir})
  target_compile_options(${name} PRIVATE ${VELTRIN_WARNINGS})
  veltrin_use_pch(${name} SKIP_MOCS)
  veltrin_add_extra(${name})
endfunction()

# The INTERNAL_DIRS of the modules on the include path of an extra program.
function(_veltrin_extra_internals name)
  foreach(module IN LISTS ARGN)
    target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:${module},VELTRIN_INTERNAL_INCLUDE_DIRS>)
  endforeach()
endfunction()

# veltrin_add_bench(<name> SOURCES files... [DEPENDS targets...] [INTERNALS modules...])
# A plain timed program in build/bench, run by hand (never by CI); one of the
# extras. INTERNALS: as for a test, the INTERNAL_DIRS of those modules.
function(veltrin_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;DEPENDS;INTERNALS" ${ARGN})
  _veltrin_check_arguments("veltrin_add_bench(${name})" B SOURCES DEPENDS INTERNALS)
  if(NOT B_SOURCES)
    message(FATAL_ERROR "veltrin_add_bench(${name}): no SOURCES")
  endif()
  _veltrin_add_extra_program(${name} bench ${B_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench/support)
  target_link_libraries(${name} PRIVATE ${B_DEPENDS})
  _veltrin_extra_internals(${name} ${B_INTERNALS})
endfunction()

# veltrin_add_grab(<name> SOURCES files... [DEPENDS targets...] [DEFINITIONS defs...]
#                  [BUILD_DEPENDS targets...] [INTERNALS modules...])
# A program that renders windows to PNG files for looking at, in build/tests;
# one of the extras. BUILD_DEPENDS names what it reads at run time (the
# translations of the windows it shows); INTERNALS as for a test.
function(veltrin_add_grab name)
  set(lists SOURCES DEPENDS DEFINITIONS BUILD_DEPENDS INTERNALS)
  cmake_parse_arguments(G "" "" "${lists}" ${ARGN})
  _veltrin_check_arguments("veltrin_add_grab(${name})" G SOURCES DEPENDS BUILD_DEPENDS INTERNALS)
  if(NOT G_SOURCES)
    message(FATAL_ERROR "veltrin_add_grab(${name}): no SOURCES")
  endif()
  _veltrin_add_extra_program(${name} tests ${G_SOURCES})
  target_compile_definitions(${name} PRIVATE ${G_DEFINITIONS})
  target_link_libraries(${name} PRIVATE Qt5::Widgets ${G_DEPENDS})
  _veltrin_extra_internals(${name} ${G_INTERNALS})
  if(G_BUILD_DEPENDS)
    add_dependencies(${name} ${G_BUILD_DEPENDS})
  endif()
endfunction()
