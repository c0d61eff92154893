# One way to declare every module, test and benchmark of the project.
#
# veltrin_add_module(<name> [C]
#     [SOURCES files...]          explicit sources (relative to the calling directory)
#     [SOURCE_DIRS dirs...]       every .c/.cpp/.h/.ui/.qrc found below these directories
#     [DEPENDS targets...]        other modules and imported libraries
#     [QT components...]          Qt components besides Core (Gui, Widgets, Sql, ...)
#     [TRANSLATION name])         translation module base name; <name>_<suffix>.ts files in
#                                 translations/ become build/bin/language/<name>_<suffix>.qm
# C modules are plain C libraries; every other module is a static C++/Qt library with
# precompiled Qt headers. Public headers are the module's directories themselves.

set(VELTRIN_WARNINGS -Wall -Wextra)

function(_veltrin_collect out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${dir}/*.c ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(_veltrin_qt_pch target)
  set(headers <QtCore/QtCore>)
  get_target_property(libs ${target} LINK_LIBRARIES)
  if("Qt5::Gui" IN_LIST libs OR "Qt5::Widgets" IN_LIST libs)
    list(APPEND headers <QtGui/QtGui>)
  endif()
  if("Qt5::Widgets" IN_LIST libs)
    list(APPEND headers <QtWidgets/QtWidgets>)
  endif()
  foreach(h IN LISTS headers)
    target_precompile_headers(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${h}>")
  endforeach()
endfunction()

function(veltrin_add_module name)
  cmake_parse_arguments(M "C" "TRANSLATION" "SOURCES;SOURCE_DIRS;DEPENDS;QT" ${ARGN})
  _veltrin_collect(globbed ${M_SOURCE_DIRS})
  add_library(${name} STATIC ${M_SOURCES} ${globbed})
  target_compile_options(${name} PRIVATE ${VELTRIN_WARNINGS})
  set(incs ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(dir IN LISTS M_SOURCE_DIRS)
    list(APPEND incs ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
  endforeach()
  target_include_directories(${name} PUBLIC ${incs})
  if(M_C)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
    target_link_libraries(${name} PUBLIC ${M_DEPENDS})
    return()
  endif()
  set(qtlibs Qt5::Core)
  foreach(c IN LISTS M_QT)
    list(APPEND qtlibs Qt5::${c})
  endforeach()
  target_link_libraries(${name} PUBLIC ${qtlibs} ${M_DEPENDS})
  _veltrin_qt_pch(${name})
  if(M_SOURCE_DIRS)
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
    veltrin_add_translations(${name} ${M_TRANSLATION})
  endif()
endfunction()

# Compiles translations/<base>_*.ts of the calling directory into build/bin/language.
function(veltrin_add_translations target base)
  file(GLOB ts_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/translations/${base}_*.ts)
  if(NOT ts_files)
    return()
  endif()
  set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${VELTRIN_BIN_DIR}/language)
  qt5_add_translation(qm_files ${ts_files})
  add_custom_target(${target}_translations ALL DEPENDS ${qm_files})
  add_dependencies(${target} ${target}_translations)
endfunction()

# veltrin_add_test(<name> SOURCES files... [DEPENDS targets...])
# A Qt Test executable run by CTest offscreen, under a UTF-8 locale.
function(veltrin_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_options(${name} PRIVATE ${VELTRIN_WARNINGS})
  target_link_libraries(${name} PRIVATE Qt5::Test veltrin_testsupport ${T_DEPENDS})
  _veltrin_qt_pch(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
    TIMEOUT 300)
endfunction()

# veltrin_add_bench(<name> SOURCES files... [DEPENDS targets...])
# A plain timed program in build/bench; built with the project, never run by CI.
function(veltrin_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_compile_options(${name} PRIVATE ${VELTRIN_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench/support)
  target_link_libraries(${name} PRIVATE ${B_DEPENDS})
endfunction()
