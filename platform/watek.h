#pragma once

// Names the calling thread for the system's tools (ps, top, a debugger): a thread started by
// std::thread or std::async would otherwise carry the name of the thread that started it, and
// one of them in the program's name's place makes a task tool show the program twice. A name is
// cut to the 15 bytes Linux keeps. One implementation per system: watek_linux.cpp, watek_qt.cpp.
void NazwijWatek(const char *nazwa);
