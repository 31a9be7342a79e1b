# Configure summary: which MIDI back ends the installed RtMidi was built with.
set(_probe_dir ${CMAKE_BINARY_DIR}/rtmidi-probe)
file(WRITE ${_probe_dir}/probe.cpp [=[
#include <RtMidi.h>
#include <iostream>
int main() {
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    for (auto api : apis) std::cout << RtMidi::getApiDisplayName(api) << ";";
    return 0;
}
]=])
try_run(_run_result _compile_result ${_probe_dir} ${_probe_dir}/probe.cpp
  CMAKE_FLAGS "-DINCLUDE_DIRECTORIES=${RTMIDI_INCLUDE_DIRS}"
  LINK_LIBRARIES ${RTMIDI_LINK_LIBRARIES}
  RUN_OUTPUT_VARIABLE _apis)
if(_compile_result AND _run_result EQUAL 0)
  message(STATUS "RtMidi ${RTMIDI_VERSION} back ends: ${_apis}")
else()
  message(STATUS "RtMidi ${RTMIDI_VERSION}: could not list its back ends")
endif()
if(JACK_FOUND)
  message(STATUS "JACK ${JACK_VERSION}: device emulator over real MIDI ports enabled")
else()
  message(STATUS "JACK development files not found: the JACK device emulator is not built")
endif()
