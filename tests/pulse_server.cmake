# The sound tests play through a sound server of their own: osobno.sh starts a private PulseAudio
# (pulse_server.sh) or PipeWire (pipewire_server.sh: pipewire, pipewire-pulse and wireplumber,
# Debian's desktop default) with a null sink for each test and stops it when the test ends. No
# two tests share a server or a sink, so they run side by side and none hears another. None
# takes a lock: beside the rest of the suite (ctest -j, three per core) their timings (start within
# 100 ms, no gap in a word) held. A machine loaded far beyond its cores by other work (a load
# average of 15-18 on two cores) did make the PipeWire variants miss them now and then.
find_package(Threads REQUIRED)
set(ZOBRILO_PULSE_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/pulse_server.sh)
set(ZOBRILO_PIPEWIRE_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/pipewire_server.sh)

# The listener that records the sink's monitor, for the tests and the benchmark that hear sound.
add_library(zobrilo_nasluch STATIC nasluch.h nasluch.cpp)
target_include_directories(zobrilo_nasluch PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(zobrilo_nasluch PUBLIC Qt6::Core Threads::Threads)

# Registers the sound test `name` on PulseAudio and again as `name`_pipewire on PipeWire.
function(zobrilo_sound_test name)
    target_link_libraries(tst_${name} PRIVATE zobrilo_nasluch)
    add_test(NAME ${name}_pipewire COMMAND ${ZOBRILO_OSOBNO} $<TARGET_FILE:tst_${name}>)
    set_tests_properties(${name}_pipewire PROPERTIES TIMEOUT 300)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "ZOBRILO_SERWER=pulse")
    set_property(TEST ${name}_pipewire APPEND PROPERTY ENVIRONMENT "QT_QPA_PLATFORM=offscreen" "ZOBRILO_SERWER=pipewire")
endfunction()

# A test that runs, stops and restarts a server of its own with the same scripts: as `name` with
# PulseAudio, as `name`_pipewire with PipeWire.
function(zobrilo_own_server_test name)
    target_link_libraries(tst_${name} PRIVATE zobrilo_nasluch)
    add_test(NAME ${name}_pipewire COMMAND ${ZOBRILO_OSOBNO} $<TARGET_FILE:tst_${name}>)
    set_tests_properties(${name}_pipewire PROPERTIES TIMEOUT 300)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "ZOBRILO_PULSE_SKRYPT=${ZOBRILO_PULSE_SCRIPT}")
    set_property(TEST ${name}_pipewire APPEND PROPERTY ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen" "ZOBRILO_PULSE_SKRYPT=${ZOBRILO_PIPEWIRE_SCRIPT}")
endfunction()
