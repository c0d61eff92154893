# Runs the translation check on the main window module's catalogues with one
# fault planted a row, and checks the message it fails with ("passes": it must
# pass). The module gets three languages: its Chinese and English catalogues
# and a German one copied from the English (so as it is, every translation
# keeps the English shape). A row:
#   name
#   the catalogue to plant in (en, cn, deu, all) and a regular expression with
#     its replacement ("-": the copies as they are)
#   a second module's catalogues of the same translation module
#     ("<context>:<English of 病人号>:<German of 病人号>", or "-")
#   more input: "nodeu" (the module has no German catalogue), "glossary:<row>"
#     (the German glossary, "|" between fields), "dictionary:<source>" (a
#     statement dictionary source to check), or "-"
#   the message expected
# Usage: cmake -DCHECK=<veltrin_tscheck> -DLUPDATE=<lupdate> -DMODULE=<src/corvane>
#              -DWORK=<scratch dir> -P tst_translationcheck.cmake

set(cases
  as_is
  - - - - passes

  # lrelease keeps the last source: the first text is left untranslated.
  two_sources_in_a_message
  en "<source>病人号</source>=><source>病人号</source><source>病员号</source>" - -
  "corvane_en.ts:[0-9]+: corvane: a message in context Corvane has 2 sources: \"病人号\", \"病员号\""

  two_translations_in_a_message
  en "<translation>Patient ID </translation>=><translation>Patient ID </translation><translation>No.</translation>" - -
  "corvane_en.ts:[0-9]+: corvane: message \"病人号\" \\(context Corvane\\) has 2 translations"

  source_defined_twice
  all "<name>Corvane</name>=><name>Corvane</name><message><source>病人号</source><translation>Patient number</translation></message>" - -
  "corvane_en.ts:[0-9]+: corvane: \"病人号\" \\(context Corvane\\) is defined twice \\(first at line [0-9]+\\)"

  # The same text under another comment is another message (not one defined
  # twice), which no source shows here.
  same_source_under_a_comment
  all "<name>Corvane</name>=><name>Corvane</name><message><source>病人号</source><comment>short</comment><translation>ID</translation></message>" - -
  "corvane_deu.ts:[0-9]+: corvane: no source of module corvane shows \"病人号\" \\(context Corvane, comment \"short\"\\)"

  text_missing_from_the_catalogue
  en "<message>[ \n]*<source>病人号</source>[ \n]*<translation>[^<]*</translation>[ \n]*</message>=>" - -
  "corvane_en.ts: corvane: module corvane shows \"病人号\" \\(context Corvane\\), which the catalogue lacks"

  # lrelease leaves obsolete entries out of the .qm.
  text_only_obsolete_in_the_catalogue
  en "<source>病人号</source>([ \n]*)<translation>=><source>病人号</source>\\1<translation type=\"obsolete\">" - -
  "corvane_en.ts: corvane: module corvane shows \"病人号\" \\(context Corvane\\), which the catalogue lacks"

  text_that_no_source_shows
  all "<name>Corvane</name>=><name>Corvane</name><message><source>无此文本</source><translation>None</translation></message>" - -
  "corvane_cn.ts:[0-9]+: corvane: no source of module corvane shows \"无此文本\" \\(context Corvane\\)"

  merged_catalogues_disagree
  - - "Corvane:Patient number:Patient ID " -
  "second/corvane_en.ts:[0-9]+: corvane: \"病人号\" \\(context Corvane\\) is translated \"Patient number\" here but \"Patient ID \" in .*/copy/corvane_en.ts:[0-9]+"

  merged_catalogues_agree
  - - "Corvane:Patient ID :Patient ID " -
  passes

  # One language, one translation of a source text across contexts and modules.
  one_text_two_translations_in_a_language
  - - "Second:Patient ID :Patientennr." -
  "second/corvane_deu.ts:[0-9]+: corvane: \"病人号\" \\(context Second\\) is translated \"Patientennr.\" here but \"Patient ID\" in .*/copy/corvane_deu.ts:[0-9]+"

  catalogue_of_a_language_missing
  - - - nodeu
  "corvane: module corvane has no catalogue for language deu \\(corvane_deu.ts\\)"

  unfinished_message
  deu "<translation>Patient ID </translation>=><translation type=\"unfinished\">Patient ID </translation>" - -
  "corvane_deu.ts:[0-9]+: corvane: \"病人号\" \\(context Corvane\\) is unfinished"

  vanished_message
  deu "<translation>Patient ID </translation>=><translation type=\"vanished\">Patient ID </translation>" - -
  "corvane_deu.ts:[0-9]+: corvane: \"病人号\" \\(context Corvane\\) is marked vanished"

  message_the_chinese_catalogue_has_missing
  deu "<message>[ \n]*<source>病人号</source>[ \n]*<translation>[^<]*</translation>[ \n]*</message>=>" - -
  "corvane_deu.ts: corvane: lacks \"病人号\" \\(context Corvane\\), which the Chinese catalogue has"

  message_the_chinese_catalogue_lacks
  deu "<source>病人号</source>=><source>病人号</source><comment>short</comment>" - -
  "corvane_deu.ts:[0-9]+: corvane: \"病人号\" \\(context Corvane, comment \"short\"\\) is not in the Chinese catalogue"

  placeholder_differs
  deu "<translation>Patient ID </translation>=><translation>Patient %1 </translation>" - -
  "corvane_deu.ts:[0-9]+: corvane: \"病人号\" \\(context Corvane\\): placeholders %1 differ from the English"

  line_break_added
  deu "<translation>Patient ID </translation>=><translation>Patient\nID </translation>" - -
  "corvane_deu.ts:[0-9]+: corvane: \"病人号\" \\(context Corvane\\): 1 line breaks, the English has 0"

  trailing_blank_lost
  deu "<translation>Patient ID </translation>=><translation>Patientennummer</translation>" - -
  "corvane_deu.ts:[0-9]+: corvane: \"病人号\" \\(context Corvane\\): leading or trailing blanks of \"Patientennummer\" differ from the English \"Patient ID \""

  glossary_term_not_used
  - - - "glossary:病人号|Patient ID|Patientennummer|"
  "corvane_deu.ts:[0-9]+: corvane: \"病人号\" \\(context Corvane\\) is translated \"Patient ID\", but the glossary \\(.*/deu/glossary.tsv:1\\) gives \"Patientennummer\""

  glossary_term_used
  deu "<translation>Patient ID </translation>=><translation>patientennummer </translation>" - "glossary:病人号|Patient ID|Patientennummer|"
  passes

  glossary_short_form_that_the_note_names
  deu "<translation>Patient ID </translation>=><translation>Pat.-Nr. </translation>" - "glossary:病人号|Patient ID|Patientennummer|kurz: Pat.-Nr."
  passes

  glossary_term_of_another_meaning
  - - - "glossary:病人号|Patient number|Patientennummer|"
  passes

  dictionary_complete
  - - - "dictionary:class|9110|正常心电图|Normal ECG\n  deu|Normales EKG\n"
  passes

  dictionary_text_missing
  - - - "dictionary:class|9110|正常心电图|Normal ECG\n  deu|Normales EKG\ncategory|心律|Rhythm|xl\n"
  "dictionary.txt:3: dictionary entry \"category\\|心律\\|Rhythm\\|xl\" has no text in language deu"

  dictionary_text_twice
  - - - "dictionary:class|9110|正常心电图|Normal ECG\n  deu|Normales EKG\n  deu|Normal-EKG\n"
  "dictionary.txt:3: dictionary entry \"class\\|9110\\|正常心电图\\|Normal ECG\" has two deu texts \\(first at line 2\\)"
)

