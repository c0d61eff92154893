# The one list of the program's modules. Each entry is a module directory below
# src/; tests/<entry> and bench/<entry> hold its tests and benchmarks when they
# exist, and an entry whose directory does not exist yet is skipped.
#
# An entry "<dir>:<name>" is a module whose user-visible texts form the
# translation module <name> (translations/<name>_<suffix>.ts, declared with
# TRANSLATION <name> in its veltrin_add_module). The program registers the
# translation modules in the order they stand here, planned modules included,
# so the list below the marker is in registration order rather than in
# dependency order (CMake links targets wherever they are declared).
set(VELTRIN_MODULES
  # Record file and analysis library (C).
  zelecgfile/cecgfile/cecgfile
  zelecgfile/cecgfile/cecgfile/anasys
  zelecgfile/ecgfilter
  # Support and shell modules without texts of their own.
  uxdiag
  uxlog4qt
  uxsqldb
  ecguser
  ecgmgr
  ecgprintapi
  ecgsetting
  ecgsample/wfdb
  ecgsample/ecgdatacollect
  main
  ecgsample/stdsample
  ecgsample/ecgdemo
  ecgsample/ecgleadhint
  ecgsample/ecgfiltersetting
  # Modules with texts, in translation registration order.
  ecgaveragetemplate:ecgaveragetemplate
  ecgbrowse:ecgbrowse
  ecgcasedict:ecgcasedict
  ecgcompare:ecgcompare
  ecgexport/stdexport/stddcmexport
  ecgexport/stdexport/stdhl7export
  ecgexport:ecgexport
  ecglog:ecglog
  ecgmeasure:ecgmeasure
  ecgpreviewexport:ecgpreviewexport
  ecgprint:ecgprint
  ecgregistration:ecgregistration
  ecgsample:ecgsample
  ecgsession:ecgsession
  orvomgr:orvomgr
  userlogin:userlogin
  usermgr:usermgr
  uxcustom:uxcustom
  uxhintwindow:uxhintwindow
  quillet:quillet
  uxqrcode:uxqrcode
  corvane:corvane
)

# The layers of the modules (the targets that veltrin_add_module declares),
# lowest first, as the README's Contributing section draws them. A module's
# DEPENDS names modules of lower layers only; within one layer only the rows
# of VELTRIN_LAYERS_WITHIN allow it, and the pairs "user:used" of
# VELTRIN_LAYER_EXCEPTIONS. The configure step stops on a module that stands
# in no layer and on a DEPENDS that points up (imported libraries are not
# modules and are not checked).
set(VELTRIN_LAYERS ccore support devices parts windows pages mainwindow controller programs)
set(VELTRIN_LAYER_ccore cecgfile anasys zelecgfilter ecgfilter)
set(VELTRIN_LAYER_support
  uxdiag uxrecord uxcustom uxhintwindow uxeditwidget uxprintpreviewdialog uxlog4qt uxsqldb)
set(VELTRIN_LAYER_devices ecgdatacollect wfdb ecgaveragealgorithm)
set(VELTRIN_LAYER_parts
  ecgpreviewexport ecgmeasure ecgleadhint ecgfiltersetting ecgdemo orvomgr
  uxqrcode stddcmexport stdhl7export ecgsession ecgprintapi usermgr)
set(VELTRIN_LAYER_windows ecgsetting ecglog ecgaveragetemplate ecgcasedict)
set(VELTRIN_LAYER_pages
  ecgmgr ecgregistration ecgsample stdsample ecgbrowse ecgcompare ecgexport ecgprint userlogin
  usermgrwindow)
set(VELTRIN_LAYER_mainwindow corvane)
set(VELTRIN_LAYER_controller ecguser)
set(VELTRIN_LAYER_programs main quillet)
set(VELTRIN_LAYERS_WITHIN ccore support devices)
set(VELTRIN_LAYER_EXCEPTIONS ecgsample:stdsample)
