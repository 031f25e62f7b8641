# cmake -DSOURCE_DIR=DIR -P FormatCheck.cmake: fails on any C++ file of the checkout (tracked,
# or new and not ignored) that the committed .clang-format would change, and names them.
find_program(CLANG_FORMAT clang-format REQUIRED)
execute_process(
    COMMAND git ls-files --cached --others --exclude-standard -- *.cpp *.h
    WORKING_DIRECTORY ${SOURCE_DIR}
    OUTPUT_VARIABLE listed
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "format-check lists the files with git: ${SOURCE_DIR} is no git checkout")
endif()
string(REPLACE "\n" ";" listed "${listed}")
set(files)
foreach(file IN LISTS listed)
    # A tracked file deleted in the working tree is no longer ours to check.
    if(file AND EXISTS ${SOURCE_DIR}/${file})
        list(APPEND files ${file})
    endif()
endforeach()
list(LENGTH files count)
if(count EQUAL 0)
    message(FATAL_ERROR "format-check found no C++ files under ${SOURCE_DIR}")
endif()
execute_process(
    COMMAND ${CLANG_FORMAT} --dry-run -Werror ${files}
    WORKING_DIRECTORY ${SOURCE_DIR}
    ERROR_VARIABLE report
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    string(REGEX MATCHALL "[^\n]+: error: code should be clang-formatted" bad "${report}")
    set(names)
    foreach(line IN LISTS bad)
        string(REGEX REPLACE ":[0-9]+:[0-9]+: error: .*" "" name "${line}")
        list(APPEND names ${name})
    endforeach()
    list(REMOVE_DUPLICATES names)
    list(JOIN names "\n  " names)
    message(FATAL_ERROR "not formatted by .clang-format (clang-format -i FILE fixes it):\n  ${names}")
endif()
message(STATUS "format-check: ${count} C++ files as .clang-format has them")
