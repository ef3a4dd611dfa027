#pragma once

#include <pulse/pulseaudio.h>

class QString;

// The functions of libpulse that the sound output and input call. libpulse and what it pulls in are
// loaded at the first sound played, so that a start that plays nothing never maps them.
#define ZOBRILO_FUNKCJE_PULSE(X) \
    X(pa_channel_map_init_auto) \
    X(pa_context_connect) \
    X(pa_context_disconnect) \
    X(pa_context_errno) \
    X(pa_context_get_server_info) \
    X(pa_context_get_source_info_by_name) \
    X(pa_context_get_state) \
    X(pa_context_new_with_proplist) \
    X(pa_context_rttime_new) \
    X(pa_context_rttime_restart) \
    X(pa_context_set_state_callback) \
    X(pa_context_unref) \
    X(pa_frame_size) \
    X(pa_mainloop_api_once) \
    X(pa_operation_cancel) \
    X(pa_operation_get_state) \
    X(pa_operation_unref) \
    X(pa_proplist_free) \
    X(pa_proplist_new) \
    X(pa_proplist_sets) \
    X(pa_rtclock_now) \
    X(pa_sample_spec_valid) \
    X(pa_stream_begin_write) \
    X(pa_stream_cancel_write) \
    X(pa_stream_connect_playback) \
    X(pa_stream_connect_record) \
    X(pa_stream_disconnect) \
    X(pa_stream_drain) \
    X(pa_stream_drop) \
    X(pa_stream_get_state) \
    X(pa_stream_new) \
    X(pa_stream_peek) \
    X(pa_stream_readable_size) \
    X(pa_stream_set_read_callback) \
    X(pa_stream_set_state_callback) \
    X(pa_stream_set_underflow_callback) \
    X(pa_stream_set_write_callback) \
    X(pa_stream_unref) \
    X(pa_stream_writable_size) \
    X(pa_stream_write) \
    X(pa_strerror) \
    X(pa_threaded_mainloop_free) \
    X(pa_threaded_mainloop_get_api) \
    X(pa_threaded_mainloop_lock) \
    X(pa_threaded_mainloop_new) \
    X(pa_threaded_mainloop_set_name) \
    X(pa_threaded_mainloop_signal) \
    X(pa_threaded_mainloop_start) \
    X(pa_threaded_mainloop_stop) \
    X(pa_threaded_mainloop_unlock) \
    X(pa_threaded_mainloop_wait) \
    X(pa_usec_to_bytes) \

struct TBibliotekaPulse
{
#define ZOBRILO_POLE(f) decltype(&::f) f = nullptr;
    ZOBRILO_FUNKCJE_PULSE(ZOBRILO_POLE)
#undef ZOBRILO_POLE
};

// Loaded once, from any thread. Null when libpulse cannot be loaded; `blad` then says why.
const TBibliotekaPulse *BibliotekaPulse(QString *blad = nullptr);
