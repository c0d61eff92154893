# Sourced by the scripts: the compilers, compiler cache settings and the phase timer.

# Both trees are built with clang: it reads the precompiled Qt headers lazily,
# where GCC loads the whole image (over 200 MB) into every compile, and so
# builds the project in half the time. Its sanitizers are the reference ones.
VELTRIN_COMPILERS=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)

export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}

# phase <name> <command...>: runs the command and says how long it took. With
# VELTRIN_PHASE_LOG set, the line is also appended to that file (.ci/run prints
# them all at the end). Returns the command's status.
phase() {
  local name=$1 start status=0 line
  shift
  start=$(date +%s)
  "$@" || status=$?
  line=$(printf '%-36s %5d s' "$name" $(($(date +%s) - start)))
  if [ "$status" -ne 0 ]; then
    line="$line  (failed with status $status)"
  fi
  echo "== $line"
  if [ -n "${VELTRIN_PHASE_LOG:-}" ]; then
    echo "$line" >>"$VELTRIN_PHASE_LOG"
  fi
  return "$status"
}
