# The run a test belongs to, and what the reaper and the suite's last test need to know
# about processes. Sourced by tests/lib/bed.sh, tests/lib/reaper and tests/lib/leftovers.
#   RUN_TAG          names this run's beds ($RUN_TAG<pid>-pc...) and work folders
#                    (linkpanel-test.$RUN_TAG.*): LINKPANEL_TEST_RUN if set, otherwise made
#                    from the build folder that ctest runs the test in (the nearest folder
#                    above with a CMakeCache.txt), so that suites run at the same time from
#                    other build folders never take each other's things for leftovers
#   process_start PID       the process's start time (a pid may be used again later)
#   processes_with VAR=VALUE  pids whose environment has that entry, this shell's own and
#                    its children left out
#   LINKPANEL_TEST_DISPLAYS  the file, in that build folder, where tests/bed/xvfb writes the
#                    number of each display the run takes (none outside a build folder)
build_folder() {
    local dir=$PWD
    while [[ $dir != / && ! -f $dir/CMakeCache.txt ]]; do dir=$(dirname "$dir"); done
    [[ -f $dir/CMakeCache.txt ]] && echo "$dir"
}
if [[ -z ${LINKPANEL_TEST_RUN:-} ]]; then
    folder=$(build_folder || true)
    if [[ -n $folder ]]; then
        LINKPANEL_TEST_RUN=lp$(printf '%s' "$folder" | md5sum | cut -c 1-6)
        LINKPANEL_TEST_DISPLAYS=$folder/Testing/Temporary/linkpanel-displays
    else
        LINKPANEL_TEST_RUN=lpx
    fi
fi
RUN_TAG=$LINKPANEL_TEST_RUN
export LINKPANEL_TEST_RUN LINKPANEL_TEST_DISPLAYS=${LINKPANEL_TEST_DISPLAYS:-}

process_start() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    set -- ${stat##*) }
    echo "${20}"
}

processes_with() {
    local entry=$1 f pid ppid stat
    for f in $(grep -lzxF -- "$entry" /proc/[0-9]*/environ 2>/dev/null); do
        pid=${f#/proc/}
        pid=${pid%/environ}
        [[ $pid == "$$" || $pid == "$BASHPID" ]] && continue
        stat=$(cat "/proc/$pid/stat" 2>/dev/null) || continue
        read -r _ ppid _ <<<"${stat##*) }"
        [[ $ppid == "$$" || $ppid == "$BASHPID" ]] && continue
        echo "$pid"
    done
}

# describe PID: "pid command line" of a process, for a report.
describe() { echo "$1 $(tr '\0' ' ' <"/proc/$1/cmdline" 2>/dev/null | cut -c 1-160)"; }
