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
