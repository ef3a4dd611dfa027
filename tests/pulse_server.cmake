find_package(Threads REQUIRED)

# The sound tests play through a PulseAudio server of their own, started and stopped by the test
# run as a fixture. A unix socket path may not exceed 107 bytes; a deep build directory gets its
# socket in /tmp under a name made from the build directory.
set(ZOBRILO_PULSE_DIR ${CMAKE_CURRENT_BINARY_DIR}/pulse)
set(ZOBRILO_PULSE_SOCKET ${ZOBRILO_PULSE_DIR}/socket)
string(LENGTH "${ZOBRILO_PULSE_SOCKET}" _dlugosc)
if(_dlugosc GREATER 100)
    string(MD5 _skrot "${CMAKE_CURRENT_BINARY_DIR}")
    string(SUBSTRING "${_skrot}" 0 12 _skrot)
    set(ZOBRILO_PULSE_SOCKET /tmp/zobrilo-pulse-${_skrot}/socket)
endif()
set(ZOBRILO_PULSE_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/pulse_server.sh)

add_test(NAME pulse_server_start COMMAND sh ${ZOBRILO_PULSE_SCRIPT} start ${ZOBRILO_PULSE_DIR} ${ZOBRILO_PULSE_SOCKET})
add_test(NAME pulse_server_stop COMMAND sh ${ZOBRILO_PULSE_SCRIPT} stop ${ZOBRILO_PULSE_DIR} ${ZOBRILO_PULSE_SOCKET})
set_tests_properties(pulse_server_start PROPERTIES FIXTURES_SETUP pulse TIMEOUT 30)
set_tests_properties(pulse_server_stop PROPERTIES FIXTURES_CLEANUP pulse TIMEOUT 30)

# The same sound tests once more against PipeWire with pipewire-pulse and WirePlumber, Debian's
# desktop default: a private set-up of the three with a null sink, started and stopped as a
# fixture like the PulseAudio server. Its runtime directory holds its own sockets, whose paths
# must stay short too.
set(ZOBRILO_PIPEWIRE_DIR ${CMAKE_CURRENT_BINARY_DIR}/pipewire)
string(LENGTH "${ZOBRILO_PIPEWIRE_DIR}" _dlugosc)
if(_dlugosc GREATER 70)
    string(MD5 _skrot "${CMAKE_CURRENT_BINARY_DIR}")
    string(SUBSTRING "${_skrot}" 0 12 _skrot)
    set(ZOBRILO_PIPEWIRE_DIR /tmp/zobrilo-pipewire-${_skrot})
endif()
set(ZOBRILO_PIPEWIRE_SOCKET ${ZOBRILO_PIPEWIRE_DIR}/socket)
set(ZOBRILO_PIPEWIRE_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/pipewire_server.sh)

add_test(NAME pipewire_server_start COMMAND sh ${ZOBRILO_PIPEWIRE_SCRIPT} start ${ZOBRILO_PIPEWIRE_DIR} ${ZOBRILO_PIPEWIRE_SOCKET})
add_test(NAME pipewire_server_stop COMMAND sh ${ZOBRILO_PIPEWIRE_SCRIPT} stop ${ZOBRILO_PIPEWIRE_DIR} ${ZOBRILO_PIPEWIRE_SOCKET})
set_tests_properties(pipewire_server_start PROPERTIES FIXTURES_SETUP pipewire TIMEOUT 30)
set_tests_properties(pipewire_server_stop PROPERTIES FIXTURES_CLEANUP pipewire TIMEOUT 30)

# The listener that records the sink's monitor, for the tests and the benchmark that hear sound.
add_library(zobrilo_nasluch STATIC nasluch.h nasluch.cpp)
target_include_directories(zobrilo_nasluch PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(zobrilo_nasluch PUBLIC Qt6::Core Threads::Threads)

# Registers the sound test `name` on PulseAudio and again as `name`_pipewire on PipeWire.
function(zobrilo_sound_test name)
    target_link_libraries(tst_${name} PRIVATE zobrilo_nasluch)
    add_test(NAME ${name}_pipewire COMMAND tst_${name})
    # Tests that play must not hear each other, so they take the sink in turn; the two servers
    # share one lock too, since the timing of what is heard suffers on a machine busy with both.
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED pulse RESOURCE_LOCK pulse_sink)
    set_tests_properties(${name}_pipewire PROPERTIES FIXTURES_REQUIRED pipewire RESOURCE_LOCK pulse_sink TIMEOUT 300)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
        "PULSE_SERVER=unix:${ZOBRILO_PULSE_SOCKET}"
        "PULSE_CLIENTCONFIG=${ZOBRILO_PULSE_DIR}/client.conf")
    set_property(TEST ${name}_pipewire APPEND PROPERTY ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen"
        "PULSE_SERVER=unix:${ZOBRILO_PIPEWIRE_SOCKET}"
        "PULSE_CLIENTCONFIG=${ZOBRILO_PIPEWIRE_DIR}/client.conf")
endfunction()

# A test that runs, stops and restarts a server of its own with the same scripts: as `name` with
# PulseAudio, as `name`_pipewire with PipeWire.
function(zobrilo_own_server_test name)
    target_link_libraries(tst_${name} PRIVATE zobrilo_nasluch)
    add_test(NAME ${name}_pipewire COMMAND tst_${name})
    # Not beside the other sound tests: starting and stopping servers loads the machine, and what
    # those hear would suffer.
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK pulse_sink)
    set_tests_properties(${name}_pipewire PROPERTIES TIMEOUT 300 RESOURCE_LOCK pulse_sink)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "ZOBRILO_PULSE_SKRYPT=${ZOBRILO_PULSE_SCRIPT}")
    set_property(TEST ${name}_pipewire APPEND PROPERTY ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen" "ZOBRILO_PULSE_SKRYPT=${ZOBRILO_PIPEWIRE_SCRIPT}")
endfunction()