function(write_second dir context english german)
  foreach(language cn en deu)
    set(translation 病人号)
    if(language STREQUAL "en")
      set(translation "${english}")
    elseif(language STREQUAL "deu")
      set(translation "${german}")
    endif()
    file(WRITE ${dir}/second/corvane_${language}.ts
"<?xml version=\"1.0\" encoding=\"utf-8\"?>
<TS version=\"2.1\" sourcelanguage=\"zh_CN\">
<context>
    <name>${context}</name>
    <message>
        <source>病人号</source>
        <translation>${translation}</translation>
    </message>
</context>
</TS>
")
  endforeach()
endfunction()

file(GLOB sources ${MODULE}/*.cpp ${MODULE}/*.h ${MODULE}/*.ui)
set(failures 0)
list(LENGTH cases count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 6)
  math(EXPR j "${i} + 1")
  math(EXPR k "${i} + 2")
  math(EXPR l "${i} + 3")
  math(EXPR m "${i} + 4")
  math(EXPR n "${i} + 5")
  list(GET cases ${i} name)
  list(GET cases ${j} target)
  list(GET cases ${k} plant)
  list(GET cases ${l} second)
  list(GET cases ${m} extra)
  list(GET cases ${n} expected)

  set(dir ${WORK}/${name})
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir}/copy ${dir}/second ${dir}/glossary/deu)
  set(manifest "module corvane corvane\n")
  set(languages en cn deu)
  if(extra STREQUAL "nodeu")
    set(languages en cn)
  endif()
  foreach(language IN LISTS languages)
    set(copy ${dir}/copy/corvane_${language}.ts)
    set(from ${language})
    if(language STREQUAL "deu")
      set(from en)
    endif()
    file(READ ${MODULE}/translations/corvane_${from}.ts text)
    if(language STREQUAL "deu")
      string(REPLACE "language=\"en_US\"" "language=\"de_DE\"" text "${text}")
    endif()
    if(NOT plant STREQUAL "-" AND (target STREQUAL language OR target STREQUAL "all"))
      string(FIND "${plant}" "=>" at)
      string(SUBSTRING "${plant}" 0 ${at} pattern)
      math(EXPR at "${at} + 2")
      string(SUBSTRING "${plant}" ${at} -1 replacement)
      string(REGEX REPLACE "${pattern}" "${replacement}" planted "${text}")
      if(planted STREQUAL text)
        message(FATAL_ERROR "${name}: the pattern ${pattern} matches nothing in corvane_${language}.ts")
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
    string(REPLACE ":" ";" parts "${second}")
    list(GET parts 0 context)
    list(GET parts 1 english)
    list(GET parts 2 german)
    write_second(${dir} ${context} "${english}" "${german}")
    string(APPEND manifest "module corvane second\n")
    foreach(language cn en deu)
      string(APPEND manifest "ts ${dir}/second/corvane_${language}.ts\n")
    endforeach()
  endif()
  file(WRITE ${dir}/manifest.txt "${manifest}")

  set(options --languages cn,en,deu --glossary ${dir}/glossary)
  if(extra MATCHES "^glossary:(.*)$")
    string(REPLACE "|" "\t" row "${CMAKE_MATCH_1}")
    file(WRITE ${dir}/glossary/deu/glossary.tsv "${row}\n")
  elseif(extra MATCHES "^dictionary:(.*)$")
    file(WRITE ${dir}/dictionary.txt "${CMAKE_MATCH_1}")
    list(APPEND options --dictionary ${dir}/dictionary.txt)
  endif()

  execute_process(
    COMMAND ${CHECK} --lupdate ${LUPDATE} --work ${dir}/lupdate ${options} ${dir}/manifest.txt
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
