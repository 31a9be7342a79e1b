# Tests of the text form (Binasc) and of the option parser. QtTest, when Qt is
# there; the library itself links no Qt.
find_package(Qt5 5.15 QUIET COMPONENTS Core Test)
if(Qt5Test_FOUND)
  foreach(_smf_qtest tst_binasc tst_options)
    add_executable(${_smf_qtest} ${_smf_qtest}.cpp)
    set_target_properties(${_smf_qtest} PROPERTIES AUTOMOC ON)
    target_link_libraries(${_smf_qtest} PRIVATE Corvane::Smf Qt5::Core Qt5::Test Threads::Threads)
    add_test(NAME ${_smf_qtest} COMMAND ${_smf_qtest})
    set_tests_properties(${_smf_qtest} PROPERTIES LABELS smf TIMEOUT 120)
  endforeach()
endif()

# The saved inputs of the text-form fuzzer, replayed as a normal test.
add_executable(fuzz_replay_binasc_text fuzz_replay_main.cpp fuzz_binasc_text.cpp)
target_link_libraries(fuzz_replay_binasc_text PRIVATE Corvane::Smf)
add_test(NAME fuzz_corpus_binasc_text
         COMMAND fuzz_replay_binasc_text ${CMAKE_CURRENT_SOURCE_DIR}/corpus/text)
set_tests_properties(fuzz_corpus_binasc_text PROPERTIES LABELS smf TIMEOUT 300)

# The fuzzer itself: clang only, -DCORVANE_FUZZ=ON. The library's sources are
# compiled into it so that they carry the fuzzer's coverage instrumentation.
if(CORVANE_FUZZ)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    file(GLOB _smf_text_fuzz_sources ${PROJECT_SOURCE_DIR}/midi-file/*.cpp)
    add_executable(fuzz_binasc_text fuzz_binasc_text.cpp ${_smf_text_fuzz_sources})
    target_include_directories(fuzz_binasc_text PRIVATE ${PROJECT_SOURCE_DIR}/midi-file)
    target_compile_options(fuzz_binasc_text PRIVATE -fsanitize=fuzzer,address,undefined
                           -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(fuzz_binasc_text PRIVATE -fsanitize=fuzzer,address,undefined)
  else()
    message(WARNING "CORVANE_FUZZ needs clang: the text-form fuzzer is not built")
  endif()
endif()
