#!/bin/sh
# Runs the command in a private network namespace: as root directly, otherwise in a user
# namespace of its own; 77 (skipped) when neither is allowed here.
if [ "$(id -u)" = 0 ] && unshare -n true 2>/dev/null; then
    exec unshare -n -- "$@"
fi
if unshare -rn true 2>/dev/null; then
    exec unshare -rn -- "$@"
fi
echo "no private network namespace available" >&2
exit 77
