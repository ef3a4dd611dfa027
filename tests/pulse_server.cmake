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

# The listener that records the sink's monitor, for the tests and the benchmark that hear sound.
add_library(zobrilo_nasluch STATIC nasluch.h nasluch.cpp)
target_include_directories(zobrilo_nasluch PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(zobrilo_nasluch PUBLIC Qt6::Core Threads::Threads)

function(zobrilo_sound_test name)
    target_link_libraries(tst_${name} PRIVATE zobrilo_nasluch)
    # Tests that play must not hear each other, so they take the sink in turn.
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED pulse RESOURCE_LOCK pulse_sink)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
        "PULSE_SERVER=unix:${ZOBRILO_PULSE_SOCKET}"
        "PULSE_CLIENTCONFIG=${ZOBRILO_PULSE_DIR}/client.conf")
endfunction()

# A test that runs, stops and restarts a server of its own with the same script.
function(zobrilo_own_server_test name)
    target_link_libraries(tst_${name} PRIVATE zobrilo_nasluch)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "ZOBRILO_PULSE_SKRYPT=${ZOBRILO_PULSE_SCRIPT}")
endfunction()
