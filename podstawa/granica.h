#pragma once

#include <exception>
#include <utility>

// The program's own boundary around its event handlers. An error that a handler throws ends
// here and goes to the application's error report (TAplikacja::PokazRaportBledu), so that it never
// unwinds through Qt's frames: Qt is built without exception support, and frames unwound that
// way run no destructors and leave their state (a pressed button, a mouse grab) as it was.
// TAplikacja::notify() stays as a last guard for what does not pass through here.

// Shows the report for an error caught at the boundary: the error's message, or none.
void ZglosBladObslugi(const char *komunikat);

// Runs a handler inside the boundary, for handlers called from an event function or a filter.
template <typename F>
void WGranicy(F &&obsluga) noexcept
{
    try {
        std::forward<F>(obsluga)();
    } catch (const std::exception &e) {
        ZglosBladObslugi(e.what());
    } catch (...) {
        ZglosBladObslugi(nullptr);
    }
}

// A handler for connect(): the same handler, run inside the boundary. It takes the signal's
// arguments when it can, else none of them (the wrapper offers Qt only the calls the handler
// itself accepts, so Qt drops the arguments it does not take).
template <typename F>
auto Chroniony(F obsluga)
{
    return [obsluga = std::move(obsluga)](auto &&...argumenty) noexcept
               -> decltype(void(std::declval<const F &>()(std::forward<decltype(argumenty)>(argumenty)...))) {
        WGranicy([&] { obsluga(std::forward<decltype(argumenty)>(argumenty)...); });
    };
}
