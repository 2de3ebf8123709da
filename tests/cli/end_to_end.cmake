# Runs the built camtune-cli as a user would: write into a folder, show the
# file, and a wrong value that must leave the file alone.
#   cmake -DCLI=<program> [-DEMULATOR=<runner>] -DWORK_DIR=<scratch folder> -P end_to_end.cmake
# Paths given to the program are relative to WORK_DIR, so that they mean the
# same folder under Wine.

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/card")

# run_cli(<expected status> <output variable> args...)
function(run_cli expected_status output)
  execute_process(COMMAND ${EMULATOR} "${CLI}" ${ARGN}
    WORKING_DIRECTORY "${WORK_DIR}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "camtune-cli ${ARGN}: status ${status}, expected ${expected_status}\n${out}${err}")
  endif()
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

function(expect_file_bytes expected)
  file(READ "${WORK_DIR}/card/KVXconfig.bin" actual HEX)
  string(HEX "${expected}" expected_hex)
  if(NOT actual STREQUAL expected_hex)
    message(FATAL_ERROR "KVXconfig.bin holds ${actual}, expected ${expected_hex}")
  endif()
endfunction()

function(expect_match text regex)
  if(NOT text MATCHES "${regex}")
    message(FATAL_ERROR "expected to match ${regex}:\n${text}")
  endif()
endfunction()

run_cli(0 out write --video 720P --photo 5M --led OFF --set-clock NO --to card)
expect_match("${out}" "Wrote card.KVXconfig.bin")
expect_file_bytes("20000101000000\n4\n4\n2\n0\n1\n0\n1\n")

run_cli(0 out show card/KVXconfig.bin)
expect_match("${out}" "^Clock +clock not set\nVideo Resolution +720P\n.*Photo Frame Size +5M\\(2560x1920\\)\n.*LED Flash +OFF\n$")

run_cli(2 out write --video 8K --to card)
expect_file_bytes("20000101000000\n4\n4\n2\n0\n1\n0\n1\n")

# The default takes the local time for the camera's clock: fourteen digits.
run_cli(0 out write --to card)
file(READ "${WORK_DIR}/card/KVXconfig.bin" text)
expect_match("${text}" "^[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]\n0\n4\n0\n0\n1\n0\n0\n$")
run_cli(0 out show card/KVXconfig.bin)
expect_match("${out}" "^Clock +[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]\n")

# Output that cannot be written is a failure: a full disk (/dev/full) and a
# closed standard output.
if(EXISTS /dev/full)
  foreach(command "write;--stdout" "show;card/KVXconfig.bin")
    execute_process(COMMAND ${EMULATOR} "${CLI}" ${command}
      WORKING_DIRECTORY "${WORK_DIR}" OUTPUT_FILE /dev/full
      RESULT_VARIABLE status ERROR_VARIABLE err)
    if(NOT status EQUAL 1)
      message(FATAL_ERROR "camtune-cli ${command} > /dev/full: status ${status}, expected 1\n${err}")
    endif()
    expect_match("${err}" "standard output")
  endforeach()
endif()
if(NOT EMULATOR)
  execute_process(COMMAND sh -c "exec \"$1\" write --stdout >&-" sh "${CLI}"
    RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 1)
    message(FATAL_ERROR "camtune-cli write --stdout >&-: status ${status}, expected 1\n${err}")
  endif()
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
