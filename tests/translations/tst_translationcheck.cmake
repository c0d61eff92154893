# Runs the translation check on the main window module's catalogues with one
# fault planted a row, and checks the message it fails with ("passes": it must
# pass). A row: its name, a regular expression and its replacement applied to a
# copy of corvane_en.ts ("-": the copy as it is), a second module's catalogue of
# the same translation module ("<file name>:<translation of 病人号>", or "-"),
# and the message expected.
# Usage: cmake -DCHECK=<veltrin_tscheck> -DLUPDATE=<lupdate> -DMODULE=<src/corvane>
#              -DWORK=<scratch dir> -P tst_translationcheck.cmake

set(cases
  as_is
  - - passes

  # lrelease keeps the last source: the first text is left untranslated.
  two_sources_in_a_message
  "<source>病人号</source>=><source>病人号</source><source>病员号</source>" -
  "corvane_en.ts:[0-9]+: corvane: a message in context Corvane has 2 sources: \"病人号\", \"病员号\""

  two_translations_in_a_message
  "<translation>Patient ID </translation>=><translation>Patient ID </translation><translation>No.</translation>" -
  "corvane_en.ts:[0-9]+: corvane: message \"病人号\" \\(context Corvane\\) has 2 translations"

  source_defined_twice
  "<name>Corvane</name>=><name>Corvane</name><message><source>病人号</source><translation>Patient number</translation></message>" -
  "corvane_en.ts:[0-9]+: corvane: \"病人号\" \\(context Corvane\\) is defined twice \\(first at line [0-9]+\\)"

  # The same text under another context or comment is another message.
  same_source_under_a_comment
  "<name>Corvane</name>=><name>Corvane</name><message><source>病人号</source><comment>short</comment><translation>ID</translation></message>" -
  passes

  text_missing_from_the_catalogue
  "<message>[ \n]*<source>病人号</source>[ \n]*<translation>[^<]*</translation>[ \n]*</message>=>" -
  "corvane_en.ts: corvane: module corvane shows \"病人号\" \\(context Corvane\\), which the catalogue lacks"

  # lrelease leaves obsolete entries out of the .qm.
  text_only_obsolete_in_the_catalogue
  "<source>病人号</source>([ \n]*)<translation>=><source>病人号</source>\\1<translation type=\"obsolete\">" -
  "corvane_en.ts: corvane: module corvane shows \"病人号\" \\(context Corvane\\), which the catalogue lacks"

  merged_catalogues_disagree
  - "corvane_en.ts:Patient number"
  "second/corvane_en.ts:[0-9]+: corvane: \"病人号\" \\(context Corvane\\) is translated \"Patient number\" here but \"Patient ID \" in .*/copy/corvane_en.ts:[0-9]+"

  merged_catalogues_agree
  - "corvane_en.ts:Patient ID "
  passes

  merged_catalogue_of_another_language
  - "corvane_de.ts:Patientennummer"
  passes
)

file(GLOB sources ${MODULE}/*.cpp ${MODULE}/*.h ${MODULE}/*.ui)
set(failures 0)
list(LENGTH cases count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 4)
  math(EXPR j "${i} + 1")
  math(EXPR k "${i} + 2")
  math(EXPR l "${i} + 3")
  list(GET cases ${i} name)
  list(GET cases ${j} plant)
  list(GET cases ${k} second)
  list(GET cases ${l} expected)

  set(dir ${WORK}/${name})
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir}/copy ${dir}/second)
  set(manifest "module corvane corvane\n")
  foreach(language en cn)
    set(copy ${dir}/copy/corvane_${language}.ts)
    file(READ ${MODULE}/translations/corvane_${language}.ts text)
    if(language STREQUAL "en" AND NOT plant STREQUAL "-")
      string(FIND "${plant}" "=>" at)
      string(SUBSTRING "${plant}" 0 ${at} pattern)
      math(EXPR at "${at} + 2")
      string(SUBSTRING "${plant}" ${at} -1 replacement)
      string(REGEX REPLACE "${pattern}" "${replacement}" planted "${text}")
      if(planted STREQUAL text)
        message(FATAL_ERROR "${name}: the pattern ${pattern} matches nothing in corvane_en.ts")
      endif()
      set(text "${planted}")
    endif()
    file(WRITE ${copy} "${text}")
    string(APPEND manifest "ts ${copy}\n")
  endforeach()
  foreach(source IN LISTS sources)
    string(APPEND manifest "source ${source}\n")
  endforeach()
  if(NOT second STREQUAL "-")
    string(FIND "${second}" ":" at)
    string(SUBSTRING "${second}" 0 ${at} file)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${second}" ${at} -1 translation)
    file(WRITE ${dir}/second/${file}
"<?xml version=\"1.0\" encoding=\"utf-8\"?>
<TS version=\"2.1\" sourcelanguage=\"zh_CN\">
<context>
    <name>Corvane</name>
    <message>
        <source>病人号</source>
        <translation>${translation}</translation>
    </message>
</context>
</TS>
")
    string(APPEND manifest "module corvane second\nts ${dir}/second/${file}\n")
  endif()
  file(WRITE ${dir}/manifest.txt "${manifest}")

  execute_process(
    COMMAND ${CHECK} --lupdate ${LUPDATE} --work ${dir}/lupdate ${dir}/manifest.txt
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expected STREQUAL "passes")
    if(NOT result EQUAL 0)
      message(SEND_ERROR "${name}: the check failed (${result}):\n${err}")
      math(EXPR failures "${failures} + 1")
    else()
      message(STATUS "${name}: passed")
    endif()
  elseif(NOT result EQUAL 1)
    message(SEND_ERROR "${name}: the check returned ${result}, expected 1 and: ${expected}\n${err}")
    math(EXPR failures "${failures} + 1")
  elseif(NOT err MATCHES "${expected}")
    message(SEND_ERROR "${name}: wrong message, expected: ${expected}\n${err}")
    math(EXPR failures "${failures} + 1")
  else()
    message(STATUS "${name}: failed as expected")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures} case(s) failed")
endif()
