# Tests of track editing, the tempo map and the tuning messages (QtTest, when
# Qt is there; the library itself links no Qt), and the cross-check of
# written files with an independent reader, Python's mido.
find_package(Qt5 5.15 QUIET COMPONENTS Core Test)
if(Qt5Test_FOUND)
  foreach(_smf_qtest tst_smf_edit tst_smf_time tst_smf_tuning)
    add_executable(${_smf_qtest} ${_smf_qtest}.cpp SmfEditSupport.h)
    set_target_properties(${_smf_qtest} PROPERTIES AUTOMOC ON)
    target_link_libraries(${_smf_qtest} PRIVATE Corvane::Smf Qt5::Core Qt5::Test)
    add_test(NAME ${_smf_qtest} COMMAND ${_smf_qtest})
    set_tests_properties(${_smf_qtest} PROPERTIES LABELS smf TIMEOUT 120)
  endforeach()
endif()

# Files written by the library, read back by mido; and a file written by mido,
# read by the library. Skipped (exit 77) when mido is missing; the system
# interpreter is preferred, since the Debian package python3-mido installs
# there.
add_executable(smf_mido_fixtures smf_mido_fixtures.cpp)
target_link_libraries(smf_mido_fixtures PRIVATE Corvane::Smf)

find_package(Python3 QUIET COMPONENTS Interpreter)
set(_smf_python "")
foreach(_candidate /usr/bin/python3 ${Python3_EXECUTABLE})
  if(NOT _smf_python AND EXISTS ${_candidate})
    execute_process(COMMAND ${_candidate} -c "import mido"
                    RESULT_VARIABLE _smf_mido OUTPUT_QUIET ERROR_QUIET)
    if(_smf_mido EQUAL 0)
      set(_smf_python ${_candidate})
    endif()
  endif()
endforeach()
if(NOT _smf_python)
  if(EXISTS /usr/bin/python3)
    set(_smf_python /usr/bin/python3)
  else()
    set(_smf_python ${Python3_EXECUTABLE})
  endif()
  message(STATUS "mido not found: the smf cross-check with mido will be skipped")
endif()

if(_smf_python)
  add_test(NAME smf_mido_crosscheck
           COMMAND ${_smf_python} ${CMAKE_CURRENT_SOURCE_DIR}/smf_mido_check.py
                   $<TARGET_FILE:smf_mido_fixtures> ${CMAKE_CURRENT_BINARY_DIR}/mido_crosscheck)
  set_tests_properties(smf_mido_crosscheck PROPERTIES LABELS smf TIMEOUT 120 SKIP_RETURN_CODE 77)
else()
  add_test(NAME smf_mido_crosscheck
           COMMAND ${CMAKE_COMMAND} -E echo "SKIP: no Python 3 interpreter for the mido cross-check")
  set_tests_properties(smf_mido_crosscheck PROPERTIES LABELS smf SKIP_REGULAR_EXPRESSION "SKIP:")
endif()
