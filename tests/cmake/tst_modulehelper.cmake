# Runs the module helper on small projects, one case a row: a declaration and
# the message the configure step must stop with ("configures": it must succeed).
# Usage: cmake -DHELPER=<VeltrinModule.cmake> -DWORK=<scratch dir> -P tst_modulehelper.cmake

set(cases
  valid
  "veltrin_add_module(demo C SOURCES a.c BIN_FILES data/x.conf PRIVATE_BIN_FILES data/x.conf:data/x.key)"
  configures

  misspelt_first_option
  "veltrin_add_module(demo C SOURCE a.c)"
  "veltrin_add_module\\(demo\\): unknown argument\\(s\\) SOURCE a.c"

  misspelt_option_after_a_list
  "veltrin_add_module(demo C SOURCES a.c DEPEND m)"
  "veltrin_add_module\\(demo\\): unknown argument\\(s\\) DEPEND"

  option_without_value
  "veltrin_add_module(demo C SOURCES a.c TRANSLATION)"
  "veltrin_add_module\\(demo\\): option\\(s\\) TRANSLATION given without a value"

  missing_source_dir
  "veltrin_add_module(demo C SOURCE_DIRS a nowhere)"
  "veltrin_add_module\\(demo\\): source directory .*/nowhere does not exist"

  missing_bin_file
  "veltrin_add_module(demo C SOURCES a.c BIN_FILES data/missing.conf)"
  "BIN_FILES file .*/data/missing.conf does not exist"

  missing_private_bin_file
  "veltrin_add_module(demo C SOURCES a.c PRIVATE_BIN_FILES data/missing.key)"
  "PRIVATE_BIN_FILES file .*/data/missing.key does not exist"

  translation_not_in_list
  "veltrin_add_module(demo SOURCES a.c TRANSLATION nosuchmodule)"
  "translation module nosuchmodule is not in the module list"

  unknown_image_tree
  "veltrin_add_module(demo C SOURCES a.c IMAGES nosuchtree) | veltrin_check_image_trees()"
  "IMAGES nosuchtree names no picture tree"

  misspelt_test_option
  "veltrin_add_test(tst_demo SOURCES t.c DEPEND demo)"
  "veltrin_add_test\\(tst_demo\\): unknown argument\\(s\\) DEPEND"

  misspelt_bench_option
  "veltrin_add_bench(bench_demo SOURCE b.c)"
  "veltrin_add_bench\\(bench_demo\\): unknown argument\\(s\\) SOURCE b.c"

  misspelt_grab_option
  "veltrin_add_grab(demograb SOURCES g.c BUILD_DEPEND demo)"
  "veltrin_add_grab\\(demograb\\): unknown argument\\(s\\) BUILD_DEPEND"

  test_name_not_an_identifier
  "veltrin_add_test(tst-demo SOURCES t.c)"
  "veltrin_add_test\\(tst-demo\\): a test name is a C identifier"

  dependency_points_down
  "veltrin_add_module(demo C SOURCES a.c DEPENDS lowmod m BIN_FILES data/x.conf PRIVATE_BIN_FILES data/x.conf:data/x.key)"
  configures

  dependency_points_up
  "veltrin_add_module(demo C SOURCES a.c DEPENDS lowmod highmod)"
  "veltrin_add_module\\(demo\\): DEPENDS highmod points up: highmod is in the layer high, above demo's layer mid"

  dependency_within_a_layer
  "veltrin_add_module(demo C SOURCES a.c DEPENDS midmod)"
  "veltrin_add_module\\(demo\\): DEPENDS midmod stays within the layer mid"

  module_in_no_layer
  "veltrin_add_module(stray C SOURCES a.c)"
  "veltrin_add_module\\(stray\\): the module stands in no layer of the module list"
)

set(failures 0)
list(LENGTH cases count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 3)
  math(EXPR j "${i} + 1")
  math(EXPR k "${i} + 2")
  list(GET cases ${i} name)
  list(GET cases ${j} declaration)
  list(GET cases ${k} expected)
  string(REPLACE "|" "\n" declaration "${declaration}")      # "|" separates lines

  set(dir ${WORK}/${name})
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir}/src/a ${dir}/src/data)
  file(WRITE ${dir}/src/a.c "int demo(void) { return 0; }\n")
  file(WRITE ${dir}/src/a/a.c "int demo_a(void) { return 0; }\n")
  file(WRITE ${dir}/src/data/x.conf "x\n")
  file(WRITE ${dir}/src/CMakeLists.txt
"cmake_minimum_required(VERSION 3.25)
project(modulehelper C)
set(VELTRIN_BIN_DIR \${CMAKE_BINARY_DIR}/bin)
include(${HELPER})
# Three layers of their own in place of the program's.
set(VELTRIN_LAYERS low mid high)
set(VELTRIN_LAYER_low lowmod)
set(VELTRIN_LAYER_mid demo midmod)
set(VELTRIN_LAYER_high highmod)
set(VELTRIN_LAYERS_WITHIN low)
${declaration}
")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${dir}/src -B ${dir}/build -G ${GENERATOR}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # CMake wraps long messages: compare with the lines joined.
  string(REGEX REPLACE "\n *" " " text "${err}")
  if(expected STREQUAL "configures")
    if(NOT result EQUAL 0)
      message(SEND_ERROR "${name}: configure failed:\n${err}")
      math(EXPR failures "${failures} + 1")
    elseif(NOT EXISTS ${dir}/build/bin/data/x.conf)
      message(SEND_ERROR "${name}: BIN_FILES did not copy data/x.conf into bin/")
      math(EXPR failures "${failures} + 1")
    elseif(NOT EXISTS ${dir}/build/bin/data/x.key)
      message(SEND_ERROR "${name}: PRIVATE_BIN_FILES did not copy data/x.conf to bin/data/x.key")
      math(EXPR failures "${failures} + 1")
    else()
      # The source is 0644 (or whatever the umask gave); the private copy is 0600.
      execute_process(COMMAND stat -c %a ${dir}/build/bin/data/x.key OUTPUT_VARIABLE mode
                      OUTPUT_STRIP_TRAILING_WHITESPACE)
      if(NOT mode STREQUAL "600")
        message(SEND_ERROR "${name}: bin/data/x.key has mode ${mode}, not 600")
        math(EXPR failures "${failures} + 1")
      endif()
      message(STATUS "${name}: configured")
    endif()
  elseif(result EQUAL 0)
    message(SEND_ERROR "${name}: configure succeeded, expected: ${expected}")
    math(EXPR failures "${failures} + 1")
  elseif(NOT text MATCHES "${expected}")
    message(SEND_ERROR "${name}: wrong message, expected: ${expected}\n${err}")
    math(EXPR failures "${failures} + 1")
  else()
    message(STATUS "${name}: stopped as expected")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures} case(s) failed")
endif()
