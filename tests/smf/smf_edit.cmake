# Tests of track editing, the tempo map and the tuning messages (QtTest, when
# Qt is there; the library itself links no Qt), and the cross-check of
# written files with an independent reader, Python's mido.
find_package(Qt5 5.15 QUIET COMPONENTS Core Test)
if(Qt5Test_FOUND)
  foreach(_smf_qtest tst_smf_edit tst_smf_time tst_smf_tuning)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_smf_qtest}.cpp)
      add_executable(${_smf_qtest} ${_smf_qtest}.cpp SmfEditSupport.h)
      set_target_properties(${_smf_qtest} PROPERTIES AUTOMOC ON)
      target_link_libraries(${_smf_qtest} PRIVATE Corvane::Smf Qt5::Core Qt5::Test)
      add_test(NAME ${_smf_qtest} COMMAND ${_smf_qtest})
      set_tests_properties(${_smf_qtest} PROPERTIES LABELS smf TIMEOUT 120)
    endif()
  endforeach()
endif()
