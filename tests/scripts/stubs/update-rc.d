#!/bin/bash
# orthanc disable (as root): the start links become stop links.
echo "update-rc.d $* ${FAKE_UID/#0/#}" >>"$W/calls"
[ "$FAKE_UID" = 0 ] || exit 1
[ -e "$W/state/stuck" ] && exit 1
for l in "$VELTRIN_SYSTEM_ROOT"/etc/rc?.d/S*orthanc; do
  [ -e "$l" ] || [ -L "$l" ] || continue
  d=$(dirname "$l"); b=$(basename "$l"); mv "$l" "$d/K${b:1}"
done
