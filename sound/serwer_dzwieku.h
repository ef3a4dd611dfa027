#pragma once

// Whether a sound server answers where the audio library would look for one.
//
// Qt 6.4's PulseAudio engine connects once, at the first use of Qt's audio, and when it finds no
// server then it never tries again: a program started before its sound server would stay mute
// for good. So the audio side of Qt is first touched only once a server can be reached. On
// systems whose audio needs no server this is always true.
bool SerwerDzwiekuOsiagalny();
